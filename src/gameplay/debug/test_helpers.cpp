/*
 * Debug components that change what a test scene draws or fires, driven by keys, a button or the
 * scene's toggles. The key switches of ForTest act on a list that FindAllMeshRenderer fills, so a
 * key released before that flips its flag and touches no renderer. Guns and the level are looked
 * up at the moment of the key press, since they come and go with the scene.
 */
#include "gameplay/debug/test_helpers.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/ui/controls/button.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/weapons/guns/gun_controller.h"

namespace gm {
namespace {

constexpr float kNeverSeconds = 1e9f; // a firing interval that never comes round
constexpr int kShadowlessQuality = 0;
constexpr int kFullQuality = 2;

} // namespace

// Uses the node search as a walk over the scene, with the predicate doing the collecting. The list
// is emptied first, so a second call doesn't add the same colliders twice.
void ForTest::FindAllColliders() {
    Colliders.clear();
    const auto collect = [this](const Node& found) {
        if (found.IsWithin(node()))
            for (const Ref<Collider>& collider : found.GetAll<Collider>())
                Colliders.push_back(collider);
        // Refusing each node keeps the search going; accepting one would end it there, with the
        // remaining colliders uncollected.
        return false;
    };
    FindNodeWhere(collect, Include::Inactive);
}

void ForTest::FindAllMeshRenderer() {
    MeshRenderers = FindComponents<MeshRenderer>();
}

// The flags are kept here and not read from the renderers, so a second release of Q also enables a
// renderer that was disabled before the first.
void ForTest::OnFrame() {
    if (Input::KeyReleased(Key::Q)) {
        _renderersOn = !_renderersOn;
        for (const Ref<MeshRenderer>& renderer : MeshRenderers)
            renderer->SetEnabled(_renderersOn);
    }
    if (Input::KeyReleased(Key::W)) {
        _probesOn = !_probesOn;
        Log::Info("this engine has no light or reflection probes to switch");
    }
    if (Input::KeyReleased(Key::E)) {
        _castOn = !_castOn;
        for (const Ref<MeshRenderer>& renderer : MeshRenderers)
            renderer->Shadows = _castOn ? ShadowCasting::On : ShadowCasting::Off;
    }
    if (Input::KeyReleased(Key::R)) {
        _receiveOn = !_receiveOn;
        for (const Ref<MeshRenderer>& renderer : MeshRenderers)
            renderer->ReceiveShadows = _receiveOn;
    }
}

void TESTQUALITY::outliners(bool isON) {
    Quality::Current().Outlines = isON;
}

void TESTQUALITY::shadow(bool isON) {
    Quality::Current().Level = isON ? kShadowlessQuality : kFullQuality;
}

void Garage_Tests_light::OnStart() {
    if (const Ref<Button> button = node().Get<Button>())
        button->OnClick.Add(this, &Garage_Tests_light::Press);
}

void Garage_Tests_light::Press() {
    _isOn = !_isOn;
    for (const Ref<Node>& item : List) {
        if (item)
            item->SetActive(_isOn);
    }
}

void ShootOnButton_forTESTs::OnFrame() {
    const bool fireOnce = Input::KeyPressed(Key::R);
    const bool fireFreely = Input::KeyPressed(Key::T);
    const Ref<Level_Controller> level = Level_Controller::Instance();
    // The player is dereferenced below, so a scene without a level, or a level without a car yet,
    // has to leave here.
    if ((!fireOnce && !fireFreely) || !level || !level->Player)
        return;
    for (const Ref<Gun_Controller>& gun : FindComponents<Gun_Controller>()) {
        // The search covers the whole scene, hence guns outside the player's car are passed over.
        if (!gun->node().IsWithin(level->Player->node()))
            continue;
        // The interval is set before the gun fires: R leaves a billion seconds until the next shot
        // by itself, T one second. With both keys pressed in the same frame R wins.
        gun->ShootingRate_Sec = fireOnce ? kNeverSeconds : 1;
        if (fireOnce)
            gun->Shoot();
        else
            gun->Activate(true);
    }
}

void Editor_LevelTester::OnStart() {
    StartRoutine(RemoveSoon());
}

// The wait keeps the node in place for the rest of the frame in which it starts; after it the
// whole node goes, not just this component.
Routine Editor_LevelTester::RemoveSoon() {
    co_await NextFrame();
    node().Destroy();
}

} // namespace gm
