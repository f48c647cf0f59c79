// The cars: on cards, from the level's camera, and with every part of their rigs at work.

#include "content/models/cars/car_rig.h"
#include "content/models/cars/car_scraps.h"
#include "content/models/items/items.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "lab/gallery/model_sheet.h"

namespace gm::lab {
namespace {

using models::CarKind;
using models::CarModel;
using models::CarRig;
using models::Detail;

// ShowCards' chequered backdrops are worked out from this number, so the sheet has to be laid out
// with the same one.
constexpr int kColumns = 6;

// `odd` matters only to the player's cars; the other kinds have one backdrop each. The card is
// given the address of the car's model, not a copy, so `car` must be an element that outlives the
// card.
SheetCard CardOf(const CarModel& car, bool odd) {
    const auto card = [&](uint32_t backdrop, uint32_t band) {
        return SheetCard{car.Name, &car.Model, models::kCarPortrait, Color::Hex(backdrop), Color::Hex(band)};
    };
    switch (car.Kind) {
    case CarKind::Player: return card(odd ? 0x7CCBFF : 0xFFC05A, 0x2478EE);
    case CarKind::Boss: return card(0xF2555A, 0xD92648);
    case CarKind::Civil: return card(0xBFC4F0, 0x7A85B8);
    default: return card(0x92DC6A, 0x8233E6);
    }
}

void ShowCards(Studio& studio) {
    std::vector<SheetCard> cards;
    // The size before the push is this card's index, and adding its row makes a chequerboard. With
    // six columns card 0 gives 0, card 1 gives 1, and card 6, right under card 0, gives 6 + 1 = 7,
    // which is odd, so neighbours differ both ways.
    for (const CarModel& car : models::Cast())
        cards.push_back(CardOf(car, (cards.size() + cards.size() / kColumns) % 2));
    SaveModelSheet(studio, "models/cast", cards, kColumns, Detail::Fine);
    SaveModelSheet(studio, "models/cast_light", cards, kColumns, Detail::Light);
}

void Road(models::Builder& m) {
    // The grass lies 0.02 below the road, since two plates at one height would flicker where they
    // overlap.
    m.Plate(80, 80, palette::kGrass).Turn(-90, 0, 0).At(0, -0.02f, 0);
    m.Plate(80, 13, palette::kRoad).Turn(-90, 0, 0);
}

void ShowFromLevelCamera(Studio& studio) {
    constexpr int kAbreast = 8;
    constexpr Vec2 kSpacing{4, 5.6f};
    Node& level = Node::Create("level");
    models::Add(level, "road", Road);
    level.Add<Environment>().OutlineDistance = 36;
    Node& sun = level.AddChild("sun");
    sun.SetEuler({50, 35, 0});
    sun.Add<Light>();
    Node& eye = level.AddChild("camera");
    // Pitched 50 degrees down from a height of 25, the view meets the ground about 21 ahead, near
    // z = -1, so the block of cars is roughly in the middle.
    eye.SetPose({0, 25, -22}, Quat::Euler(50, 0, 0));
    eye.Add<Camera>().FieldOfView = 36;

    RefList<Node> cars;
    for (const CarModel& car : models::Cast()) {
        const int place = static_cast<int>(cars.size());
        cars.push_back(models::AddCar(level, car.Name, car).Root);
        // Eight cars to a row, centred on x, with the rows centred for four of them. Place 9 is
        // column 1 of row 1: x = (1 - 3.5) * 4 = -10 and z = (1 - 1.5) * 5.6 = -2.8. The row needs
        // the integer division.
        cars.back()->SetPosition({(place % kAbreast - 3.5f) * kSpacing.x, 0, (place / kAbreast - 1.5f) * kSpacing.y});
    }
    // The same cars are turned for the second picture, not built again.
    for (const auto& [name, heading] : {std::pair{"models/cast_coming", 205.f}, {"models/cast_going", 40.f}}) {
        for (const Ref<Node>& car : cars)
            car->SetEuler({0, heading, 0});
        studio.Shot(name);
    }
}

// One picture of each car, posed by `stage`.
void SavePoses(Studio& studio, std::string_view name, std::span<const CarModel> cars, SnapshotSettings view,
               void (*stage)(Node&, const CarModel&)) {
    constexpr int kSize = 320;
    view.Width = view.Height = kSize;
    // The view's own size is overwritten, as each cell is square. The row count rounds up: 13 cars
    // take 6 columns and (13 + 5) / 6 = 3 rows, while 12 cars take 4 columns and 3 rows.
    const int count = static_cast<int>(cars.size()), columns = count > 12 ? kColumns : 4;
    Image sheet(columns * kSize, (count + columns - 1) / columns * kSize, Pixel::From(palette::kVerge));
    for (int i = 0; i < count; ++i) {
        Node& root = Node::Create("pose");
        stage(root, cars[i]);
        sheet.Draw(Snapshot(root, view), i % columns * kSize, i / columns * kSize);
        root.DestroyNow();
    }
    studio.Save(name, sheet);
}

void Equipped(Node& root, const CarModel& car) {
    namespace items = models::items;
    const CarRig rig = models::AddCar(root, "art", car, Detail::Fine);
    const auto fit = [](Node& mount, const auto& model) -> Node& {
        return models::Add(mount, "item", model, Detail::Fine);
    };
    // The gun sits on the turret base's "connector" part, so the base has to be fitted first.
    fit(models::PartOf(fit(*rig.Turret, items::TurretBase), "connector"), items::Gun(1));
    fit(*rig.RamLeft, items::Ram(1, items::Side::Left));
    fit(*rig.RamRight, items::Ram(1, items::Side::Right));
    // Gadgets are numbered from 1 and mounts from 0, so mount 0 carries gadget 1.
    for (size_t i = 0; i < rig.Gadgets.size(); ++i)
        fit(*rig.Gadgets[i], items::Gadget(static_cast<int>(i) + 1));
}

void Shut(Node& root, const CarModel& car) {
    models::AddCar(root, "art", car).SetGape(-1);
}

void WideOpen(Node& root, const CarModel& car) {
    models::AddCar(root, "art", car).SetGape(1);
}

void Burst(Node& root, const CarModel& car) {
    // Doubling each offset spreads the pieces without changing their directions: one at (0.5, 0.2,
    // 0) moves to (1, 0.4, 0).
    for (const models::ScrapPiece& piece : models::AddScraps(root, car))
        piece.Root->SetLocalPosition(piece.Root->LocalPosition() * 2);
}

void ShowRigs(Studio& studio) {
    const auto players = models::Cast(CarKind::Player);
    // Takes everything but as many cars from the end as there are civil ones, which is right only
    // while Cast() lists the civil cars last.
    const auto biters = models::Cast().first(models::Cast().size() - models::Cast(CarKind::Civil).size());
    SavePoses(studio, "models/cast_equipped", players, {.Yaw = -55, .Pitch = 22}, Equipped);
    SavePoses(studio, "models/cast_equipped_back", players, {.Yaw = 130, .Pitch = 40}, Equipped);
    SavePoses(studio, "models/cast_shut", biters, {.Yaw = -60, .Pitch = 15}, Shut);
    SavePoses(studio, "models/cast_wide", biters, {.Yaw = -40, .Pitch = 30}, WideOpen);
    SavePoses(studio, "models/cast_scraps", models::Cast(), {.Yaw = -60, .Pitch = 35}, Burst);
}

void ShowCloseUps(Studio& studio) {
    constexpr SnapshotSettings kGarage{
        .Width = 900, .Height = 640, .Yaw = -55, .Pitch = 14, .Background = palette::kRoad, .OutlineWidth = 3};
    for (const CarModel& car : models::Cast(CarKind::Player))
        studio.Save("models/cast/" + car.Name, models::IconOf(car.Model, kGarage)->Pixels());
}

const Registered<Exhibit> kCloseUps("models/cast_close", {ShowCloseUps});
const Registered<Exhibit> kCards("models/cast", {ShowCards, 1600, 1440});
const Registered<Exhibit> kLevel("models/cast_level", {ShowFromLevelCamera});
const Registered<Exhibit> kRigs("models/cast_rigs", {ShowRigs});

} // namespace
} // namespace gm::lab
