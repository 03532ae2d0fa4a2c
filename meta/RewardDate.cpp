/*
 * Maps calendar dates to a running day number and back, so that differences and shifts across
 * months and years become plain integer arithmetic. Days and AddDays build on this pair, and Parse
 * uses the round trip to reject impossible dates. The time of day never enters the integer part;
 * it is added as a fraction or carried along unchanged.
 */
#include "meta/RewardDate.h"

#include <charconv>
#include <cstdio>

namespace RewardDate {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back (the classic civil-days formulas).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // The year is counted from March, which puts the leap day at its end; January and February
    // therefore belong to the year before.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down: -1 gives
    // era -1, not 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the year becomes 1969, so era = 4, yoe = 369, doy = 306 and doe = 135080;
    // 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

engine::local_time CivilFromDays(long long z, const engine::local_time& timeOfDay) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    engine::local_time t = timeOfDay;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (t.month <= 2));
    return t;
}

// Each character must be a digit, since from_chars alone would accept a minus sign or stop early
// at a letter.
bool Number(std::string_view s, std::size_t at, std::size_t width, int& out) {
    if (at + width > s.size()) return false;
    const char* first = s.data() + at;
    for (std::size_t i = 0; i < width; ++i)
        if (first[i] < '0' || first[i] > '9') return false;
    return std::from_chars(first, first + width, out).ec == std::errc{};
}

}  // namespace

double Days(const engine::local_time& t) {
    const long long day = DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day));
    // 06:00 adds 21600 / 86400 = 0.25 of a day.
    return static_cast<double>(day) + (t.hour * 3600.0 + t.minute * 60.0 + t.second) / 86400.0;
}

engine::local_time Midnight(engine::local_time t) {
    t.hour = t.minute = t.second = 0;
    return t;
}

engine::local_time AddDays(const engine::local_time& t, int days) {
    return CivilFromDays(DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) + days, t);
}

std::string Format(const engine::local_time& t) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return buf;
}

std::optional<engine::local_time> Parse(std::string_view s) {
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':') return std::nullopt;
    engine::local_time t;
    if (!Number(s, 0, 4, t.year) || !Number(s, 5, 2, t.month) || !Number(s, 8, 2, t.day) || !Number(s, 11, 2, t.hour) ||
        !Number(s, 14, 2, t.minute) || !Number(s, 17, 2, t.second))
        return std::nullopt;
    // The day has no upper limit here; the round trip below finds it, as when April 31 comes back
    // as May 1.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    // A day past the month's end comes back as another date.
    const engine::local_time check = AddDays(t, 0);
    if (check.day != t.day || check.month != t.month) return std::nullopt;
    return t;
}

}  // namespace RewardDate
