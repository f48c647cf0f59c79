#pragma once

#include "engine/scene/component.h"
#include "engine/sound/sound_types.h"

namespace gm {

class Car_Player;
class EnemyGenerator;
class SoundEmitter;

// Switches on the music of the pack being played. Packs after the second have none.
class GameMusics_Controller : public Component {
public:
    Ref<Node> LocationA1; // packs 0 and 1
    Ref<Node> LocationB2;

private:
    void OnEnable() override;
};

// Raises the music's combat layer while an enemy is near the player, and lowers it a while after the last has gone.
class Music_DistToEnemy : public Component {
public:
    static constexpr const char* kSoundtrackA = "event:/Music/gameplay_soundtrack_03";
    static constexpr const char* kSoundtrackB = "event:/Music/gameplay_soundtrack_02";

    int FrameToRecheck = 30; // physics steps
    float DistanceToSoundOn = 10;
    float TimeIn = 1; // seconds
    float TimeOut = 1.5f;
    float TimeDelayer_Out = 3;
    Ref<SoundEmitter> Music_LocA;
    Ref<SoundEmitter> Music_LocB;

    void Init(Ref<EnemyGenerator> enemyGenerator, Ref<Car_Player> player);

private:
    void OnPhysicsStep() override;
    void CheckDistance();
    bool IsEnemyNear() const;
    Routine SoundDelayer(bool on);

    Ref<SoundEmitter> _enemyMysic;
    SoundParameterId descriptionID;
    bool _musicOn = false;
    int _tempFrames = 30;
    float t = 0; // may overshoot 0..1 by a frame's worth
    RoutineHandle musicDelayer;
    Ref<EnemyGenerator> _enemyGenerator;
    Ref<Car_Player> _player;
};

} // namespace gm
