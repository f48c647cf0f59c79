/*
 * Turns a press on a tab into a choice of section: the button reports its Section to the bar, the
 * bar tells its owner and then relights the tabs. The owner's callback reaches the bar through
 * Init, which also makes the first choice.
 */
#include "gameplay/shop/premium_shop/bot_navigation.h"

#include "engine/animation/animator.h"
#include "gameplay/shop/shop_anim.h"

namespace gm {

namespace {

const AnimId kIsOn(shop_anim::kIsOn);

} // namespace

void Map_PremiumShop_BotNavigation_Button::Init(std::function<void(Map_PremiumShop::Sections)> onPress) {
    _onPress = std::move(onPress);
}

void Map_PremiumShop_BotNavigation_Button::Selected(bool selected) {
    if (ShowAnimator)
        ShowAnimator->SetBool(kIsOn, selected);
}

// A tab comes on unlit; the bar lights the chosen one.
void Map_PremiumShop_BotNavigation_Button::OnEnable() {
    // A tab disabled and enabled again therefore stays dark until Light is called for its section.
    Selected(false);
    ButtonTile::OnEnable();
}

void Map_PremiumShop_BotNavigation_Button::BindButtons() {
    Listen(Selected_Btn, &Map_PremiumShop_BotNavigation_Button::Press);
    Listen(Unselected_Btn, &Map_PremiumShop_BotNavigation_Button::Press);
}

void Map_PremiumShop_BotNavigation_Button::Press() {
    if (_onPress)
        _onPress(Section);
}

void Map_PremiumShop_BotNavigation::Init(std::function<void(Map_PremiumShop::Sections)> onPress) {
    _onPress = std::move(onPress);
    const Ref<Map_PremiumShop_BotNavigation> self(this);
    for (const auto& button : Buttons)
        if (button)
            button->Init([self](Map_PremiumShop::Sections section) {
                if (self)
                    self->Section_OnPress(section);
            });
    // This calls onPress before Init returns, so the caller must be ready to handle a section by
    // then.
    Section_OnPress(Map_PremiumShop::Sections::special_offers);
}

void Map_PremiumShop_BotNavigation::Section_OnPress(Map_PremiumShop::Sections section) {
    // The owner is told first and the tabs are lit last, so the section passed here ends up lit
    // even if the callback lit another.
    if (_onPress)
        _onPress(section);
    Light(section);
}

void Map_PremiumShop_BotNavigation::Light(Map_PremiumShop::Sections section) {
    // Each tab is set on or off, which puts out the former one without remembering it; a section
    // that no tab has leaves them all dark.
    for (const auto& button : Buttons)
        if (button)
            button->Selected(button->Section == section);
}

} // namespace gm
