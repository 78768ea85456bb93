#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A moment of the calendar, to the second and without a zone, within the years 1 to 9999: arithmetic stops at the
/// ends.
class DateTime {
public:
    /// The first moment: midnight of 1 January of year 1.
    constexpr DateTime() = default;
    /// A day past the end of its month is that month's last.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The local time. In an unattended run it is a fixed day plus the game's own clock, so that runs repeat.
    static DateTime now();
    static DateTime utcNow();
    /// Reads "2018-08-08T00:00:00"; a fraction of a second or a zone after it is ignored.
    static std::optional<DateTime> fromIso(std::string_view text);

    int year() const;
    int month() const; ///< 1 to 12.
    int day() const;   ///< 1 to 31.
    int hour() const;
    int minute() const;
    int second() const;

    [[nodiscard]] DateTime addSeconds(std::int64_t seconds) const;
    [[nodiscard]] DateTime addDays(int days) const;
    /// 29 February becomes the 28th in a common year.
    [[nodiscard]] DateTime addYears(int years) const;

    /// "2018-08-08T00:00:00".
    std::string iso() const;
    /// "2018-08-08 00:00:00", for logs.
    std::string text() const;

    auto operator<=>(const DateTime&) const = default; // NOLINT: clang-tidy sees a null pointer in it.

private:
    std::int64_t seconds_ = 0;
};
