/*
 * Gives the item models their sprite names and settles the angle each one is photographed from.
 * RegisterIcons goes through the table of single icons, then the numbered families, and last the
 * aliases, which are second names for sprites. Icons and family members alike pass through
 * RegisterEnlarged, which hands Sprites a callback that builds the model on a stage and takes the
 * snapshot. The callback holds a reference to the model, so the model has to outlive it; Variant
 * keeps those it makes in a static map for that reason.
 */
#include "content/models/items/item_icons.h"

#include "content/kit/model/icon.h"
#include "content/models/items/items.h"
#include "engine/ui/sprite.h"

#include <fmt/format.h>

namespace gm::models::items {
namespace {

// Whatever is not replaced here carries over from kIconView, so a change there reaches these icons
// too.
constexpr SnapshotSettings From(float yaw, float pitch) {
    SnapshotSettings view = kIconView;
    view.Yaw = yaw;
    view.Pitch = pitch;
    view.Fill = 0.9f;
    view.OutlineWidth = 5.5f;
    view.Shadows = false;
    return view;
}

constexpr SnapshotSettings kFace = From(0, 4);
constexpr SnapshotSettings kFront = From(16, 14);
constexpr SnapshotSettings kCorner = From(32, 24);
constexpr SnapshotSettings kFlank = From(-52, 22);
constexpr SnapshotSettings kAbove = From(-52, 38);

// A card for no car in particular.
void AnyCard(Builder& m) {
    m.Group(Turn(0, 0, -6), [&] { UpgradeCard(m); });
    // Only the card is rolled. The wrench stays upright over the card's picture, and at 0.12 it
    // stands in front of the "picture" mount, which lies at 0.04.
    m.Group(At(0, 0.14f, 0.12f).Scale(0.62f), [&] { Wrench(m); });
}

// A row of the table that gives no view gets kFront.
struct Icon {
    const char* Name;
    ModelFunction Draw;
    SnapshotSettings View = kFront;
};

constexpr Icon kIcons[] = {
    {"resource/ruby", Ruby, From(0, 14)},
    {"resource/alloy", Alloy, kCorner},
    {"resource/chems", Chems},
    {"resource/electronics", Electronics},
    {"resource/energycell", EnergyCell},
    {"key/golden", GoldenKey},
    {"key/silver", SilverKey},
    {"box/golden", GoldenBox, kCorner},
    {"box/silver", SilverBox, kCorner},
    {"box/resources", ResourceBox, kCorner},
    {"reward/card", AnyCard},
    {"reward/revive", Revive, kFace},
    {"reward/ticket", Ticket},
    {"mission/checkpoints", CheckpointFlag},
    {"mission/moving_targets", TargetBoard},
    {"mission/destroy", SmashedCrate},
    {"mission/key", CardKey},
    {"mission/button", FloorButton, kCorner},
    {"mission/fuel", Canister},
    {"mission/boss", Skull, kFace},
    {"mission/helicopter", Helicopter, kFlank},
    {"item/star", Star, kFace},
    {"item/star_empty", EmptyStar, kFace},
    {"item/heart", Heart, kFace},
    {"item/turbo", Turbo},
    {"item/cocoon", Cocoon},
    {"item/saucer", Saucer},
    {"item/rocket", Rocket},
    {"item/friend_copter", FriendCopter, kCorner},
    {"menu/wrench", Wrench},
    {"menu/shop", Shop, kCorner},
    {"menu/trophy", Trophy},
    {"menu/clapperboard", Clapperboard},
    {"menu/planet", Planet},
    {"menu/crown", Crown, From(0, 14)},
    {"menu/lock", Padlock},
    {"menu/clock", Clock},
};

constexpr std::pair<const char*, const char*> kAliases[] = {
    {"reward/car", "car/gator"},  {"mission/enemies", "enemy/nipper"}, {"mission/civils", "civil/hatchback"},
    {"reward/drone", "drone/1"},  {"mission/rubies", "rubies/1"},      {"mission/box", "box/golden"},
    {"place/map", "menu/planet"}, {"place/garage", "menu/wrench"},     {"place/launch_pad", "item/rocket"},
};

// Small things are cut coarsely, so each is photographed as an enlarged copy that is as round as a car.
void RegisterEnlarged(const std::string& name, const Model& model, const SnapshotSettings& view) {
    constexpr float kSize = 3.5f;
    // Holds the model by reference, and is itself copied into the callback below, so the reference
    // lives on after this function returns.
    const auto enlarged = [&model](Builder& m) {
        const Vec3 size = model.bounds().Size();
        // Brings the longest side to kSize: a model one unit long grows 3.5 times, while one of
        // eight units shrinks to 0.4375 of its size. The longest side is the divisor, so the model
        // must have some extent.
        m.Group(Scale(kSize / std::max({size.x, size.y, size.z})), [&] { m.Embed(model.blueprint(Detail::Fine)); });
    };
    Sprites::Register(name, [enlarged, view] {
        return SnapshotTexture([enlarged](Node& stage) { Model(enlarged).BuildOn(stage, Detail::Fine); }, view);
    });
}

void MountedGun(Builder& m, int id) {
    const Model& base = Model::Of(TurretBase);
    m.Embed(base.blueprint(Detail::Fine));
    // Takes the joint's position but not its rotation, then tips the gun by ten degrees.
    // TurretBase must keep a joint of this name, since the result is dereferenced unchecked.
    m.Group(At(base.FindJoint("connector")->Position).Turn(-10, 0, 0),
            [&] { m.Embed(Gun(id).blueprint(Detail::Fine)); });
}

void RegisterFamily(std::string_view family, int count, const SnapshotSettings& view, const Model& (*modelOf)(int)) {
    for (int id = 1; id <= count; ++id)
        RegisterEnlarged(fmt::format("{}/{}", family, id), modelOf(id), view);
}

// Turns a draw function that takes a number into the lookup RegisterFamily expects. Each Draw has
// a map of its own, so gun 1 and medal 1 stay apart, and a std::map leaves its elements in place
// as it grows, so references handed out earlier remain valid.
template <void (*Draw)(Builder&, int)>
const Model& Variant(int number) {
    static std::map<int, Model> variants;
    return variants.try_emplace(number, [number](Builder& m) { Draw(m, number); }).first->second;
}

} // namespace

void RegisterIcons() {
    constexpr int kRanks = 3;
    for (const Icon& icon : kIcons)
        RegisterEnlarged(icon.Name, Model::Of(icon.Draw), icon.View);
    RegisterFamily("gadget", kGadgets, kCorner, Gadget);
    RegisterFamily("ram", kRams, kAbove, [](int id) -> const Model& { return Ram(id, Side::Right); });
    RegisterFamily("gun", kGuns, From(-48, 16), Variant<MountedGun>);
    RegisterFamily("drone", kDrones, From(-20, 32), Drone);
    RegisterFamily("bomb", kBombs, From(-14, 20), Bomb);
    // Its id is 10, past the run of 1 to kBombs above, so it is registered by itself as "bomb/10".
    RegisterEnlarged(fmt::format("bomb/{}", kRocketBomb), Bomb(kRocketBomb), From(-60, 20));
    RegisterFamily("rocket_part", kRocketParts, From(16, 24), RocketPart);
    RegisterFamily("rank", kRanks, kFace, Variant<Medal>);
    RegisterFamily("rubies", kRubyPiles, From(16, 20), Variant<RubyPile>);
    for (const auto& [name, target] : kAliases)
        Sprites::RegisterAlias(name, target);
}

} // namespace gm::models::items
