/*
 * Draws a level's progress as a chain of stage entries joined by links, with a row of big stars,
 * by setting animator flags and jumping to animator states. ReInit stores the pack and level; for
 * the map and for a failed finish it also starts a routine that, one frame later, looks up the
 * saved record and the configuration and passes them to SetCountStars and SetStages. For a
 * completed finish it stores the pair alone, and the drawing is left to the public setters.
 * SetStages reads the stored pair, so ReInit has to come first.
 */
#include "gameplay/map/panels/ui_stages_stars_progress.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "engine/ui/picture.h"
#include "gameplay/config/missions_config.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/save/progress_levels.h"

namespace gm {
namespace {

// A state the animator's controller lacks is skipped, and the flags set beside the jump then
// decide the look alone.
void JumpIfPresent(Animator& animator, AnimId state) {
    if (animator.HasState(state))
        animator.Play(state);
}

// A stage without missions shows no icon rather than reading past its list.
std::string FirstMissionIco(const LevelsConfig::Stage& stage) {
    if (stage.Missions.empty())
        return {};
    return MissionsConfig::instance().GetIco(stage.Missions.front().MissionType);
}

} // namespace

void ItmLevelConnector::SetState(bool locked) {
    StateAnimator->SetBool(map_anim::kIsLocked, locked);
}

void ItmLevelProgress::ReInit(bool isUnLocked, bool isComplete, StarStatus starStatus, std::string icoMission,
                              bool isAnimatingCompleteStage) {
    if (IcoMission)
        IcoMission->SetSprite(std::move(icoMission));
    ReInit_StatusStage(isUnLocked, isComplete, isAnimatingCompleteStage);
    SetStarStatus(starStatus, isAnimatingCompleteStage);
}

// Called from SetStages, the first two flags are never both true: with stage 1 of 0 to 2 current,
// entry 0 is complete but not unlocked, entry 1 is unlocked and entry 2 is neither. A won entry
// therefore has "is_LOCKED" set as well, and gets its look from "is_COMPLETED" and the last jump.
void ItmLevelProgress::ReInit_StatusStage(bool isUnLocked, bool isComplete, bool isAnimatingCompleteStage) {
    StageAnimator->SetBool(map_anim::kIsLocked, !isUnLocked);
    if (isUnLocked && isComplete) {
        JumpIfPresent(*StageAnimator, "lvlProgresItm_UNLOCKED");
    } else {
        JumpIfPresent(*StageAnimator, "lvlProgresItm_LOCKED");
        // An open entry asks for the locked state first and the unlocked one second, so where the
        // controller lacks the second, the first request stands.
        if (isUnLocked)
            JumpIfPresent(*StageAnimator, "lvlProgresItm_UNLOCKED");
    }
    // Entries are reused from one level to the next, so a flag left by an earlier level has to be
    // cleared.
    if (!isComplete) {
        StageAnimator->SetBool(map_anim::kIsCompleted, false);
        return;
    }
    // Returns before the jump below, which would put the entry in its completed state at once and
    // leave nothing to animate.
    if (isAnimatingCompleteStage) {
        StartRoutine(CompleteLater());
        return;
    }
    StageAnimator->SetBool(map_anim::kIsCompleted, true);
    JumpIfPresent(*StageAnimator, "lvlProgresItm_COMPLETED");
}

Routine ItmLevelProgress::CompleteLater() {
    // For this quarter of a second the entry keeps the look that ReInit_StatusStage gave it.
    co_await RealSeconds(0.25f);
    StageAnimator->SetBool(map_anim::kIsCompleted, true);
}

void ItmLevelProgress::SetStarStatus(StarStatus starStatus, bool /*isAnimatingCompleteStage*/) {
    if (!StarAnimator)
        return;
    // Set ahead of SetActive, so that it already holds when the node is switched.
    StarAnimator->RetainsState = true;
    Node& star = StarAnimator->node();
    star.SetActive(starStatus != StarStatus::None);
    // A hidden star keeps its old "is_ON" flag; the next call with Off or On writes it anew.
    if (starStatus == StarStatus::None)
        return;
    StarAnimator->SetBool(map_anim::kIsOn, starStatus == StarStatus::On);
    // Played from its start or jumped to, the lit state begins at its first frame either way.
    if (starStatus == StarStatus::On)
        JumpIfPresent(*StarAnimator, "lvlProgresStar_ON");
}

// Sets the flags without a jump, so the animator gets to the won look by its own transitions. The
// star is left as it is.
void ItmLevelProgress::SetCompleteState() {
    StageAnimator->SetBool(map_anim::kIsLocked, false);
    StageAnimator->SetBool(map_anim::kIsCompleted, true);
}

void UI_StagesStars_Progress::OnStart() {
    if (StarFly)
        StarFly->SetActive(false);
    // SetCountStars takes the count again, so it does not depend on OnStart having run.
    _countStarsAnimators = static_cast<int>(StarsAnimators.size());
}

void UI_StagesStars_Progress::ReInit(int pack, int level, ProgressLocation progressLocation) {
    _pack = pack;
    _level = level;
    if (progressLocation == ProgressLocation::map || progressLocation == ProgressLocation::finishLevelFail)
        StartRoutine(ShowLater(pack, level));
}

Routine UI_StagesStars_Progress::ShowLater(int pack, int level) {
    co_await NextFrame();
    const auto* record = Progress::levels().GetLevel(pack, level);
    const LevelsConfig::LevelClass* config = LevelsConfig::Instance().GetLevelInfo(pack, level);
    // A level missing from the save or from the configuration leaves the stars and stages as they
    // were.
    if (!record || !config)
        co_return;
    SetCountStars(record->StarsCurrent);
    SetStages(*config);
}

// Lights the row from its start: a count of 2 in a row of 3 gives on, on, off. A count beyond the
// row lights all of it, and zero or less lights none.
void UI_StagesStars_Progress::SetCountStars(int countStars) {
    _countStarsAnimators = static_cast<int>(StarsAnimators.size());
    for (int i = 0; i < _countStarsAnimators; ++i) {
        Animator& star = *StarsAnimators[i];
        star.RetainsState = true;
        // Every star begins from its off state, and the flag alone then takes the won ones to the
        // lit state.
        JumpIfPresent(star, "lvlStar_OFF");
        star.SetBool(map_anim::kIsOn, i < countStars);
    }
}

void UI_StagesStars_Progress::SetBigStarStatusByIndex(int index, bool active, bool animating) {
    Animator* star = BigStar(index);
    if (!star)
        return;
    star->SetBool(map_anim::kIsOn, active);
    // A jump to the lit state is made just for an active star that is not animated; an animated
    // one starts from off and is lit through the flag.
    JumpIfPresent(*star, animating || !active ? "lvlStar_OFF" : "lvlStar_ON");
}

Animator* UI_StagesStars_Progress::BigStar(int index) {
    if (index < 0 || index >= std::ssize(StarsAnimators)) {
        Log::Error("UI_StagesStars_Progress: no big star {} of {}", index, StarsAnimators.size());
        return nullptr;
    }
    return StarsAnimators[index].Get();
}

void UI_StagesStars_Progress::SetStages(const LevelsConfig::LevelClass& levelClass) {
    const int stages = static_cast<int>(levelClass.Stages.size());
    const auto* record = Progress::levels().GetLevel(_pack, _level);
    // Without a record the first stage counts as the current one.
    const int cur = record ? record->StageCurrent : 0;
    // Entries and links are added in pairs, cloned from the first of each, so one of each must
    // exist when the list is too short. For 5 stages and 3 entries the loop runs twice.
    while (std::ssize(ItmLevelProgresses) < stages) {
        ItmLevelProgresses.push_back(Clone(ItmLevelProgresses.front()->node(), TransformGrid).Get<ItmLevelProgress>());
        Connectors.push_back(Clone(Connectors.front()->node(), TransformGrid).Get<ItmLevelConnector>());
    }
    // A scene may hold more entries than links: an entry without its link simply has none after it.
    const int links = static_cast<int>(Connectors.size());
    // The lists never shrink here, so whatever a longer level left behind is hidden before the
    // needed entries are shown.
    for (int i = 0; i < std::ssize(ItmLevelProgresses); ++i) {
        ItmLevelProgresses[i]->node().SetActive(false);
        if (i < links)
            Connectors[i]->node().SetActive(false);
    }
    for (int i = 0; i < stages; ++i) {
        ItmLevelProgresses[i]->node().SetActive(true);
        // The last stage has no link after it: 3 stages show 2 links. With stage 1 current, link 0
        // is open and link 1 locked.
        if (i < stages - 1 && i < links) {
            Connectors[i]->node().SetActive(true);
            Connectors[i]->SetState(i >= cur);
        }
        // The final false makes won stages jump to their completed look without the delay.
        ItmLevelProgresses[i]->ReInit(i == cur, i < cur, _starStatus, FirstMissionIco(levelClass.GetStage(i, -1)),
                                      false);
    }
}

Routine UI_StagesStars_Progress::StarFlyDelayer(Vec3 startPos, Vec3 finishPos, int starIndex, int /*stageIndex*/) {
    StarFly->SetActive(true);
    float t = 0;
    // At 2 per second the flight takes about half a second. The loop ends only after t has passed
    // 1, so the last step lands exactly on finishPos: from 0.98 a frame of 0.04 s gives 1.06,
    // clamped to 1.
    while (t <= 1) {
        t += 2 * Time::Delta();
        StarFly->SetPosition(startPos + (finishPos - startPos) * Clamp01(t));
        co_await NextFrame();
    }
    StarFly->SetActive(false);
    if (Animator* star = BigStar(starIndex))
        star->SetBool(map_anim::kIsOn, true);
}

} // namespace gm
