/*
 * Prints a link before the browser is tried, so the line appears even when opening fails; a scope
 * object swaps the opener in and out.
 */
#include "app/ConsoleUrlOpener.h"

#include <memory>

namespace app {

bool ConsoleUrlOpener::Open(const std::string& url) {
    out_ << "open: " << url << '\n';
    return browser_.Open(url);
}

ConsoleUrlOpenerScope::ConsoleUrlOpenerScope(std::ostream& out) {
    engine::SetUrlOpener(std::make_shared<ConsoleUrlOpener>(out));
}

ConsoleUrlOpenerScope::~ConsoleUrlOpenerScope() { engine::SetUrlOpener(nullptr); }

}  // namespace app
