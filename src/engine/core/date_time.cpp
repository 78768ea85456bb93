/*
 * Keeps a moment as one count of seconds from the start of year 1 and works out the calendar's
 * fields from it on demand. Whatever makes or moves a moment ends in `addSeconds`, which holds the
 * count between 0 and `lastSecond`. Because the count is never negative, plain division and
 * remainder give the right day and time.
 */
#include "engine/core/date_time.h"

#include "engine/core/clocks.h"
#include "engine/system/host.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

namespace calendar = std::chrono;

constexpr std::int64_t secondsInDay = 24 * 60 * 60;
constexpr int lastYear = 9999;
constexpr calendar::sys_days firstDay = calendar::year(1) / 1 / 1;
constexpr calendar::sys_days dayAfterLast = calendar::year(lastYear + 1) / 1 / 1;
constexpr std::int64_t lastSecond = (dayAfterLast - firstDay).count() * secondsInDay - 1;

calendar::year_month_day dateOf(std::int64_t seconds)
{
    // The division drops the time of day: 90000 seconds are one whole day, so 2 January of year 1.
    return firstDay + calendar::days(seconds / secondsInDay);
}

// `breakDown` decides between local time and UTC; an unattended run does not use it, so both are
// the same there.
DateTime current(std::tm* (*breakDown)(const std::time_t*, std::tm*))
{
    if (host::isUnattended())
        return DateTime(2018, 8, 8, 12).addSeconds(static_cast<std::int64_t>(clocks::elapsed()));

    const std::time_t time = std::time(nullptr);
    std::tm parts{};
    breakDown(&time, &parts);
    // `std::tm` counts years from 1900 and months from 0.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    // Year and month are settled first, since the length of the month depends on them. Hours,
    // minutes and seconds are not clamped but carried over: hour 25 is 1 o'clock on the next day.
    const calendar::year_month yearMonth = calendar::year(std::clamp(year, 1, lastYear)) / std::clamp(month, 1, 12);
    const int daysInMonth = static_cast<int>(static_cast<unsigned>((yearMonth / calendar::last).day()));
    const calendar::sys_days date = yearMonth / std::clamp(day, 1, daysInMonth);
    *this = addSeconds((date - firstDay).count() * secondsInDay + hour * 3600L + minute * 60L + second);
}

DateTime DateTime::now()
{
    return current(localtime_r);
}

DateTime DateTime::utcNow()
{
    return current(gmtime_r);
}

std::optional<DateTime> DateTime::fromIso(std::string_view text)
{
    const std::string stamp(text.substr(0, DateTime().iso().size()));
    // Fields that `sscanf` does not reach stay 0.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::sscanf(stamp.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);

    // Whatever is malformed or out of range does not print as it was written.
    const DateTime moment(year, month, day, hour, minute, second);
    // "2018-02-30T00:00:00" becomes 28 February and is refused. So is a date alone, because `iso`
    // always prints the time as well.
    return moment.iso() == stamp ? std::optional(moment) : std::nullopt;
}

int DateTime::year() const
{
    return static_cast<int>(dateOf(seconds_).year());
}

int DateTime::month() const
{
    return static_cast<int>(static_cast<unsigned>(dateOf(seconds_).month()));
}

int DateTime::day() const
{
    return static_cast<int>(static_cast<unsigned>(dateOf(seconds_).day()));
}

int DateTime::hour() const
{
    return static_cast<int>(seconds_ % secondsInDay / 3600);
}

int DateTime::minute() const
{
    return static_cast<int>(seconds_ / 60 % 60);
}

int DateTime::second() const
{
    return static_cast<int>(seconds_ % 60);
}

DateTime DateTime::addSeconds(std::int64_t seconds) const
{
    DateTime moved;
    // The amount is clamped, not the sum, which could overflow before it was checked.
    moved.seconds_ = seconds_ + std::clamp(seconds, -seconds_, lastSecond - seconds_);
    return moved;
}

DateTime DateTime::addDays(int days) const
{
    // `secondsInDay` makes this a 64-bit product, so no number of days overflows it.
    return addSeconds(days * secondsInDay);
}

DateTime DateTime::addYears(int years) const
{
    // The clamp keeps the sum within an `int`, and the constructor then limits the year. Month and
    // time stay, so a year added in 9999 changes nothing.
    return {year() + std::clamp(years, -lastYear, lastYear), month(), day(), hour(), minute(), second()};
}

std::string DateTime::iso() const
{
    // `fromIso` relies on these fixed widths, both for the length it reads and for its comparison.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year(), month(), day(), hour(), minute(), second());
}

std::string DateTime::text() const
{
    std::string text = iso();
    std::ranges::replace(text, 'T', ' ');
    return text;
}
