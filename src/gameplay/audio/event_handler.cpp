/*
 * Turns trigger and collision contacts into Play and Stop. Each contact callback passes its event
 * type and the other node to HandleContact, which goes on only if the level knows that node as a
 * car of a chosen kind.
 */
#include "gameplay/audio/event_handler.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/level/level_controller.h"

namespace gm {

void EventHandler::DoActionByEvent(EventType eventType) {
    // Play is tested first, so with equal events a contact never stops anything, and Stop comes
    // only when the component is destroyed.
    if (eventType == _playEvent)
        Play();
    else if (eventType == _stopEvent)
        Stop();
}

void EventHandler::OnTriggerEnter(Collider& other) {
    HandleContact(EventType::OnTriggerEnter, other.node());
}

void EventHandler::OnTriggerExit(Collider& other) {
    HandleContact(EventType::OnTriggerExit, other.node());
}

void EventHandler::OnCollisionEnter(const Collision& collision) {
    HandleContact(EventType::OnCollisionEnter, collision.OtherNode());
}

void EventHandler::OnCollisionExit(const Collision& collision) {
    HandleContact(EventType::OnCollisionExit, collision.OtherNode());
}

void EventHandler::HandleContact(EventType eventType, const Node& other) {
    // Without a level the contact is ignored. The flags go in as enemy, civil, player, unlike
    // their order in the class; being plain bools, they would compile in any order.
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (level && level->TryGetCarByInstanceID(other.InstanceId(), _tCar, _isCheckEnemy, _isCheckCivil, _isCheckPlayer))
        DoActionByEvent(eventType);
}

void CustomStudioEventHandler::Play() {
    _studioEventEmitter->Play();
}

void CustomStudioEventHandler::Stop() {
    if (_studioEventEmitter) // it may have gone first when the scene is torn down
        _studioEventEmitter->Stop();
}

} // namespace gm
