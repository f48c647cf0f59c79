#pragma once

#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "gameplay/garage/categr_enum.h"

namespace gm {

class RigidBody;

// Turns the turntable by drag, and back to its default angle after a pause. The end of a drag switches input off;
// the turning area's press switches it on again, so each drag begins with TurnOn.
class GarageRotateObjWithTouch : public Component {
public:
    struct Sector {
        CategrEnum::Types SectorType = CategrEnum::Types::none;
        Ref<Node> SectorGO; // shown while that category is open
    };

    Ref<RigidBody> RotateRB;
    bool IsOn = true;
    float SpeedRotate = 20; // drag sensitivity, and the base of the automatic speed
    bool UseReturnToDefPos = true;
    float TimeToRetDefPos = 2;            // seconds without a drag
    float StartTimeToSetCurrentAngle = 1; // seconds
    std::vector<Sector> Sectors;

    void RotateToAngle(float angle, bool isFast);
    void RotateToDefPos() { RotateToAngle(0, false); }
    void RotateToDefPosFast() { RotateToAngle(0, true); }
    void TurnOnSector(CategrEnum::Types type);
    void TurnOffAllSector();
    void TurnOn() { IsOn = true; }
    void SetCurrentAngleAsDefault();
    void RotateRB_ByVector(Vec2 position);
    // One step toward the default angle plus `angle`; true once there.
    bool RotateAngle(float angle, bool fast);
    float DefaultAngle() const { return _defAngle; }
    bool IsAutoTurning() const { return _auto; }

private:
    void OnCreate() override { TurnOffAllSector(); }
    void OnStart() override;
    void OnFrame() override;
    void ReadInput();
    void ReturnToDefault();
    Routine TakeDefaultAngle();
    float BodyYaw() const;
    void SetBodyYaw(float yaw);

    static constexpr float kKoefRot = 3.5f;
    static constexpr float kMinAngle = 1; // degrees

    Vec2 _prevTochPos;
    Vec2 _pos;
    bool _mouseBtnDown = false;
    float _currentTimeToRetDefPos = 0;
    float _defAngle = 0;
    float _currentAngle = 0;
    bool _isFirestTurnToDefPos = false;
    bool _auto = false;
    float _auto_rotateAngle = 0;
    bool _auto_fast = false;
};

} // namespace gm
