#pragma once
// The one date-time source of the game. Date-times are UTC and written as ISO 8601
// text ("2026-12-30T04:36:21Z"). The app reads the system clock; tests set it.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using DateTime = std::chrono::sys_seconds;

std::string ToIso8601(DateTime t);
// Accepts "YYYY-MM-DDTHH:MM:SSZ" (fractions of a second are dropped); nullopt otherwise.
std::optional<DateTime> ParseIso8601(std::string_view text);
DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

class Clock {
public:
    static DateTime UtcNow();
    // Freezes the clock at t until UseSystemClock; tests drive it from there.
    static void Set(DateTime t);
    static void Advance(std::chrono::seconds by);
    static void UseSystemClock();
    static bool IsFixed();
};

}  // namespace engine
