#include "lab/validate/rule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "content/levels/level_builder.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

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

using RulesTogether = GameTest;

// What the rules below saw, in turn: the rule and the scene it looked at.
std::vector<std::string>& Looks() {
    static std::vector<std::string> looks;
    return looks;
}

void LookAs(const char* rule, const LevelOnFile& level) {
    Looks().push_back(fmt::format("{} {}", rule, Scenes::ActiveName()));
    Log::Error("{} finds {} wrong", rule, level.Name);
}

// Rules on each level loaded look at one load between them, and each breach is told under the rule that found it.
TEST_F(RulesTogether, ShareEachLoadAndKeepTheirOwnBreaches) {
    levels::RegisterLevelScenes();
    const Rule looks{.Parts = 40, .CheckLoaded = [](Session&, const LevelOnFile& level) { LookAs("looks", level); }};
    const Rule counts{.Parts = 40, .CheckLoaded = [](Session&, const LevelOnFile& level) { LookAs("counts", level); }};
    ASSERT_TRUE(looks.SharesWith(counts));
    const Rule* const rules[] = {&looks, &counts};
    std::vector<std::string> found[3]; // the two rules', and those of both
    CurrentRulePart() = {.Index = 0, .Count = 40};
    CheckTogether(rules, *this, [&](size_t owner) {
        for (std::string& failure : TakeFailures())
            found[owner].push_back(std::move(failure));
    });
    CurrentRulePart() = {};
    const std::string level = levels::LevelNames().front();
    EXPECT_EQ(Looks(), (std::vector<std::string>{"looks " + level, "counts " + level}));
    EXPECT_THAT(found[0], testing::ElementsAre(testing::HasSubstr("looks finds " + level + " wrong")));
    EXPECT_THAT(found[1], testing::ElementsAre(testing::HasSubstr("counts finds " + level + " wrong")));
    EXPECT_THAT(found[2], testing::IsEmpty());
}

} // namespace
} // namespace gm::lab
