#pragma once
// Opening web links in the system's browser. Only http and https links with a host are
// handed on; anything else (other schemes, no host, whitespace or control characters) is
// refused with a log line. The link reaches the opener as it was given, as one argument.
#include <sys/types.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What actually opens a link; tests install one that records.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the link could not be handed on.
    virtual bool Open(const std::string& url) = 0;
};

// Starts "xdg-open <url>" without a shell and without waiting for it. A child that has
// ended is reaped at the next Open, by ReapEnded or when the opener goes; no thread waits.
class SystemUrlOpener : public UrlOpener {
public:
    SystemUrlOpener() = default;
    SystemUrlOpener(const SystemUrlOpener&) = delete;
    SystemUrlOpener& operator=(const SystemUrlOpener&) = delete;
    ~SystemUrlOpener() override;

    bool Open(const std::string& url) override;
    // Collects the children that have ended, without blocking; returns how many still run.
    int ReapEnded();

private:
    std::vector<pid_t> children_;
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
