/*
 * Fills the pieces of a level's briefing: mission rows, stage stars, the gift box with its
 * countdown, and the offer of the next level. Rows and stars keep their state as flags on their
 * animators, while the box runs a routine that ends by clearing the box in the saved progress. The
 * offer is prepared by ReInit, which searches the links between levels and keeps the answer in
 * _nextActiveLevel; PressNextLevel does nothing until such an answer exists.
 */
#include "gameplay/map/briefing/map_ui_brieffing_parts.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/game/countdown_text.h"
#include "gameplay/game/game.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/shop/gift_boxes/map_giftbox_on_level.h"

namespace gm {
namespace {

constexpr float kBonusMarkerAfterSeconds = 1.75f; // the way on to the next level is shown first

// Enters the state directly instead of waiting for the flags to lead there; an animator without
// that state is left to its flags.
void JumpIfPresent(Animator& animator, AnimId state) {
    if (animator.HasState(state))
        animator.Play(state);
}

using Found = std::optional<LevelsConfig::PackAndLevel>;

// Searches depth first along LevelsToOpen, trying direct links before going deeper. Among
// unlocked, unfinished direct links the last one in the same pack wins, otherwise the first from
// another pack. From pack 1, the links (2,1), (1,5), (1,6) give (1,6), while (2,1), (3,1) give
// (2,1).
Found SearchNext(LevelsConfig::PackAndLevel from, std::vector<LevelsConfig::PackAndLevel>& skip) {
    // One list serves the whole search, so links that lead back to a visited level cannot make the
    // recursion endless.
    skip.push_back(from);
    const LevelsConfig::LevelClass* config = LevelsConfig::Instance().GetLevelInfo(from.Pack, from.Level);
    if (!config)
        return std::nullopt;
    Progress::Levels& levels = Progress::levels();
    Found answer;
    for (const LevelsConfig::PackAndLevel& next : config->LevelsToOpen) {
        const auto* record = levels.GetLevel(next.Pack, next.Level);
        if (!record || record->Complate || record->Locked)
            continue;
        if (!answer || next.Pack == from.Pack)
            answer = next;
    }
    if (answer)
        return answer;
    // Whatever passes the record and lock tests here is a completed level, since an unfinished one
    // would have been returned above. The search walks through it to what it opens, and the first
    // branch with an answer ends the loop.
    for (const LevelsConfig::PackAndLevel& next : config->LevelsToOpen) {
        const LevelsConfig::LevelClass* nextConfig = LevelsConfig::Instance().GetLevelInfo(next.Pack, next.Level);
        const auto* record = levels.GetLevel(next.Pack, next.Level);
        if (!nextConfig || nextConfig->IsLocked_ComingSoon || !record || record->Locked ||
            std::ranges::find(skip, next) != skip.end())
            continue;
        if (Found deeper = SearchNext(next, skip))
            return deeper;
    }
    return std::nullopt;
}

} // namespace

void Map_UI_Brieffing_Mission::InitInfo(std::string ico, std::string caption, std::string description, int reward) {
    node().SetActive(true);
    if (Ico)
        Ico->SetSprite(std::move(ico));
    Caption_Text->SetText(std::move(caption));
    Description_Text->SetText(std::move(description));
    RubyReward_Text->SetText(std::to_string(reward));
}

void Map_UI_Brieffing_Mission::InitState(bool star, bool isActive, bool isComplete, bool isCompleteLevel,
                                         bool isLevelNextAnim) {
    node().SetActive(true);
    if (Star_Obj)
        Star_Obj->SetActive(star);
    // A row that is still inactive at this point gets no animator flags from this call.
    if (node().IsActive())
        StartRoutine(JumpStates(isActive, isComplete));
    if (!bonusMission_placeholderGO)
        return;
    bonusMission_placeholderGO->SetActive(false);
    // The row may have been given to another level since: a marker still to come belongs to the one it was laid
    // out for. On the shared helper: the entry may be switched off and on within the wait, which would end a routine
    // of its own and leave the marker hidden.
    GameFuncs::Instance().TryStopCorutine(_bonusMarkerLater);
    // Three outcomes: a level completed just now gets its marker after the delay, one completed
    // earlier gets it at once, and an unfinished one keeps it hidden.
    if (isCompleteLevel && isLevelNextAnim)
        _bonusMarkerLater = GameFuncs::Instance().DoActionAfterTime(
            kBonusMarkerAfterSeconds, Bind(this, &Map_UI_Brieffing_Mission::ShowBonusMarker));
    else if (isCompleteLevel)
        bonusMission_placeholderGO->SetActive(true);
}

// The flags land a frame after InitState, so a ToActive or ToCompleate called in that same frame
// is overwritten by the values given here.
Routine Map_UI_Brieffing_Mission::JumpStates(bool isActive, bool isComplete) {
    co_await NextFrame();
    if (!StateAnimator)
        co_return;
    StateAnimator->SetBool(map_anim::kIsActive, isActive);
    StateAnimator->SetBool(map_anim::kIsComplete, isComplete);
    // Rows are reused, so a relocation left over from an earlier ToRelocate is taken back.
    StateAnimator->SetBool(map_anim::kIsRelocate, false);
    if (isActive)
        JumpIfPresent(*StateAnimator, "mission_itm_ACTIVE");
    // Comes after the active state on purpose of order: when both flags are set, the completed
    // picture is the one played last.
    if (isComplete)
        JumpIfPresent(*StateAnimator, "mission_itm_STOCKED");
}

void Map_UI_Brieffing_Mission::ShowBonusMarker() {
    if (bonusMission_placeholderGO)
        bonusMission_placeholderGO->SetActive(true);
}

void Map_UI_Brieffing_Mission::ToActive() {
    StateAnimator->SetBool(map_anim::kIsActive, true);
}

void Map_UI_Brieffing_Mission::ToCompleate() {
    StateAnimator->SetBool(map_anim::kIsComplete, true);
}

void Map_UI_Brieffing_Mission::ToRelocate() {
    StateAnimator->SetBool(map_anim::kIsRelocate, true);
}

// With newAnimation a lit star is left to the animator's own way into the lit state; without it
// the star jumps straight to the finished picture.
void Map_UI_Brieffing_TopStars_Star::Init(bool compleate, bool newAnimation) {
    node().SetActive(true);
    StateAnimator->SetBool(map_anim::kIsOn, compleate);
    if (compleate && !newAnimation)
        JumpIfPresent(*StateAnimator, "vexol_brieffing_starItm_completed");
}

bool Map_UI_Brieffing_TopStars_Star::IsLit() const {
    return StateAnimator->GetBool(map_anim::kIsOn);
}

// Hides every star, then shows the first count of them, cloning when the row is too short; spare
// stars stay hidden for later use. With two stars, count 3 and currentStage 1, a third is cloned,
// the first is lit and the other two are unlit. Stars needs at least one entry whenever count is
// above zero, as the first is the pattern.
void Map_UI_Brieffing_TopStars::Init(int count, int currentStage, bool newAnimation) {
    for (const Ref<Map_UI_Brieffing_TopStars_Star>& star : Stars)
        star->node().SetActive(false);
    for (int i = 0; i < count; ++i) {
        if (i >= static_cast<int>(Stars.size())) {
            const Node& first = Stars.front()->node();
            Stars.push_back(Clone(first, first.Parent()).Get<Map_UI_Brieffing_TopStars_Star>());
        }
        Stars[i]->Init(i < currentStage, newAnimation);
    }
}

void Map_UI_Brieffing_BoxOnMap::Init(int reward, bool isCompleteLevel) {
    node().SetActive(true);
    // If the config has no box of the saved type, the picture keeps its former sprite.
    if (const auto* box = GiftBoxesConfig::instance().GetGiftBoxByType(Progress::levels().BoxOnLevel_Type); box && Ico)
        Ico->SetSprite(box->Ico);
    RubyReward_Text->SetText(std::to_string(reward));
    if (bonusMission_placeholderGO)
        bonusMission_placeholderGO->SetActive(isCompleteLevel);
    // Init may run again while the block is showing; without this stop two countdowns would write
    // to the same label.
    StopRoutine(_timerRoutine);
    _timerRoutine = StartRoutine(TimerToEndBox());
}

void Map_UI_Brieffing_BoxOnMap::OnDisable() {
    StopRoutine(_timerRoutine);
    _timerRoutine = nullptr;
}

std::string Map_UI_Brieffing_BoxOnMap::TimeLeftText(TimeSpan left) {
    return CountdownText(left, CountdownUnits::Two);
}

Routine Map_UI_Brieffing_BoxOnMap::TimerToEndBox() {
    Progress::Levels& levels = Progress::levels();
    // The end is reckoned from the saved start time, so reopening the briefing resumes the
    // countdown rather than restarting it, and late wake-ups do not add up.
    _dateTime = levels.BoxOnLevel_StartTime + TimeSpan::FromHours(LevelsConfig::Instance().BoxOnMap_LifeTime_Hour);
    while (true) {
        const TimeSpan left = _dateTime - Game::timeNow();
        Timer_Text->SetText(TimeLeftText(left));
        // The text is written before this test, so even an expired box shows its time once.
        // Anything under a second counts as over: 0.4 seconds or a negative rest both end the
        // loop.
        if (left.Ticks < TimeSpan::FromSeconds(1).Ticks)
            break;
        co_await Seconds(1);
    }
    Log::Info("GiftBoxOnLevel TimeIsUP :)");
    // The saved box is cleared first, then the box on the planet is hidden if a map and planet are
    // there.
    levels.BoxOnLevel_Active = false;
    levels.BoxOnLevel_Pack = 0;
    const Ref<Map_Controller> map = Map_Controller::Instance();
    if (const Ref<Map_Planet> planet = map ? map->GetCurrentPlanet() : nullptr; planet && planet->BoxOnMap)
        planet->BoxOnMap->HideGiftBoxOnLevel();
    // Stays last, because switching the node off leads to OnDisable, which stops this very
    // routine.
    node().SetActive(false);
}

void Map_UI_Brieffing_ButsNextLevel::OnEnable() {
    _presses.Listen(this, {{btnStartLevel, &Map_UI_Brieffing_ButsNextLevel::PressStartLevel},
                           {btnNextLevel, &Map_UI_Brieffing_ButsNextLevel::PressNextLevel}});
}

std::optional<LevelsConfig::PackAndLevel> Map_UI_Brieffing_ButsNextLevel::FindNextLevel(int pack, int level) {
    std::vector<LevelsConfig::PackAndLevel> skip;
    return SearchNext({pack, level}, skip);
}

// Stores the callback before any early return, so PressStartLevel works even when no next level is
// offered.
void Map_UI_Brieffing_ButsNextLevel::ReInit(int pack, int level, Action<> onPressStartLvl) {
    _onPressStartLvl = std::move(onPressStartLvl);
    Progress::Levels::PackClass::LevelClass* record = Progress::levels().GetLevel(pack, level);
    if (!record || !record->Complate || record->isShowedPanelNextLevel)
        return;
    // Set before the search, so a completed level uses up its single offer even if no next level
    // is found.
    record->isShowedPanelNextLevel = true;
    _nextActiveLevel = FindNextLevel(pack, level);
    if (!_nextActiveLevel)
        return;
    txt_onBtnNextLevel->SetKey("NEXT");
    Show();
}

void Map_UI_Brieffing_ButsNextLevel::Show() {
    animator->SetBool(map_anim::kIsOn, true);
}

void Map_UI_Brieffing_ButsNextLevel::Hide() {
    animator->SetBool(map_anim::kIsOn, false);
}

bool Map_UI_Brieffing_ButsNextLevel::IsShown() const {
    return animator->GetBool(map_anim::kIsOn);
}

void Map_UI_Brieffing_ButsNextLevel::PressStartLevel() {
    if (_onPressStartLvl)
        _onPressStartLvl();
}

void Map_UI_Brieffing_ButsNextLevel::PressNextLevel() {
    const Ref<Map_Controller> map = Map_Controller::Instance();
    if (!_nextActiveLevel || !map)
        return;
    // A copy, so the lines below keep the same level whatever OnLevelPress does to
    // _nextActiveLevel.
    const LevelsConfig::PackAndLevel next = *_nextActiveLevel;
    map->OnLevelPress(next.Pack, next.Level);
    const Ref<Map_CarOnMap> car = map->GetCarOnMap();
    const Ref<Map_Level_Item> item = map->GetCurrentPlanet()->GetLevel_ItemByPackAndLevel(next.Pack, next.Level);
    // The car drives only if the current planet has an item for that level; the level press above
    // has happened either way.
    if (car && item)
        car->SetOnLevel(item->CarConnector, true);
}

} // namespace gm
