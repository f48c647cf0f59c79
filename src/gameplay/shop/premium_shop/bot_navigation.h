#pragma once

#include <functional>

#include "gameplay/shop/button_tile.h"
#include "gameplay/shop/map_premium_shop.h"

namespace gm {

class Animator;

// One tab of the shop's bottom bar: it scrolls the page to its section, and lights up while that section is chosen.
// Its two faces stand in one place, the lit one shown by "is_ON"; a press on either chooses the section.
class Map_PremiumShop_BotNavigation_Button : public ButtonTile {
public:
    Map_PremiumShop::Sections Section = Map_PremiumShop::Sections::none;
    Ref<Animator> ShowAnimator; // "is_ON"
    Ref<Button> Selected_Btn, Unselected_Btn;
    Ref<Node> Marker; // the tab's badge, which the shop leaves as the scene has it

    void Init(std::function<void(Map_PremiumShop::Sections)> onPress);
    void Selected(bool selected);

private:
    void OnEnable() override;
    void BindButtons() override;
    void Press();

    std::function<void(Map_PremiumShop::Sections)> _onPress;
};

// The shop's bottom bar of tabs.
class Map_PremiumShop_BotNavigation : public Component {
public:
    RefList<Map_PremiumShop_BotNavigation_Button> Buttons;

    // Every tab's press chooses its section; the offers are chosen at once.
    void Init(std::function<void(Map_PremiumShop::Sections)> onPress);
    // Tells the window, then lights the tab of the section.
    void Section_OnPress(Map_PremiumShop::Sections section);
    // Lights the tab of the section, and only that one.
    void Light(Map_PremiumShop::Sections section);

private:
    std::function<void(Map_PremiumShop::Sections)> _onPress;
};

} // namespace gm
