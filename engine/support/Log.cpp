/*
 * Hands each written line first to the live captures, then to the sink if one is set. Captures
 * form a linked list through previous_, newest first. The list head and the sink are
 * function-local statics, so both are ready at first use, even during static initialization.
 */
#include "engine/support/Log.h"

#include <iostream>

namespace engine {
namespace {
Log::Sink& SinkSlot() {
    static Log::Sink sink;
    return sink;
}
LogCapture*& CurrentCapture() {
    static LogCapture* capture = nullptr;
    return capture;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    std::string text(line);
    // Nested captures each get the line, not just the innermost.
    for (LogCapture* c = CurrentCapture(); c != nullptr; c = c->previous_) c->lines_.push_back(text);
    if (auto& sink = SinkSlot()) sink(level, text);
}

void Log::SetSink(Sink sink) { SinkSlot() = std::move(sink); }

void Log::PrintToStderr() {
    SetSink([](LogLevel level, const std::string& line) {
        const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warn] " : "";
        std::cerr << prefix << line << '\n';
    });
}

LogCapture::LogCapture() : previous_(CurrentCapture()) { CurrentCapture() = this; }

LogCapture::~LogCapture() {
    // Captures nest like scopes; unlink this one wherever it sits.
    LogCapture** slot = &CurrentCapture();
    while (*slot != nullptr && *slot != this) slot = &(*slot)->previous_;
    // slot points at whichever pointer leads here, so the list head and a middle link are
    // rewritten the same way.
    if (*slot == this) *slot = previous_;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
