/*
 * Chooses the music for the pack last loaded and fades its enemy layer with the player's distance
 * to enemies. Every few physics steps the distance is checked, and a change starts a routine that
 * moves the sound parameter towards 1 or 0. Until Init has supplied a player, the checks do
 * nothing.
 */
#include "gameplay/audio/level_music.h"

#include "engine/sound/sound.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/save/progress.h"
#include "gameplay/save/progress_levels.h"

namespace gm {
namespace {

constexpr int kPackOfLocationB = 2;

bool IsPlayingLocationA() {
    const int pack = Progress::levels().LastLoad_Pack;
    return pack == 0 || pack == 1;
}

} // namespace

void GameMusics_Controller::OnEnable() {
    if (IsPlayingLocationA())
        LocationA1->SetActive(true);
    else if (Progress::levels().LastLoad_Pack == kPackOfLocationB)
        LocationB2->SetActive(true);
}

void Music_DistToEnemy::Init(Ref<EnemyGenerator> enemyGenerator, Ref<Car_Player> player) {
    _enemyGenerator = enemyGenerator;
    _player = player;
    // Here every pack other than 0 and 1 counts as location B, and the emitter and the parameter
    // must come from the same choice.
    _enemyMysic = IsPlayingLocationA() ? Music_LocA : Music_LocB;
    descriptionID = Sound::FindParameter(IsPlayingLocationA() ? kSoundtrackA : kSoundtrackB, "enemyCount");
}

void Music_DistToEnemy::OnPhysicsStep() {
    // With the counter at 30, the first 29 steps return here and the 30th checks.
    if (--_tempFrames > 0)
        return;
    _tempFrames = FrameToRecheck;
    CheckDistance();
}

void Music_DistToEnemy::CheckDistance() {
    if (!_player || IsEnemyNear() == _musicOn)
        return;
    _musicOn = !_musicOn;
    // Only one fade may drive t. The new one starts from the value the old one reached, so the
    // level does not jump. Stopping also cancels a fade-out that is still waiting.
    StopRoutine(musicDelayer);
    musicDelayer = StartRoutine(SoundDelayer(_musicOn));
}

bool Music_DistToEnemy::IsEnemyNear() const {
    const Vec3 playerPosition = _player->node().Position();
    // With no enemies at all the answer is false, which leads to the fade-out.
    return std::ranges::any_of(_enemyGenerator->GetAllEnemies(), [&](const Ref<Car_Enemy>& enemy) {
        return enemy && Distance(enemy->node().Position(), playerPosition) <= DistanceToSoundOn;
    });
}

Routine Music_DistToEnemy::SoundDelayer(bool on) {
    // Only the fade-out waits, so an enemy that returns within the delay finds the layer as it
    // was.
    if (!on)
        co_await Seconds(TimeDelayer_Out);
    while (on ? t < 1 : t > 0) {
        // A full rise from 0 to 1 takes TimeIn seconds, a full fall TimeOut.
        t += on ? Time::Delta() / TimeIn : -Time::Delta() / TimeOut;
        _enemyMysic->SetParameter(descriptionID, t);
        co_await NextFrame();
    }
    musicDelayer = nullptr;
}

} // namespace gm
