#pragma once

#include "engine/core/date_time.h"

#include <string>
#include <string_view>

// Dates and times as a language and region write them, for what the player reads: the United States put the month
// first ("12/24/2026 6:30:00 PM"), Germany writes "24.12.2026 18:30:00", Spain "24/12/2026 18:30:00". A language we
// know nothing of gets the international form, "2026-12-24 18:30:00".
namespace gm::DateText {

std::string ShortDate(DateTime time, std::string_view languageCode);
// The short date and the time of day to the second.
std::string GeneralDateTime(DateTime time, std::string_view languageCode);

} // namespace gm::DateText
