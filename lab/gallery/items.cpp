// The icons of all items, and the light models as a level shows them.

#include "content/models/items/items.h"
#include "content/kit/model/icon.h"
#include "engine/ui/sprite.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

namespace items = models::items;

// Gathers many small pictures and tiles them into sheets, which the studio saves under items/
// names. One exhibit picks sprite bitmaps by the prefix of their names; the other builds each
// model on a stage of its own and photographs it from one fixed angle. Both end in Sheet, which
// fills rows from the left in the order of gathering.
constexpr int kColumns = 8;

// The first picture sets the cell size for all, so the list must not be empty. Rows round up: 9
// pictures in 8 columns give (9 + 7) / 8 = 2 rows, and the cells left over keep the second tile
// colour.
Image Sheet(const std::vector<Image>& pictures, int columns = kColumns) {
    constexpr Color kTiles[] = {Color::Hex(0x55B4F5), Color::Hex(0x4A4A9E)};
    const int width = pictures.front().Width, height = pictures.front().Height;
    const int count = static_cast<int>(pictures.size());
    Image sheet(width * columns, height * ((count + columns - 1) / columns), Pixel::From(kTiles[1]));
    for (int i = 0; i < count; ++i) {
        // Adding the row number shifts the colours on each new row of 8: picture 0 gives 0, and
        // picture 8 right below it gives 8 + 1 = 9, which is odd.
        Image tile(width, height, Pixel::From(kTiles[(i + i / columns) % 2]));
        tile.Draw(pictures[i], 0, 0);
        sheet.Draw(tile, i % columns * width, i / columns * height);
    }
    return sheet;
}

void SaveIcons(Studio& studio, std::string_view name, std::initializer_list<std::string_view> families,
               int columns = kColumns) {
    std::vector<Image> icons;
    // Families form the outer loop, so the sheet keeps the caller's order of prefixes.
    for (const std::string_view family : families) {
        for (const std::string& sprite : Sprites::Names()) {
            if (sprite.starts_with(family))
                icons.push_back(Sprites::Resolve(sprite).Bitmap->Pixels());
        }
    }
    studio.Save(name, Sheet(icons, columns));
}

void ShowIcons(Studio& studio) {
    SaveIcons(studio, "items/equipment", {"gun/", "bomb/", "ram/", "drone/", "gadget/"});
    SaveIcons(studio, "items/rewards", {"resource/", "key/", "box/", "rubies/", "item/", "reward/", "rocket_part/"});
    SaveIcons(studio, "items/emblems", {"menu/", "mission/", "rank/", "card/"});
    SaveIcons(studio, "items/stories", {"cinematic/"}, 3);
}

void ShowLightModels(Studio& studio) {
    std::vector<const models::Model*> shown;
    for (const auto family : {items::Gun, items::Drone}) {
        // Guns and drones share this bound, so both need a model for each id up to kDrones.
        for (int id = 1; id <= items::kDrones; ++id)
            shown.push_back(&family(id));
    }
    for (int id = 1; id <= items::kRams; ++id)
        shown.push_back(&items::Ram(id, items::Side::Left));
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 100, 200})
        shown.push_back(&items::Bomb(id));
    for (const models::ModelFunction model :
         {items::Slug,         items::Pellet,        items::Shell,      items::Shrapnel, items::Missile,
          items::LaserBolt,    items::AcidGlob,      items::AlienSpit,  items::RailDart, items::PlasmaBall,
          items::BurningScrap, items::BlackHoleCore, items::TurretBase, items::Basket,   items::Ruby,
          items::Heart,        items::Canister,      items::GoldenBox,  items::Cocoon,   items::Helicopter,
          items::Saucer})
        shown.push_back(&models::Model::Of(model));

    std::vector<Image> pictures;
    for (const models::Model* model : shown) {
        Node& stage = Node::Create("item");
        model->BuildOn(stage);
        pictures.push_back(Snapshot(stage, {.Width = 160, .Height = 160, .Yaw = 50, .Pitch = 45, .Fill = 0.8f}));
        stage.DestroyNow();
    }
    studio.Save("items/in_levels", Sheet(pictures));
}

const Registered<Exhibit> kIcons("items/icons", {ShowIcons});
const Registered<Exhibit> kLightModels("items/in_levels", {ShowLightModels});

} // namespace
} // namespace gm::lab
