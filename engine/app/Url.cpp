/*
 * Checks the text of a link and, if it passes, hands it to an opener that by default starts
 * xdg-open as a child process. OpenURL is the way in: it runs IsOpenableUrl first, then asks
 * CurrentUrlOpener for the installed opener or the built-in one. SystemUrlOpener keeps the pid of
 * each child it starts and collects the ended ones on a later call, so opening a link does not
 * wait for the browser.
 */
#include "engine/app/Url.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/support/Log.h"

extern char** environ;

namespace engine {
namespace {

std::shared_ptr<UrlOpener>& InstalledOpener() {
    static std::shared_ptr<UrlOpener> opener;
    return opener;
}

bool IsAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

// The link as a log can show it: control characters escaped, long links cut.
std::string Printable(std::string_view text) {
    // The limit counts input bytes. An escaped byte grows to four characters, so the result can
    // reach 800 characters plus the dots.
    constexpr std::size_t kMax = 200;
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < kMax; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > kMax) out += "...";
    return out;
}

}  // namespace

bool IsOpenableUrl(std::string_view text) {
    for (char ch : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a control
        // character; unsigned, it passes.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) return false;  // whitespace and control characters
    }
    const std::size_t colon = text.find(':');
    // Refusing a colon at position 0 also guarantees that scheme[0] below exists.
    if (colon == std::string_view::npos || colon == 0) return false;
    const std::string_view scheme = text.substr(0, colon);
    if (!IsAsciiAlpha(scheme[0])) return false;
    for (char c : scheme) {
        if (!IsAsciiAlpha(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') return false;
    }
    if (!EqualsIgnoreCase(scheme, "http") && !EqualsIgnoreCase(scheme, "https")) return false;
    std::string_view rest = text.substr(colon + 1);
    if (rest.substr(0, 2) != "//") return false;
    rest.remove_prefix(2);
    // For u@host:80/a the authority is u@host:80, what follows the last @ is host:80, and the host
    // is what stands before the port's colon. Without any of the three delimiters the whole rest
    // is the authority.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    // Brackets are handled before the port because an IPv6 address holds colons itself: [::1]:80
    // has its closing bracket at index 4, which gives ::1, where a search for the last colon would
    // leave the brackets on.
    if (!host.empty() && host.front() == '[') {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) return false;
        host = host.substr(1, close - 1);
    } else if (const std::size_t port = host.rfind(':'); port != std::string_view::npos) {
        host = host.substr(0, port);
    }
    return !host.empty();
}

SystemUrlOpener::~SystemUrlOpener() {
    // Children still running are left to the system, which adopts them when this process ends.
    ReapEnded();
}

int SystemUrlOpener::ReapEnded() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        pid_t done = 0;
        do {
            // WNOHANG makes waitpid return 0 for a child still running, so that pid stays in the
            // list. An interrupted call is repeated, since its -1 would otherwise drop a live
            // child.
            done = ::waitpid(pid, &status, WNOHANG);
        } while (done < 0 && errno == EINTR);
        // Ended, or no longer ours to wait for (someone else reaped it).
        return done != 0;
    });
    return static_cast<int>(children_.size());
}

bool SystemUrlOpener::Open(const std::string& url) {
    ReapEnded();
    std::string program = "xdg-open";
    std::string argument = url;
    // The argument array takes writable char pointers and must end in null. Both strings are
    // locals that outlive the call.
    std::vector<char*> argv{program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, so the message is built from rc and not from
    // errno.
    if (rc != 0) {
        Log::Error("OpenURL: could not start xdg-open: " + std::string(std::strerror(rc)));
        return false;
    }
    // Not waited for here: the browser start must never block the game.
    children_.push_back(pid);
    // True says that the child was started, not that xdg-open managed to open the link.
    return true;
}

void SetUrlOpener(std::shared_ptr<UrlOpener> opener) { InstalledOpener() = std::move(opener); }

UrlOpener& CurrentUrlOpener() {
    static SystemUrlOpener system;
    UrlOpener* installed = InstalledOpener().get();
    return installed != nullptr ? *installed : system;
}

bool OpenURL(std::string_view text) {
    if (!IsOpenableUrl(text)) {
        Log::Warning("OpenURL: refused \"" + Printable(text) + "\": only http and https links with a host open");
        return false;
    }
    return CurrentUrlOpener().Open(std::string(text));
}

}  // namespace engine
