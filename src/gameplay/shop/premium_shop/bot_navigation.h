#pragma once

#include <functional>

#include "gameplay/shop/button_tile.h"
#include "gameplay/shop/map_premium_shop.h"

namespace gm {

class Animator;

// One tab of the shop's bottom bar: it scrolls the page to its section, and lights up while that section is chosen.
class Map_PremiumShop_BotNavigation_Button : public ButtonTile {
public:
    Map_PremiumShop::Sections Section = Map_PremiumShop::Sections::none;
    Ref<Animator> ShowAnimator; // "is_ON"
    Ref<Button> Selected_Btn;

    void Init(std::function<void(Map_PremiumShop::Sections)> onPress);
    void Selected(bool selected);

private:
    void BindButtons() override;
    void Press();

    std::function<void(Map_PremiumShop::Sections)> _onPress;
};

// The shop's bottom bar of tabs.
class Map_PremiumShop_BotNavigation : public Component {
public:
    RefList<Map_PremiumShop_BotNavigation_Button> Buttons;

    void Init(std::function<void(Map_PremiumShop::Sections)> onPress);
    // Lights the tab of the section, and only that one.
    void Section_OnPress(Map_PremiumShop::Sections section);

private:
    std::function<void(Map_PremiumShop::Sections)> _onPress;
};

} // namespace gm
