#include "gameplay/level/objects/collectible_object.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/collectible_object_place.h"
#include "gameplay/level/objects/level_access.h"

namespace gm {

namespace {

bool HandToPlayer(const Collider& other, CollectibleObject::Type type, float count) {
    // The run's purse is counted as it ends: a pickup that the car rolls over afterwards, as it coasts to a stop or
    // lies wrecked, would vanish and never be paid. It is left lying instead.
    const Ref<Level_Controller> run = Level_Controller::Instance();
    if (run && run->HasEnded())
        return false;
    const Ref<Car_Player> player = level::IsPlayer(other) ? level::Player() : nullptr;
    if (player)
        player->CollectObject(type, count);
    return bool(player);
}

void PayOut(CollectibleObject::Type type, float count) {
    if (type != CollectibleObject::Type::Ruby)
        return;
    Level_Controller::Instance()->Currency += ToInt(count);
    level::CountMission(Missions_Level::Type::Ruby, count);
}

} // namespace

void CollectibleObject::Collect() {
    PayOut(TypeObj, Count);
}

// A pooled ruby starts fresh; so does a booster that its place brings back after it played its end.
void CollectibleObject::OnEnable() {
    _active = true;
    if (TypeObj == Type::Ruby || (Art_Obj && !Art_Obj->IsActiveSelf()))
        ShowTaken(false);
}

void CollectibleObject::OnTriggerEnter(Collider& other) {
    if (!_active || !HandToPlayer(other, TypeObj, Count))
        return;
    _active = false;
    Collect();
    if (Place)
        Place->BonusCollected();

    if (!node().IsActive())
        return; // it was the last ruby, and the level has cleared its pickups away
    if (TypeObj == Type::Ruby)
        StartRoutine(EndDelayer());
    else if (WithoutPlace)
        StartRoutine(EndDelayer_Bonus());
    else
        node().SetActive(false);
}

void CollectibleObject::ShowTaken(bool taken) {
    Art_Obj->SetActive(!taken);
    Effect_Obj->SetActive(taken);
    if (RB)
        RB->SetKinematic(taken);
    if (!taken) {
        for (const Ref<ParticleSystem>& particles : Particles) {
            if (particles)
                particles->SetEmission(true);
        }
    }
}

Routine CollectibleObject::EndDelayer() {
    node().SetLayer(Layers::kHeld);
    ShowTaken(true);
    co_await Seconds(TimeToEndAfterCollect);
    node().SetLayer(Layers::kPickup);
    node().SetActive(false);
}

Routine CollectibleObject::EndDelayer_Bonus() {
    for (const Ref<ParticleSystem>& particles : Particles)
        particles->SetEmission(false);
    ShowTaken(true);
    co_await Seconds(TimeToEndAfterCollect);
    node().SetActive(false);
}

void CollectibleObjectVer2::Collect() {
    PayOut(Type, Count);
}

void CollectibleObjectVer2::MagnetMove(Vec3 target, float distance, float speed) {
    node().SetPosition(MoveTowards(node().Position(), target, Time::Delta() * distance * speed));
}

void CollectibleObjectVer2::OnTriggerEnter(Collider& other) {
    if (!_active || !HandToPlayer(other, Type, Count))
        return;
    _active = false;
    Collect();
    if (Place)
        Place->BonusCollected();
    node().SetActive(false);
}

} // namespace gm
