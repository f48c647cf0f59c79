/*
 * Turns a time span into the short text of a countdown, choosing the units by the largest one that
 * isn't zero or, in one style, always writing the same three.
 */
#include "gameplay/game/countdown_text.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/text/localization.h"

namespace gm {
namespace {

std::string Part(int count, std::string_view unit) {
    return fmt::format("{}{} ", count, Localize(unit));
}

// Smaller units are cut off, not rounded: one day and 59 minutes reads "1D 0H ".
std::string TwoLargest(TimeSpan left, bool secondsAlone) {
    if (left.Days() > 0)
        return Part(left.Days(), "D") + Part(left.Hours(), "H");
    if (left.Hours() > 0)
        return Part(left.Hours(), "H") + Part(left.Minutes(), "M");
    if (left.Minutes() > 0 || !secondsAlone)
        return Part(left.Minutes(), "M") + Part(left.Seconds(), "S");
    // Whole seconds decide, so the text is already empty during the last fraction of a second.
    return left.Seconds() > 0 ? Part(left.Seconds(), "S") : "";
}

} // namespace

std::string CountdownText(TimeSpan left, CountdownUnits units) {
    // A negative span would otherwise put negative numbers into the text.
    left.Ticks = std::max<int64_t>(left.Ticks, 0);
    switch (units) {
    case CountdownUnits::Two: return TwoLargest(left, false);
    case CountdownUnits::TwoOrSeconds: return TwoLargest(left, true);
    case CountdownUnits::DaysHoursMinutes:
        return Part(left.Days(), "D") + Part(left.Hours(), "H") + Part(left.Minutes(), "M");
    }
    return "";
}

} // namespace gm
