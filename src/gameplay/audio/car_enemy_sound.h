#pragma once

#include "engine/scene/component.h"
#include "gameplay/audio/car_sound_events.h"
#include "gameplay/audio/sound_pause.h"

namespace gm {

// An enemy's voice. The car asks whether a sound may play again before it plays it.
class CarEnemySound : public Component {
public:
    float minTimeToPlayIdle = 3; // seconds of play
    float maxTimeToPlayIdle = 20;
    float minTimeToPlayAttack = 5;
    float maxTimeToPlayAttack = 20;
    std::string refSound_Idle;
    std::string refSound_Attack;
    std::string refSound_Dead;

    bool IsCanPlayIdle() const { return _idlePause.IsOver(); }
    bool IsCanPlayAttack() const { return _attackPause.IsOver(); }
    void PlayOneShotByEvent(CarSoundEvents::EnemyEvents events);

protected:
    virtual void PlayOneShot_TurboBite() {}

private:
    void OnFrame() override;

    SoundPause _idlePause;
    SoundPause _attackPause;
};

// The voice of the boss that dashes.
class CarEnemyBoss_1_Sound : public CarEnemySound {
public:
    std::string refSound_TurboBite;

private:
    void PlayOneShot_TurboBite() override;
};

} // namespace gm
