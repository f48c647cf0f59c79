/*
 * Stages boss films inside a level. OnStart puts the player's current car into its place, Activate
 * moves the level's sound listener to the film's camera, and OnCinematicEnd moves it back. The
 * first intro also keeps a wall disabled while it lasts, and the defeat film keeps its animator's
 * node inactive until Activate.
 */
#include "gameplay/cinematics/cinematic_boss.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/sound/sound_listener.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_game.h"

namespace gm {

Ref<Node> PlaceCarModel(int carId, Node& place) {
    const CarsData::Car* car = CarsData::Instance().GetCarData(carId);
    if (!car)
        return nullptr;
    Node& model = Templates::Load(car->pathOnlyArt).Instantiate(place);
    // Zeroing the local pose drops any offset from the template, so the model stands exactly as
    // its place does.
    model.SetLocalPosition(Vec3::Zero);
    model.SetLocalRotation(Quat::Identity);
    return model;
}

void CinematicBoss::OnStart() {
    Cinematic::OnStart();
    if (!placeForPlayerCar)
        return;
    for (const Ref<Node>& child : placeForPlayerCar->Children())
        child->DestroyNow();
    PlaceCarModel(Progress::game().CurrentCarId, *placeForPlayerCar);
}

void CinematicBoss::Activate() {
    if (studioListener)
        studioListener->SetEnabled(false);
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level || !level->studioListener || !cameraCinematic)
        return;
    // Saved before the move; afterwards the parent would be the film's camera and the way back
    // would be lost.
    _parantStudioListenerOld = level->studioListener->node().Parent();
    level->SetListenerToTransorm(cameraCinematic);
}

void CinematicBoss::OnCinematicEnd() {
    Cinematic::OnCinematicEnd();
    const Ref<Level_Controller> level = Level_Controller::Instance();
    // The exchange forgets the old parent, so a second end doesn't move the listener again.
    // Nothing happens either if Activate never moved it.
    if (_parantStudioListenerOld && level && level->studioListener)
        level->SetListenerToTransorm(std::exchange(_parantStudioListenerOld, nullptr));
}

void Cinematic_Boss_Intro_01::OnCreate() {
    if (colliderWall_FromDropScraps)
        colliderWall_FromDropScraps->SetEnabled(false);
}

void Cinematic_Boss_Intro_01::OnCinematicEnd() {
    CinematicBoss::OnCinematicEnd();
    RaiseWall();
}

// The level destroys a skipped intro, and one whose boss is already dead never plays.
void Cinematic_Boss_Intro_01::OnDestroy() {
    RaiseWall();
}

// May run twice, at the film's end and again on destruction; enabling the wall again changes
// nothing.
void Cinematic_Boss_Intro_01::RaiseWall() {
    if (colliderWall_FromDropScraps)
        colliderWall_FromDropScraps->SetEnabled(true);
}

void Cinematic_Boss_Defeat::OnCreate() {
    if (animator)
        animator->node().SetActive(false);
}

void Cinematic_Boss_Defeat::Activate() {
    CinematicBoss::Activate();
    if (animator)
        animator->node().SetActive(true);
}

} // namespace gm
