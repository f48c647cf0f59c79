/*
 * Holds up a found gift box: the panel is hidden on enabling, and opens after the golden or silver
 * picture has been chosen, followed by the box's own showing if one is set.
 */
#include "gameplay/hud/hud_unboxing.h"

#include "gameplay/hud/result_unboxing_panel.h"

namespace gm {

void HUD_Unboxing::OnEnable() {
    Hide();
}

void HUD_Unboxing::Show() {
    Panel->SetActive(true);
}

void HUD_Unboxing::Hide() {
    Panel->SetActive(false);
}

void HUD_Unboxing::ShowGiftBox(GiftBoxesConfig::GiftBox::GiftBox_Type type) {
    const bool isGolden = type == GiftBoxesConfig::GiftBox::GiftBox_Type::Golden;
    BoxGold->SetActive(isGolden);
    BoxSilver->SetActive(!isGolden);
    Show();
    if (Box)
        Box->Show();
}

} // namespace gm
