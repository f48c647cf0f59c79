/*
 * Checks the short date and the date with time for several language codes, all from one moment. An
 * unknown code gets the year-first form with hyphens.
 */
#include "engine/text/date_text.h"

#include <gtest/gtest.h>

namespace gm {
namespace {

TEST(DateText, FollowsTheWayEachPlaceWritesADate) {
    struct Case {
        const char* Code;
        const char* Short;
        const char* General;
    };
    const Case cases[] = {
        {"en-US", "3/4/2026", "3/4/2026 6:05:09 PM"},   {"de-DE", "04.03.2026", "04.03.2026 18:05:09"},
        {"de-AT", "04.03.2026", "04.03.2026 18:05:09"}, {"es-ES", "04/03/2026", "04/03/2026 18:05:09"},
        {"en-GB", "04/03/2026", "04/03/2026 18:05:09"}, {"ja-JP", "2026/03/04", "2026/03/04 18:05:09"},
        {"xx", "2026-03-04", "2026-03-04 18:05:09"},
    };
    // Day and month are different single digits, so both their order and any leading zero show.
    // The hour, 18, tells the clocks apart: 6 PM or 18.
    const DateTime evening = DateTime::From({2026, 3, 4, 18, 5, 9});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        EXPECT_EQ(DateText::ShortDate(evening, c.Code), c.Short);
        EXPECT_EQ(DateText::GeneralDateTime(evening, c.Code), c.General);
    }
    // Noon and midnight on a twelve-hour clock.
    EXPECT_EQ(DateText::GeneralDateTime(DateTime::From({2026, 12, 24, 0, 30}), "en-US"), "12/24/2026 12:30:00 AM");
    // The hour's remainder by twelve is 0 both at midnight and at noon, yet 12 must be written;
    // only AM and PM tell them apart.
    EXPECT_EQ(DateText::GeneralDateTime(DateTime::From({2026, 12, 24, 12, 0}), "en-US"), "12/24/2026 12:00:00 PM");
}

} // namespace
} // namespace gm
