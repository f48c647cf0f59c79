#include "lab/validate/rule.h"

#include <gtest/gtest.h>

#include <numeric>

namespace gm::lab {
namespace {

// A rule split into parts checks every level once, in order, however the levels divide among the parts.
TEST(RuleParts, TogetherHoldEveryItemOnceInOrder) {
    for (const int items : {0, 1, 5, 31}) {
        for (const int parts : {1, 3, 8}) {
            std::vector<int> all(items);
            std::iota(all.begin(), all.end(), 0);
            std::vector<int> joined;
            for (int part = 0; part < parts; ++part) {
                CurrentRulePart() = {.Index = part, .Count = parts};
                const std::vector<int> share = ShareOf(all);
                EXPECT_LE(share.size(), static_cast<size_t>(items / parts + 1)) << items << " in " << parts;
                joined.insert(joined.end(), share.begin(), share.end());
            }
            EXPECT_EQ(joined, all) << items << " in " << parts;
        }
    }
    CurrentRulePart() = {};
}

} // namespace
} // namespace gm::lab
