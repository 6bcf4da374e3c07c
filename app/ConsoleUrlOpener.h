#pragma once
// The app's link opener: says on the console which link it opens, then hands it to the
// system browser.
#include <ostream>
#include <string>

#include "engine/app/Url.h"

namespace app {

class ConsoleUrlOpener : public engine::UrlOpener {
public:
    explicit ConsoleUrlOpener(std::ostream& out) : out_(out) {}
    // Prints "open: URL", then starts the browser; false when it could not be started.
    bool Open(const std::string& url) override;

private:
    std::ostream& out_;
    engine::SystemUrlOpener browser_;
};

// Installs a console opener for as long as it lives; the system opener comes back after it.
class ConsoleUrlOpenerScope {
public:
    explicit ConsoleUrlOpenerScope(std::ostream& out);
    ~ConsoleUrlOpenerScope();
    ConsoleUrlOpenerScope(const ConsoleUrlOpenerScope&) = delete;
    ConsoleUrlOpenerScope& operator=(const ConsoleUrlOpenerScope&) = delete;
};

}  // namespace app
