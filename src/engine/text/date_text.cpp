/*
 * Formats a DateTime as a numeric date, or as a date and time, in the style of a language. Both
 * public functions look up a Convention by language code, split the time into calendar fields and
 * hand both to the same helpers. A language without a row in the table gets the international
 * form.
 */
#include "engine/text/date_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace gm::DateText {
namespace {

enum class Order { DayMonthYear, MonthDayYear, YearMonthDay };

// One row of formatting rules. A new language needs only a new row, unless its dates need another
// field order.
struct Convention {
    std::string_view Code; // a whole code ("en-US") or a language alone ("de")
    Order FieldOrder;
    char Separator;
    bool IsPadded;     // "04.03.2026", not "4.3.2026"
    bool IsTwelveHour; // "6:30:00 PM"
};

// Stands outside the table as the fallback: year first, dashes and a 24-hour clock, as in
// 2026-03-04 18:30:00.
constexpr Convention kInternational{"", Order::YearMonthDay, '-', true, false};

// A whole code is looked for before its language.
constexpr std::array kConventions = {
    Convention{"en-US", Order::MonthDayYear, '/', false, true}, Convention{"en", Order::DayMonthYear, '/', true, false},
    Convention{"de", Order::DayMonthYear, '.', true, false},    Convention{"ru", Order::DayMonthYear, '.', true, false},
    Convention{"pl", Order::DayMonthYear, '.', true, false},    Convention{"tr", Order::DayMonthYear, '.', true, false},
    Convention{"es", Order::DayMonthYear, '/', true, false},    Convention{"fr", Order::DayMonthYear, '/', true, false},
    Convention{"it", Order::DayMonthYear, '/', true, false},    Convention{"pt", Order::DayMonthYear, '/', true, false},
    Convention{"ja", Order::YearMonthDay, '/', true, false},    Convention{"zh", Order::YearMonthDay, '/', true, false},
};

const Convention& ConventionOf(std::string_view languageCode) {
    // A code without a dash gives the whole code again, so the second try merely repeats the
    // first.
    const std::string_view language = languageCode.substr(0, languageCode.find('-'));
    // "en-US" matches its own row. "en-GB" has none and falls back on "en", which puts the day
    // first. The match is exact, so "en_US" finds neither.
    for (const std::string_view code : {languageCode, language}) {
        const auto found = std::ranges::find(kConventions, code, &Convention::Code);
        if (found != kConventions.end())
            return *found;
    }
    return kInternational;
}

std::string DateOf(const CalendarTime& date, const Convention& convention) {
    const char sep = convention.Separator;
    const auto field = [&](int value) {
        // Padding applies to the day and the month; the year is printed as it is.
        return convention.IsPadded ? fmt::format("{:02}", value) : std::to_string(value);
    };
    const std::string day = field(date.Day);
    const std::string month = field(date.Month);
    switch (convention.FieldOrder) {
    case Order::DayMonthYear: return fmt::format("{}{}{}{}{}", day, sep, month, sep, date.Year);
    case Order::MonthDayYear: return fmt::format("{}{}{}{}{}", month, sep, day, sep, date.Year);
    // Leaves the switch for the return below, so the function returns a date on every path.
    case Order::YearMonthDay: break;
    }
    return fmt::format("{}{}{}{}{}", date.Year, sep, month, sep, day);
}

std::string TimeOf(const CalendarTime& time, const Convention& convention) {
    if (!convention.IsTwelveHour)
        return fmt::format("{:02}:{:02}:{:02}", time.Hour, time.Minute, time.Second);
    // A 12-hour clock has no hour 0: 0 and 12 both become 12, and 18 becomes 6.
    const int hour = time.Hour % 12 == 0 ? 12 : time.Hour % 12;
    // The hour is not padded here, and the half of the day comes from the 24-hour value: hour 0
    // gives 12 AM and hour 12 gives 12 PM.
    return fmt::format("{}:{:02}:{:02} {}", hour, time.Minute, time.Second, time.Hour < 12 ? "AM" : "PM");
}

} // namespace

std::string ShortDate(DateTime time, std::string_view languageCode) {
    return DateOf(time.Calendar(), ConventionOf(languageCode));
}

std::string GeneralDateTime(DateTime time, std::string_view languageCode) {
    const Convention& convention = ConventionOf(languageCode);
    // Split once, so the date and the time describe the same moment. For 4 March 2026 at 18:30,
    // "en-US" gives 3/4/2026 6:30:00 PM and "de" gives 04.03.2026 18:30:00.
    const CalendarTime calendar = time.Calendar();
    return DateOf(calendar, convention) + ' ' + TimeOf(calendar, convention);
}

} // namespace gm::DateText
