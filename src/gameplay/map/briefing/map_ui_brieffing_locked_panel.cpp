/*
 * Fills the panel for a level that cannot be played yet and handles the buttons on it. SetStates
 * stores the pack and level, then refreshes one row for each kind of condition: levels to win,
 * stars, keys and the road block. The button handlers work on that stored pair. A payment changes
 * the saved progress first and then calls Refresh, which has the briefing rebuild its content;
 * that leads back to SetStates if the level is still locked, or to the unlocked panel if it is
 * not.
 */
#include "gameplay/map/briefing/map_ui_brieffing_locked_panel.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "gameplay/config/enemies_config.h"
#include "gameplay/config/missions_config.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/map/set_shown.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/save/purse_counter.h"
#include "gameplay/shop/map_ui_unclock_level_offer.h"
#include "gameplay/shop/ui_top_pane.h"

namespace gm {
namespace {

constexpr float kBossEntryWidth = 300;
constexpr float kLevelEntryWidth = 125;

// One won stage is enough for a level to count, so StageCurrent 1 of 3 passes. Complate is tested
// as well, so a finished level counts even with StageCurrent at 0. A level without a record counts
// as not won.
bool IsStageWon(const LevelsConfig::PackAndLevel& level) {
    const auto* record = Progress::levels().GetLevel(level.Pack, level.Level);
    return record && (record->StageCurrent > 0 || record->Complate);
}

// Only the first mission of the first stage decides, the same test the briefing's caption uses.
// The result points into the config and is not owned; it is null for an unknown level, for empty
// stages or missions, and for a level that does not start with a boss.
const LevelsConfig::Mission* BossMission(const LevelsConfig::PackAndLevel& level) {
    const LevelsConfig::LevelClass* config = LevelsConfig::Instance().GetLevelInfo(level.Pack, level.Level);
    if (!config || config->Stages.empty() || config->Stages.front().Missions.empty())
        return nullptr;
    const LevelsConfig::Mission& first = config->Stages.front().Missions.front();
    return first.MissionType == Missions_Level::Type::BossKilled ? &first : nullptr;
}

Ref<Map_Planet> CurrentPlanet() {
    const Ref<Map_Controller> map = Map_Controller::Instance();
    return map ? map->GetCurrentPlanet() : nullptr;
}

void RefreshCounters() {
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->ReInitResources(false);
}

} // namespace

void Map_UI_Brieffing_LockedPanel::OnEnable() {
    _presses.Listen(this, {{LevelsToWin_GoTo, &Map_UI_Brieffing_LockedPanel::LevelsToWin_GoTo_Press},
                           {Stars_GoTo, &Map_UI_Brieffing_LockedPanel::Stars_GoTo_Press},
                           {Keys_Use, &Map_UI_Brieffing_LockedPanel::Keys_Use_Press},
                           {ButtonRepair, &Map_UI_Brieffing_LockedPanel::RepairStackOnRoad}});
}

void Map_UI_Brieffing_LockedPanel::Show(int pack, int level) {
    SetShown(Panel, true);
    SetStates(pack, level);
}

void Map_UI_Brieffing_LockedPanel::Hide() {
    SetShown(Panel, false);
}

void Map_UI_Brieffing_LockedPanel::SetStates(int pack, int level) {
    SetShown(Stack_Panel, false);
    // Stored before the rows are refreshed, because the offer update at the end and the button
    // handlers read the pair from here instead of taking it as arguments.
    _packId = pack;
    _levelId = level;
    // Each row is refreshed whatever the others return. The results are dropped here: the briefing
    // picks between the locked and unlocked panels by IsUnlockedLevel.
    ReInitState_CompleteLevel(pack, level);
    ReInitState_Stars(pack, level);
    ReInitState_Keys(pack, level);
    ReInitState_StackOnRoad(pack, level);
    ReInit_SpecOffer_UnlockBlockedLevel();
}

// Sets the flag one frame after the caller has shown the row. The parameters are taken by value so
// that the coroutine has its own copies once the caller has returned; references to the caller's
// locals would dangle after the wait.
Routine Map_UI_Brieffing_LockedPanel::AnimatorSetBoolAfterOneFrame(Ref<Animator> animator, bool isComplete) {
    co_await NextFrame();
    if (animator)
        animator->SetBool(map_anim::kIsComplete, isComplete);
}

// The openers are alternatives: one with a won stage meets the condition, and so does an empty
// list. The loop also keeps the first unwon opener it passes as the target of the go-to button.
// With openers 1-3 (not won) and 1-5 (won), the target is 1-3 but the result is true, so the
// button is hidden.
bool Map_UI_Brieffing_LockedPanel::ReInitState_CompleteLevel(int pack, int level) {
    const std::vector<LevelsConfig::PackAndLevel> openers =
        LevelsConfig::Instance().GetPackLevelsWhichOpenedPackLevel(pack, level);
    // Cleared first, or the go-to button could lead to an opener of the level shown before.
    _packAndLevelWhichOpenedCurrentLevel.reset();
    bool met = openers.empty();
    for (const LevelsConfig::PackAndLevel& opener : openers) {
        if (IsStageWon(opener)) {
            met = true;
            break;
        }
        if (!_packAndLevelWhichOpenedCurrentLevel)
            _packAndLevelWhichOpenedCurrentLevel = opener;
    }
    // The grid is built anew on each refresh, separators included; entries left from the previous
    // level would otherwise stand beside the new ones.
    for (const Ref<Node>& entry : TransformGrid_NeedLevelToUnlock->Children())
        entry->DestroyNow();
    if (openers.empty()) {
        SetShown(LevelsToWin_Panel, false);
        return true;
    }
    SetShown(LevelsToWin_Panel, true);
    // The last opener asks for no separator: with three openers, the first two do.
    for (size_t i = 0; i < openers.size(); ++i)
        AddEntry(openers[i], i + 1 < openers.size());
    StartRoutine(AnimatorSetBoolAfterOneFrame(LevelsToWin_Animator, met));
    SetShown(LevelsToWin_GoTo, !met);
    return met;
}

// The caption belongs to the whole row, not to the entry, so the opener added last decides its
// wording.
void Map_UI_Brieffing_LockedPanel::AddEntry(const LevelsConfig::PackAndLevel& opener, bool withSeparator) {
    Node& entry = Template_txtNeedLevelToUnlockCurrentLevel.Instantiate(TransformGrid_NeedLevelToUnlock);
    const Ref<Label> text = entry.GetInChildren<Label>(Include::Inactive);
    if (const LevelsConfig::Mission* boss = BossMission(opener)) {
        // Only the width is replaced; the height stays as the template has it. A boss's name gets
        // 300, a short label of pack symbol and level number gets 125.
        entry.Get<Widget>()->SetSize({kBossEntryWidth, entry.Get<Widget>()->Size().y});
        txtCaption_LvlComplete->SetKey("KILL THE BOSS");
        const auto* enemy = EnemiesConfig::Instance().GetEnemyByType(boss->BossType);
        text->SetKey(enemy ? enemy->name : std::string{});
        return;
    }
    entry.Get<Widget>()->SetSize({kLevelEntryWidth, entry.Get<Widget>()->Size().y});
    txtCaption_LvlComplete->SetKey("COMPLETE LEVEL");
    text->SetText(MissionsConfig::instance().GetPackSimbol(opener.Pack) + std::to_string(opener.Level));
    if (withSeparator)
        Template_txtOR.Instantiate(TransformGrid_NeedLevelToUnlock);
}

// A level that asks for no stars hides the row and counts as met. Otherwise the total must reach
// the requirement: with StarsToOpen 20, 19 stars fail and 20 pass.
bool Map_UI_Brieffing_LockedPanel::ReInitState_Stars(int pack, int level) {
    const LevelsConfig::LevelClass* config = LevelsConfig::Instance().GetLevelInfo(pack, level);
    if (!config || config->StarsToOpen <= 0) {
        SetShown(Stars_Panel, false);
        SetShown(Stars_GoTo, false);
        return true;
    }
    SetShown(Stars_Panel, true);
    Stars_Count_Text->SetText(std::to_string(config->StarsToOpen));
    const bool met = Progress::game().Stars >= config->StarsToOpen;
    StartRoutine(AnimatorSetBoolAfterOneFrame(Stars_Animator, met));
    SetShown(Stars_GoTo, true);
    return met;
}

namespace {

using Locked = Map_UI_Brieffing_LockedPanel;

// By ResourceTypeToUnlock: alloy, chems, electronics, energy cells, rubies.
constexpr Ref<Animator> Locked::* kAnimarots[Locked::kResourceKinds] = {
    &Locked::CurencyAlloy_Animarot, &Locked::CurencyChems_Animarot, &Locked::CurencyElectronics_Animarot,
    &Locked::CurencyEnergycell_Animarot, &Locked::CurencyRuby_Animarot};
// One kind indexes both this table and kAnimarots, so the two must keep the same order as the
// resource enum. If kResourceKinds grows without a new entry here, the last slot becomes a null
// member pointer, which must not be applied. Pointers to members let one constant table serve
// every panel.
constexpr Ref<Label> Locked::* kCounts[Locked::kResourceKinds] = {&Locked::TxtCountAlloy, &Locked::TxtCountChems,
                                                                  &Locked::TxtCountElectronics,
                                                                  &Locked::TxtCountEnergycell, &Locked::TxtCountRuby};

} // namespace

// The index is not checked in these accessors: kind must lie from 0 to kResourceKinds - 1, as
// ReInitState_StackOnRoad makes sure before it calls them.
Ref<Animator>& Map_UI_Brieffing_LockedPanel::Curency_Animarot(int kind) {
    return this->*kAnimarots[kind];
}

const Ref<Animator>& Map_UI_Brieffing_LockedPanel::Curency_Animarot(int kind) const {
    return this->*kAnimarots[kind];
}

Ref<Label>& Map_UI_Brieffing_LockedPanel::TxtCount(int kind) {
    return this->*kCounts[kind];
}

const Ref<Label>& Map_UI_Brieffing_LockedPanel::TxtCount(int kind) const {
    return this->*kCounts[kind];
}

// The row appears if either kind of key is asked for, and each icon only if its own count is above
// zero: a cost of 2 gold and 0 silver shows the gold icon alone. Whether the player holds enough
// keys is not looked at here; Keys_Use_Press tests that.
bool Map_UI_Brieffing_LockedPanel::ReInitState_Keys(int pack, int level) {
    const LevelsConfig::LevelClass* config = LevelsConfig::Instance().GetLevelInfo(pack, level);
    if (!config || (config->GoldKeyToUnlockLevel <= 0 && config->SilverKeyToUnlockLevel <= 0)) {
        SetShown(Keys_Panel, false);
        SetShown(Keys_GoTo, false);
        return true;
    }
    SetShown(Keys_Panel, true);
    SetShown(GoldKeyGO, config->GoldKeyToUnlockLevel > 0);
    GoldKeyTextGO->SetText(std::to_string(config->GoldKeyToUnlockLevel));
    SetShown(SilverKeyGO, config->SilverKeyToUnlockLevel > 0);
    SilverKeyTextGO->SetText(std::to_string(config->SilverKeyToUnlockLevel));
    // Paid keys stay paid: the row shows it done, and offers no second payment.
    const bool paid = Progress::levels().GetLevelState_Keys(pack, level);
    StartRoutine(AnimatorSetBoolAfterOneFrame(Keys_Animator, paid));
    SetShown(Keys_Use, !paid);
    SetShown(Keys_GoTo, !paid);
    return paid;
}

bool Map_UI_Brieffing_LockedPanel::ReInitState_StackOnRoad(int pack, int level) {
    const Ref<UI_TopPane> pane = UI_TopPane::Instance();
    // Hidden at the start so that the early return below leaves the bar without resources; they
    // come back at the end, when there is a block to pay for.
    if (pane && pane->Resources_Obj)
        pane->Resources_Obj->SetActive(false);
    const LevelsConfig::LevelClass* config = LevelsConfig::Instance().GetLevelInfo(pack, level);
    const Ref<Map_Planet> planet = CurrentPlanet();
    const Ref<Map_Level_Block> block = config && planet ? planet->GetBlockLevelByID(config->BlockLevelID) : nullptr;
    const bool met = Progress::levels().GetLevelState_StackOnRoad(pack, level);
    const BlockLevels::BlockLevel* costs =
        config ? BlockLevels::Instance().GetBlockLevelByID(config->BlockLevelID) : nullptr;
    // Having nothing to show is not the same as being met: if the current planet has no such
    // block, or the config has no costs for it, the panel is hidden but the result can still be
    // false.
    if (met || !block || !costs) {
        SetShown(Stack_Panel, false);
        return met;
    }
    SetShown(Stack_Panel, true);
    // All kinds go off first, since the loop below turns on only those in this block's costs; the
    // previous block's would otherwise remain.
    for (int kind = 0; kind < kResourceKinds; ++kind)
        Curency_Animarot(kind)->node().SetActive(false);
    Stack_Description->SetKey(costs->Description);
    for (const auto& entry : costs->ResourceToUnlocks) {
        const int kind = static_cast<int>(entry.ResourceType);
        const int* held = Held(Progress::game(), entry.ResourceType);
        // A resource without a counter in the save gets no entry, and the range test guards the
        // table lookups below.
        if (!held || kind < 0 || kind >= kResourceKinds)
            continue;
        Curency_Animarot(kind)->node().SetActive(true);
        TxtCount(kind)->SetText(std::to_string(entry.Count));
        // Red marks a shortage: with a cost of 50, holding 30 gives red and holding exactly 50
        // gives white.
        TxtCount(kind)->Tint = *held < entry.Count ? _red : _white;
    }
    Log::Info("Exist block! - LOCKED");
    if (pane && pane->Resources_Obj)
        pane->Resources_Obj->SetActive(true);
    return false;
}

void Map_UI_Brieffing_LockedPanel::ReInit_SpecOffer_UnlockBlockedLevel() {
    const Ref<Map_UI_UnclockLevelOffer> offer = MapPanel(&Map_UI::specOfferUnlockLevel);
    if (!offer)
        return;
    const LevelsConfig::LevelClass* config = LevelsConfig::Instance().GetLevelInfo(_packId, _levelId);
    const Progress::Levels::LockedBlock* block =
        config ? Progress::levels().GetLockedBlockByID(config->BlockLevelID) : nullptr;
    // The offer lives outside this panel, so it has to be hidden here; one opened for another
    // level's block would otherwise stay up.
    if (!block || block->IsUnlocked) {
        offer->Hide();
        return;
    }
    offer->ReInit(block->ID);
    offer->TryShow();
}

// Goes through the briefing instead of calling SetStates directly, because the payment may have
// opened the level, and then the whole panel has to give way. The counters are refreshed even when
// there is no map controller.
void Map_UI_Brieffing_LockedPanel::Refresh() {
    if (const Ref<Map_Controller> map = Map_Controller::Instance())
        map->UI->Brieffing->ReInitContent(_packId, _levelId);
    RefreshCounters();
}

// Pays in two passes so that nothing is taken in part. The first looks at every cost and plays the
// animation of each resource that is short; the second subtracts, and runs only if none was. With
// costs of 50 alloy and 20 chems against 60 and 5 held, chems plays, both balances stay, and the
// offer is refreshed.
void Map_UI_Brieffing_LockedPanel::RepairStackOnRoad() {
    const LevelsConfig::LevelClass* config = LevelsConfig::Instance().GetLevelInfo(_packId, _levelId);
    const BlockLevels::BlockLevel* costs =
        config ? BlockLevels::Instance().GetBlockLevelByID(config->BlockLevelID) : nullptr;
    Progress::Levels::LockedBlock* record =
        config ? Progress::levels().GetLockedBlockByID(config->BlockLevelID) : nullptr;
    // A block already repaired is left alone, so a second press cannot charge for it again.
    if (!costs || !record || record->IsUnlocked)
        return;
    Log::Info("Repair mapLevelBlockID {}", record->ID);
    bool isShort = false;
    for (const auto& entry : costs->ResourceToUnlocks) {
        const int* held = Held(Progress::game(), entry.ResourceType);
        // A resource without a counter neither stops the repair nor is charged, the same rule as
        // in IsCanUnlock.
        if (!held || *held >= entry.Count)
            continue;
        isShort = true;
        const int kind = static_cast<int>(entry.ResourceType);
        Curency_Animarot(kind)->SetTrigger(map_anim::kIsOn);
    }
    if (isShort) {
        ReInit_SpecOffer_UnlockBlockedLevel();
        return;
    }
    for (const auto& entry : costs->ResourceToUnlocks) {
        if (int* held = Held(Progress::game(), entry.ResourceType))
            *held -= entry.Count;
    }
    // Set before the refreshes below: the offer update reads this flag again, and would otherwise
    // offer the block that has just been paid for.
    record->IsUnlocked = true;
    const Ref<Map_Planet> planet = CurrentPlanet();
    if (const Ref<Map_Level_Block> block = planet ? planet->GetBlockLevelByID(record->ID) : nullptr)
        block->PlayAnimationUnlockBlockLevel();
    const Ref<Map_Level_Item> item = planet ? planet->GetLevel_ItemByPackAndLevel(_packId, _levelId) : nullptr;
    if (item)
        item->ReInit();
    const Ref<Map_Controller> map = Map_Controller::Instance();
    const Ref<Map_CarOnMap> car = map ? map->GetCarOnMap() : nullptr;
    // Clearing the road may not be enough, as the level can still lack stars, keys or a won
    // opener; the car moves only once the level is open.
    if (car && item && Progress::levels().IsUnlockedLevel(_packId, _levelId))
        car->SetOnLevel(item->CarConnector, true);
    Refresh();
    // Started after Refresh, because SetStates hides Stack_Panel; the routine then shows it again
    // for about a second to play its completion.
    StartRoutine(StackPanel_OffDelayer());
    ReInit_SpecOffer_UnlockBlockedLevel();
}

Routine Map_UI_Brieffing_LockedPanel::StackPanel_OffDelayer() {
    SetShown(Stack_Panel, true);
    // The flag follows a frame after the panel is shown, as in AnimatorSetBoolAfterOneFrame.
    co_await NextFrame();
    Stack_Animator->SetBool(map_anim::kIsComplete, true);
    co_await Seconds(1);
    SetShown(Stack_Panel, false);
}

void Map_UI_Brieffing_LockedPanel::Keys_Use_Press() {
    const LevelsConfig::LevelClass* config = LevelsConfig::Instance().GetLevelInfo(_packId, _levelId);
    Progress::Levels::PackClass::LevelClass* record = Progress::levels().GetLevel(_packId, _levelId);
    Progress::Game& game = Progress::game();
    // Once paid, a level that stays locked for another reason must not take the keys again.
    if (!config || !record || record->IsUnlockedByKey)
        return;
    // Both balances are checked before either is reduced. With a cost of 2 gold and 1 silver, a
    // player holding 2 gold and no silver loses nothing. A cost of 0 passes with an empty purse.
    if (game.GoldenKeys < config->GoldKeyToUnlockLevel || game.SilverKeys < config->SilverKeyToUnlockLevel)
        return;
    game.GoldenKeys -= config->GoldKeyToUnlockLevel;
    game.SilverKeys -= config->SilverKeyToUnlockLevel;
    // Marked as paid before Refresh, which redraws the row from the saved progress.
    record->IsUnlockedByKey = true;
    Refresh();
}

// Acts as a press on the opener itself, so the briefing can change to that level. Without a stored
// target it does nothing.
void Map_UI_Brieffing_LockedPanel::LevelsToWin_GoTo_Press() {
    const Ref<Map_Controller> map = Map_Controller::Instance();
    if (map && _packAndLevelWhichOpenedCurrentLevel)
        map->OnLevelPress(_packAndLevelWhichOpenedCurrentLevel->Pack, _packAndLevelWhichOpenedCurrentLevel->Level);
}

// Takes the first match in config order: if level 1 of pack 1 has 3 stars and level 2 has 2, the
// result is {1, 2}. Pack 0 is skipped, which leaves {0, 0} free to mean that no level was found.
// Levels without a record are passed over.
LevelsConfig::PackAndLevel Map_UI_Brieffing_LockedPanel::GetPackAndLevel_LessThan_3_Stars() {
    for (const LevelsConfig::LevelsPack& pack : LevelsConfig::Instance().Packs) {
        if (pack.Pack == 0)
            continue;
        for (const LevelsConfig::LevelClass& level : pack.Levels) {
            const auto* record = Progress::levels().GetLevel(pack.Pack, level.Level);
            if (record && record->StarsCurrent < 3)
                return {pack.Pack, level.Level};
        }
    }
    return {0, 0};
}

// Turns the planet to the level without pressing it, unlike LevelsToWin_GoTo_Press. Nothing
// happens if no level is short of stars or the current planet has no item for it.
void Map_UI_Brieffing_LockedPanel::Stars_GoTo_Press() {
    const LevelsConfig::PackAndLevel target = GetPackAndLevel_LessThan_3_Stars();
    const Ref<Map_Planet> planet = CurrentPlanet();
    if (target.Pack == 0 || !planet)
        return;
    if (const Ref<Map_Level_Item> item = planet->GetLevel_ItemByPackAndLevel(target.Pack, target.Level))
        planet->RotateTo(*item);
}

// Turns the planet to the block on the road of the stored level; a level whose block is not on the
// current planet leaves the view as it is.
void Map_UI_Brieffing_LockedPanel::Stack_GoTo_Press() {
    const LevelsConfig::LevelClass* config = LevelsConfig::Instance().GetLevelInfo(_packId, _levelId);
    const Ref<Map_Planet> planet = CurrentPlanet();
    if (!config || !planet)
        return;
    if (const Ref<Map_Level_Block> block = planet->GetBlockLevelByID(config->BlockLevelID))
        planet->RotateTo(*block);
}

} // namespace gm
