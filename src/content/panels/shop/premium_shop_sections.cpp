// The shop's sections on its sideways page: resources, rubies, the premium equipment, cards, and the premium
// cars. As many tiles are built as the configuration has entries, and four common tiles a section.

#include "content/kit/ui/kit.h"
#include "content/panels/shop/shop_parts.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/premium_shop/common_items.h"
#include "gameplay/shop/premium_shop/shop_sections.h"
#include "gameplay/shop/premium_shop/shop_stands.h"
#include "gameplay/shop/premium_shop/shop_tiles.h"

namespace gm::shop_panels {

using namespace ui;

namespace {

// Shared by a section's video and common tiles, so they line up in one row; the premium tiles keep
// the same width but are lower.
constexpr Vec2 kCommon{112, 150};
constexpr Vec2 kPremium{112, 132};
constexpr Vec2 kCard{100, 100};

const PremiumShopConfig& Config() {
    return PremiumShopConfig::instance();
}

// Returns the inner column, not the panel, so whatever a caller adds, its section component
// included, lands under the title. The title key also names the panel's node.
Element SectionPanel(Node& content, const char* titleKey, float width, float height) {
    const Element panel = Panel(content, {width, height}).Named(titleKey);
    const Element column = Column(panel, 8, anchor::kTop, {14, 10, 14, 12}).Fill();
    Tag(column, titleKey, Role::Navigate, 22);
    return column;
}

// Only the value's label is handed to the shop. It starts empty and shows no time until the shop's
// own code writes one.
void AddRefreshTimer(Node& column, Map_PremiumShop& shop) {
    const Element timer = Row(column, 6);
    Icon(timer, "glyph/timer", 22, text::Dark(0));
    Text(timer, "NEW ITEMS IN", text::Dark(19)).Width(190);
    shop.RefreshTimer = Value(timer, "", text::Dark(21));
}

// A template because the resources and cards sections are separate types that each have a
// CommonItems list. The list keeps pointers to tiles that the parent's nodes hold.
template <class Section>
void AddCommonRow(Node& parent, Section& section, bool named) {
    for (int i = 0; i < CommonItems::kOnSale; ++i)
        section.CommonItems.push_back(&CommonTile(parent, kCommon, named));
}

// Sets shop.sectionResources, which AddRubies later fills further, so this has to run first.
void AddResources(Node& content, Map_PremiumShop& shop, float height) {
    const Element column = SectionPanel(content, "RESOURCES", 790, height);
    auto& section = column.node().Add<Map_PremiumShop_Resources>();
    shop.sectionResources = section;
    AddRefreshTimer(column, shop);
    const Element common = Row(column, 10).Named("common");
    section.VideoItem_Resources = VideoTile(common, kCommon, "resource/alloy");
    AddCommonRow(common, section, false);
    const Element premium = Row(column, 10).Named("premium");
    // Tiles follow the order of the configured entries, so index i in PremiumItems stands for
    // entry i. The two key tiles come after them in the row but go to fields of their own, which
    // keeps that match.
    for (std::size_t i = 0; i < Config().ResourcesPremium.size(); ++i)
        section.PremiumItems.push_back(&PremiumTile(premium, kPremium, "resource/alloy", false));
    section.PremiumItem_SilverKey = PremiumTile(premium, kPremium, "key/silver", false);
    section.PremiumItem_GoldKey = PremiumTile(premium, kPremium, "key/golden", false);
}

// Adds a panel but no section component: its tiles are stored in the resources section, which
// therefore drives two panels.
void AddRubies(Node& content, Map_PremiumShop_Resources& section, float height) {
    const Element column = SectionPanel(content, "RUBIES", 400, height);
    const Element grid = Grid(column, 3, kPremium, {10, 14});
    // The video tile takes the first cell, so five configured entries make six tiles, two full
    // rows of three.
    section.VideoItem_Ruby = VideoTile(grid, kPremium, "resource/ruby");
    for (std::size_t i = 0; i < Config().ResourcesRubyPremium.size(); ++i)
        section.PremiumRubyItems.push_back(&PremiumTile(grid, kPremium, "resource/ruby", false));
}

void AddCards(Node& content, Map_PremiumShop& shop, float height) {
    const Element column = SectionPanel(content, "CARDS", 700, height);
    auto& section = column.node().Add<Map_PremiumShop_Cards>();
    shop.sectionCards = section;
    const Element both = Row(column, 18);
    const Element common = Grid(both, 2, kCommon, {10, 10}).Named("common");
    AddCommonRow(common, section, true);
    const Element premium = Grid(both, 4, kCard, {8, 8}).Named("premium");
    for (std::size_t i = 0; i < Config().CardsPremium.size(); ++i)
        section.PremiumItems.push_back(&PremiumTile(premium, kCard, "glyph/cards", true));
}

// A row of stands, one a configured entry, and the placeholder that the section copies for those the player owns.
template <class Section, class Stand, class Entries>
Section& AddStands(Node& content, const char* titleKey, const Entries& entries, float height, Vec2 place,
                   Stand& (*build)(Node&), RefList<Stand> Section::* stands) {
    const std::size_t count = entries.size();
    // Each place takes its width plus 10 for the gap: three equipment stands give 30 + 160 * 3 =
    // 510. With no entries the count is taken as 1, giving 190, so the panel still has room for
    // one place.
    const float width = 30 + (place.x + 10) * float(std::max<std::size_t>(count, 1));
    const Element column = SectionPanel(content, titleKey, width, height);
    auto& section = column.node().Add<Section>();
    const Element row = Row(column, 10);
    for (std::size_t i = 0; i < count; ++i)
        (section.*stands).push_back(&build(row));
    // Stays switched off in the row, since it serves as the pattern to copy and not as a stand of
    // its own.
    Node& placeholder = OwnedPlaceholder(row, place);
    placeholder.SetActive(false);
    section.defPlugTemplate = placeholder;
    return section;
}

} // namespace

void AddShopSections(Node& content, Map_PremiumShop& shop, float pageHeight) {
    const float height = pageHeight - 20;
    AddResources(content, shop, height);
    // Dereferences the section that AddResources has just stored; called any earlier, it would
    // find none.
    AddRubies(content, *shop.sectionResources, height);
    // The member pointer tells AddStands which list of the section receives the stands, so one
    // function serves both equipment and cars.
    shop.sectionEquipments = AddStands(content, "EQUIPMENT", Config().EquipmentsPremium, height, {150, 240}, EquipStand,
                                       &Map_PremiumShop_Equipments::Equipments);
    AddCards(content, shop, height);
    shop.sectionCars = AddStands(content, "CARS", Config().CarsPremium, height, {190, 300}, CarStand,
                                 &Map_PremiumShop_Category_Cars::cars);
}

} // namespace gm::shop_panels
