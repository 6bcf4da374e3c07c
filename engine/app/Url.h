#pragma once
// Opening web links in the system's browser. Only http and https links with a host are
// handed on; anything else (other schemes, no host, whitespace or control characters) is
// refused with a log line. The link reaches the opener as it was given, as one argument.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// What actually opens a link; tests install one that records.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the link could not be handed on.
    virtual bool Open(const std::string& url) = 0;
};

// Starts "xdg-open <url>" without a shell and without waiting for it.
class SystemUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

// True for an http or https link (scheme in any case) with a host and no whitespace or
// control characters.
bool IsOpenableUrl(std::string_view text);

// Opens an accepted link through the current opener; false when refused or not opened.
bool OpenURL(std::string_view text);

// Installs the opener for OpenURL; null restores the system opener.
void SetUrlOpener(std::shared_ptr<UrlOpener> opener);
UrlOpener& CurrentUrlOpener();

}  // namespace engine
