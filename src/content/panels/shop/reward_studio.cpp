// The reward presenter's little 3D stage, filmed over the scene by a camera of its own: a podium in a dimmed room of
// turning rays, the box that shakes and bursts open with the reward rising out of it, the stand that a won car drives
// onto with its name, and the projector that shows which car an upgrade card is for.

#include "content/kit/model/model.h"
#include "content/kit/ui/kit.h"
#include "content/models/items/items.h"
#include "content/panels/shop/shop_parts.h"
#include "content/scenes/start/showroom.h"
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_emitter.h"
#include "engine/ui/picture.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/shop/gift_boxes/card_car_projector.h"
#include "gameplay/shop/gift_boxes/cards_openner_video.h"
#include "gameplay/shop/gift_boxes/reward_gift_box.h"
#include "gameplay/shop/gift_boxes/stand_rewards_cars.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/shop_anim.h"

namespace gm::models {
namespace {

// A square of unit half-size facing -Z, for the veil over the scene behind the stage.
void Veil(Builder& m) {
    m.Plate(2, 2, kWhite).Turn(0, 180, 0).Decal();
}

// A fan of rays of unit radius facing -Z, fading outwards by turning black: it adds light behind the reward.
void StageRays(Builder& m) {
    constexpr int kCount = 16;
    constexpr float kHalfWidth = kPi / kCount / 2.2f;
    const Paint fading = Paint::ByPoint([](Vec3 p) { return Lerp(kWhite, Color::Hex(0), p.Length()); });
    for (int i = 0; i < kCount; ++i)
        m.Plate({{0, 0}, {kHalfWidth, 1}, {-kHalfWidth, 1}}, fading).Turn(0, 180, 360.f * i / kCount).Decal();
}

// A round lamp that a card's car is projected from.
void Projector(Builder& m) {
    m.finish().Gloss = 1;
    m.Taper(0.42f, 0.34f, 0.16f, kIron).At(0, 0.08f, 0).Sides(24);
    m.Cylinder(0.3f, 0.05f, kGlass).At(0, 0.18f, 0).Sides(24).Glow();
    m.Torus(0.33f, 0.035f, kSteel).At(0, 0.19f, 0).Thin();
}

// The beam, an open cone standing on the lamp.
void Beam(Builder& m) {
    m.Taper(0.3f, 0.75f, 1.7f, Paint::Gradient(kGlass, Color::Hex(0), 0, 1.7f)).At(0, 0.85f, 0).Sides(24);
}

} // namespace
} // namespace gm::models

namespace gm::shop_panels {

using namespace ui;

namespace {

using RewardType = GiftBoxesConfig::GiftBox::Reward::Type;
using BoxType = GiftBoxesConfig::GiftBox::GiftBox_Type;

// Far over any scene, where no other camera looks; the stage's own camera films it over the scene's picture.
constexpr Vec3 kStudioAt{0, 4000, 0};
constexpr Vec3 kCameraAt{0, 2.75f, -10.9f};
constexpr float kCameraPitch = 8;
constexpr float kFieldOfView = 32;
constexpr int kCameraDepth = 10; // after the scene's cameras
constexpr Vec3 kRewardAt{0, 2.95f, -0.3f};
constexpr Vec3 kCountAt{1.15f, -0.3f, -0.2f};
constexpr Vec3 kCardShift{-1.05f, 0, 0};          // a card makes room for its projector
constexpr Vec3 kCardCountShift{-0.45f, -0.5f, 0}; // from beside a reward to below the card's right corner
constexpr Vec3 kProjectorAt{1.35f, 0, -0.6f};
constexpr Vec3 kNameAt{0, 3.05f, -0.6f};
constexpr Vec3 kDriveFrom{-7, 0, 0};
constexpr Vec3 kDroneAt{0, 1.5f, 0};
constexpr float kDroneScale = 1.6f;
constexpr Color kVeil{0.1f, 0.06f, 0.24f, 0.8f};
constexpr float kBoxScale = 1.4f;

constexpr struct {
    RewardType Type;
    models::ModelFunction Model;
    float Size; // units, of its longest side as it faces the camera
} kRewardModels[] = {
    {RewardType::Ruby, models::items::Ruby, 1.3f},
    {RewardType::Alloy, models::items::Alloy, 1.3f},
    {RewardType::Chems, models::items::Chems, 1.3f},
    {RewardType::Electronics, models::items::Electronics, 1.3f},
    {RewardType::Energycell, models::items::EnergyCell, 1.3f},
    {RewardType::GoldenKeys, models::items::GoldenKey, 1.4f},
    {RewardType::SilverKeys, models::items::SilverKey, 1.4f},
    {RewardType::Card_UPG_Car, models::items::UpgradeCard, 1.35f},
    {RewardType::Ticket, models::items::Ticket, 1.4f},
    {RewardType::Revive, models::items::Revive, 1.3f},
};

constexpr struct {
    BoxType Type;
    const char* Path;
    models::ModelFunction Model;
    const char* Caption; // on the stand, for a box that is won
} kBoxes[] = {
    {BoxType::Golden, "GiftBoxes/golden", models::items::GoldenBox, "GOLDEN GIFT BOX"},
    {BoxType::Silver, "GiftBoxes/silver", models::items::SilverBox, "SILVER GIFT BOX"},
    {BoxType::Resources, "GiftBoxes/resources", models::items::ResourceBox, nullptr},
};

std::string RewardPath(RewardType type) {
    return "Rewards/" + std::string(EnumName(type));
}

// The rewards turn gently to show their sides, a card sways so as to keep its face to the player.
void BuildRewardModel(Node& root, models::ModelFunction model, float size, bool sways) {
    Node& art = models::Add(root, "art", model, models::Detail::Fine);
    // Each is centred on the reward's spot, whatever the model's own origin, and as large as the others.
    const Bounds bounds = models::Model::Of(model).bounds();
    const float scale = size / std::max({bounds.Size().x, bounds.Size().y, kTinyLength});
    art.SetLocalScale(scale);
    art.SetLocalPosition(-bounds.Center() * scale);
    root.SetLocalEuler({0, 180, 0}); // the models face +Z, the camera looks along it
    if (!sways) {
        root.Add<showroom::Turntable>(Vec3{0, 50, 0});
        return;
    }
    auto& animator = root.Add<Animator>();
    animator.AddState("sway").Turn(art, {{0, {0, -18, 0}}, {1.6f, {0, 18, 0}}, {3.2f, {0, -18, 0}}}).Loop();
}

// The first child holds the box's animator, which both the garage's shelf and the stage drive. It rests, and rocks
// while it waits ("is_AWAITS"). On the shelf "is_OPEN" alone throws its lid back; on the stage, waiting and open, it
// rattles until "is_BURST" throws the lid back as the first reward rises out of it.
void BuildBoxModel(Node& root, models::ModelFunction model) {
    Node& box = root.AddChild("box");
    Node& art = models::Add(box, "art", model, models::Detail::Fine);
    Node& lid = models::PartOf(art, "lid");
    auto& animator = box.Add<Animator>();
    animator.AddState("giftBox_INLINE");
    animator.AddState("awaits")
        .Turn(art, {{0, {}}, {0.1f, {0, 0, 4}}, {0.2f, {0, 0, -4}}, {0.3f, {}}, {1.4f, {}}})
        .Loop()
        .OnEnter([] { Sound::PlayOneShot(sounds::kBoxShake); }); // once: a rattle on every shake would nag
    animator.AddState("open").Turn(lid, {{0, {}}, {0.35f, {-105, 0, 0}, Ease::Overshoot}}).KeepPose();
    animator.AddState("rattle")
        .Turn(art, {{0, {}}, {0.06f, {0, 0, 4}}, {0.12f, {0, 0, -4}}, {0.18f, {}}})
        .Scale(art, {{0, 1}, {0.09f, 1.06f}, {0.18f, 1}})
        .Turn(lid, {{0, {}}, {0.09f, {-12, 0, 0}}, {0.18f, {}}})
        .Loop();
    animator.AddState("burst")
        .Turn(lid, {{0, {}}, {0.3f, {-115, 0, 0}, Ease::Overshoot}})
        .Scale(art, {{0, 1.1f}, {0.3f, 1, Ease::Overshoot}})
        .KeepPose()
        .OnEnter([] { Sound::PlayOneShot(sounds::kRewardShow); });
    animator.AddTransition("giftBox_INLINE", "awaits").When(shop_anim::kIsAwaits);
    animator.AddTransition("giftBox_INLINE", "open").When(shop_anim::kIsOpen).When(shop_anim::kIsAwaits, false);
    animator.AddTransition("awaits", "rattle").When(shop_anim::kIsOpen).When(shop_anim::kIsAwaits);
    animator.AddTransition("awaits", "giftBox_INLINE").When(shop_anim::kIsAwaits, false);
    animator.AddTransition("rattle", "burst").When(shop_anim::kIsBurst);
    for (const char* opened : {"open", "rattle", "burst"})
        animator.AddTransition(opened, "giftBox_INLINE").When(shop_anim::kIsOpen, false);
    root.Add<RewardGiftBox>().see_GiftBoxOpen = root.Add<SoundEmitter>(sounds::kBoxOpen, SoundEmitter::Start::Manually);
}

// A line of 3D text, `width` units wide, that reads toward the stage's camera.
Ref<Label> AddWorldText(Node& parent, std::string name, Vec3 at, float width, const TextStyle& style) {
    const Element sign = WorldScreen(parent.AddChild(std::move(name), at), {400, 100}, width, false);
    return Value(sign, "", style).Get<Label>();
}

// A name on a ribbon, in 3D: the node that holds it, and its text.
struct WorldRibbon {
    Ref<Node> Holder;
    Ref<Label> Text;
};

WorldRibbon AddWorldRibbon(Node& parent, std::string name, Vec3 at, std::string key) {
    Node& holder = parent.AddChild(std::move(name), at);
    const Element sign = WorldScreen(holder, {560, 120}, 4.2f, false);
    const TitleElement ribbon = Ribbon(sign, std::move(key), 520, Role::Special).Scaled(0.9f);
    return {holder, ribbon.Caption.Get<Label>()};
}

// The camera, the veil that dims the scene behind, the rays and the podium: the room the stage stands in.
Node& AddInterior(Node& studio) {
    Node& interior = studio.AddChild("interior");
    Node& eye = interior.AddChild("camera", kCameraAt);
    eye.SetLocalEuler({kCameraPitch, 0, 0});
    auto& camera = eye.Add<Camera>();
    camera.FieldOfView = kFieldOfView;
    camera.Depth = kCameraDepth;
    camera.Clear = CameraClear::Depth;
    camera.Far = 60;
    camera.Studio =
        Atmosphere{.Ambient = {0.6f, 0.6f, 0.86f, 1}, .ShadowDistance = 16, .OutlineWidth = 3, .OutlineDistance = 60};

    constexpr float kVeilDistance = 50;
    Node& veil = eye.AddChild("veil", Vec3{0, 0, kVeilDistance});
    veil.SetLocalScale({kVeilDistance, kVeilDistance * 0.6f, 1});
    auto& veiling =
        veil.Add<MeshRenderer>(models::Model::Of(models::Veil).mesh(), Material::Unlit(kVeil, Blend::Alpha));
    veiling.Outlined = false;
    veiling.Shadows = ShadowCasting::Off;

    Node& rays = interior.AddChild("rays", Vec3{0, 2.2f, 6});
    rays.SetLocalScale(9);
    auto& shine = rays.Add<MeshRenderer>(models::Model::Of(models::StageRays).mesh(),
                                         Material::Unlit(Color::Hex(0x6A4A20), Blend::Additive));
    shine.Outlined = false;
    shine.Shadows = ShadowCasting::Off;
    rays.Add<showroom::Turntable>(Vec3{0, 0, -10});

    showroom::AddPodium(interior, {0, -0.05f, 0}, Color::Hex(0x8D3DF0));
    return interior;
}

// The reward springs up out of the box as it is presented and flies off when taken. A card moves aside for its
// projector, and its count goes to the card's corner; both come back for the next reward.
Animator& AnimateReward(Node& stage, Node& lift, Node& aside, Node& count) {
    auto& animator = stage.Add<Animator>();
    animator.AddState("taken")
        .Move(lift, {{0, {}}, {0.25f, {0, 0.8f, 0}, Ease::In}})
        .Scale(lift, {{0, 1}, {0.25f, 0.01f}})
        .KeepPose();
    animator.AddState("vexol_box_reward_inBox")
        .Move(lift, {{0, {0, -1.5f, 0}}, {0.35f, {}, Ease::Out}})
        .Scale(lift, {{0, 0.3f}, {0.35f, 1, Ease::Overshoot}})
        .KeepPose();
    animator.AddTransition("vexol_box_reward_inBox", "taken").When(shop_anim::kIsOn, false);
    StateMachine& card = animator.AddLayer();
    card.AddState("other");
    card.AddState("card")
        .Move(aside, {{0, {}}, {0.3f, kCardShift, Ease::Overshoot}})
        .Move(count, {{0, {}}, {0.3f, kCardShift + kCardCountShift, Ease::Overshoot}})
        .KeepPose();
    card.AddTransition("other", "card").When(shop_anim::kIsCard);
    card.AddTransition("card", "other").When(shop_anim::kIsCard, false);
    return animator;
}

// The stand of the box being opened and of the reward rising from it.
void AddUnboxingStand(Node& studio, RewardUnboxingController& presenter) {
    Node& stand = studio.AddChild("unboxing_stand");
    presenter.StandUnboxing = stand;
    Node& box = stand.AddChild("box");
    box.SetLocalScale(kBoxScale);
    box.SetLocalEuler({0, 180, 0}); // the models face +Z, the camera looks along it
    presenter.BoxContainerTransform = box;
    Node& lift = stand.AddChild("lift", kRewardAt);
    Node& aside = lift.AddChild("aside");
    presenter.RewardParentTransform = aside.AddChild("reward");
    Node& count = stand.AddChild("count", kRewardAt + kCountAt);
    presenter.TextMesh_Count = Value(WorldScreen(count, {400, 100}, 3, false), "", text::Gold(72)).Get<Label>();
    presenter.RewardAnimator = &AnimateReward(stand, lift, aside, count);
}

// A turning place holding one switched-off folder for each car, which the rules fill with its model when they show it.
void AddTurningCars(Node& parent, Vec3 at, float scale, float degreesPerSecond,
                    const std::function<void(Node&, int)>& listed) {
    Node& turning = parent.AddChild("turning", at);
    turning.SetLocalScale(scale);
    turning.SetLocalEuler({0, 215, 0}); // the front three-quarters to the camera
    turning.Add<showroom::Turntable>(Vec3{0, degreesPerSecond, 0});
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        Node& folder = turning.AddChild(car.Name);
        folder.SetActive(false);
        listed(folder, car.ID);
    }
}

// The stand that a won car drives onto, turning, with its name; a won drone stands there too, and a won box.
void AddCarStand(Node& studio, RewardUnboxingController& presenter) {
    Node& holder = studio.AddChild("car_stand");
    auto& stand = holder.Add<StandRewardsCarsAndEquipments>();
    auto& animator = holder.Add<Animator>();
    stand.animator = animator;
    Node& place = holder.AddChild("place");
    stand.PlaceCarAndEquipments = place;
    AddTurningCars(place, {}, 1, 16, [&](Node& folder, int id) { stand.CarsGO_and_IDs.push_back({folder, id}); });
    Node& drone = place.AddChild("drone", kDroneAt);
    drone.SetLocalScale(kDroneScale);
    drone.SetLocalEuler({0, 200, 0});
    drone.Add<showroom::Turntable>(Vec3{0, 30, 0});
    drone.SetActive(false);
    stand.DronePlace = drone;
    Node& box = place.AddChild("gift_box");
    box.SetLocalScale(1.8f);
    box.SetLocalEuler({0, 180, 0});
    stand.GiftBoxPlaceHolder = box;

    const WorldRibbon name = AddWorldRibbon(holder, "name", kNameAt, "");
    stand.txtProCarName = name.Text;
    stand.NamePlate = name.Holder;
    for (const auto& kind : kBoxes) {
        if (!kind.Caption)
            continue;
        const WorldRibbon caption = AddWorldRibbon(holder, kind.Caption, kNameAt, kind.Caption);
        stand.ObjectBoxes.push_back({caption.Holder, kind.Type});
        caption.Holder->SetActive(false);
    }
    // Off, it waits off to the left; on, what it holds drives in and the name pops up over it.
    animator.AddState("off").Move(place, {{0, kDriveFrom}}).Scale(*name.Holder, {{0, 0.01f}}).KeepPose();
    animator.AddState("on")
        .Move(place, {{0, kDriveFrom}, {0.45f, {}, Ease::Out}})
        .Scale(*name.Holder, {{0, 0.01f}, {0.2f, 0.01f}, {0.45f, 1, Ease::Overshoot}})
        .KeepPose()
        .OnEnter([box = stand.GiftBoxPlaceHolder] {
            // A won box comes in as a reward does; a car or a drone to the jingle of something new to drive.
            Sound::PlayOneShot(box && box->ChildCount() > 0 ? sounds::kRewardShow : sounds::kJingleNewCar);
        });
    animator.AddTransition("off", "on").When(shop_anim::kIsOn);
    animator.AddTransition("on", "off").When(shop_anim::kIsOn, false);
    holder.SetActive(false);
    presenter.StandCarsAndEquipmentSystem = stand;
}

// The lamp beside a card: its beam warms up, then the card's car turns in it, small, under its name.
void AddCardProjector(Node& studio, RewardUnboxingController& presenter) {
    Node& holder = studio.AddChild("card_projector", kProjectorAt);
    auto& projector = holder.Add<CardCarProjectorSystem>();
    models::Add(holder, "lamp", models::Projector);
    auto& glow = holder.AddChild("beam").Add<MeshRenderer>(
        models::Model::Of(models::Beam).mesh(), Material::Unlit(Color{0.3f, 0.65f, 0.9f, 1}, Blend::Additive));
    glow.Outlined = false;
    glow.Shadows = ShadowCasting::Off;
    // While it warms up a spark flickers in the beam.
    Node& warming = holder.AddChild("warming", Vec3{0, 1.1f, 0});
    models::Add(warming, "spark", models::items::Star).SetLocalScale(0.5f);
    auto& flicker = warming.Add<Animator>();
    flicker.AddState("flicker").Scale(warming, {{0, 0.6f}, {0.1f, 1.2f}, {0.2f, 0.6f}}).Loop();
    Node& shown = holder.AddChild("projected");
    AddTurningCars(shown, {0, 0.7f, 0}, 0.5f, 60,
                   [&](Node& folder, int id) { projector.CarsFolders.push_back({folder, id}); });
    projector.Text3DCarName = AddWorldText(shown, "car_name", {0, 2.35f, -0.3f}, 3, text::White(54));
    auto& opener = holder.Add<Cards_Openner_video>();
    opener.Packs = {{.On = true, .List = {warming}}, {.On = false, .List = {shown}}};
    projector.Opener = opener;
    holder.SetActive(false);
    presenter.CardCarProjectorSystem = projector;
}

} // namespace

void RegisterRewardModels() {
    for (const auto& reward : kRewardModels) {
        const models::ModelFunction model = reward.Model;
        const float size = reward.Size;
        const bool sways = reward.Type == RewardType::Card_UPG_Car;
        Templates::Register(RewardPath(reward.Type),
                            [model, size, sways](Node& root) { BuildRewardModel(root, model, size, sways); });
    }
    for (const auto& box : kBoxes) {
        const models::ModelFunction model = box.Model;
        Templates::Register(box.Path, [model](Node& root) { BuildBoxModel(root, model); });
    }
}

void BuildRewardStudio(Node& root, RewardUnboxingController& presenter) {
    Node& studio = root.AddChild("studio", kStudioAt);
    presenter.InterriorGO = AddInterior(studio);
    AddUnboxingStand(studio, presenter);
    AddCarStand(studio, presenter);
    AddCardProjector(studio, presenter);
    // Won boxes stand on the car stand; this shelf of the three kinds is kept off.
    Node& boxes = studio.AddChild("gift_boxes_stand", Vec3{0, 0, 1.5f});
    for (std::size_t i = 0; i < std::size(kBoxes); ++i)
        models::Add(boxes, kBoxes[i].Path, kBoxes[i].Model).SetLocalPosition({1.4f * (float(i) - 1), 0, 0});
    boxes.SetActive(false);
    presenter.StandGiftBoxesGO = boxes;
    for (const auto& reward : kRewardModels)
        if (const auto field = RewardUnboxingController::RewardTemplateField(reward.Type))
            presenter.*field = Templates::Load(RewardPath(reward.Type));
}

} // namespace gm::shop_panels
