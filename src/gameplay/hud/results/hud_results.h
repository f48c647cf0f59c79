#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"

namespace gm {

class Animator;
class Button;
class HUD_SetResources_Result;
class HUD_Unboxing;
class Label;

// Counts up what a run has earned, then offers to take it, to multiply it, or to try again.
class HUD_Results : public Component {
public:
    using TakeReward = Action<bool /*isMultiplier*/, bool /*win*/, bool /*restart*/>;

    Ref<Animator> ShowAnimator;
    Ref<Animator> Victory_Animator;
    Ref<Animator> Start_Animator; // the burst behind the star that this win gave
    // One star a stage of the level, in order, more than any level has; "is_ON" fills one in.
    RefList<Animator> StageStars;
    Ref<Node> Defeat_Caption;
    Ref<Label> LevelNum, TimeSpent_Text, AliansKilled_Text;
    Ref<HUD_SetResources_Result> Resources;
    Ref<HUD_Unboxing> FoundBox; // the level's gift box, held up once the bonuses have counted it

    Ref<Animator> Take_Animator; // the take button must be out of reach until its "is_ON"
    Ref<Button> TakeReward_But, Restart_But;
    Ref<Node> TakeReward_Highlight, MultiplierBut_Highlight;

    Ref<Animator> MultiplierReward_Animator;
    Ref<Button> MultiplierReward_But, MultiplierRewardVIP_But;
    Ref<Node> MultiplierReward_X3, MultiplierReward_X5, MultiplierReward_X5_Shine;
    Ref<Node> MultiplierRewardVIP_X3, MultiplierRewardVIP_X5, MultiplierRewardVIP_X5_Shine;
    Ref<Label> MultiplierReward_Sum, MultiplierRewardVIP_Sum; // the rubies that the multiplier would give

    TakeReward OnTakeReward;

    void Show(bool win, int multiplier, TakeReward onTakeReward, int reward, int collected, float time,
              bool starOnLevel);

    void TakeReward_Press();
    void Restart_Press();
    void MultiplierReward_Press();
    void MultiplierReward_VIP_Press();
    void TakeVideoReward(bool granted);

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;

    void OfferCloudCopy();
    void ResetButtons();
    // Fills in the stars of the stages won, all but the one this win gave; gives the number of that star.
    int ShowStageStars(bool starOnLevel);
    Routine CountUp(float time, int newStar); // -1 when no star was given
    Routine CountTimeAndKills(float time, int kills);
    void OfferButtons();
    void Recount();
    void SetCurrency();
    void Hold(Button& button);
    Routine ReleaseButtons();

    bool _win = false;
    bool _isMultiplier = false;
    int _rewardCurrency = 0;
    int _multiplier = 1;
};

} // namespace gm
