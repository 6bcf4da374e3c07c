/*
 * Converts between whole-second UTC date-times and ISO 8601 text, and hands out the current time
 * from the system clock or from a held value. The reader checks fixed columns and ranges before
 * MakeDateTime builds the time point, and ToIso8601 splits a time point back into the same fields.
 * One record shared by the whole process decides what UtcNow returns: Set and Advance switch it to
 * the held value, UseSystemClock switches it back.
 */
#include "engine/support/Clock.h"

#include <cstdio>

namespace engine {
namespace {
struct ClockState {
    bool fixed = false;
    DateTime now{};
};
ClockState& State() {
    static ClockState s;
    return s;
}
}  // namespace

DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const sys_days d = year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                      std::chrono::day{static_cast<unsigned>(day)}};
    // The time fields are added as durations, so they may carry: 23:59:60 becomes 00:00:00 of the
    // next day.
    return DateTime{d} + hours{hour} + minutes{minute} + seconds{second};
}

std::string ToIso8601(DateTime t) {
    using namespace std::chrono;
    // floor goes to the earlier day even before 1970, so the time of day stays non-negative: one
    // second before the epoch is 1969-12-31 23:59:59.
    const sys_days d = floor<days>(t);
    const year_month_day ymd{d};
    const hh_mm_ss hms{t - d};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return buf;
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    auto digits = [&](size_t pos, size_t n, int& out) {
        if (pos + n > text.size()) return false;
        out = 0;
        for (size_t i = pos; i < pos + n; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    // The size test must come before the direct indexing of text; digits checks its own bounds.
    // The shortest accepted text is 19 fixed columns plus the Z.
    if (!digits(0, 4, y) || text.size() < 20 || text[4] != '-' || !digits(5, 2, mo) || text[7] != '-' ||
        !digits(8, 2, d) || (text[10] != 'T' && text[10] != ' ') || !digits(11, 2, h) || text[13] != ':' ||
        !digits(14, 2, mi) || text[16] != ':' || !digits(17, 2, s))
        return std::nullopt;
    size_t pos = 19;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    }
    if (pos + 1 != text.size() || text[pos] != 'Z') return std::nullopt;
    using namespace std::chrono;
    const year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                             std::chrono::day{static_cast<unsigned>(d)}};
    if (!ymd.ok() || h > 23 || mi > 59 || s > 60) return std::nullopt;
    const DateTime t = MakeDateTime(y, mo, d, h, mi, s);
    // A leap second after the last second of 9999 would be written back with a five-digit
    // year, which this reader refuses: the value would be lost at the next save.
    if (t > MakeDateTime(9999, 12, 31, 23, 59, 59)) return std::nullopt;
    return t;
}

DateTime Clock::UtcNow() {
    if (State().fixed) return State().now;
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

void Clock::Set(DateTime t) {
    State().fixed = true;
    State().now = t;
}

void Clock::Advance(std::chrono::seconds by) {
    // Advancing a running clock first freezes it at the current time, so the step has a fixed
    // start.
    if (!State().fixed) Set(UtcNow());
    State().now += by;
}

void Clock::UseSystemClock() { State().fixed = false; }

bool Clock::IsFixed() { return State().fixed; }

}  // namespace engine
