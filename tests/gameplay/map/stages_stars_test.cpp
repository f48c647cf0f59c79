// The chain of a level's stages and its big stars.

#include "engine/animation/animator.h"
#include "gameplay/map/panels/ui_stages_stars_progress.h"
#include "gameplay/save/progress_levels.h"
#include "support/game_test.h"

namespace gm {
namespace {

// The entry's own node carries the stage animator and a child carries the star's, so each has its
// own flags. The is_COMPLETED and is_LOCKED checked in the tests are read from the first.
void BuildEntry(Node& node) {
    auto& entry = node.Add<ItmLevelProgress>();
    entry.StageAnimator = node.Add<Animator>();
    entry.StarAnimator = node.AddChild("star").Add<Animator>();
}

void BuildLink(Node& node) {
    node.Add<ItmLevelConnector>().StateAnimator = node.Add<Animator>();
}

// Builds the widget by hand with the least it can start from: one entry, one link and three big
// stars. Whatever the tests find beyond the single entry and link was cloned by the widget itself.
class StagesStars : public GameTest {
protected:
    StagesStars() {
        Node& root = Node::Create("progress");
        widget = root.Add<UI_StagesStars_Progress>();
        widget->TransformGrid = root.AddChild("grid");
        widget->ItmLevelProgresses = {widget->TransformGrid->AddChild("entry", BuildEntry).Get<ItmLevelProgress>()};
        widget->Connectors = {widget->TransformGrid->AddChild("link", BuildLink).Get<ItmLevelConnector>()};
        for (int i = 0; i < 3; ++i) {
            auto& star = root.AddChild("big_star").Add<Animator>();
            // Both states must exist under these names, because the big star test asks the
            // animator which of the two it is in.
            star.AddState("lvlStar_OFF");
            star.AddState("lvlStar_ON");
            widget->StarsAnimators.push_back(star);
        }
        widget->StarFly = root.AddChild("star_fly");
        RunFrames(1);
    }

    // The stages are default-made; only their number matters to SetStages, so a chain of any
    // length can be asked for without touching the configuration.
    static LevelsConfig::LevelClass LevelOf(int stages) {
        LevelsConfig::LevelClass level;
        level.Stages.resize(stages);
        return level;
    }

    static bool Flag(const Ref<Animator>& animator, const char* flag) { return animator->GetBool(flag); }

    Ref<UI_StagesStars_Progress> widget;
};

TEST_F(StagesStars, TheChainShowsWonPlayedAndLockedStages) {
    // StageCurrent counts from 0: with 1, stage 0 is won, stage 1 is the one being played and
    // stage 2 is still locked.
    Progress::levels().GetLevel(1, 1)->StageCurrent = 1;
    Progress::levels().GetLevel(1, 1)->StarsCurrent = 1;
    widget->ReInit(1, 1, UI_StagesStars_Progress::ProgressLocation::map);
    RunFrames(2);
    const int stages = static_cast<int>(LevelsConfig::Instance().GetLevelInfo(1, 1)->Stages.size());
    ASSERT_GE(std::ssize(widget->ItmLevelProgresses), stages) << "entries are cloned until there are enough";
    EXPECT_TRUE(Flag(widget->ItmLevelProgresses[0]->StageAnimator, "is_COMPLETED"));
    EXPECT_FALSE(Flag(widget->ItmLevelProgresses[1]->StageAnimator, "is_LOCKED"));
    EXPECT_TRUE(Flag(widget->ItmLevelProgresses[2]->StageAnimator, "is_LOCKED"));
    // Link i joins entry i to entry i + 1 and is locked along with the later one: link 0 leads to
    // the open stage 1, link 1 to the locked stage 2.
    EXPECT_FALSE(Flag(widget->Connectors[0]->StateAnimator, "is_LOCKED"));
    EXPECT_TRUE(Flag(widget->Connectors[1]->StateAnimator, "is_LOCKED"));
    EXPECT_FALSE(widget->Connectors[stages - 1]->node().IsActiveSelf()) << "no link after the last stage";
    EXPECT_TRUE(Flag(widget->StarsAnimators[0], "is_ON"));
    EXPECT_FALSE(Flag(widget->StarsAnimators[1], "is_ON"));
}

TEST_F(StagesStars, ACountAboveTheBigStarsLightsThemAll) {
    // Nine is well past the three animators, so the count has to stop at the end of the list. The
    // 0 afterwards shows that the flags are cleared too, not only set.
    widget->SetCountStars(9);
    for (const Ref<Animator>& star : widget->StarsAnimators)
        EXPECT_TRUE(Flag(star, "is_ON"));
    widget->SetCountStars(0);
    for (const Ref<Animator>& star : widget->StarsAnimators)
        EXPECT_FALSE(Flag(star, "is_ON"));
}

TEST_F(StagesStars, TheWinScreenLeavesTheChainAloneAndExtraEntriesHide) {
    Progress::levels().GetLevel(1, 1)->StageCurrent = 0;
    Progress::levels().GetLevel(1, 1)->StarsCurrent = 2;
    widget->ReInit(1, 1, UI_StagesStars_Progress::ProgressLocation::finishLevelComplete);
    RunFrames(2);
    // Still the single entry from the constructor: with this location ReInit neither clones
    // entries nor lights the two stars the record holds.
    EXPECT_EQ(widget->ItmLevelProgresses.size(), 1u);
    EXPECT_FALSE(Flag(widget->StarsAnimators[0], "is_ON"));

    // Growing to five and then shrinking to two keeps all five objects and only switches the
    // surplus off. Two stages need one link, hence i < 2 for entries but i < 1 for links.
    widget->SetStages(LevelOf(5));
    widget->SetStages(LevelOf(2));
    ASSERT_EQ(widget->ItmLevelProgresses.size(), 5u);
    ASSERT_EQ(widget->Connectors.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(widget->ItmLevelProgresses[i]->node().IsActiveSelf(), i < 2) << "entry " << i;
        EXPECT_EQ(widget->Connectors[i]->node().IsActiveSelf(), i < 1) << "link " << i;
    }
    // SetStages still goes by the level given to ReInit, whose StageCurrent is 0: the first stage
    // is open and the second locked.
    EXPECT_FALSE(Flag(widget->ItmLevelProgresses[0]->StageAnimator, "is_LOCKED"));
    EXPECT_TRUE(Flag(widget->ItmLevelProgresses[1]->StageAnimator, "is_LOCKED"));
}

TEST_F(StagesStars, ABigStarIsSetLitOrAboutToLightUp) {
    struct Case {
        bool active, animating;
        const char* state;
    };
    for (const Case& c : {Case{true, false, "lvlStar_ON"}, Case{false, false, "lvlStar_OFF"},
                          Case{true, true, "lvlStar_OFF"}, Case{false, true, "lvlStar_OFF"}}) {
        // The flag follows active at once, while the state also depends on animating. A star that
        // is active and animating has is_ON set but stands in lvlStar_OFF, so that its lighting up
        // can still be seen.
        widget->SetBigStarStatusByIndex(1, c.active, c.animating);
        RunFrames(1);
        EXPECT_EQ(Flag(widget->StarsAnimators[1], "is_ON"), c.active);
        EXPECT_TRUE(widget->StarsAnimators[1]->IsIn(c.state)) << c.active << c.animating;
    }
    // Index 3 is one past the last of the three stars: the call has to log an error and not reach
    // outside the list.
    widget->SetBigStarStatusByIndex(3, true, false);
    ExpectError("no big star 3");
}

TEST_F(StagesStars, TheFlyingStarLandsOnItsBigStarInHalfASecond) {
    const Vec3 from{0, 0, 0}, to{10, 4, 0};
    widget->StartRoutine(widget->StarFlyDelayer(from, to, 2, 0));
    // A quarter of a second is about half the flight. The wide bounds, 1 to 9 on a way of 10,
    // prove that the star is under way without fixing its easing, and its big star must stay dark
    // until it lands.
    RunSeconds(0.25f);
    EXPECT_TRUE(widget->StarFly->IsActiveSelf());
    EXPECT_GT(widget->StarFly->Position().x, 1.f);
    EXPECT_LT(widget->StarFly->Position().x, 9.f);
    EXPECT_FALSE(Flag(widget->StarsAnimators[2], "is_ON"));
    RunSeconds(0.5f);
    EXPECT_FALSE(widget->StarFly->IsActiveSelf());
    EXPECT_TRUE(IsNear(widget->StarFly->Position(), to)) << "it ends exactly on the big star";
    EXPECT_TRUE(Flag(widget->StarsAnimators[2], "is_ON"));
}

} // namespace
} // namespace gm
