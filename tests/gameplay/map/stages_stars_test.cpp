// The chain of a level's stages and its big stars.

#include "engine/animation/animator.h"
#include "gameplay/map/panels/ui_stages_stars_progress.h"
#include "gameplay/save/progress_levels.h"
#include "support/game_test.h"

namespace gm {
namespace {

void BuildEntry(Node& node) {
    auto& entry = node.Add<ItmLevelProgress>();
    entry.StageAnimator = node.Add<Animator>();
    entry.StarAnimator = node.AddChild("star").Add<Animator>();
}

void BuildLink(Node& node) {
    node.Add<ItmLevelConnector>().StateAnimator = node.Add<Animator>();
}

class StagesStars : public GameTest {
protected:
    StagesStars() {
        Node& root = Node::Create("progress");
        widget = root.Add<UI_StagesStars_Progress>();
        widget->TransformGrid = root.AddChild("grid");
        widget->ItmLevelProgresses = {widget->TransformGrid->AddChild("entry", BuildEntry).Get<ItmLevelProgress>()};
        widget->Connectors = {widget->TransformGrid->AddChild("link", BuildLink).Get<ItmLevelConnector>()};
        for (int i = 0; i < 3; ++i)
            widget->StarsAnimators.push_back(root.AddChild("big_star").Add<Animator>());
        RunFrames(1);
    }

    static bool Flag(const Ref<Animator>& animator, const char* flag) { return animator->GetBool(flag); }

    Ref<UI_StagesStars_Progress> widget;
};

TEST_F(StagesStars, TheChainShowsWonPlayedAndLockedStages) {
    Progress::levels().GetLevel(1, 1)->StageCurrent = 1;
    Progress::levels().GetLevel(1, 1)->StarsCurrent = 1;
    widget->ReInit(1, 1, UI_StagesStars_Progress::ProgressLocation::map);
    RunFrames(2);
    const int stages = static_cast<int>(LevelsConfig::Instance().GetLevelInfo(1, 1)->Stages.size());
    ASSERT_GE(std::ssize(widget->ItmLevelProgresses), stages) << "entries are cloned until there are enough";
    EXPECT_TRUE(Flag(widget->ItmLevelProgresses[0]->StageAnimator, "is_COMPLETED"));
    EXPECT_FALSE(Flag(widget->ItmLevelProgresses[1]->StageAnimator, "is_LOCKED"));
    EXPECT_TRUE(Flag(widget->ItmLevelProgresses[2]->StageAnimator, "is_LOCKED"));
    EXPECT_FALSE(Flag(widget->Connectors[0]->StateAnimator, "is_LOCKED"));
    EXPECT_TRUE(Flag(widget->Connectors[1]->StateAnimator, "is_LOCKED"));
    EXPECT_FALSE(widget->Connectors[stages - 1]->node().IsActiveSelf()) << "no link after the last stage";
    EXPECT_TRUE(Flag(widget->StarsAnimators[0], "is_ON"));
    EXPECT_FALSE(Flag(widget->StarsAnimators[1], "is_ON"));
}

TEST_F(StagesStars, ACountAboveTheBigStarsLightsThemAll) {
    widget->SetCountStars(9);
    for (const Ref<Animator>& star : widget->StarsAnimators)
        EXPECT_TRUE(Flag(star, "is_ON"));
    widget->SetCountStars(0);
    for (const Ref<Animator>& star : widget->StarsAnimators)
        EXPECT_FALSE(Flag(star, "is_ON"));
}

} // namespace
} // namespace gm
