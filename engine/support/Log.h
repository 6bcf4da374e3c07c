#pragma once
// Developer log lines. They are printed as they stand and never shown to the player.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // Where lines go besides any capture; none by default (the app prints them with --log).
    static void SetSink(Sink sink);
    static void PrintToStderr();
};

// Collects every line written while it lives; tests read them back.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<std::string> lines_;
    LogCapture* previous_;
};

}  // namespace engine
