// The premium shop: one page that scrolls sideways through the offers, resources, cards and cars, with a bar of
// tabs below. Premium items are free to take; only the common items cost rubies.

#include "content/kit/ui/kit.h"
#include "content/panels/shop/shop_parts.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls/scroll_view.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/icons_resources.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/offers/panel_new_spec_offer.h"
#include "gameplay/shop/offers/special_offers_manager.h"

namespace gm::shop_panels {

using namespace ui;

namespace {

using Section = Map_PremiumShop::Sections;

constexpr float kPageHeight = 450;
constexpr Vec2 kItem{118, 150};

// Premium items have no price: they are taken for nothing.
void FreeTag(const ItemElement& tile) {
    Tag(tile, "FREE", Role::Go, 16).Loose().Astride(anchor::kTop, 0, -2);
}

Element SectionPanel(Node& content, const char* titleKey, float width) {
    const Element panel = Panel(content, {width, kPageHeight - 30});
    const Element column = Column(panel, 10, anchor::kTop, {14, 12, 14, 12}).Fill();
    Tag(column, titleKey, Role::Navigate, 22);
    return column;
}

void AddOffers(Node& content, Map_PremiumShop_SpecialOffers_Manager& manager) {
    const Element column = Row(content, 14).Named("offers");
    manager.placeHolderSpecOffers = column;
    const Element header = Element(column.node().AddChild("header")).Size(64, 380);
    Tag(header, "SPECIAL OFFERS", Role::Special, 24).Turned(90);
    manager.headerGO = header;
}

void AddResources(Node& content, Map_PremiumShop& shop) {
    const auto& config = PremiumShopConfig::instance();
    const Element column = SectionPanel(content, "RESOURCES", 640);
    const Element timer = Row(column, 6);
    Text(timer, "NEW ITEMS IN", text::Dark(20)).Width(200);
    shop.RefreshTimer = Value(timer, "", text::Dark(22));
    const Element common = Row(column, 10);
    Tile(common, "glyph/play-circle", "FREE", Role::Selected, kItem);
    for (int i = 0; i < 4 && i < int(config.ResourcesCommon.size()); ++i) {
        const auto& item = config.ResourcesCommon[std::size_t(i)];
        const Element bought = Column(common, 2);
        Tile(bought, IconsResources::instance().GetIco(item.Type), "x" + std::to_string(item.Quantity), Role::Navigate,
             {kItem.x, kItem.y - 30});
        Amount(bought, "resource/ruby", std::to_string(item.Price), text::Dark(22));
    }
    const Element premium = Row(column, 10);
    for (const auto& item : config.ResourcesPremium)
        FreeTag(Tile(premium, IconsResources::instance().GetIco(item.Type), "x" + std::to_string(item.Quantity),
                     Role::Special, kItem));
    FreeTag(Tile(premium, "key/silver", "x" + std::to_string(config.SilverKey), Role::Special, kItem));
}

void AddCards(Node& content) {
    const auto& config = PremiumShopConfig::instance();
    const Element column = SectionPanel(content, "CARDS", 560);
    const Element rows = Grid(column, 4, kItem, {10, 10});
    for (std::size_t i = 0; i < 8 && i < config.CardsPremium.size(); ++i) {
        const auto* car = CarsData::Instance().GetCarData(config.CardsPremium[i].CarId);
        FreeTag(Tile(rows, car ? car->CardUpgIco : "glyph/cards", "x" + std::to_string(config.CardsPremium[i].Quantity),
                     Role::Special, kItem));
    }
}

void AddCars(Node& content) {
    const Element column = SectionPanel(content, "CARS", 660);
    const Element row = Row(column, 14);
    for (const auto& premium : PremiumShopConfig::instance().CarsPremium) {
        const auto* car = CarsData::Instance().GetCarData(premium.ID);
        if (!car)
            continue;
        const Element stand = Column(row, 8);
        Tile(stand, car->Ico, car->Name, Role::Special, {190, 240});
        TextButton(stand, "TAKE", Role::Go, {170, 64});
    }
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
    for (const auto& tab : kTabs) {
        const Section section = tab.Goes;
        Tab(row, tab.Key, tab.Icon, {140, 84}).Calling(shop, [&shop, section] { shop.Show(section); });
    }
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
    const Element page = Page(root);
    auto& shop = root.Add<Map_PremiumShop>();
    shop.ShowAnimator = root.Get<Animator>();
    Backdrop(page, Color::Hex(0x4A43A8), Color::Hex(0x261C5C));
    Ribbon(page, "SHOP", 360, Role::Special).At(anchor::kTop, 0, -8);
    CloseButton(page).At(anchor::kTopRight, -14, -14).Calling(shop, [&shop] { shop.Hide(true); });

    const ScrollElement scroll = ScrollRow(page, {1240, kPageHeight}, 18).FillWidth(10, 10).At(0, -10);
    shop.Page = scroll.node().Get<ScrollView>();
    auto& manager = root.AddChild("offers manager").Add<Map_PremiumShop_SpecialOffers_Manager>();
    shop.specialOffersManager = manager;
    AddOffers(scroll.Content, manager);
    AddResources(scroll.Content, shop);
    AddCards(scroll.Content);
    AddCars(scroll.Content);
    AddTabs(page, shop);
    AddNewOfferPopUp(root, manager);
}

} // namespace gm::shop_panels
