// The premium shop: one page that scrolls sideways through the offers, resources, cards and cars, with a bar of
// tabs below. Premium items are free to take; only the common items cost rubies.

#include "content/kit/ui/kit.h"
#include "content/panels/shop/shop_parts.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/offers/panel_new_spec_offer.h"
#include "gameplay/shop/offers/special_offers_manager.h"
#include "gameplay/shop/premium_shop/bot_navigation.h"
#include "gameplay/shop/premium_shop/no_rubies_window.h"
#include "gameplay/shop/premium_shop/premium_shop_scroll_system.h"
#include "gameplay/shop/vip/ui_vip_visuals.h"

namespace gm::shop_panels {

using namespace ui;

namespace {

using Section = Map_PremiumShop::Sections;

constexpr float kPageHeight = 440;
constexpr float kTopPaneHeight = 64; // the scene's counters above the window

constexpr float kOffersHeaderWidth = 64;
constexpr float kOffersGap = 34; // between two offer tiles, and after the header

// The offer tiles stand in one row of equal cells, after the header, so that the n-th offer lies n cells along.
void AddOffers(Node& content, Map_PremiumShop& shop, Map_PremiumShop_SpecialOffers_Manager& manager) {
    const Element column = Element(content.AddChild("offers")).Fit();
    auto& grid = column.Add<GridLayout>();
    grid.CellSize = kOfferTileSize;
    grid.Spacing = {kOffersGap, 0};
    grid.Constraint = GridLayout::Fixed::Rows;
    grid.SetFixedCount(1);
    grid.Padding.Left = kOffersHeaderWidth + kOffersGap;
    shop.scrollSystem->gridLayoutGroup_SpecOffrers = grid;
    manager.placeHolderSpecOffers = column;
    const Element header =
        Element(column.node().AddChild("header")).Size(kOffersHeaderWidth, 380).Loose().At(anchor::kLeft);
    Tag(header, "SPECIAL OFFERS", Role::Special, 24).Turned(90);
    manager.headerGO = header;
}

constexpr Vec2 kTab{140, 84};

// Two faces in one place: the chosen section's lit, the others waiting for a press.
Map_PremiumShop_BotNavigation_Button& AddTab(Node& row, const char* key, const char* icon, Section goes) {
    const Element spot = Element(row.AddChild(key)).Size(kTab.x, kTab.y);
    auto& rules = spot.Add<Map_PremiumShop_BotNavigation_Button>();
    rules.Section = goes;
    rules.ShowAnimator = spot.node().GetOrAdd<Animator>();
    rules.Unselected_Btn = Tab(spot, key, icon, kTab).HiddenBy(spot, anim::kIsOn, Entrance::Cut).Get<Button>();
    const ButtonElement lit = Tab(spot, key, icon, kTab).ShownBy(spot, anim::kIsOn, Entrance::Cut);
    lit.Get<Animator>().SetDefault(anim::kIsOn, 1); // the face's own lit look, always on
    rules.Selected_Btn = lit.Get<Button>();
    rules.Marker = Badge(spot, "!").Astride(anchor::kTopRight, -10, -6).Hidden();
    return rules;
}

void AddTabs(Node& root, Map_PremiumShop& shop) {
    const Element bar = Plate(root, {620, 96}).At(anchor::kBottom, 0, 10);
    const Element row = Row(bar, 10).Fill();
    constexpr struct {
        const char* Key;
        const char* Icon;
        Section Goes;
    } kTabs[] = {
        {"OFFERS", "glyph/fire", Section::special_offers},
        {"RESOURCES", "resource/alloy", Section::resources},
        {"CARDS", "glyph/cards", Section::cards},
        {"CARS", "car/gator", Section::cars},
    };
    auto& navigation = bar.Add<Map_PremiumShop_BotNavigation>();
    shop.BotNavigation = navigation;
    for (const auto& tab : kTabs)
        navigation.Buttons.push_back(AddTab(row, tab.Key, tab.Icon, tab.Goes));
}

// Shown for a few seconds when the rubies are short for a common item.
void AddNoRubies(Node& root, Map_PremiumShop& shop) {
    const Element plate = Plate(root, {460, 96}).Named("no rubies").At(0, 40);
    plate.Animated(Entrance::Pop);
    auto& window = plate.Add<Map_PremiumShop_NoRubiesWindow>();
    window.ShowAnimator = plate.Get<Animator>();
    window.But = BareButton(plate, {460, 96});
    shop.NoRubiesWindow = window;
    const Element row = Row(plate, 12).Fill();
    Icon(row, "resource/ruby", 54);
    Text(row, "NOT ENOUGH RUBIES", text::White(28)).Width(340);
}

void AddNewOfferPopUp(Node& root, Map_PremiumShop_SpecialOffers_Manager& manager) {
    Node& node = root.AddChild("new offer");
    const DialogElement dialog = Dialog(node, "NEW OFFER!", {.Size = {420, 620}, .Header = Role::Special});
    auto& popUp = node.Add<PanelNewSpecOffer>();
    popUp.showAnimator = dialog.Animator;
    popUp.btnHide = dialog.Close;
    Node& tile = Templates::Load("Shop/offer_tile").Instantiate(dialog.Body.node());
    popUp.specOffer = tile.Get<Map_PremiumShop_SpecialOffer>();
    manager.pnlNewSpecOffer = popUp;
}

} // namespace

void BuildPremiumShop(Node& root) {
    // The pop-ups stand beside the window, as the new-offer one shows on the map with the shop closed.
    Node& window = root.AddChild("window");
    const Element page = Page(window);
    auto& shop = root.Add<Map_PremiumShop>();
    shop.ShowAnimator = window.Get<Animator>();
    Backdrop(page, Color::Hex(0x4A43A8), Color::Hex(0x261C5C));
    // Below the counters, which stay over the window while it is open.
    const Element ribbon =
        Ribbon(page, "SHOP", 300, Role::Special).Scaled(0.72f).At(anchor::kTop, 0, -kTopPaneHeight - 2);
    // A crown on the title while VIP runs.
    Icon(ribbon, "menu/crown", 84).At(anchor::kLeft, -6, 30).Turned(18).Add<UI_VIP_ChangerGO>();
    CloseButton(page).At(anchor::kTopRight, -16, -kTopPaneHeight - 12).Calling(shop, [&shop] { shop.Hide(true); });

    const ScrollElement scroll = ScrollRow(page, {1240, kPageHeight}, 18).FillWidth(10, 10).At(0, -34);
    shop.scrollSystem = scroll.node().Add<PremiumShopScrollSystem>();
    shop.scrollSystem->scrollBar = scroll.Bar;
    shop.scrollSystem->contentGrid = scroll.Content;
    shop.scrollSystem->scrollRect = scroll;
    auto& manager = root.AddChild("offers manager").Add<Map_PremiumShop_SpecialOffers_Manager>();
    shop.specialOffersManager = manager;
    AddOffers(scroll.Content, shop, manager);
    AddShopSections(scroll.Content, shop, kPageHeight);
    AddTabs(page, shop);
    AddNoRubies(page, shop);
    AddNewOfferPopUp(root, manager);
    AddOfferInfoPopUp(root, shop);
}

} // namespace gm::shop_panels
