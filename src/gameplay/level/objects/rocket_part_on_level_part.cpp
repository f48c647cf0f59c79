#include "gameplay/level/objects/rocket_part_on_level_part.h"

#include "engine/animation/animator.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/level_anim.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/level_access.h"
#include "gameplay/save/progress_game.h"

namespace gm {

namespace {

constexpr float kLingerSeconds = 3.5f;

} // namespace

void RocketPartOnLevel_Part::OnCreate() {
    // Until the rocket has been shot down, there are no parts to find.
    if (!Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate)
        node().Destroy();
}

void RocketPartOnLevel_Part::Init(int id) {
    _partID = id;
    OffAll();
    if (const auto part = std::ranges::find(Parts, id, &Part::ID); part != Parts.end())
        part->Part_Obj->SetActive(true);
}

void RocketPartOnLevel_Part::OffAll() {
    for (const Part& part : Parts)
        part.Part_Obj->SetActive(false);
}

void RocketPartOnLevel_Part::Collect() {
    GFX_Animator->SetBool(level_anim::kIsPickup, true);
    GFX_Animator->node().SetParent(nullptr);
    OffAll();
    Level_Controller::Instance()->RocketPartOnLevel_Collect_ID = _partID;
    node().SetLayer(Layers::kHeld);
}

void RocketPartOnLevel_Part::OnTriggerEnter(Collider& other) {
    if (!level::IsPlayer(other))
        return;
    Collect();
    // On the shared helper: were its group switched off within the wait, a routine of the spot's own would end, and
    // the spot would come back with the group.
    GameFuncs::Instance().DoActionAfterTime(kLingerSeconds, Bind(this, [this] { node().SetActive(false); }));
}

} // namespace gm
