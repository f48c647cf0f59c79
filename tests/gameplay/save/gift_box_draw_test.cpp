/*
 * Checks how opening a gift box picks rewards and how each draw shifts the weights of later ones.
 * The weights live in the saved game's progress: a drawn kind gives up a part of its weight and
 * the other kinds take it, so the total stays the same. Boxes built in the tests are opened
 * through GetRandomRewardsByPercents, which reads the configuration singletons, so each test sets
 * the values it depends on first. The last test covers the spell of deficit or surplus, which car
 * upgrades move along and which scales the counts.
 */
#include "gameplay/config/events_deficit_surplus_config.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/weighted_probability_config.h"
#include "gameplay/save/events_deficit_surplus_manager.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "support/game_test.h"

namespace gm {
namespace {

using Reward = GiftBoxesConfig::GiftBox::Reward;
using Kind = WeightedProbability::TypeWeight;
using testing::FloatNear;
using testing::Pointwise;

// Equal least and greatest counts make the reward's count fixed, so that the tests can name exact
// results.
Reward MakeReward(Reward::Type type, int count, bool isAlwaysGiven = false) {
    Reward reward;
    reward.type = type;
    reward.MinCount = reward.MaxCount = count;
    reward.IsAnyWay = isAlwaysGiven;
    return reward;
}

class GiftBoxDraw : public GameTest {
protected:
    // Of alloy, chems and electronics.
    void SetWeights(std::array<float, 3> values) {
        weights = {};
        // The cast relies on the enum beginning with alloy, chems and electronics, in that order.
        // The dynamic weights are then set from the static ones, so each case starts with nothing
        // drawn.
        for (int i = 0; i < 3; ++i)
            weights.weightedProbabilitiesDatas.push_back({.type = Kind(i), .staticWeightedProbability = values[i]});
        weights.SetDynamicByStatic();
    }

    void ExpectWeights(std::vector<float> expected) const {
        std::vector<float> actual;
        for (const auto& data : weights.weightedProbabilitiesDatas) {
            actual.push_back(data.DynamicWeightedProbability());
            // A share worked out against a total of no weight would divide by zero; this catches
            // an infinity or NaN left in either local part.
            EXPECT_TRUE(std::isfinite(data.LocalDynamicWeightedProbability + data.localStaticWeightedProbability));
        }
        EXPECT_THAT(actual, Pointwise(FloatNear(1e-5f), expected));
    }

    // A reference into the progress, not a copy: what opening a box does to the weights shows up
    // here.
    WeightedProbability& weights = Progress::game().weightedProbability;
};

TEST_F(GiftBoxDraw, ADrawnKindGivesWeightToTheOthersOfItsBox) {
    // Alloy loses 0.1 of the whole weight of its box. With all three kinds that is 0.1, split 0.3
    // to 0.2 as 0.06 and 0.04. With alloy and chems the box weighs 0.8, so 0.08 moves to chems and
    // electronics keeps its 0.2. A box of no weight moves nothing.
    const struct {
        std::array<float, 3> Before;
        std::vector<Kind> InBox;
        std::vector<float> After;
    } cases[] = {
        {{0.5f, 0.3f, 0.2f}, {Kind::Alloy, Kind::Chems, Kind::Electronics}, {0.4f, 0.36f, 0.24f}},
        {{0.5f, 0.3f, 0.2f}, {Kind::Alloy, Kind::Chems}, {0.42f, 0.38f, 0.2f}},
        // Alone in its box, or beside kinds of no base weight, the drawn kind still gives up its share: the last takes
        // it.
        {{0.5f, 0.3f, 0.2f}, {Kind::Alloy}, {0.45f, 0.3f, 0.25f}},
        {{0.5f, 0, 0.5f}, {Kind::Alloy, Kind::Chems}, {0.45f, 0, 0.55f}},
        {{0, 0, 1}, {Kind::Alloy, Kind::Chems}, {0, 0, 1}},
    };
    for (const auto& [before, inBox, after] : cases) {
        SetWeights(before);
        weights.DecrementWeightedProbabilityByType(Kind::Alloy, 0.1f, inBox);
        ExpectWeights(after);
    }
}

TEST_F(GiftBoxDraw, ARangeOfOneCountCostsTheLeastWeight) {
    SetWeights({0.5f, 0.5f, 0});
    WeightedProbabilityConfig::Instance().minDeltaWeight = 0.02f;
    // From 3 to 3 there is no spread to scale the cost by, so minDeltaWeight applies: 0.02 passes
    // from alloy to chems. Chems, being always given, lose nothing for it, and electronics of no
    // weight gain nothing.
    GiftBoxesConfig::instance().minMaxValRewards = {{Reward::Type::Alloy, 3, 3}};
    const GiftBoxesConfig::GiftBox box{
        .MinCountReward = 2, .Rewards = {MakeReward(Reward::Type::Alloy, 3), MakeReward(Reward::Type::Chems, 1, true)}};
    box.GetRandomRewardsByPercents();
    ExpectWeights({0.48f, 0.52f, 0});
}

TEST_F(GiftBoxDraw, AlwaysGivenRewardsFrameTheDrawnOnesAndNoneRepeats) {
    using enum Reward::Type;
    GameConstants::instance().MultiplieRewardsFromGiftBoxes = {{0, 1.5f}};
    const GiftBoxesConfig::GiftBox box{.MinCountReward = 1,
                                       .MaxCountReward = 5,
                                       .Rewards = {MakeReward(Ruby, 5, true), MakeReward(Alloy, 1),
                                                   MakeReward(Chems, 1), MakeReward(Revive, 1),
                                                   MakeReward(Card_UPG_Car, 2, true)}};
    std::set<size_t> sizes;
    for (int opening = 0; opening < 100; ++opening) {
        const std::vector<Reward> rewards = box.GetRandomRewardsByPercents();
        sizes.insert(rewards.size());
        // 5 rubies times 1.5 make 7.5, and the fraction is dropped.
        EXPECT_EQ(rewards.front().RewardCountWithKoef(), 7);
        EXPECT_EQ(rewards.back().type, Card_UPG_Car);
        EXPECT_EQ(std::ranges::adjacent_find(rewards, {}, &Reward::type), rewards.end());
    }
    // The two always-given rewards come even when the count drawn is lower, so 2 is the least. All
    // five never come together: the upper count of 5 is not reached. A hundred openings make it
    // very unlikely that a size is missed by chance.
    EXPECT_THAT(sizes, testing::ElementsAre(2, 3, 4));
}

TEST_F(GiftBoxDraw, UpgradesMoveTheSpellOnlyForwardAndItScalesCounts) {
    auto& events = EventsDeficitSurplusConfig::Instance().eventsDeficitSurplus;
    events.assign(2, {});
    events[0].id = 8;
    events[0].carId = 2;
    events[1].id = 3;
    // Car 0 brings the spell to event 3. Car 2 belongs to event 8, which has the higher id but
    // stands earlier in the list, so the spell stays: forward means the place in the list, not the
    // id.
    EventsDeficitSurplusManager::OnUpgradeCar(0);
    EventsDeficitSurplusManager::OnUpgradeCar(2);
    EXPECT_EQ(Progress::game().currentDeficitSuplusId, 3);

    // The product is rounded to the nearest whole with a half going down, and is at least 1: 1.5
    // gives 1, 1.6 gives 2, 0.4 gives 1 and 7.5 gives 7.
    for (const auto [factor, drawn, given] : {std::tuple{1.5f, 1, 1}, {1.6f, 1, 2}, {0.2f, 2, 1}, {1.5f, 5, 7}}) {
        events[1].typeWeightAndKoefs = {{Kind::Alloy, factor}};
        EXPECT_EQ(MakeReward(Reward::Type::Alloy, drawn).GetRandomRewardCountWithKoef(), given) << factor;
    }
}

} // namespace
} // namespace gm
