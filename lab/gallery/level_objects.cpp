// Every object that a level file can place, on flat ground, as the level's camera sees it.

#include "content/levels/object_kinds.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_settings.h"
#include "lab/driver/busy_fight.h"
#include "lab/driver/fixture_levels.h"
#include "lab/driver/flat_level.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

// Photographs level objects in a running level, either all together on flat ground or one kind at
// a time in a fixture level. The table of kinds, spots and options feeds Furnish, which the flat
// level calls to fill its field. The fixture exhibits share ShowStage, which finds a placed object
// by its name and parks the car before it. Each route initialises the game first, then loads a
// level, and waits for play to begin before it touches the car or the camera.
struct Shown {
    const char* Kind;
    Vec2 At;
    // JSON text handed to PlaceObject as it stands; an entry without options passes an empty
    // object.
    const char* Options = "{}";
};

// Two rows ahead of the start, as the camera frames them.
const Shown kRow[] = {
    {"collectible", {-12, 8}, R"({"type": "hp"})"},
    {"collectible", {-8, 8}, R"({"type": "turbo"})"},
    {"collectible", {-4, 8}, R"({"type": "bomb"})"},
    {"ruby", {0, 8}},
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
    {"sliding_target", {-14, 1}},
    {"prop", {6, 1}},
    {"prop", {7.6f, 1.6f}},
};

void Furnish(Node& field) {
    for (const Shown& shown : kRow)
        PlaceObject(field, shown.Kind, shown.At, shown.Options);
}

// The wait's result is dropped, so the caller goes on even if play has not begun within the limit.
void Enter(Studio& studio) {
    Splash_Controller::InitGame();
    FlatLevel::Prepare();
    FlatLevel::Load(Furnish);
    (void)studio.RunUntil([] { return *Level_Controller::IsGamePlay; }, 12);
}

void ShowObjects(Studio& studio) {
    Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate = true;
    Enter(studio);
    studio.RunSeconds(0.5f);
    studio.Shot("level/objects");
    const float usual = Camera::Main()->FieldOfView;
    // Doubling the angle more than doubles the view: from 40 to 80 degrees, the width seen at one
    // distance grows by tan 40 / tan 20, about 2.3 times. The usual angle must stay below 90
    // degrees for this to work.
    Camera::Main()->FieldOfView = usual * 2;
    studio.RunFrames(2);
    studio.Shot("level/objects_all");
}

// What the bench measures.
void ShowBusyFight(Studio& studio) {
    Splash_Controller::InitGame();
    Progress::settings().LevelQuality = 2;
    BusyFight::Load();
    (void)studio.RunUntil([] { return *Level_Controller::IsGamePlay; }, 12);
    BusyFight::Arm();
    for (int frame = 0; frame < 150; ++frame) {
        // Keep runs ahead of the frames it prepares and gets the numbers 0 to 149 in order.
        BusyFight::Keep(frame);
        studio.RunFrames();
    }
    studio.Shot("level/busy_fight");
}

// A level names each object it places after its kind and its place in the list, such as "heliport_3".
Ref<Node> FindPlaced(std::string_view kind) {
    // The underscore must follow the kind directly, so "heliport" finds "heliport_3" but not
    // "heliports_3". The size is tested first because the index would otherwise run past the end
    // of a name equal to the kind.
    return FindNodeWhere([kind](const Node& node) {
        const std::string_view name = node.Name();
        return name.starts_with(kind) && name.size() > kind.size() && name[kind.size()] == '_';
    });
}

// A fixture's objects as its stage shows them, with the car parked before the one named.
void ShowStage(Studio& studio, const char* fixture, const char* near, std::string_view name) {
    Splash_Controller::InitGame();
    Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate = true;
    LoadFixtureLevel(fixture);
    (void)studio.RunUntil([] { return *Level_Controller::IsGamePlay; }, 12);
    Car_Player& car = *Level_Controller::Instance()->Player;
    car.CanGo = false;
    // The result is used without a check, so the fixture's current stage must hold an object of
    // this kind.
    const Ref<Node> object = FindPlaced(near);
    // The car goes 7 units back along z and 0.6 up: for an object at z = 20 it stands at z = 13,
    // facing as it did before.
    car.node().SetPosition(object->Position() + Vec3{0, 0.6f, -7});
    studio.RunSeconds(1.5f);
    studio.Shot(name);
}

void ShowStages(Studio& studio) {
    // The fixture, the kind to look for and the picture are named separately: here the "key"
    // fixture supplies the heliport.
    ShowStage(studio, "key", "heliport", "level/heliport");
}

void ShowButton(Studio& studio) {
    ShowStage(studio, "button", "finish_button", "level/finish_button");
}

void ShowBox(Studio& studio) {
    ShowStage(studio, "box", "gift_box", "level/gift_box");
}

void ShowFriend(Studio& studio) {
    ShowStage(studio, "friend", "friend_copter", "level/friend_copter");
}

const Registered<Exhibit> kObjects("level/objects", {ShowObjects});
const Registered<Exhibit> kHeliport("level/heliport", {ShowStages});
const Registered<Exhibit> kButton("level/finish_button", {ShowButton});
const Registered<Exhibit> kBox("level/gift_box", {ShowBox});
const Registered<Exhibit> kFriend("level/friend_copter", {ShowFriend});
const Registered<Exhibit> kBusyFight("level/busy_fight", {ShowBusyFight});

} // namespace
} // namespace gm::lab
