/*
 * Shows one mission's icon, text and count, and celebrates its completion once. Counts arrive
 * through CounterCheng, which updates the texts and the bar and then tests for completion; from
 * then on they are ignored until SetCompleateFalse reopens the plate. Init must come first, as it
 * sets the type and the target that the rest relies on.
 */
#include "gameplay/hud/hud_mission_item.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "gameplay/config/missions_config.h"
#include "gameplay/hud/hud_anim.h"

namespace gm {

void HUD_Mission_Item::Init(Missions_Level::Type missionType, float targetCount) {
    MissionType = missionType;
    _targetCount = targetCount;
    Ico->SetSprite(MissionsConfig::instance().GetIco(missionType));
    ShowDescription();
    SetCompleateFalse();
}

void HUD_Mission_Item::ReInit(float current, float targetCount) {
    _targetCount = targetCount;
    ShowDescription();
    // Written directly, as CounterCheng would ignore a plate that is complete. A raised target
    // does not reopen such a plate.
    ShowCount(current);
    ChekIsCompleate(current);
}

void HUD_Mission_Item::CounterCheng(float current) {
    if (_isCompleate)
        return;
    ShowCount(current);
    // A count of 3 out of 12 fills a quarter.
    ProgressBar->SetFillAmount(current / _targetCount);
    ChekIsCompleate(current);
}

// A mission with no target yet has nothing to celebrate.
void HUD_Mission_Item::ChekIsCompleate(float current) {
    if (_isCompleate || current < _targetCount || _targetCount <= 0)
        return;
    // Set here so that later counts cannot fire the trigger again for the same completion.
    _isCompleate = true;
    CompleateAnimator->SetTrigger(hud_anim::kIsComplete);
}

void HUD_Mission_Item::SetCompleateFalse() {
    // Cleared first, or CounterCheng would return at once and leave the old count and bar.
    _isCompleate = false;
    CounterCheng(0);
}

void HUD_Mission_Item::ShowDescription() {
    const bool isBoxHunt = MissionType == Missions_Level::Type::FindBox_onLevel;
    DescriptionBox->node().SetActive(isBoxHunt);
    Description->node().SetActive(!isBoxHunt);
    CurrentText->node().SetActive(!isBoxHunt);
    TargetText->node().SetActive(!isBoxHunt);
    (isBoxHunt ? DescriptionBox : Description)->SetKey(MissionsConfig::instance().GetDescriptionOnLevel(MissionType));
}

void HUD_Mission_Item::ShowCount(float current) {
    CurrentText->SetText(ToText(current));
    TargetText->SetText("/" + ToText(_targetCount));
}

void HUD_Mission_Item::ShowEmptyPanel() {
    node().SetActive(true);
    SetInfoShown(false);
}

void HUD_Mission_Item::ShowInfoInPanel() {
    SetInfoShown(true);
}

void HUD_Mission_Item::SetInfoShown(bool shown) {
    Ico->node().Parent()->SetActive(shown);
    Description->node().Parent()->SetActive(shown);
}

void HUD_Mission_Item::Show() {
    ShowAnimator->SetBool(hud_anim::kIsOn, true);
}

void HUD_Mission_Item::Hide() {
    ShowAnimator->SetBool(hud_anim::kIsOn, false);
}

void HUD_Mission_Item_AnimEvent::CompleateChengColor() {
    constexpr Color kGreen = Color::Hex(0x26CF26);
    for (const Ref<Picture>& image : Images)
        image->Tint = kGreen;
    for (const Ref<Label>& text : Texts)
        text->Tint = kGreen;
}

} // namespace gm
