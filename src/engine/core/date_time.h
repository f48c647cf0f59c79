#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gm {

// A signed length of time, in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
    static constexpr int64_t kTicksPerMinute = kTicksPerSecond * 60;
    static constexpr int64_t kTicksPerHour = kTicksPerMinute * 60;
    static constexpr int64_t kTicksPerDay = kTicksPerHour * 24;

    int64_t Ticks = 0;

    // These round to whole milliseconds.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    // The parts of "2 days, 3:04:05", truncated toward zero and all of the span's sign.
    int Days() const { return static_cast<int>(Ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(Ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(Ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(Ticks / kTicksPerSecond % 60); }

    double TotalDays() const { return static_cast<double>(Ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(Ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(Ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(Ticks) / kTicksPerSecond; }

    TimeSpan operator-() const { return {-Ticks}; }
    TimeSpan operator+(TimeSpan o) const { return {Ticks + o.Ticks}; }
    TimeSpan operator-(TimeSpan o) const { return {Ticks - o.Ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

struct CalendarTime {
    int Year = 1, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
};

// Ticks of 100 ns since the start of year 1, which is also the default value. Comparing and subtracting ignore the
// kind. Arithmetic stops at the years 1 and 9999.
struct DateTime {
    static constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    int64_t Ticks = 0;
    DateTimeKind Kind = DateTimeKind::Unspecified;

    // The device's clock.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocal(); }

    static DateTime From(CalendarTime time, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixSeconds(double seconds);
    // Reads what ToIsoText writes. A text with an offset gives a local time.
    static std::optional<DateTime> ParseIso(std::string_view text);

    CalendarTime Calendar() const;
    DateTime Date() const { return {Ticks - Ticks % TimeSpan::kTicksPerDay, Kind}; }
    double UnixSeconds() const;
    DateTime ToLocal() const; // an unspecified time counts as UTC
    DateTime ToUtc() const;   // an unspecified time counts as local

    // "2024-05-06T07:08:09.5", then "Z", the local offset or nothing, by kind.
    std::string ToIsoText() const;
    // "2024-05-06 07:08:09", for people.
    std::string ToText() const;

    DateTime AddMilliseconds(double amount) const { return *this + TimeSpan::FromMilliseconds(amount); }
    DateTime AddSeconds(double amount) const { return *this + TimeSpan::FromSeconds(amount); }
    DateTime AddMinutes(double amount) const { return *this + TimeSpan::FromMinutes(amount); }
    DateTime AddHours(double amount) const { return *this + TimeSpan::FromHours(amount); }
    DateTime AddDays(double amount) const { return *this + TimeSpan::FromDays(amount); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime o) const { return {Ticks - o.Ticks}; }
    bool operator==(const DateTime& o) const { return Ticks == o.Ticks; }
    auto operator<=>(const DateTime& o) const { return Ticks <=> o.Ticks; }
};

// Replaces the device's clock, until the engine shuts down, with one that reads `utc` now and advances with the frames.
void InjectWallClock(DateTime utc);

} // namespace gm
