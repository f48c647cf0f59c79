/*
 * Keeps the hit points of the dummy's parts, swaps a broken part's look for its debris, and puts
 * the dummy together again. Damage runs from GetDmg through SetCurrentHP to Dead, and the dummy's
 * DoReset undoes it part by part. Start poses are taken at creation, and resets return to them.
 */
#include "gameplay/garage/test_room/actor.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"

namespace gm {
namespace {

// Drops whatever motion it had.
void Calm(const Ref<RigidBody>& body) {
    if (!body)
        return;
    body->SetKinematic(true);
    body->SetKinematic(false);
    body->SetVelocity({});
    body->SetAngularVelocity({});
}

} // namespace

void Actor::SetCurrentHP(float hitPoints) {
    _currentHP = hitPoints;
    if (_currentHP > 0)
        return;
    // With 30 points left, a hit of 50 gives -20, stored as 0. Further hits do not call Dead again
    // while _isDead stands.
    _currentHP = 0;
    if (!_isDead)
        Dead();
}

void Actor::GetDmg(float dmg) {
    SetCurrentHP(_currentHP - dmg);
}

void TestRoom_RagDoll_Part::Create() {
    Actor::Create();
    if (!scrapGO)
        return;
    _scrapParent = scrapGO->Parent();
    _scrapPosition = scrapGO->LocalPosition();
    _scrapRotation = scrapGO->LocalRotation();
}

// The debris stays where the part broke, apart from it, while the part itself goes.
void TestRoom_RagDoll_Part::Dead() {
    Actor::Dead();
    if (artGO)
        artGO->SetActive(false);
    if (scrapGO) {
        scrapGO->SetActive(true);
        scrapGO->SetParent(nullptr, Keep::WorldPose);
    }
    node().SetActive(false);
}

void TestRoom_RagDoll_Part::DoReset() {
    // Only the base step runs: this class's own Create would record the debris anew, perhaps lying
    // loose with no parent.
    Actor::Create();
    Calm(mainRB);
    _isDead = false;
    if (artGO)
        artGO->SetActive(true);
    if (scrapGO) {
        scrapGO->SetActive(false);
        // The parent comes first, since the recorded pose is local to it.
        scrapGO->SetParent(_scrapParent, Keep::LocalPose);
        scrapGO->SetLocalPosition(_scrapPosition);
        scrapGO->SetLocalRotation(_scrapRotation);
    }
    node().SetActive(true);
}

void TestRoom_RagDollObj::OnCreate() {
    _position = node().LocalPosition();
    _rotation = node().LocalRotation();
    if (animator)
        animator->SetEnabled(false);
}

void TestRoom_RagDollObj::DoReset() {
    Calm(mainRB);
    node().SetLocalPosition(_position);
    node().SetLocalRotation(_rotation);
    for (const Ref<TestRoom_RagDoll_Part>& part : testRoom_RagDoll_Parts)
        part->DoReset();
}

} // namespace gm
