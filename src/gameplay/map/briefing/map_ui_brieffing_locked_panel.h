#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/presses.h"
#include "gameplay/config/block_levels.h"
#include "gameplay/config/levels_config.h"

namespace gm {

class Animator;
class Button;
class Label;

// What still stands between the player and a level, row by row, with a way to meet each: the levels to win, the
// stars, the keys to pay and the road block to repair.
class Map_UI_Brieffing_LockedPanel : public Component {
public:
    static constexpr int kResourceKinds = 5; // by ResourceTypeToUnlock

    Ref<Node> Panel;
    Ref<Node> LevelsToWin_Panel;
    Ref<Animator> LevelsToWin_Animator; // "is_COMPLETE" on every row's animator
    Ref<Node> TransformGrid_NeedLevelToUnlock;
    Template Template_txtNeedLevelToUnlockCurrentLevel; // its label is the first below it
    Template Template_txtOR;
    Ref<Label> txtCaption_LvlComplete;
    Ref<Button> LevelsToWin_GoTo;
    Ref<Node> Stars_Panel;
    Ref<Animator> Stars_Animator;
    Ref<Label> Stars_Count_Text;
    Ref<Button> Stars_GoTo;
    Ref<Node> Keys_Panel, GoldKeyGO, SilverKeyGO;
    Ref<Label> GoldKeyTextGO, SilverKeyTextGO;
    Ref<Animator> Keys_Animator;
    Ref<Button> Keys_Use, Keys_GoTo;
    Ref<Node> Stack_Panel;
    Ref<Animator> Stack_Animator;
    Ref<Label> Stack_Description;
    // Their nodes are the widgets; trigger "is_ON" says "not enough".
    Ref<Animator> CurencyAlloy_Animarot, CurencyChems_Animarot, CurencyElectronics_Animarot;
    Ref<Animator> CurencyEnergycell_Animarot, CurencyRuby_Animarot;
    Ref<Label> TxtCountAlloy, TxtCountChems, TxtCountElectronics, TxtCountEnergycell, TxtCountRuby;
    Ref<Button> ButtonRepair;
    Color _white = Color::White;
    Color _red{1, 0, 0, 1};

    // A road's resource widget and its amount, by ResourceTypeToUnlock.
    Ref<Animator>& Curency_Animarot(int kind);
    const Ref<Animator>& Curency_Animarot(int kind) const;
    Ref<Label>& TxtCount(int kind);
    const Ref<Label>& TxtCount(int kind) const;

    void SetStates(int pack, int level);
    void Show(int pack, int level);
    void Hide();
    bool ReInitState_CompleteLevel(int pack, int level);
    bool ReInitState_Stars(int pack, int level);
    bool ReInitState_Keys(int pack, int level);
    bool ReInitState_StackOnRoad(int pack, int level);
    void ReInit_SpecOffer_UnlockBlockedLevel();

    void LevelsToWin_GoTo_Press();
    void Stars_GoTo_Press();
    void Keys_Use_Press();
    void RepairStackOnRoad();
    void Stack_GoTo_Press();
    static LevelsConfig::PackAndLevel GetPackAndLevel_LessThan_3_Stars();

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
    void AddEntry(const LevelsConfig::PackAndLevel& opener, bool withSeparator);
    Routine AnimatorSetBoolAfterOneFrame(Ref<Animator> animator, bool isComplete);
    Routine StackPanel_OffDelayer();
    void Refresh();

    int _packId = 0, _levelId = 0;
    std::optional<LevelsConfig::PackAndLevel> _packAndLevelWhichOpenedCurrentLevel;
};

} // namespace gm
