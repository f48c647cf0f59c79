// How the campaign's run measures the wait between one purchase and the next.

#include <gtest/gtest.h>

#include "lab/driver/campaign_pace.h"

namespace gm::lab {
namespace {

struct PaceCase {
    const char* About;
    // One list for each stage, left empty where nothing was bought, so that its length is also the
    // number of stages.
    std::vector<std::vector<std::string>> Bought; // before each stage in turn
    // A gap is the difference between stage numbers, with the start as 0: purchases at stages 1, 5
    // and 6 give gaps of 1, 4 and 1, so the longest is 4, "1 to 5". Equal gaps name the earliest.
    int Purchases, WithPurchase, LongestGap;
    const char* Place;
};

// The wait still open at the end counts too: with five stages and one purchase at stage 2, it is 5
// - 2 = 3.
const PaceCase kCases[] = {
    {"nothing bought", {{}, {}, {}}, 0, 0, 3, "the start to the end"},
    {"a purchase each stage",
     {{"tier 1 of car 0"}, {"gun 1"}, {"tier 2 of car 0", "ram 1"}},
     4,
     3,
     1,
     "the start to 1"},
    {"a long wait in the middle", {{"tier 1 of car 0"}, {}, {}, {}, {"car 6"}, {"tier 1 of car 6"}}, 3, 3, 4, "1 to 5"},
    {"a long wait at the end", {{}, {"tier 1 of car 0"}, {}, {}, {}}, 1, 1, 3, "2 to the end"},
    {"driving a car already owned is nothing new",
     {{"tier 1 of car 0"}, {"now drives car 1"}, {"gun 2"}},
     2,
     2,
     2,
     "1 to 3"},
};

TEST(CampaignPace, MeasuresTheLongestWaitForSomethingNew) {
    for (const PaceCase& test : kCases) {
        CampaignPace pace;
        int stage = 0;
        // Stages are named from 1, which the expected places rely on.
        for (const std::vector<std::string>& bought : test.Bought)
            pace.Count(std::to_string(++stage), bought);
        EXPECT_EQ(pace.Stages(), std::ssize(test.Bought)) << test.About;
        EXPECT_EQ(pace.Purchases(), test.Purchases) << test.About;
        EXPECT_EQ(pace.StagesWithPurchase(), test.WithPurchase) << test.About;
        EXPECT_EQ(pace.LongestGap(), test.LongestGap) << test.About;
        EXPECT_EQ(pace.LongestGapPlace(), test.Place) << test.About;
    }
}

} // namespace
} // namespace gm::lab
