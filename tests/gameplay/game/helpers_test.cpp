/*
 * Pins down small shared helpers: delayed actions, time and countdown texts, number and
 * enumeration conversions, a list iterator and a component stripper. The tests are independent of
 * each other and mostly compare results with worked values at the edges of a range. Those on
 * delayed actions and on stripping depend on order, since they watch what has happened after a
 * given frame or call.
 */
#include "support/game_test.h"

#include "engine/physics/physics.h"
#include "engine/text/localization.h"
#include "gameplay/config/cinema_config.h"
#include "gameplay/game/converter_value.h"
#include "gameplay/game/countdown_text.h"
#include "gameplay/game/custom_extensions.h"
#include "gameplay/game/destroy_components.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/game/iterator.h"

namespace gm {
namespace {

using Helpers = GameTest;

TEST_F(Helpers, DelayedActionsCountFramesOrGameTimeAndCanBeStopped) {
    GameFuncs& funcs = GameFuncs::Instance();
    std::string done;
    funcs.DoActionAfterFrame(0, [&] { done += "now "; });
    funcs.DoActionAfterFrame(2, [&] { done += "frames "; });
    funcs.DoActionAfterTime(1, [&] { done += "second "; });
    // Stopping takes the handle that the Do call returned; a null handle, as in the next line, is
    // accepted and does nothing.
    funcs.TryStopCorutine(funcs.DoActionAfterTime(0, [&] { done += "stopped "; }));
    funcs.TryStopCorutine(nullptr);

    // With the scale at 0 the frame counts go on but game time stands still. The two seconds run
    // below therefore add nothing to the one-second action, which fires between 0.9 and 1.1
    // seconds after the scale returns to 1.
    Time::SetScale(0);
    RunFrames(1);
    EXPECT_EQ(done, "now ");
    RunFrames(1);
    EXPECT_EQ(done, "now frames ");
    RunSeconds(2);
    Time::SetScale(1);
    RunSeconds(0.9f);
    EXPECT_EQ(done, "now frames ");
    RunSeconds(0.2f);
    EXPECT_EQ(done, "now frames second ");
}

TEST_F(Helpers, TimeLeftShowsTheTwoLargestUnitsUntilTheTimeIsUp) {
    // Smaller units are cut off, not rounded: 86,700 s is a day and five minutes, and the minutes
    // are lost behind "0 H". Less than one whole second already counts as up and gives an empty
    // text.
    const std::pair<double, std::string> cases[] = {
        {86'700, "1 D 0 H"}, {7'325, "2 H 2 M"}, {60, "1 M 0 S"}, {59, "59 S"}, {1, "1 S"}, {0.999, ""}, {-90'000, ""}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(GameFuncs::GetStrTimeLeft(TimeSpan::FromSeconds(seconds)), text);
        EXPECT_EQ(GameFuncs::IsTimeUp(TimeSpan::FromSeconds(seconds)), text.empty()) << seconds;
    }
    Localization::LoadLanguage("de-DE");
    EXPECT_EQ(GameFuncs::GetStrTimeLeft(TimeSpan::FromHours(50)), "2 T 2 STD");
}

// The meta-game's countdowns write each unit straight after its number, with a blank after it.
TEST_F(Helpers, CountdownsReadInTheirOwnForms) {
    using enum CountdownUnits;
    // Two keeps the minutes even at zero, while TwoOrSeconds drops them below a minute and is
    // empty below a second. Negative times are shown as zero. In the 28,770 s case, 7 h 59 min 30
    // s loses its seconds.
    const struct {
        double Seconds;
        CountdownUnits Units;
        const char* Text;
    } cases[] = {{86'700, Two, "1D 0H "},
                 {7'325, Two, "2H 2M "},
                 {45, Two, "0M 45S "},
                 {-30, Two, "0M 0S "},
                 {45, TwoOrSeconds, "45S "},
                 {60, TwoOrSeconds, "1M 0S "},
                 {0.5, TwoOrSeconds, ""},
                 {28'770, DaysHoursMinutes, "0D 7H 59M "},
                 {-5, DaysHoursMinutes, "0D 0H 0M "}};
    for (const auto& [seconds, units, text] : cases)
        EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(seconds), units), text) << seconds;
    Localization::LoadLanguage("de-DE");
    EXPECT_EQ(CountdownText(TimeSpan::FromHours(50), Two), "2T 2STD ");
}

TEST_F(Helpers, NumbersAndEnumerations) {
    // 0.9 + 0.3 would overshoot to 1.2, so the step stops at the target.
    EXPECT_EQ(GameFuncs::ChangeValToByStep(0.9f, 1, 0.3f), 1);
    EXPECT_EQ(GameFuncs::ChangeValToByStep(1, 1, 0.3f), 1);
    EXPECT_EQ(GameFuncs::ChangeValToByStep(1, 0, 0.25f), 0.75f);
    // Values outside the source range are carried on, not clamped: 10 + 2 * 10 = 30. A source
    // range of no width gives the start of the target range instead of dividing by zero.
    EXPECT_EQ(ConverterValue::ConvertValFromRange2Range(2.f, 0.f, 1.f, 10.f, 20.f), 30);
    EXPECT_EQ(ConverterValue::ConvertValFromRange2Range(2.f, 1.f, 1.f, 10.f, 20.f), 10);

    // The upper bound is exclusive, so 5 is not drawn, and 3 is the value left out.
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i)
        drawn.insert(GameFuncs::RandomIntWithoutVal(1, 5, 3));
    EXPECT_EQ(drawn, (std::set{1, 2, 4}));
    // The range holds nothing but the excluded value; it is returned all the same, so the draw
    // must not simply repeat until it finds another.
    EXPECT_EQ(GameFuncs::RandomIntWithoutVal(5, 6, 5), 5);

    using Film = CinemaConfig::CinematicNameType;
    EXPECT_EQ(GameFuncs::GetArrByEnum<Film>().front(), Film::ALIEN_INVASION);
    // Case is ignored, but the whole name has to match: "gator" alone finds nothing.
    EXPECT_EQ(CustomExtensions::ToEnum<Film>("gator_rescue"), Film::GATOR_RESCUE);
    EXPECT_EQ(CustomExtensions::ToEnum<Film>("gator"), std::nullopt);
    EXPECT_EQ(CustomExtensions::ToEnum<DestroyComponents::Type>("scripts"), DestroyComponents::Type::Scripts);
}

TEST_F(Helpers, AnIteratorReadsEachEntryOnceAndStaysAtTheEnd) {
    std::vector list{1, 2};
    Iterator<int> walk(list);
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), 1);
    // The iterator keeps its own copy of the current entry but reads the next one from the live
    // list, hence 1 and then 6.
    list = {5, 6};
    EXPECT_EQ(walk.Current(), 1);
    ASSERT_TRUE(walk.MoveNext() && walk.IsLast());
    EXPECT_EQ(walk.Current(), 6);
    EXPECT_FALSE(walk.MoveNext() || walk.MoveNext());
    walk.Reset();
    EXPECT_TRUE(walk.MoveNext() && walk.IsFirst());
}

TEST_F(Helpers, StrippingSparesWhatIsListedAndSurvivesRemovingItself) {
    Node& wreck = Node::Create("wreck");
    const Ref<RigidBody> body = wreck.Add<RigidBody>();
    const Ref<Collider> spared = wreck.Add<SphereCollider>(1.f);
    const Ref<Collider> other = wreck.AddChild("door").Add<SphereCollider>(1.f);
    const Ref<DestroyComponents> stripper = wreck.Add<DestroyComponents>();
    stripper->typesToDestroy = {DestroyComponents::Type::Scripts, DestroyComponents::Type::Colliders};
    stripper->componentsNoDestroy = {spared};

    // The scripts to strip include the stripper itself, so the method must not touch its own
    // members once that is gone. The door's collider shows that children are stripped too.
    stripper->DestroyComponentsByTypes();
    EXPECT_TRUE(body && spared);
    EXPECT_FALSE(other || stripper);
}

} // namespace
} // namespace gm
