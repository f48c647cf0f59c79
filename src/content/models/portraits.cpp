/*
 * Sets up small scenes of cars and items and registers them as named sprites. RegisterPortraits
 * pairs each name with a function that makes its picture: CardPicture for a player's car,
 * StoryPicture for a row of kStories. Both hand SnapshotTexture a function that fills an empty
 * stage through Put and PutCar. A story stage gets its backdrop first, then the actors its row
 * names.
 */
#include "content/models/portraits.h"

#include "content/models/cars/car_model.h"
#include "content/models/items/items.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace gm::models {
namespace {

// Stories are seen from -Z, so +X is on the right. A yaw of 180 faces the viewer.
Node& Put(Node& stage, const Model& model, Vec3 position, Vec3 angles, float scale = 1) {
    Node& node = stage.AddChild("actor");
    model.BuildOnce(node, Detail::Fine);
    node.SetLocalPosition(position);
    node.SetLocalEuler(angles);
    node.SetLocalScale(scale);
    return node;
}

// Scaled to this length, whatever its own.
void PutCar(Node& stage, std::string_view name, Vec3 position, Vec3 angles, float length) {
    // Height counts 1.3 times, so a tall car comes out smaller than its length alone would make
    // it. A model 2 wide, 2 high and 2.4 long is measured as 2.6, so a `length` of 2.6 gives scale
    // 1. The model needs bounds that are not zero, since they are the divisor.
    const Model& model = CarNamed(name).Model;
    const Vec3 size = model.bounds().Size();
    Put(stage, model, position, angles, length / std::max({size.x, size.y * 1.3f, size.z}));
}

// The backdrop stands at z = 8, behind the actors, and is turned round to face the viewer. The
// rays start 30 degrees apart and each spans about 15, so equal bands of plain sky remain between
// them.
void Sunburst(Builder& m, Color sky, Color ground) {
    constexpr int kRays = 12;
    m.finish().Glow = 1;
    m.Group(At(0, 1, 8).Turn(0, 180, 0), [&] {
        m.Plate(60, 40, sky);
        for (int ray = 0; ray < kRays; ++ray)
            m.Plate({{0, 0}, {-4, 30}, {4, 30}}, Lighter(sky, 0.2f)).Turn(0, 0, 360.f * ray / kRays).At(0, 0, 0.1f);
    });
    // The centre is 2 below zero and the half height is 2, so the top of the ground touches y = 0,
    // where the cars stand. Glow is set back to 0 because the finish above applies it to the whole
    // model.
    m.Sphere({16, 2, 8}, ground).At(0, -2, 0).Glow(0).FootShade(0).NoShadow();
}

// The origin is at the narrow top, so it can be hung under a saucer. Kidnapping puts it at 2.9,
// which takes the foot to -0.3, just under the ground.
void Beam(Builder& m) {
    m.Lathe({{1.7f, -3.2f}, {0.6f, 0}}, Paint::Gradient(Lighter(kAcid, 0.6f), kAcid, -3, 0))
        .Scale(1, 1, 0.05f)
        .Glow()
        .Decal();
}

void Bang(Builder& m) {
    // Replaces the whole finish, so fields not named here return to their defaults.
    m.finish() = {.Glow = 1, .FootShade = 0};
    // The smaller a star, the thicker it is, so its face stands clear of the larger one behind it.
    m.Extrude(StarOutline(11, 2.7f, 1.6f), 0.1f, kRed, 0).NoShadow();
    m.Extrude(StarOutline(11, 2.1f, 1.3f), 0.2f, kYellow, 0).Decal();
    m.Extrude(StarOutline(11, 1.3f, 0.8f), 0.3f, kWhite, 0).Decal();
}

void Invasion(Node& stage) {
    const Model& saucer = Model::Of(items::Saucer);
    Put(stage, saucer, {0.1f, 2.2f, 1}, {8, 180, 10}, 0.75f);
    Put(stage, saucer, {-3.8f, 3, 4}, {-8, 160, -16}, 0.45f);
    Put(stage, saucer, {4.2f, 3.2f, 5}, {-8, 200, 14}, 0.38f);
    PutCar(stage, "hatchback", {-2.2f, 0, -1}, {0, 225, 0}, 2.1f);
    PutCar(stage, "nipper", {2.3f, 0, -1}, {0, 240, 0}, 2.3f);
}

void Transformation(Node& stage) {
    PutCar(stage, "taxi", {-2.7f, 0, 0}, {0, 140, 0}, 2.4f);
    Put(stage, Model::Of(items::Cocoon), {0, 0, 0.5f}, {}, 1.45f);
    PutCar(stage, "snapper", {2.6f, 0, -0.8f}, {0, 228, 0}, 2.9f);
}

void Kidnapping(Node& stage) {
    Put(stage, Model::Of(items::Saucer), {1, 3.1f, 2}, {0, 180, 0}, 0.6f);
    Put(stage, Model::Of(Beam), {1, 2.9f, 2.2f}, {});
    PutCar(stage, "gator", {1, 0.6f, 0.4f}, {-14, 235, 12}, 3.1f);
    PutCar(stage, "weevil", {-2.4f, 0, -1}, {-6, 115, 0}, 2.5f);
}

void RocketDestruction(Node& stage) {
    // The array takes its size from kRocketParts: too many rows do not compile, but a missing row
    // is filled with zeros and puts its part at the origin, unrolled.
    constexpr struct {
        Vec3 Position;
        float Roll;
    } kPieces[items::kRocketParts] = {{{-0.2f, 0.4f, -1}, 20},
                                      {{-2.4f, 0.9f, 0}, -35},
                                      {{0.2f, 1.7f, 0}, 40},
                                      {{2.2f, 1.5f, 0}, -25},
                                      {{3, 3, 0}, 50}};
    // Part ids count from 1, the table from 0.
    for (int id = 1; id <= items::kRocketParts; ++id)
        Put(stage, items::RocketPart(id), kPieces[id - 1].Position, {0, 180, kPieces[id - 1].Roll}, 0.45f);
    Put(stage, Model::Of(Bang), {0.3f, 1.6f, 2}, {});
    Put(stage, Model::Of(items::Saucer), {-3.1f, 3, 1.5f}, {-8, 160, -18}, 0.42f);
}

void BossIntro(Node& stage, std::string_view boss) {
    PutCar(stage, boss, {0.9f, 0, 0.6f}, {0, 222, 0}, 5.2f);
    PutCar(stage, "weevil", {-2.7f, 0, -1.2f}, {0, 100, 0}, 1.7f);
}

void BossDefeat(Node& stage) {
    PutCar(stage, "rampager", {1, 1, 1}, {0, 225, 62}, 4);
    PutCar(stage, "weevil", {-1.9f, 0, -1}, {-8, 135, 0}, 2.9f);
    // The roll follows x, so the stars fan out: 0, 24 and 50 degrees.
    for (const Vec3 position : {Vec3{0, 3, 0}, Vec3{1.2f, 3.4f, 0}, Vec3{2.5f, 3.1f, 0}})
        Put(stage, Model::Of(items::Star), position, {0, 180, position.x * 20}, 0.65f);
}

void Rescue(Node& stage) {
    PutCar(stage, "gator", {1.7f, 0, 0}, {-4, 232, 0}, 4.4f);
    PutCar(stage, "weevil", {-2.1f, 0, -0.5f}, {0, 128, 0}, 2.8f);
    Put(stage, Model::Of(items::Heart), {-0.7f, 2.9f, 0}, {0, 180, -12}, 1.2f);
}

struct Story {
    const char* Kind;
    Color Sky;
    Color Ground;
    // A plain function pointer, so a lambda in the table can't capture; that is why the boss's
    // name is written inside each one.
    void (*PutActors)(Node&);
};

constexpr Color kDay = Color::Hex(0x3AA5F7), kNight = Color::Hex(0x4A35A8), kSunset = Color::Hex(0xFF7A3D);

constexpr Story kStories[] = {
    {"alien_invasion", kDay, kGrass, Invasion},
    {"civils_transformation", kAlienPink, kRoad, Transformation},
    {"cars_kidnapping", kNight, kGrass, Kidnapping},
    {"rocket_destruction", kSunset, kVerge, RocketDestruction},
    {"boss_1_intro", kRed, kRoad, [](Node& stage) { BossIntro(stage, "rampager"); }},
    {"boss_2_intro", kTeal, kVerge, [](Node& stage) { BossIntro(stage, "broodmother"); }},
    {"boss_3_intro", kSunset, kIron, [](Node& stage) { BossIntro(stage, "overlord"); }},
    {"boss_1_defeat", kDay, kRoad, BossDefeat},
    {"gator_rescue", kYellow, kGrass, Rescue},
};

TexturePtr StoryPicture(const Story& story) {
    // Looking 6 degrees down from 2.8 high and 11 back, the middle of the picture meets z = 0 at a
    // height of about 1.6.
    const View camera{.Position = {0, 2.8f, -11}, .Rotation = Quat::Euler(6, 0, 0), .FieldOfView = 24};
    const auto build = [&story](Node& stage) {
        Add(stage, "backdrop", Model([&](Builder& m) { Sunburst(m, story.Sky, story.Ground); }), Detail::Fine);
        story.PutActors(stage);
    };
    return SnapshotTexture(build, {.Width = 512, .Height = 288, .Camera = camera, .Background = story.Sky});
}

// The car bursts out of its card.
TexturePtr CardPicture(const CarModel& car) {
    const auto build = [&car](Node& stage) {
        Put(stage, Model::Of(items::UpgradeCard), {}, {0, 0, -6}, 3.4f);
        PutCar(stage, car.Name, {0.1f, -0.3f, 1.5f}, {8, 48, 0}, 2.9f);
    };
    return SnapshotTexture(build, {.Yaw = 0, .Pitch = 6, .OutlineWidth = 3.5f, .Shadows = false});
}

} // namespace

void RegisterPortraits() {
    // The lambda keeps a reference, not a copy, so the car must stay at its address for as long as
    // the sprite may be drawn. The stories meet the same need by being in a static table.
    for (const CarModel& car : Cast(CarKind::Player))
        Sprites::Register("card/" + car.Name, [&car] { return CardPicture(car); });
    for (const Story& story : kStories)
        Sprites::Register(std::string("cinematic/") + story.Kind, [&story] { return StoryPicture(story); });
}

} // namespace gm::models
