// Every object that a level file can place, on flat ground, as the level's camera sees it.

#include "content/levels/object_kinds.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/level/level_controller.h"
#include "lab/driver/busy_fight.h"
#include "lab/driver/flat_level.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

struct Shown {
    const char* Kind;
    Vec2 At;
    const char* Options = "{}";
};

// Two rows ahead of the start, as the camera frames them.
const Shown kRow[] = {
    {"collectible", {-12, 8}, R"({"type": "hp"})"},
    {"collectible", {-8, 8}, R"({"type": "turbo"})"},
    {"collectible", {-4, 8}, R"({"type": "bomb"})"},
    {"collectible", {0, 8}, R"({"type": "ruby", "respawn": 0})"},
    {"destructible", {5, 8}},
    {"moving_target", {10, 8}},
    {"checkpoint", {-8, 17}},
    {"finish_button", {3, 15}},
    {"canister", {9, 15}},
    {"gift_box", {14, 15}},
    {"kill_zone", {-14, -6}, R"({"size": [8, 6]})"},
    {"rocket_part", {14, 1}},
    {"heliport", {-3, 26}, R"({"control_panel": [4, 30]})"},
    {"friend_copter", {12, 26}},
    {"secret_place", {-20, 26}},
};

void Furnish(Node& field) {
    for (const Shown& shown : kRow) {
        const levels::ObjectKind* kind = levels::FindObjectKind(shown.Kind);
        Node& node = field.AddChild(shown.Kind, Vec3{shown.At.x, 0, shown.At.y});
        const levels::Placement placement{.Kind = shown.Kind,
                                          .Position = node.Position(),
                                          .Place = fmt::format("gallery: {}", shown.Kind),
                                          .Options = *ParseJson(shown.Options).Value};
        kind->Build(node, placement);
    }
}

void Enter(Studio& studio) {
    Splash_Controller::InitGame();
    FlatLevel::Prepare();
    FlatLevel::Load(Furnish);
    (void)studio.RunUntil([] { return *Level_Controller::IsGamePlay; }, 12);
}

void ShowObjects(Studio& studio) {
    Enter(studio);
    studio.RunSeconds(0.5f);
    studio.Shot("level/objects");
    const float usual = Camera::Main()->FieldOfView;
    Camera::Main()->FieldOfView = usual * 2;
    studio.RunFrames(2);
    studio.Shot("level/objects_all");
}

// What the bench measures.
void ShowBusyFight(Studio& studio) {
    Splash_Controller::InitGame();
    BusyFight::Load();
    (void)studio.RunUntil([] { return *Level_Controller::IsGamePlay; }, 12);
    BusyFight::Arm();
    for (int frame = 0; frame < 150; ++frame) {
        BusyFight::Keep(frame);
        studio.RunFrames();
    }
    studio.Shot("level/busy_fight");
}

const Registered<Exhibit> kObjects("level/objects", {ShowObjects});
const Registered<Exhibit> kBusyFight("level/busy_fight", {ShowBusyFight});

} // namespace
} // namespace gm::lab
