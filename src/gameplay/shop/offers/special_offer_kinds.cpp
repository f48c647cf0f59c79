/*
 * Fills the parts of a tile that differ by offer kind. The base ReInit calls ReInitContents last,
 * when the type, timer, prices and picture are already set. The VIP tile also refreshes the VIP
 * visuals of the scene around it.
 */
#include "gameplay/shop/offers/special_offer_kinds.h"

#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/launch_pad/launch_pad.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/shop/vip/ui_vip_visuals.h"

namespace gm {
namespace {

// The VIP looks of whichever scene shows the shop: the launch pad's, the map's or the garage's.
Ref<UI_VIP_VisualManager> ScenesVisualManager() {
    // The first controller that has a UI decides; the later ones are not asked, even if its
    // manager is null.
    if (const Ref<LaunchPad_Controller> pad = LaunchPad_Controller::IfAny(); pad && pad->UI)
        return pad->UI->vIP_VisualManager;
    if (const Ref<Map_Controller> map = Map_Controller::IfAny(); map && map->UI)
        return map->UI->vIP_VisualManager;
    if (const Ref<Garage_Controller> garage = Garage_Controller::IfAny(); garage && garage->UI)
        return garage->UI->vIP_VisualManager;
    return nullptr;
}

} // namespace

void Map_PremiumShop_SpecialOffer_Resources::ReInitContents(const PremiumShopConfig::SpecOffer& offer) {
    rewards.Fill(offer);
}

void Map_PremiumShop_SpecialOffer_VIP::BindButtons() {
    // Without the base call the ordinary buy and info buttons would stay unbound.
    Map_PremiumShop_SpecialOffer::BindButtons();
    // Both buy buttons end in the same handler, so an extension passes the same checks as a first
    // purchase.
    Listen(btnBuy_WhenActive, &Map_PremiumShop_SpecialOffer_VIP::OnPress_Buy);
}

void Map_PremiumShop_SpecialOffer_VIP::ReInitContents(const PremiumShopConfig::SpecOffer&) {
    const bool active = Progress::game().VIP_Active;
    if (activeGO)
        activeGO->SetActive(active);
    if (inActiveGO)
        inActiveGO->SetActive(!active);
    if (const Ref<UI_VIP_VisualManager> manager = ScenesVisualManager())
        manager->ReInit();
}

} // namespace gm
