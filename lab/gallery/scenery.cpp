// The scenery set on cards, a sheet for each family, as the levels draw them.

#include "content/models/scenery/catalogue.h"
#include "lab/gallery/model_sheet.h"

namespace gm::lab {
namespace {

namespace scenery = models::scenery;

constexpr int kColumns = 6;
// From above and behind, as the level's camera sees them.
constexpr SnapshotSettings kLevelView{.Yaw = 30, .Pitch = 40, .Fill = 0.86f, .OutlineWidth = 3};

struct FamilySheet {
    const char* Name;
    std::initializer_list<scenery::Family> Families;
    uint32_t Backdrop;
};

constexpr FamilySheet kSheets[] = {
    {"scenery/nature", {scenery::Family::Plant, scenery::Family::Dressing}, 0x92DC6A},
    {"scenery/buildings", {scenery::Family::Building}, 0x7CCBFF},
    {"scenery/props", {scenery::Family::Prop, scenery::Family::Fence}, 0xFFC05A},
    {"scenery/landmarks", {scenery::Family::Landmark}, 0xBFC4F0},
};

void ShowScenery(Studio& studio) {
    for (const FamilySheet& sheet : kSheets) {
        std::vector<SheetCard> cards;
        for (const scenery::Piece& piece : scenery::Pieces()) {
            if (std::ranges::find(sheet.Families, piece.Kind) != sheet.Families.end())
                cards.push_back(
                    {std::string(piece.Name), &scenery::ModelOf(piece), kLevelView, Color::Hex(sheet.Backdrop)});
        }
        SaveModelSheet(studio, sheet.Name, cards, kColumns, models::Detail::Light);
    }
}

const Registered<Exhibit> kScenery("scenery/sheets", {ShowScenery});

} // namespace
} // namespace gm::lab
