#include "content/scenes/map/planet_objects.h"

#include "content/kit/model/builder.h"
#include "content/kit/model/palette.h"
#include "content/kit/ui/kit.h"
#include "content/models/items/fittings.h"
#include "content/models/items/items.h"
#include "content/models/planet/planet.h"
#include "content/scenes/map/friends_film.h"
#include "content/scenes/map/level_badge.h"
#include "content/scenes/start/showroom.h"
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/sound/sound.h"
#include "engine/ui/world_canvas.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/map/input/map_click_manager.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/map/panels/ui_stages_stars_progress.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/map/rocket/map_rocket.h"
#include "gameplay/shop/gift_boxes/map_giftbox_on_level.h"
#include "gameplay/tutorial/map_cinema_marker.h"

namespace gm {
namespace {

using namespace ui;
namespace planet = models::planet;
using planet::Beside;
using planet::kRadius;
using planet::Spot;
using planet::StopDirection;

constexpr float kBadgeLift = 2.1f; // above the ground, along its normal
constexpr float kBadgeSize = 84;   // canvas units
constexpr Vec2 kBadgeCanvas{200, 260};
constexpr float kBadgeWorldWidth = 7.2f; // of the whole canvas: the face is about 3 units across
constexpr int kStarSlots = 5;            // the most stages a level has
constexpr float kSaucerHeight = 6;       // over the ground beside the level it holds
constexpr float kRocketScale = 2.0f;     // a landmark that reads from across the planet
constexpr float kLandmarkLean = 35;      // degrees
constexpr float kStarSize = 31;
constexpr float kStarOverlap = 5; // neighbouring stars tuck their points under each other
constexpr float kStageDot = 12;   // the chain of stages under the stars
constexpr float kStageLink = 8;

// Things beside the road, by the stop they are near.
// A saucer hovers beside the level it holds, off the road by Aside (radians, as a Spot's Side), where it hides no
// badge: straight over the level it would hide the level's own.
struct UfoBlockSpot {
    int Id;
    int Stop;
    float Aside;
};
constexpr UfoBlockSpot kUfoBlocks[] = {{1, 18, -0.28f}, {2, 28, -0.12f}};
// Parked cars wait beside a stop until the player owns them.
struct ParkedCar {
    int CarId;
    Spot Where;
};
// Far enough from the stop that its badge does not hide them.
constexpr ParkedCar kParkedCars[] = {{2, {4, 0.17f}}, {3, {12, -0.17f}}, {4, {21, 0.17f}}, {5, {31, -0.17f}}};
constexpr Spot kDebugLock{0, 0.12f};
constexpr int kComingSoonId = 3; // the pack still to come

// The ground's up in a placed node, which looks at the planet from outside.
constexpr Vec3 kGroundUp = Vec3::Back;

// A node on the ground whose rotation is the camera rig's rotation that centres it: the rig's forward points from the
// camera to the planet's middle. Its local -Z is the ground's up.
Node& PlaceOnGround(Node& parent, std::string name, Vec3 direction) {
    Node& node = parent.AddChild(std::move(name), direction * kRadius);
    node.SetLocalRotation(Quat::LookRotation(-direction));
    return node;
}

// Above a placed node's ground, by `height`, and `side` along it.
Vec3 Above(float height, Vec3 side = {}) {
    return kGroundUp * height + side;
}

// An upright child of a placed node, for models that stand on their Y.
Node& Upright(Node& placed, std::string name, Vec3 offset = {}) {
    Node& node = placed.AddChild(std::move(name), offset);
    node.SetLocalEuler({-90, 0, 0});
    return node;
}

// A landmark's stand: upright, and leaning toward the planet's north, the top of the screen, so that it reads from
// the side rather than from above. A placed node's +Y is the north.
Node& Leaning(Node& placed, std::string name, Vec3 offset = {}) {
    Node& node = placed.AddChild(std::move(name), offset);
    node.SetLocalEuler({-90 + kLandmarkLean, 0, 0});
    return node;
}

SphereCollider& AddTapTarget(Node& parent, std::string_view tag, float radius, Vec3 center) {
    Node& target = parent.AddChild(std::string(tag), center);
    target.SetTag(tag);
    return target.Add<SphereCollider>(radius);
}

bool IsBossLevel(const LevelsConfig::LevelClass& level) {
    return !level.Stages.empty() && !level.Stages.front().Missions.empty() &&
           level.Stages.front().Missions.front().MissionType == Missions_Level::Type::BossKilled;
}

// A round mark of the chain of stages, filling `parent`.
Element Dot(const Element& parent, Color color) {
    BoxStyle style = box::Track();
    style.Top = style.Bottom = color;
    style.Radius = BoxStyle::kRound;
    style.BorderWidth = 2;
    return Box(parent, style).Fill();
}

// A stage of the chain: dark while locked, white while it is the one to play, lime once won.
void BuildStageEntry(Node& node) {
    const Element entry = Element(node).Size(kStageDot, kStageDot);
    auto& animator = node.GetOrAdd<Animator>();
    for (const char* state : {"lvlProgresItm_LOCKED", "lvlProgresItm_UNLOCKED", "lvlProgresItm_COMPLETED"})
        AddJumpState(animator, state);
    Dot(entry, box::Track().Top);
    Dot(entry, Color::White).HiddenBy(node, map_anim::kIsLocked).HiddenBy(node, map_anim::kIsCompleted);
    Dot(entry, color::kLime).ShownBy(node, map_anim::kIsCompleted, Entrance::Cut);
    node.Add<ItmLevelProgress>().StageAnimator = animator;
}

// The link after a stage, lime once that stage is won.
void BuildStageLink(Node& node) {
    const Element link = Element(node).Size(kStageLink, kStageDot / 2);
    auto& animator = node.GetOrAdd<Animator>();
    Dot(link, box::Track().Top);
    Dot(link, color::kLime).HiddenBy(node, map_anim::kIsLocked);
    node.Add<ItmLevelConnector>().StateAnimator = animator;
}

// One of the stars a level has won: the lit star pops in over the empty one.
Animator& AddBigStar(Node& row) {
    const Element spot = Element(row.AddChild("star")).Size(kStarSize, kStarSize);
    auto& animator = spot.Add<Animator>();
    AddJumpState(animator, "lvlStar_OFF");
    AddJumpState(animator, "lvlStar_ON");
    Icon(spot, "item/star_empty", kStarSize).HiddenBy(spot, map_anim::kIsOn);
    Icon(spot, "item/star", kStarSize).ShownBy(spot, map_anim::kIsOn);
    return animator;
}

// Under its badge, the stars a level has won, a slot for each stage, and under those the chain of its stages. The level
// item shows its progress on them whenever its look changes.
void AddStageStars(Map_Level_Item& item, LevelBadge& badge, Node& screen) {
    auto& stars = screen.Add<UI_StagesStars_Progress>();
    item.StagesStars = stars;
    badge.Stages = stars;
    const Element row = Row(screen, -kStarOverlap).At(0, -kBadgeSize / 2 - 4);
    badge.StarRow = row;
    badge.StarStep = kStarSize - kStarOverlap;
    for (int slot = 0; slot < kStarSlots; ++slot)
        stars.StarsAnimators.push_back(AddBigStar(row));
    const Element chain = Row(screen, 2).Named("stages").At(0, -kBadgeSize / 2 - kStarSize - 10);
    badge.StageChain = chain;
    stars.TransformGrid = chain;
    stars.ItmLevelProgresses = {chain.node().AddChild("stage", BuildStageEntry).Get<ItmLevelProgress>()};
    stars.Connectors = {chain.node().AddChild("link", BuildStageLink).Get<ItmLevelConnector>()};
}

// The round badge of a level, in the world: one face for each look, the stage ring, the label, its stars and the arrow
// over the level to play next.
LevelBadge& AddBadge(Map_Level_Item& item, Node& holder, bool boss) {
    const Element screen = WorldScreen(holder, kBadgeCanvas, kBadgeWorldWidth);
    // Over whatever stands before it, a saucer hovering by the road or a tree by the rim: a badge is what the map is
    // for, and it fades out itself as it turns over the horizon.
    screen.Get<WorldCanvas>().AlwaysOnTop = true;
    auto& badge = screen.Add<LevelBadge>();
    Node& faces = screen.node().AddChild("faces");
    Element(faces).Size(kBadgeSize + 40, kBadgeSize + 40);
    item.ButtonAnimator = faces.Add<Animator>();
    // The planet goes away under films and the credits; back again, its badges must still say what they said.
    item.ButtonAnimator->RetainsState = true;
    badge.Source = item.ButtonAnimator;
    for (const char* parameter : {"look", "stages"})
        badge.Source->AddReader(parameter);
    badge.Face = faces;
    struct Face {
        Map_Level_Item::Look Look;
        Role Role;
    };
    for (const Face face :
         {Face{Map_Level_Item::Look::Locked, Role::Idle}, Face{Map_Level_Item::Look::Open, Role::Selected},
          Face{Map_Level_Item::Look::Complete, Role::Navigate}}) {
        Box(faces, box::RoundButton(face.Role))
            .Size(kBadgeSize, kBadgeSize)
            .ShownAt(faces, map_anim::kLook, static_cast<int>(face.Look));
    }
    item.SpriteProgress = Ring(faces, kBadgeSize + 16, 8, color::kLime, 1).Level;
    item.LevelText = Value(faces, "", text::White(30)).At(0, 2);
    Icon(faces, "glyph/lock", 30, text::Gold(0))
        .At(anchor::kBottomRight, -18, 16)
        .ShownAt(faces, map_anim::kLook, static_cast<int>(Map_Level_Item::Look::Locked));
    if (boss) {
        const Element tag = Tag(faces, "BOSS", Role::Close, 20).At(anchor::kTop, 0, -2);
        item.BossIcoAnimator = tag.node().Add<Animator>();
        item.BossIcoAnimator->RetainsState = true;
        item.BossIcoAnimator->SetDefault(map_anim::kIsOn, true);
        Element(tag).ShownBy(tag.node(), map_anim::kIsOn, Entrance::Cut);
    }
    AddStageStars(item, badge, screen);
    const Element arrow = Element(screen.node().AddChild("arrow")).Size(50, 50).At(0, kBadgeSize * 0.5f + 52);
    Icon(arrow, "glyph/arrow-down-bold", 50, text::Colored(0, color::kLime)).Moving(Idle::Bob);
    badge.Arrow = arrow;
    return badge;
}

// A part of the rocket waits up in the sky, unseen, until the rocket bursts; then it comes down on its level by one of
// four ways ("is_01" to "is_04"), in an arc from well beside it so that the view from above sees it fly in, and lies
// there ("idle"). Offsets are in the level's space: -Z is up, +Y the north.
Animator& AddRocketPartFalls(Node& part) {
    constexpr float kFallHeight = 10; // units above its spot
    constexpr float kFallSeconds = 0.9f;
    struct Way {
        const char* State;
        std::string_view Bool;
        Vec3 From; // where it comes from, along the ground
        Vec3 Spin; // degrees, over the fall
    };
    static constexpr Way kWays[] = {
        {"fall_01", map_anim::kIs01, {11, 5, 0}, {0, 540, 0}},
        {"fall_02", map_anim::kIs02, {-12, 4, 0}, {360, 180, 0}},
        {"fall_03", map_anim::kIs03, {7, -10, 0}, {-300, 0, 200}},
        {"fall_04", map_anim::kIs04, {-8, -9, 0}, {0, -420, 300}},
    };
    Animator& animator = part.Add<Animator>();
    animator.RetainsState = true; // a part that has fallen stays where it fell
    animator.AddState("sky").Move(part, {{0, Above(kFallHeight)}}).Scale(part, {{0, 0}});
    animator.AddState("idle");
    for (const Way& way : kWays) {
        animator.AddState(way.State)
            .Move(part, {{0, Above(kFallHeight, way.From)},
                         {kFallSeconds * 0.5f, Above(kFallHeight * 0.8f, way.From * 0.45f)},
                         {kFallSeconds, {}, Ease::In},
                         {kFallSeconds + 0.15f, Above(0.6f), Ease::Out},
                         {kFallSeconds + 0.3f, {}, Ease::In}})
            .Turn(part, {{0, way.Spin}, {kFallSeconds, {}, Ease::Out}})
            .Scale(part, {{0, 2.5f}, {kFallSeconds, 1, Ease::In}}) // large enough to follow from up there
            .At(kFallSeconds, [] { Sound::PlayOneShot(sounds::kMapRocketPartLands); });
        animator.AddTransition("sky", way.State).When(way.Bool, true);
        animator.AddTransition(way.State, "idle").AtEnd();
    }
    return animator;
}

// A level just won opens the road on: heard once, when the map shows it on the way back.
Animator& AddUnlockCue(Node& level) {
    Animator& animator = level.AddChild("unlock_cue").Add<Animator>();
    animator.AddState("waiting");
    animator.AddState("opening").OnEnter([] { Sound::PlayOneShot(sounds::kMapLevelUnlock); });
    animator.AddTransition("waiting", "opening").OnTrigger(map_anim::kIsComplete);
    animator.AddTransition("opening", "waiting").AtEnd();
    return animator;
}

void AddLevel(Node& planetNode, Map_Planet& rules, int pack, const LevelsConfig::LevelClass& level, int stop) {
    const Vec3 direction = StopDirection(stop);
    Node& node =
        PlaceOnGround(planetNode, "level_" + std::to_string(pack) + "_" + std::to_string(level.Level), direction);
    auto& item = node.Add<Map_Level_Item>();
    item.Pack = pack;
    item.Level = level.Level;
    item.TransformLevelBase = node.AddChild("base");
    Node& badge = node.AddChild("badge", Above(kBadgeLift));
    AddBadge(item, badge, IsBossLevel(level)).Target =
        AddTapTarget(node, Map_ClickManager::kLevelTag, 1.6f, Above(kBadgeLift));
    item.CarConnector = Upright(node, "car", Above(0.1f, {1.7f, 0, 0}));
    item.BoxConnector = Upright(node, "box", Above(0.1f, {-1.6f, 0.3f, 0}));
    item.RocketPart_Connector = Upright(node, "rocket_part", Above(0.2f, {0, -1.5f, 0}));
    item.RocketPart_Connector->SetActive(false);
    item.animatorRocket = &AddRocketPartFalls(*item.RocketPart_Connector);
    item.LevelNext_Animator = AddUnlockCue(node);
    rules.Levels.push_back(item);
}

void AddRoadBlock(Node& planetNode, Map_Planet& rules, int id, int stop) {
    const Vec3 direction = (StopDirection(stop) + StopDirection(stop - 1)).Normalized();
    Node& node = PlaceOnGround(planetNode, "road_block_" + std::to_string(id), direction);
    auto& block = node.Add<Map_Level_Block>();
    block.ID = id;
    block.BaseTransform = node;
    Node& barrier = Upright(node, "barrier");
    models::Add(barrier, "art", [](models::Builder& m) {
        models::items::HazardBar(m, {2.6f, 0.45f, 0.3f}, 6);
        m.Mirror([&] { m.Box({0.25f, 1.1f, 0.25f}, palette::kIron).At(1.1f, 0.3f, 0); });
        m.Cone(0.3f, 0.7f, palette::kOrange).At(0, 0, 0.9f).Ink(0.8f);
    }).SetLocalPosition({0, 0.7f, 0});
    AddTapTarget(node, "road_block", 1.4f, Above(0.8f));
    Animator& animator = node.Add<Animator>();
    animator.SetDefault(map_anim::kIsLocked, true);
    animator.AddState("LOCKED");
    // The mended road is heard as the tools work and the barrier bursts away; a block found open plays from its end.
    animator.AddState("UNLOCKED")
        .Scale(barrier, {{0, 1}, {0.35f, 1.2f}, {0.6f, 0}})
        .Switch(barrier, {{0, true}, {0.6f, false}})
        .At(0, [] { Sound::PlayOneShot(sounds::kMapRepair); })
        .At(0.5f, [] { Sound::PlayOneShot(sounds::kMapRoadBlockClear); });
    animator.AddTransition("LOCKED", "UNLOCKED").When(map_anim::kIsLocked, false);
    block.animator = animator;
    rules.Blocks.push_back(block);
}

void AddUfoBlock(Node& planetNode, Map_Planet& rules, const UfoBlockSpot& spot) {
    Node& node = PlaceOnGround(planetNode, "ufo_block_" + std::to_string(spot.Id), Beside({spot.Stop, spot.Aside}));
    Node& saucer = Leaning(node, "saucer", Above(kSaucerHeight));
    Node& look = saucer.AddChild("look");
    // It stands high over its level, so it would hang off the rim long before the level goes round: it leaves earlier.
    auto& horizon = saucer.Add<HiddenOverHorizon>();
    horizon.Look = look;
    horizon.Below = 0.5f;
    models::Add(look, "art", models::items::Saucer).SetLocalScale(1.1f);
    // The beam hangs from the saucer, so that it leaves with it.
    Node& beam = look.AddChild("beam", {0, -kSaucerHeight, 0});
    const MaterialPtr light = Material::Unlit(Color::Hex(0x6C9A24), Blend::Additive);
    beam.Add<MeshRenderer>(models::Model::Of(planet::SaucerBeam).mesh(), light).Outlined = false;
    Animator& animator = saucer.Add<Animator>();
    animator.AddState("hover").Move(saucer, {{0, {}}, {1, {0, 0.3f, 0}}, {2, {}}}).Loop();
    animator.AddState("away").Move(saucer, {{0, {}}, {1.2f, {0, 14, 0}}}).Scale(saucer, {{0, 1}, {1.2f, 0.2f}});
    animator.AddTransition("hover", "away").When(map_anim::kIsAway);
    rules.UFOBlocksOnMap.push_back({spot.Id, saucer, animator});
}

void AddParkedCar(Node& planetNode, Map_Planet& rules, const ParkedCar& parked) {
    const CarsData::Car* car = CarsData::Instance().GetCarData(parked.CarId);
    const Template model = car ? Templates::Load(car->CarOnMap_Patch) : Template{};
    if (!model)
        return;
    Node& node = PlaceOnGround(planetNode, "parked_car_" + std::to_string(parked.CarId), Beside(parked.Where));
    Node& stand = Upright(node, "stand");
    model.Instantiate(stand).SetLocalScale(kParkedCarScale);
    rules.CarsOnMap_Staing.push_back({parked.CarId, node});
}

void Cinema(models::Builder& m) {
    using namespace palette;
    m.Box({3.2f, 1.8f, 2.2f}, Color::Hex(0x5C62B8), 0.15f).At(0, 0.9f, 0).Ink(0.8f);
    m.Box({3.5f, 0.35f, 2.5f}, kRed, 0.1f).At(0, 1.95f, 0).Ink(0.8f);
    m.Box({2.4f, 0.8f, 0.2f}, kYellow, 0.08f).At(0, 2.55f, 0.9f).Glow(0.4f).Ink(0.8f);
    m.Box({1.0f, 1.1f, 0.1f}, kGlass, 0.05f).At(0, 0.55f, 1.12f).Ink(0.6f);
    m.Mirror([&] { m.Sphere(0.16f, kYellow).At(1.4f, 1.5f, 1.13f).Glow(); });
}

// The cinema opens with the level that unlocks it; until then neither the building nor its tap target is there. The
// "!" over it says that a reward panel waits.
void AddCinema(Node& planetNode, Map_Planet& rules) {
    Node& cinema = PlaceOnGround(planetNode, "cinema", Beside(planet::kCinemaSpot));
    auto& marker = cinema.Add<Map_Cinema_Marker>();
    Node& building = cinema.AddChild("building");
    Node& art = models::Add(Leaning(building, "stand"), "art", Cinema);
    art.SetLocalScale(1.4f);
    art.SetLocalEuler({0, 180, 0}); // its sign and door face the viewer
    AddTapTarget(building, Map_ClickManager::kCinemaTag, 2, Above(1.5f));
    const Element badge = WorldScreen(building.AddChild("marker", Above(4.6f, {0, 2.2f, 0})), {40, 40}, 2.2f);
    Badge(badge, "!");
    badge.node().SetActive(false);
    marker.Marker = badge;
    marker.CinemaOnGO = building;
    marker.PointToRotate = cinema;
    rules.mapCinemaMarker = cinema;
}

// The launch pad after the crash: a scorched pad, its tower bent over, a striped beam and hull plates strewn round.
void WreckedPad(models::Builder& m) {
    using namespace palette;
    m.Cylinder(1.9f, 0.06f, Color::Hex(0x39365A)).At(0, 0.03f, 0).Decal();
    m.Cylinder(1.6f, 0.35f, kIron).At(0, 0.17f, 0).Ink(0.8f);
    m.Cylinder(1.2f, 0.38f, kYellow).At(0, 0.2f, 0).Ink(0.6f);
    m.Group(models::At(-1.35f, 0.3f, 0).Turn(0, 0, 24), [&] {
        for (const float z : {-0.4f, 0.4f})
            m.Box({0.22f, 3.4f, 0.22f}, kOrange).At(0, 1.7f, z).Ink(0.8f);
        for (const float y : {0.8f, 1.7f, 2.6f})
            m.Box({0.14f, 0.14f, 0.9f}, kOrange).At(0, y, 0).Ink(0.7f);
    });
    m.Group(models::At(1.2f, 0.3f, 0.9f).Turn(0, 35, 12), [&] { models::items::HazardBar(m, {2.2f, 0.3f, 0.3f}, 5); });
    m.Box({0.7f, 0.08f, 0.5f}, kWhite, 0.03f).At(-0.6f, 0.42f, 1.1f).Turn(10, 30, 8).Ink(0.7f);
    m.Box({0.5f, 0.08f, 0.4f}, kRed, 0.03f).At(0.9f, 0.42f, -1.0f).Turn(-8, 60, 0).Ink(0.7f);
    m.Cone(0.3f, 0.6f, kRed).At(1.5f, 0.3f, -0.3f).Turn(0, 0, 80).Ink(0.8f);
}

// The whole rocket, and the wreck that the launch pad puts back together part by part.
void AddRocket(Node& planetNode, Map_Planet& rules) {
    Node& rocket = PlaceOnGround(planetNode, "rocket", Beside(planet::kRocketSpot));
    auto& pad = rocket.Add<Map_LaunchPad>();
    Node& whole = Leaning(rocket, "restored");
    whole.SetLocalScale(kRocketScale);
    showroom::AddLaunchPad(whole);
    pad.restoredRocketGO = whole;
    Node& wreck = Leaning(rocket, "destroyed");
    wreck.SetLocalScale(kRocketScale);
    models::Add(wreck, "pad", WreckedPad);
    for (int id = 1; id <= 5; ++id) {
        Node& part = models::Add(wreck, "part_" + std::to_string(id), models::items::RocketPart(id));
        part.SetLocalScale(0.42f);
        part.SetLocalPosition({0, 0.5f + 0.62f * (id - 1), 0});
        part.SetActive(false);
        pad.parts.push_back({id, part});
    }
    pad.destroyedRocketGO = wreck;
    AddTapTarget(rocket, Map_ClickManager::kRocketTag, 3, Above(3.5f));
    Node& button = *rocket.FindChild(Map_ClickManager::kRocketTag);
    auto& rocketButton = button.Add<Map_RocketButton>();
    rocketButton.mapRocketTransform = rocket;
    const Element marker = WorldScreen(button.AddChild("marker", Above(0.4f)), {40, 40}, 1.2f);
    Badge(marker, "!");
    rocketButton.Marker = marker;
    marker.node().SetActive(false);
    rules.mapRocketButton = rocket;
}

// The box waiting on a level: a golden and a silver dress, and a jiggle now and then to catch the eye.
Map_GiftboxOnLevel& AddGiftBoxOnLevel(Node& planetNode) {
    Node& box = planetNode.AddChild("gift_box");
    auto& rules = box.Add<Map_GiftboxOnLevel>();
    Node& art = box.AddChild("jiggle");
    rules.GoldBox = models::Add(art, "golden", models::items::GoldenBox);
    rules.SilverBox = models::Add(art, "silver", models::items::SilverBox);
    rules.GoldBox->SetLocalScale(0.5f);
    rules.SilverBox->SetLocalScale(0.5f);
    auto& animator = box.Add<Animator>();
    animator.AddState("rest");
    animator.AddState("remind")
        .Turn(art, {{0, {}}, {0.1f, {0, 0, 8}}, {0.2f, {0, 0, -8}}, {0.3f, {0, 0, 5}}, {0.4f, {}}})
        .Scale(art, {{0, 1.f}, {0.15f, 1.15f, Ease::Out}, {0.4f, 1.f}});
    animator.AddTransition(kAnyState, "remind").OnTrigger(map_anim::kReminder);
    animator.AddTransition("remind", "rest").AtEnd();
    rules.StateAnimator = animator;
    box.SetActive(false);
    return rules;
}

void AddLandmarks(Node& planetNode, Map_Planet& rules) {
    AddCinema(planetNode, rules);

    AddRocket(planetNode, rules);

    Node& lock = PlaceOnGround(planetNode, Map_ClickManager::kDebugLockName, Beside(kDebugLock));
    models::Add(Upright(lock, "stand"), "art", [](models::Builder& m) {
        m.Cylinder(0.12f, 1.2f, palette::kWood).At(0, 0.6f, 0).Ink(0.8f);
        m.Box({0.9f, 0.5f, 0.1f}, palette::kCream, 0.05f).At(0, 1.2f, 0).Ink(0.8f);
    });
    lock.Add<SphereCollider>(0.8f, Above(1));

    const Vec3 soon = Quat::AngleAxis(-40, Vec3::Up) * StopDirection(planet::kLevelCount - 1);
    Node& comingSoon = PlaceOnGround(planetNode, "coming_soon", (soon + Vec3::Down * 0.5f).Normalized());
    models::Add(Upright(comingSoon, "stand"), "art", models::items::Padlock).SetLocalScale(1.6f);
    rules.ComingSoons.push_back({kComingSoonId, comingSoon});

    rules.BoxOnMap = AddGiftBoxOnLevel(planetNode);
}

} // namespace

void AddPlanetObjects(Node& planetNode, Map_Planet& rules) {
    int stop = 0;
    for (const LevelsConfig::LevelsPack& pack : LevelsConfig::Instance().Packs) {
        if (pack.Pack <= 0)
            continue;
        for (const LevelsConfig::LevelClass& level : pack.Levels) {
            if (stop >= planet::kLevelCount)
                break;
            AddLevel(planetNode, rules, pack.Pack, level, stop);
            if (level.BlockLevelID >= 0 && stop > 0)
                AddRoadBlock(planetNode, rules, level.BlockLevelID, stop);
            ++stop;
        }
    }
    for (const UfoBlockSpot& spot : kUfoBlocks) {
        AddUfoBlock(planetNode, rules, spot);
        rules.Levels.at(spot.Stop)->UFOBlockID = spot.Id;
    }
    // The friends' cars, whom the map's first film drops on the planet.
    Node& friends = planetNode.AddChild("friends");
    for (const ParkedCar& parked : kParkedCars)
        AddParkedCar(friends, rules, parked);
    AddLandmarks(planetNode, rules);
}

} // namespace gm
