#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

class RigidBody;

// Slides a node to and fro along its X.
class MoveRightLeftObjWithoutHP : public Component {
public:
    float Speed = 0; // units a frame
    float Delay = 0; // seconds of rest at the right end, and with startLeft at both
    float MaxPoX = 0;
    float MinPoX = 0;
    bool startLeft = true;

protected:
    void OnEnable() override { StartSliding(node()); }
    void StartSliding(Node& slider);
    virtual bool CanSlide() const { return true; }

private:
    Routine Slide(Ref<Node> slider);
    Routine SlideToEnd(Ref<Node> slider, float direction);

    RoutineHandle corut;
};

// A sliding target, which bursts when its hit points fall below zero.
class MoveRightleftObj : public MoveRightLeftObjWithoutHP {
public:
    Ref<Node> MoveObj; // the part that slides
    Ref<Node> mainMeshGO;
    Ref<Collider> collider;
    float maxHP = 50;
    RefList<RigidBody> scraps; // the children of one hidden node
    float pover = 2;           // the force of the burst

    float CountHP() const { return _countHP; }
    void SetCountHP(float hitPoints);
    void GetDmg(float dmg) { SetCountHP(_countHP - dmg); }
    bool IsDeath() const { return _isDeath; }
    bool GetDustructedStatus() const { return _isDestructed; }

    // Makes it whole again. `onDeath` may be empty.
    void ReInit(Action<> onDeath);
    void Destruct();

private:
    void OnEnable() override;
    bool CanSlide() const override { return !_isDestructed; }
    void Restore(float hitPoints);
    Routine HideLater();

    float _countHP = 0;
    float tempHP = 0;
    bool _isDeath = false;
    bool _isDestructed = false;
    RoutineHandle _dalayerToOff_Cor;
    Action<> _onDeath;
};

} // namespace gm
