#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

class Animator;
class Label;
class Picture;

// Lets the ruby tile's clip say when the recount begins.
class HUD_SetResources_Result_RubyAction : public Component {
public:
    Action<> OnCheng;

    void OnChengEvent();
};

// The tiles of the results screen, which come in one after another.
class HUD_SetResources_Result : public Component {
public:
    Ref<Node> Ruby_Obj, Alloy_Obj, Chems_Obj, Electronics_Obj, Energycell_Obj;
    Ref<Label> Ruby_Text, Alloy_Text, Chems_Text, Electronics_Text, Energycell_Text;
    Ref<Animator> Ruby_Animator, Alloy_Animator, Chems_Animator, Electronics_Animator, Energycell_Animator;
    Ref<HUD_SetResources_Result_RubyAction> Ruby_AnimatorEvent;

    Ref<Node> BonusesPanel_Obj;
    Ref<Node> KeySilver, KeyGold, RocketPart, BoxSilver, BoxGold;
    Ref<Animator> KeySilver_Animator, KeyGold_Animator, RocketPart_Animator, BoxSilver_Animator, BoxGold_Animator;
    Ref<Label> KeySilver_Text, KeyGold_Text;
    Ref<Picture> RocketPart_Ico;

    // Hides everything.
    void Init();
    // Counts up from `lastCountRuby`; from 0 it shows the amount at once.
    void SetCurrency(int rewardCurrency, int lastCountRuby);
    void RacalculateRuby(Action<> onCheng);

    Routine SetResources();
    Routine SetBonuses();

private:
    Routine CountRubies(int from, int to);
};

} // namespace gm
