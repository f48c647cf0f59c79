/*
 * Plays an enemy's sounds where its node stands. Idle and attack sounds each start a random pause
 * of their own, which OnFrame counts and the car can ask about.
 */
#include "gameplay/audio/car_enemy_sound.h"

#include "engine/sound/sound.h"

namespace gm {

void CarEnemySound::PlayOneShotByEvent(CarSoundEvents::EnemyEvents events) {
    using enum CarSoundEvents::EnemyEvents;
    switch (events) {
    case Idle:
        Sound::PlayOneShot(refSound_Idle, node().Position());
        _idlePause.Begin(minTimeToPlayIdle, maxTimeToPlayIdle);
        break;
    case Attack:
        Sound::PlayOneShot(refSound_Attack, node().Position());
        _attackPause.Begin(minTimeToPlayAttack, maxTimeToPlayAttack);
        break;
    // Death starts no pause.
    case Dead: Sound::PlayOneShot(refSound_Dead, node().Position()); break;
    // Silent for an ordinary enemy, as the base method is empty; the boss overrides it.
    case TurboBite: PlayOneShot_TurboBite(); break;
    }
}

void CarEnemySound::OnFrame() {
    _attackPause.Count();
    _idlePause.Count();
}

void CarEnemyBoss_1_Sound::PlayOneShot_TurboBite() {
    Sound::PlayOneShot(refSound_TurboBite, node().Position());
}

} // namespace gm
