// The garage's gift-box stand: the queued boxes in a row on the shelf, the head one nearest, and the mind drone that
// hammers at its lock while the pick-lock runs.

#include "content/kit/model/model.h"
#include "content/models/items/fittings.h"
#include "content/panels/shop/shop_panels.h"
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "engine/scene/template.h"
#include "engine/sound/sound.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/shop/gift_boxes/gift_box_timer_3d.h"
#include "gameplay/shop/gift_boxes/gift_boxes_controller.h"
#include "gameplay/shop/shop_anim.h"

namespace gm::models {
namespace {

using namespace items;

// A round helper with one big eye, a halo and a hammer in its right hand.
void MindDrone(Builder& m) {
    m.finish().Gloss = 1;
    m.Sphere({0.36f, 0.32f, 0.36f}, kAlien);
    m.Torus(0.34f, 0.05f, kAcid).At(0, -0.08f, 0).Thin().Glow(0.4f);
    Lens(m, {0, 0.05f, 0.3f}, 0.17f, kNeon);
    m.Cylinder(0.025f, 0.22f, kSteel).At(0, 0.4f, 0).Thin();
    m.Sphere(0.06f, kAlienPink).At(0, 0.53f, 0).Glow(0.6f).Thin();
    m.Part("left_hand", At(-0.42f, -0.05f, 0.08f), [&] { m.Sphere(0.09f, kSteel).Thin(); });
    m.Part("right_hand", At(0.42f, -0.05f, 0.08f), [&] {
        m.Sphere(0.09f, kSteel).Thin();
        m.Cylinder(0.03f, 0.42f, kWood).At(0, 0.2f, 0).Thin();
        m.Box({0.26f, 0.14f, 0.14f}, kIron, 0.03f).At(0, 0.44f, 0);
    });
}

} // namespace
} // namespace gm::models

namespace gm::shop_panels {

namespace {

// Along the shelf from the head box, which stands under the countdown.
constexpr float kPlaces[] = {-1.25f, -0.1f, 1.0f, 2.05f};
constexpr Vec3 kDroneAt{-0.2f, 0.95f, -2.35f};

// Bobs while idle, hammers while the pick-lock runs and spins for joy when the box is open.
Animator& AnimateDrone(Node& drone, Node& art, GiftBoxesController& row) {
    Node& hand = models::PartOf(art, "right_hand");
    auto& animator = drone.Add<Animator>();
    animator.AddState("idle").Move(art, {{0, {}}, {0.8f, {0, 0.12f, 0}}, {1.6f, {}}}).Loop();
    animator.AddState("hammer")
        .Turn(hand, {{0, {}}, {0.18f, {-70, 0, 0}, Ease::In}, {0.5f, {}}})
        .At(0.05f, Bind(&row, &GiftBoxesController::AnimEvent_EnableHummer))
        .At(0.45f, Bind(&row, &GiftBoxesController::AnimEvent_DisableHummer))
        .Loop();
    animator.AddState("done").Turn(art, {{0, {}}, {0.8f, {0, 360, 0}, Ease::Out}}).KeepPose().OnEnter([] {
        Sound::PlayOneShot(sounds::kBoxUnlock);
    });
    // It hops up to greet the player who opens the gifts, and hovers over its boxes while they stay open.
    animator.AddState("greet").Move(art, {{0, {}}, {0.25f, {0, 0.35f, 0}, Ease::Out}, {0.6f, {}, Ease::Bounce}});
    animator.AddState("watch").Move(art, {{0, {}}, {0.5f, {0, 0.06f, 0}}, {1.f, {}}}).Loop();
    animator.AddTransition("idle", "greet").When(shop_anim::kIsBoxes);
    animator.AddTransition("greet", "watch").AtEnd();
    animator.AddTransition("watch", "idle").When(shop_anim::kIsBoxes, false);
    animator.AddTransition(kAnyState, "hammer").When(shop_anim::kIsUnboxing);
    animator.AddTransition("hammer", "idle").When(shop_anim::kIsUnboxing, false);
    animator.AddTransition("idle", "done").When(shop_anim::kIsDone);
    animator.AddTransition("done", "idle").When(shop_anim::kIsDone, false);
    return animator;
}

constexpr int kSlots = int(std::size(kPlaces));
constexpr float kSlide = 0.5f;           // s, as long as the row waits before it takes the opened box away
constexpr Vec3 kUnderShelf{0, -0.9f, 0}; // where the opened box sinks to on its way to the back

// Where place `place` stands, from its own spot, once the row has moved on `turn` boxes: the places go round, so
// the head's place comes in again at the back.
Vec3 Shift(int place, int turn) {
    const int slot = ((place - turn) % kSlots + kSlots) % kSlots;
    return {0, 0, kPlaces[slot] - kPlaces[place]};
}

// The stand rests in one of its turns, and "is_NEXT" moves it on to the next: each box slides one place toward the
// head, while the head's box, opened, sinks under the shelf and its emptied place comes round at the back.
void AnimateRow(Animator& animator, const RefList<Node>& places) {
    auto name = [](int turn) { return fmt::format("vexol_garage_boxStand_state_{}", turn + 1); };
    for (int turn = 0; turn < kSlots; ++turn) {
        AnimState& rest = animator.AddState(name(turn)).KeepPose();
        for (int place = 0; place < kSlots; ++place)
            rest.Move(*places[std::size_t(place)], {{0, Shift(place, turn)}})
                .Scale(*places[std::size_t(place)], {{0, 1}});
    }
    for (int turn = 0; turn < kSlots; ++turn) {
        const int from = turn, to = (turn + 1) % kSlots;
        AnimState& slide = animator.AddState(fmt::format("slide_{}", to + 1)).KeepPose();
        for (int place = 0; place < kSlots; ++place) {
            Node& node = *places[std::size_t(place)];
            const Vec3 start = Shift(place, from), end = Shift(place, to);
            if (place != from % kSlots) {
                slide.Move(node, {{0, start}, {kSlide, end, Ease::InOut}});
                continue;
            }
            slide
                .Move(node, {{0, start},
                             {kSlide * 0.5f, start + kUnderShelf, Ease::In},
                             {kSlide * 0.52f, end + kUnderShelf},
                             {kSlide, end, Ease::Out}})
                .Scale(node, {{0, 1}, {kSlide * 0.5f, 0.01f, Ease::In}, {kSlide * 1.1f, 0.01f}, {kSlide * 1.2f, 1}});
        }
        animator.AddTransition(name(from), slide.Name()).OnTrigger(shop_anim::kIsNext);
        animator.AddTransition(slide.Name(), name(to)).AtEnd();
    }
}

void BuildStand(Node& root) {
    auto& row = root.Add<GiftBoxesController>();
    for (const float z : kPlaces)
        row.TransformsGiftBoxes.push_back(&root.AddChild("place", Vec3{0, 0, z}));
    row.AnimatorGiftBoxes = root.Add<Animator>();
    AnimateRow(*row.AnimatorGiftBoxes, row.TransformsGiftBoxes);
    Node& drone = root.AddChild("mind_drone", kDroneAt);
    drone.SetLocalEuler({0, -150, 0});
    Node& art = models::Add(drone, "art", models::MindDrone, models::Detail::Fine);
    row.AnimatorMindDrone = AnimateDrone(drone, art, row);
    // The hammer swells as it lands on the lock.
    Node& fist = models::PartOf(art, "right_hand");
    auto& hand = fist.Add<Animator>();
    hand.AddState("rest");
    hand.AddState("strike").Scale(fist, {{0, 1}, {0.08f, 1.25f, Ease::Out}, {0.3f, 1}}).KeepPose();
    hand.AddTransition("rest", "strike").When(shop_anim::kIsOn);
    hand.AddTransition("strike", "rest").When(shop_anim::kIsOn, false);
    row.AnimatorMindDroneRightHand = hand;
}

} // namespace

void RegisterGiftBoxStand() {
    Templates::Register(kGiftBoxStandTemplate, BuildStand);
}

Node& AddGiftBoxStand(Node& garageRoot, Vec3 shelfTop) {
    Node& stand = Templates::Load(kGiftBoxStandTemplate).Instantiate(garageRoot);
    stand.SetLocalPosition(shelfTop);
    if (const auto timer = garageRoot.GetInChildren<GiftBoxTimer3D>(Include::Inactive))
        stand.Get<GiftBoxesController>()->giftBoxTimer3D = timer;
    return stand;
}

} // namespace gm::shop_panels
