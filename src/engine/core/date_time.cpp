/*
 * Converts between ticks, calendar fields, Unix seconds and ISO text. Calendar arithmetic is left
 * to std::chrono, whose days are shifted from 1970 to year 1, and local offsets come from
 * localtime_r. Adding a span goes through operator+, which holds the result in range.
 */
#include "engine/core/date_time.h"

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

namespace gm {
namespace {

// 1969 years of 365 days, and 477 leap days.
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr DateTime kUnixEpoch{kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay, DateTimeKind::Utc};

Global<std::optional<DateTime>> g_injectedStart;

// Reads the ticks as UTC whatever the kind says, which ToUtc relies on for its first guess.
TimeSpan LocalOffsetAt(DateTime utc) {
    const auto seconds = static_cast<std::time_t>(utc.UnixSeconds());
    std::tm local{};
    // Dividing first drops the odd seconds: an offset of 1172 s becomes 19 minutes.
    localtime_r(&seconds, &local);
    // Old zones have offsets with seconds, which the text form cannot hold.
    return {local.tm_gmtoff / 60 * TimeSpan::kTicksPerMinute};
}

std::chrono::year_month_day DayOf(const CalendarTime& time) {
    return std::chrono::year(time.Year) / time.Month / time.Day;
}

// Takes the pieces of a date's text from the front, and remembers whether all were there.
struct Scanner {
    // A miss takes nothing and is no failure in itself, so optional pieces can be tried.
    bool Take(char wanted) {
        const bool found = Rest.starts_with(wanted);
        Rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    bool AtDigit() const { return !Rest.empty() && Rest[0] >= '0' && Rest[0] <= '9'; }

    // Wants exactly this many digits. Too few set Failed, but scanning goes on, so the caller
    // checks once at the end: the month in "2024-5-06" fails that way.
    int Number(int digits, char before = 0) {
        Failed |= before != 0 && !Take(before);
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, Rest.remove_prefix(1))
            value = value * 10 + (Rest[0] - '0');
        Failed |= digits > 0;
        return value;
    }

    TimeSpan Fraction() {
        TimeSpan fraction;
        Failed |= !AtDigit();
        // The first digit is worth 1,000,000 ticks, so ".5" gives 5,000,000. From the eighth digit
        // on the unit is 0: such digits are taken but add nothing.
        for (int64_t unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10)
            fraction.Ticks += Number(1) * unit;
        return fraction;
    }

    std::optional<TimeSpan> Offset() {
        const bool behind = Take('-');
        if (!behind && !Take('+'))
            return std::nullopt;
        const int hours = Number(2);
        // The sign applies to hours and minutes together: "-05:30" is -330 minutes.
        const TimeSpan offset = TimeSpan::FromMinutes(hours * 60 + Number(2, ':'));
        return behind ? -offset : offset;
    }

    std::string_view Rest;
    bool Failed = false;
};

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // One millisecond past the whole range of DateTime, so a clamped span still reaches either
    // end, and its ticks fit in 64 bits. Clamping comes before llround, whose result is
    // unspecified for values too large.
    constexpr double kLongest = DateTime::kMaxTicks / kTicksPerMillisecond + 1;
    if (std::isnan(milliseconds))
        return {};
    return {std::llround(Clamp(milliseconds, -kLongest, kLongest)) * kTicksPerMillisecond};
}

DateTime DateTime::UtcNow() {
    if (*g_injectedStart)
        return (*g_injectedStart)->AddSeconds(Time::UnscaledNow());
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpoch + TimeSpan{sinceEpoch.count() / 100};
}

DateTime DateTime::From(CalendarTime time, DateTimeKind kind) {
    // Checks no field itself; ParseIso does so before it calls. An hour of 24 would simply carry
    // into the next day.
    const int64_t days = std::chrono::sys_days(DayOf(time)).time_since_epoch().count() + kDaysBeforeUnixEpoch;
    const int64_t seconds = ((days * 24 + time.Hour) * 60 + time.Minute) * 60 + time.Second;
    return DateTime{0, kind} + TimeSpan{seconds * TimeSpan::kTicksPerSecond};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return kUnixEpoch.AddSeconds(seconds);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    Scanner scan{text};
    // The braces matter: they evaluate their items from left to right, so the pieces are taken in
    // the order of the text.
    const CalendarTime time{scan.Number(4),      scan.Number(2, '-'), scan.Number(2, '-'),
                            scan.Number(2, 'T'), scan.Number(2, ':'), scan.Number(2, ':')};
    const TimeSpan fraction = scan.Take('.') ? scan.Fraction() : TimeSpan{};
    const bool isUtc = scan.Take('Z');
    const auto offset = isUtc ? std::nullopt : scan.Offset();

    // The year is tested separately because chrono accepts a year 0. A leap second, written as 60,
    // is refused.
    const bool exists = time.Year >= 1 && DayOf(time).ok() && time.Hour < 24 && time.Minute < 60 && time.Second < 60;
    if (scan.Failed || !scan.Rest.empty() || !exists)
        return std::nullopt;
    if (!offset)
        return From(time, isUtc ? DateTimeKind::Utc : DateTimeKind::Unspecified) + fraction;
    const DateTime written = From(time, DateTimeKind::Local) + fraction;
    // Moves the written clock time to this device's zone. "12:00:00+02:00" is 10:00 UTC, so at an
    // offset of -5 hours it shifts by -7 and gives 05:00.
    return written + (LocalOffsetAt(written - *offset) - *offset);
}

CalendarTime DateTime::Calendar() const {
    const TimeSpan sinceYearOne{Ticks};
    const std::chrono::year_month_day day =
        std::chrono::sys_days(std::chrono::days(sinceYearOne.Days() - kDaysBeforeUnixEpoch));
    return {int(day.year()),      int(unsigned(day.month())), int(unsigned(day.day())),
            sinceYearOne.Hours(), sinceYearOne.Minutes(),     sinceYearOne.Seconds()};
}

double DateTime::UnixSeconds() const {
    return (*this - kUnixEpoch).TotalSeconds();
}

DateTime DateTime::ToLocal() const {
    return Kind == DateTimeKind::Local ? *this : DateTime{Ticks, DateTimeKind::Local} + LocalOffsetAt(*this);
}

DateTime DateTime::ToUtc() const {
    if (Kind == DateTimeKind::Utc)
        return *this;
    // The offset depends on the UTC time, which is what is sought, so it is looked up twice. Say
    // the offset goes from +1 to +2 hours at 01:00 UTC: local 01:30 first finds +2 and guesses
    // 23:30, where the offset is +1, and the result is 00:30.
    const DateTime guess = *this - LocalOffsetAt(*this);
    return DateTime{Ticks, DateTimeKind::Utc} - LocalOffsetAt(guess);
}

std::string DateTime::ToIsoText() const {
    std::string text = ToText();
    text[text.find(' ')] = 'T';
    if (const int64_t fraction = Ticks % TimeSpan::kTicksPerSecond) {
        // Seven digits, one for each decimal place of a tick, and then the trailing zeros go:
        // ".5000000" becomes ".5". The fraction is not 0, so some digit remains.
        text += fmt::format(".{:07}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (Kind == DateTimeKind::Utc)
        text += 'Z';
    if (Kind == DateTimeKind::Local) {
        const TimeSpan offset = LocalOffsetAt(ToUtc());
        // The sign is taken from the ticks, since the hours of an offset of -30 minutes are 0 and
        // have none.
        text += fmt::format("{}{:02}:{:02}", offset.Ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                            std::abs(offset.Minutes()));
    }
    return text;
}

std::string DateTime::ToText() const {
    const auto [year, month, day, hour, minute, second] = Calendar();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Clamps the span and not the sum, which could already have overflowed.
    return {Ticks + Clamp(span.Ticks, -Ticks, kMaxTicks - Ticks), Kind};
}

void InjectWallClock(DateTime utc) {
    // UtcNow adds the elapsed time back. Injected 10 seconds into the run, the stored start lies
    // 10 seconds before `utc`.
    g_injectedStart = DateTime{utc.Ticks, DateTimeKind::Utc}.AddSeconds(-Time::UnscaledNow());
}

} // namespace gm
