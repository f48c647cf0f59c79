#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace gm {

// How a countdown of the meta-game reads. Unlike the shared time-left text, each number here is followed at once by
// its localised unit and a blank, so that three hours twenty read "3H 20M ", trailing blank included.
enum class CountdownUnits {
    Two,              // the two largest units, down to "0M 45S " and "0M 0S " at the end
    TwoOrSeconds,     // the same, but "45S " in the last minute and empty once it is up
    DaysHoursMinutes, // always three: "0D 7H 59M "
};

// A span already run out counts as none left.
std::string CountdownText(TimeSpan left, CountdownUnits units);

} // namespace gm
