#pragma once

#include "engine/scene/component.h"

namespace gm {

class Car;
class SoundEmitter;

// Starts and stops something when chosen kinds of car touch its node.
class EventHandler : public Component {
public:
    enum class EventType { None = -1, OnTriggerEnter, OnTriggerExit, OnCollisionEnter, OnCollisionExit };

    EventType _playEvent = EventType::OnTriggerEnter;
    EventType _stopEvent = EventType::OnTriggerEnter; // when both are the same, it only plays
    bool _isCheckPlayer = false;
    bool _isCheckEnemy = false;
    bool _isCheckCivil = false;

    virtual void Play() = 0;
    virtual void Stop() = 0;
    void DoActionByEvent(EventType eventType);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnDestroy() override { Stop(); }
    void HandleContact(EventType eventType, const Node& other);

    Ref<Car> _tCar;
};

// A sound that lasts while a car is there, such as water under its wheels.
class CustomStudioEventHandler : public EventHandler {
public:
    Ref<SoundEmitter> _studioEventEmitter;

    void Play() override;
    void Stop() override;
};

} // namespace gm
