#pragma once
// Calendar arithmetic of the daily reward, on the device's local date and time. Dates are stored
// in one invariant form, "YYYY-MM-DD HH:MM:SS", whatever the device's language or region.

#include <optional>
#include <string>
#include <string_view>

#include "platform/device/device.h"

namespace RewardDate {

/// Days since 1970-01-01 of the date, plus the time of day as a fraction of a day.
double Days(const engine::local_time& t);
/// The same time at 00:00.
engine::local_time Midnight(engine::local_time t);
/// `t` moved by a whole number of days (the time of day kept).
engine::local_time AddDays(const engine::local_time& t, int days);
std::string Format(const engine::local_time& t);
/// The date and time of Format's text; nullopt for anything else (another form, an impossible
/// date such as February 30, trailing text).
std::optional<engine::local_time> Parse(std::string_view text);

}  // namespace RewardDate
