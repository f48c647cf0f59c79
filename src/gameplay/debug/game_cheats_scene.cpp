// The cheat rows that act on the running scene, the engine's settings and the services.

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/debug/game_cheat_rows.h"
#include "gameplay/debug/game_cheats.h"
#include "gameplay/game/game.h"
#include "gameplay/game/pool.h"
#include "gameplay/game/widgets/rotator.h"
#include "gameplay/level/objects/destruct_object.h"
#include "gameplay/services/ads_wrapper.h"
#include "gameplay/services/plugin_andoid_cross_promo.h"
#include "gameplay/services/wrapper_for_new_android_rate_us.h"

namespace gm::cheats {
namespace {

constexpr int kTestPack = 0;
constexpr int kTestLevel = 99;
constexpr int kNoShadows = 0;   // quality level
constexpr int kHardShadows = 1; // quality level

// Destroys the whole node that carries a T, with everything else on it. Inactive ones are
// included, so that objects switched off for now cannot come back later.
template <class T>
void DestroyNodesOf() {
    for (const Ref<T>& component : FindComponents<T>(Include::Inactive))
        component->node().Destroy();
}

} // namespace

// Each camera draws the outlines of the renderers marked for them, while the quality's switch is on. The renderers'
// own marks are how their models were made, and stay.
void Outliner() {
    const RefList<Camera> cameras = FindComponents<Camera>();
    if (cameras.empty())
        return;
    // The new state is the opposite of the present one, so each press flips the switch for all
    // cameras at once. With no camera in the scene the switch is left alone.
    const bool on = !Quality::Current().Outlines;
    Log::Info("count 1 {}", cameras.size());
    Quality::Current().Outlines = on;
    const RefList<MeshRenderer> renderers = FindComponents<MeshRenderer>();
    // Counts only the marked renderers, which tells whether the scene has anything to outline. A
    // count of 0 means that the switch changes nothing visible here.
    Log::Info("count 2 {}", std::ranges::count_if(renderers, [](const Ref<MeshRenderer>& it) { return it->Outlined; }));
}

// Both outcomes end in the log alone: a video watched to the end gives the player nothing from
// here.
void Video() {
    AdsWrapper::Instance().ShowVideo(
        "GameCheats", [](bool granted) { Log::Info("revard video {}", granted ? "True" : "False"); },
        [] { Log::Info("no video"); });
}

void Interstitial() {
    AdsWrapper::Instance().ShowInterstitial([] { Log::Info("after interstitial"); });
}

void CrossVideo() {
    PluginAndoidCrossPromo::Instance().ShowRewardForce();
}

void CrossInterstitial() {
    PluginAndoidCrossPromo::Instance().ShowInterForce();
}

void Rate() {
    WrapperForNewAndroidRateUs::instance().Show();
}

// Ends in a caught test exception and a log line, so the game runs on.
void ForceCrash() {
    GameCheats::CrashOnAndroid();
}

// Only switches the logs on; pressing again does not switch them off.
void ShowTutorialLogs() {
    Game::isCanShowTutorialLogs = true;
}

void TestLevel() {
    Game::LoadLevel(kTestPack, kTestLevel, Game::Scenes::Level);
}

// The step is in seconds: 0.02 makes 50 physics steps a second, 0.03333 about 30 and 0.04 makes
// 25. A longer step costs less time and makes the physics coarser.
void TimeStep002() {
    Time::SetPhysicsStep(0.02f);
}

void TimeStep003() {
    Time::SetPhysicsStep(0.03333f);
}

void TimeStep004() {
    Time::SetPhysicsStep(0.04f);
}

// Takes away just the component, so the objects stay in the scene and merely lose their Rotator.
// The three cheats below remove whole nodes.
void DestroyRotators() {
    for (const Ref<Rotator>& rotator : FindComponents<Rotator>(Include::Inactive))
        rotator->DestroyComponent();
}

// Whatever still asks for a pool after this finds its node gone.
void DestroyPools() {
    DestroyNodesOf<Pool>();
}

void DestroyCivils() {
    DestroyNodesOf<Car_Civil>();
}

void DestroyDestructibles() {
    DestroyNodesOf<DestructObject>();
}

// Changes the quality level as a whole, so anything else that depends on the level changes with
// the shadows.
void ShadowOff() {
    Quality::Current().Level = kNoShadows;
}

// Sets level 1 whatever the level was before ShadowOff, so the pair does not bring back a
// different earlier level.
void ShadowOn() {
    Quality::Current().Level = kHardShadows;
}

} // namespace gm::cheats
