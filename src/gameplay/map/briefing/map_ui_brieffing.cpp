#include "gameplay/map/briefing/map_ui_brieffing.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gameplay/config/enemies_config.h"
#include "gameplay/config/missions_config.h"
#include "gameplay/game/game.h"
#include "gameplay/map/briefing/map_ui_brieffing_locked_panel.h"
#include "gameplay/map/briefing/map_ui_brieffing_parts.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/map/set_shown.h"
#include "gameplay/save/progress_base.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/save/purse_counter.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/shop/map_ui_unclock_level_offer.h"
#include "gameplay/shop/ui_top_pane.h"

namespace gm {
namespace {

constexpr const char* kTargetStart = "<color=#FFE400><b><size=50>";
constexpr const char* kTargetEnd = "</size></b></color>";

const LevelsConfig::Mission* FirstMission(const LevelsConfig::LevelClass& config) {
    if (config.Stages.empty() || config.Stages.front().Missions.empty())
        return nullptr;
    return &config.Stages.front().Missions.front();
}

std::string MissionDescription(const LevelsConfig::Mission& mission) {
    const std::string target = kTargetStart + std::to_string(static_cast<int>(mission.TargetCount)) + kTargetEnd;
    return ReplaceAll(Localize(MissionsConfig::instance().GetDescription(mission.MissionType)), "*", target);
}

} // namespace

void Map_UI_Brieffing::OnEnable() {
    if (LockedPanel) {
        LockedPanel->node().SetActive(true);
        SetShown(LockedPanel->Panel, false);
    }
    _presses.Listen(this, {{PlayLevel_But, &Map_UI_Brieffing::PressStartLevel}});
    Localization::LanguageChanged().Add(this, &Map_UI_Brieffing::OnLanguageChanged);
}

void Map_UI_Brieffing::OnDisable() {
    _presses.Clear();
    Localization::LanguageChanged().RemoveAllOf(this);
}

// A closed briefing is rebuilt when it next opens: rebuilding it now would bring back the road-repair offer and the
// resources that a locked level shows beside it.
void Map_UI_Brieffing::OnLanguageChanged() {
    if (_isShowed && _contentPack >= 0)
        ReInitContent(_contentPack, _contentLevel);
}

void Map_UI_Brieffing::Show(int pack, int level) {
    const Progress::Levels::PackClass::LevelClass* record = Progress::levels().GetLevel(pack, level);
    if (Progress::game().isSkippedTutorial && pack == 1 && level == 1 && record) {
        if (record->StageCurrent == 0)
            AnalyticsManager::TryLogEventIfUnique(EventCategoty::tutorial_flow, EventAction::tutorial_skipped,
                                                  "04_btn_level1_stage1");
        else if (record->StageCurrent == 1)
            AnalyticsManager::TryLogEventIfUnique(EventCategoty::tutorial_flow, EventAction::tutorial_skipped,
                                                  "11_btn_level1_stage2");
    }
    const Ref<Map_Controller> map = Map_Controller::Instance();
    if (map) {
        map->UI->CategoryPress(Map_CateroriesEnum::Types::none);
        map->UI->Categories->SetButState(Map_CateroriesEnum::Types::none);
        if (Progress::levels().IsUnlockedLevel(pack, level))
            map->GetCurrentPlanet()->SetSelectedPackAndLevel(pack, level);
    }
    const bool sameLevel = pack == _lastPackShowed && level == _lastLevelShowed;
    // The pair belongs to the level it was offered for: pressed for another, it would start the wrong one. So do the
    // road block's offer and resources, which the locked panel brings back when the new level has a block too.
    if (!sameLevel) {
        butsNextLevelSys->Hide();
        PutAwayRoadBlockExtras();
    }
    _canHide = true;
    // A quick out-and-in still under way was for the level pressed before this one: it would bring that one back in.
    StopRoutine(_reShow);
    if (!_isShowed) {
        _isShowed = true;
        ShowAnimator->SetBool(map_anim::kIsQuick, false);
        ShowAnimator->SetBool(map_anim::kIsOn, true);
        ReInitContent(pack, level);
    } else if (sameLevel) {
        _canHide = false;
        ReInitContent(pack, level);
    } else {
        _reShow = StartRoutine(ReShow(pack, level));
    }
    _lastPackShowed = pack;
    _lastLevelShowed = level;
    butsNextLevelSys->ReInit(pack, level, Bind(this, &Map_UI_Brieffing::PressStartLevel));
}

Routine Map_UI_Brieffing::ReShow(int pack, int level) {
    _isShowed = false;
    ShowAnimator->SetBool(map_anim::kIsQuick, true);
    co_await Seconds(0.2f);
    ShowAnimator->SetBool(map_anim::kIsQuick, false);
    _isShowed = true;
    ReInitContent(pack, level);
}

void Map_UI_Brieffing::TryReShow() {
    if (_lastPackShowed != -1 && _lastLevelShowed != -1)
        Show(_lastPackShowed, _lastLevelShowed);
}

// What a locked level's road block brings beside the briefing: the resources it asks for on the bar, and the shop's
// offer to repair it.
void Map_UI_Brieffing::PutAwayRoadBlockExtras() {
    // The resources were the briefing's while the planet itself was in view; a window opened over it (the daily
    // bonus, the weekly missions) has already shown the pane its own way.
    const Ref<UI_TopPane> pane = Game::currentState == Game::GameState::Map ? UI_TopPane::Instance() : nullptr;
    if (pane && pane->Resources_Obj)
        pane->Resources_Obj->SetActive(false);
    if (const Ref<Map_Controller> map = Map_Controller::Instance(); map && map->UI && map->UI->specOfferUnlockLevel)
        map->UI->specOfferUnlockLevel->Hide();
}

void Map_UI_Brieffing::Hide() {
    PutAwayRoadBlockExtras();
    _lastPackShowed = -1;
    _lastLevelShowed = -1;
    if (_isShowed && _canHide) {
        _isShowed = false;
        ShowAnimator->SetBool(map_anim::kIsOn, false);
        butsNextLevelSys->Hide();
    } else {
        _canHide = true;
    }
}

void Map_UI_Brieffing::Close() {
    _canHide = true;
    Hide();
}

void Map_UI_Brieffing::SetCaption(int pack, int level) {
    const LevelsConfig::LevelClass* config = LevelsConfig::Instance().GetLevelInfo(pack, level);
    const LevelsConfig::Mission* first = config ? FirstMission(*config) : nullptr;
    if (first && first->MissionType == Missions_Level::Type::BossKilled) {
        const auto* boss = EnemiesConfig::Instance().GetEnemyByType(first->BossType);
        Caption_Text->SetText(Localize("BOSS LEVEL") + " " + (boss ? Localize(boss->name) : std::string{}));
        return;
    }
    Caption_Text->SetText(Localize("LEVEL") + " " + MissionsConfig::instance().GetPackSimbol(pack) +
                          std::to_string(level));
}

void Map_UI_Brieffing::ReInitContent(int pack, int level) {
    const LevelsConfig::LevelClass* config = LevelsConfig::Instance().GetLevelInfo(pack, level);
    const Progress::Levels::PackClass::LevelClass* record = Progress::levels().GetLevel(pack, level);
    if (!config || !record)
        return;
    // A stage change still playing belongs to the rows as they were laid out for it: rebuilt, for another level or
    // for the same one in its new state, they must not go on changing.
    StopRoutine(_chengMissions);
    _contentPack = pack;
    _contentLevel = level;
    SetCaption(pack, level);
    SetShown(UnlockedPanel, false);
    SetShown(LockedPanel->Panel, false);
    BoxOnMap->Hide();
    SetShown(Complete_Animator->node().Parent(), false);
    const Progress::Levels& levels = Progress::levels();
    if (Progress::levels().IsUnlockedLevel(pack, level)) {
        SetShown(UnlockedPanel, true);
        const bool boxHere =
            levels.BoxOnLevel_Active && levels.BoxOnLevel_Pack == pack && levels.BoxOnLevel_Level == level;
        if (boxHere)
            BoxOnMap->Init(config->GetStage(record->StageCurrent, -1).RewardCurrency, record->Complate);
        SetMissions(pack, level, boxHere);
    } else {
        SetShown(LockedPanel->Panel, true);
        LockedPanel->SetStates(pack, level);
    }
    SetShown(ComingSoonGO, false);
    if (config->IsLocked_ComingSoon) {
        SetShown(ComingSoonGO, true);
        SetShown(LockedPanel->Panel, false);
    }
}

Node& Map_UI_Brieffing::RowsParent() const {
    return *Missions.front()->node().Parent();
}

void Map_UI_Brieffing::SetMissions(int pack, int level, bool boxOnMap) {
    const LevelsConfig::LevelClass& config = *LevelsConfig::Instance().GetLevelInfo(pack, level);
    Progress::Levels::PackClass::LevelClass& record = *Progress::levels().GetLevel(pack, level);
    const int stages = static_cast<int>(config.Stages.size());
    const bool done = record.Complate;
    const bool anim = record.StageNextAnim;
    for (const Ref<Map_UI_Brieffing_Mission>& row : Missions)
        row->node().SetActive(false);
    int cur = record.StageCurrent;
    if (!boxOnMap) {
        // Back to the stage just won, so that its change can be played.
        if (anim && cur > 0)
            cur -= 1;
        else if (anim && done)
            cur = record.StageMax - 1;
        for (int i = 0; i < stages; ++i) {
            if (i >= static_cast<int>(Missions.size())) {
                const Node& first = Missions.front()->node();
                Missions.push_back(Clone(first, first.Parent()).Get<Map_UI_Brieffing_Mission>());
            }
            const LevelsConfig::Stage& stage = config.GetStage(i, -1);
            const LevelsConfig::Mission& mission = stage.Missions.front();
            Map_UI_Brieffing_Mission& row = *Missions[i];
            row.InitInfo(MissionsConfig::instance().GetIco(mission.MissionType),
                         Localize(MissionsConfig::instance().GetCaption(mission.MissionType)),
                         MissionDescription(mission), stage.RewardCurrency);
            row.InitState(!done && i >= cur, i == cur, (done || i < cur) && i != cur, done, anim);
            if (done && i != cur)
                row.node().SetActive(false);
        }
        // The current stage first, then the later ones, then those already won.
        int position = kFixedChildren;
        for (int i = 0; i < static_cast<int>(Missions.size()); ++i) {
            if (i >= cur)
                Missions[i]->node().SetSiblingIndex(position++);
        }
        for (int i = 0; i < cur && i < static_cast<int>(Missions.size()); ++i)
            Missions[i]->node().SetSiblingIndex(position++);
        if (anim) {
            record.StageNextAnim = false;
            // On the disk at once: a game killed after the change has played would play it again at its next start,
            // from the won stage, until a scene load wrote the save.
            Progress::instance().SaveAtFrameEnd();
            if (node().IsActive())
                _chengMissions = StartRoutine(ChengMissions(pack, level, cur, done));
        }
    } else {
        BoxOnMap->node().SetSiblingIndex(kFixedChildren);
    }
    int shown = done ? stages : cur;
    if (!anim && done) {
        SetShown(Complete_Animator->node().Parent(), true);
        if (Complete_Animator->HasState("lvlComplete_ON"))
            Complete_Animator->Play("lvlComplete_ON");
        shown = stages;
    }
    TopStars->Init(stages, shown, false);
}

Routine Map_UI_Brieffing::ChengMissions(int pack, int level, int currentStage, bool levelCompleate) {
    const int stages = static_cast<int>(LevelsConfig::Instance().GetLevelInfo(pack, level)->Stages.size());
    co_await Seconds(1);
    Map_UI_Brieffing_Mission& won = *Missions[currentStage];
    if (won.Star_Obj)
        won.Star_Obj->SetActive(false);
    won.ToCompleate();
    co_await Seconds(0.8f);
    won.node().SetSiblingIndex(static_cast<int>(Missions.size()) + kFixedChildren);
    won.ToRelocate();
    if (levelCompleate) {
        won.node().SetActive(false);
        SetShown(Complete_Animator->node().Parent(), true);
    }
    co_await Seconds(0.1f);
    const int next = currentStage == stages - 1 ? 0 : currentStage + 1;
    if (levelCompleate)
        Missions[next]->node().SetActive(true);
    Missions[next]->ToActive();
    TopStars->Init(stages, levelCompleate ? stages : next, true);
}

void Map_UI_Brieffing::PressStartLevel() {
    if (OnStartLevel)
        OnStartLevel();
}

void Map_UI_Brieffing::ShowBlock_ResourcesToUnlockByID(int blockID) {
    Log::Info("Show block resources (briffing)");
    const BlockLevels::BlockLevel* block = BlockLevels::Instance().GetBlockLevelByID(blockID);
    if (!block)
        return;
    std::string line = "Resources to unlock:\n";
    for (const auto& entry : block->ResourceToUnlocks)
        line += std::string(EnumName(entry.ResourceType)) + " " + std::to_string(entry.Count) + ", ";
    line += IsCanUnlock(block->ResourceToUnlocks) ? " can unlock" : " dont can unlock";
    Log::Info("{}", line);
}

bool Map_UI_Brieffing::IsCanUnlock(const std::vector<BlockLevels::BlockLevel::ResourceToUnlock>& resourceToUnlocks) {
    if (resourceToUnlocks.empty())
        return false;
    for (const auto& entry : resourceToUnlocks) {
        const int* held = Held(Progress::game(), entry.ResourceType);
        if (held && *held < entry.Count)
            return false;
    }
    return true;
}

} // namespace gm
