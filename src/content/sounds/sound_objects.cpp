/*
 * Attaches sounds to the nodes of a level: music, listener, radio, cutters, cars and pooled
 * effects. Most functions add an emitter or a car's sound component to a node the caller owns and
 * return the component, so that the caller can go on setting it up. Sounds that wait to be
 * switched on get a child node of their own, which starts inactive. RegisterRadio differs in that
 * it builds nothing itself: it registers a builder under a name, and has to run before a level
 * asks for that kind of object.
 */
#include "content/sounds/sound_objects.h"

#include "content/levels/object_kinds.h"

#include "engine/sound/sound_emitter.h"
#include "engine/sound/sound_listener.h"
#include "gameplay/audio/car_civil_sound.h"
#include "gameplay/audio/car_enemy_sound.h"
#include "gameplay/audio/car_sound.h"
#include "gameplay/audio/level_music.h"
#include "gameplay/audio/radio_sound_interference.h"
#include "gameplay/audio/studio_event_emitter_controller.h"

namespace gm::sounds {
namespace {

// The keys are the pool's own names for its effects and must match them letter for letter, odd
// spellings included. Different effects may share a sound, as the two fires do.
constexpr std::pair<std::string_view, Path> kPooledEffectSounds[] = {
    {"explosion_01", kExplosionCherry},
    {"exp2", kExplosionSmall},
    {"explosion_aerial_brizant_medium", kExplosionAerial},
    {"explosion_aerial_firework_medium", kExplosionFirework},
    {"explosion_blazing_medium", kExplosionBlazing},
    {"explosion_brizant_big", kExplosionBig},
    {"explosion_brizant_low", kExplosionDynamite},
    {"explosion_brizant_medium", kExplosionMedium},
    {"explosion_flash_medium", kExplosionFlash},
    {"explosion_energy_evilBlack_big", kExplosionBlackHole},
    {"GFX_shockCharges_blue", kExplosionShock},
    {"explosion_accid_medium", kExplosionAcid},
    {"explosion_alien_death_01", kExplosionAlien},
    {"gfx_bombPlace_player", kBombPlace},
    {"projectile_laser_small_alien_impact", kImpactAlienLaser},
    {"projectile_laser_small_impact", kImpactLaser},
    {"projectile_bullet_small_impact", kImpactBullet},
    {"burning_blazingFire_medium", kBurning},
    {"burning_blazingFire_evilBlack_medium", kBurning},
};

// Fills in the three sounds that all enemies have and hands back the same component, so callers
// can return the result directly. It takes the base type, which lets the boss use it too.
CarEnemySound& Speaking(CarEnemySound& sound, const EnemyVoice& voice) {
    sound.refSound_Idle = voice.Idle;
    sound.refSound_Attack = voice.Attack;
    sound.refSound_Dead = voice.Dead;
    return sound;
}

// The controller gets the music nodes and the distance component gets the emitters on those same
// nodes, so the nodes have to be made first. The reference to the first component is still read
// after the second is added, so adding one must not move the others in memory.
void BuildLevelMusic(Node& root) {
    auto& locations = root.Add<GameMusics_Controller>();
    locations.LocationA1 = AddSoundObject(root, kMusicLevelA);
    locations.LocationB2 = AddSoundObject(root, kMusicLevelB);

    auto& intensity = root.Add<Music_DistToEnemy>();
    intensity.Music_LocA = locations.LocationA1->Get<SoundEmitter>();
    intensity.Music_LocB = locations.LocationB2->Get<SoundEmitter>();
}

// At the height of a table, so that it is heard from the road.
void BuildRadio(Node& root, const levels::Placement&) {
    // The placement goes unused, but a builder must accept it. The radio sits on a child node so
    // that it can be raised without moving the root.
    Node& radio = root.AddChild("radio");
    radio.SetLocalPosition({0, 1, 0});
    auto& interference = radio.Add<RadioSoundInterference>();
    interference.studioEventEmitter = radio.Add<SoundEmitter>(kRadio);
}

} // namespace

Music_DistToEnemy& AddLevelMusic(Node& parent) {
    // The result of Get is dereferenced without a check, which relies on BuildLevelMusic adding
    // that component to the new child.
    return *parent.AddChild("music", BuildLevelMusic).Get<Music_DistToEnemy>();
}

SoundListener& AddLevelListener(Node& parent) {
    auto& listener = parent.AddChild("listener").Add<SoundListener>();
    listener.KeepsHeading = true; // the camera does not turn with the car
    return listener;
}

Node& AddSoundObject(Node& parent, Path path) {
    const std::string name = path;
    // Names the node after the last part of the path, so "a/b/c" gives "c". Without a slash rfind
    // returns npos, and npos + 1 wraps to 0, which keeps the whole string.
    Node& object = parent.AddChild(name.substr(name.rfind('/') + 1));
    // Switched off before the emitter is added, so the emitter starts out on an inactive node and
    // the sound waits until the node is activated.
    object.SetActive(false);
    object.Add<SoundEmitter>(path);
    return object;
}

void AddPooledEffectSound(Node& effect, std::string_view listName) {
    // An effect whose name is not in the table stays silent without any report. The loop does not
    // stop at a match, so a name listed twice would get two emitters.
    for (const auto& [name, path] : kPooledEffectSounds) {
        if (name == listName)
            effect.Add<SoundEmitter>(path);
    }
}

StudioEventEmitterController& AddCutterSound(Node& node, Path loop) {
    auto& ramp = node.Add<StudioEventEmitterController>();
    ramp.studioEventEmitter = node.Add<SoundEmitter>(loop);
    return ramp;
}

CarSound& AddPlayerVoice(Node& car, Path engine) {
    car.Add<SoundEmitter>(engine);
    auto& sound = car.Add<CarSound>();
    sound.Add(CarSoundEvents::PlayerEvents::Startup, kPlayerStartup);
    sound.Add(CarSoundEvents::PlayerEvents::Win, kPlayerWin);
    // A second sound for the same event: the jingle joins the car's own growl and does not replace
    // it.
    sound.Add(CarSoundEvents::PlayerEvents::Win, kJingleWin);
    return sound;
}

CarEnemySound& AddEnemyVoice(Node& car, const EnemyVoice& voice) {
    return Speaking(car.Add<CarEnemySound>(), voice);
}

CarEnemySound& AddRampagerVoice(Node& car) {
    auto& sound = car.Add<CarEnemyBoss_1_Sound>();
    // Set here, before the call to Speaking, because that returns the base type, which the boss's
    // extra sound is not reached through.
    sound.refSound_TurboBite = kRampagerTurboBite;
    return Speaking(sound, kRampager);
}

CarCivilSound& AddCivilVoice(Node& car, Path horn, Path dead) {
    auto& sound = car.Add<CarCivilSound>();
    // A civilian's horn takes the slot that holds an enemy's idle sound.
    sound.refSound_Idle = horn;
    sound.refSound_Dead = dead;
    return sound;
}

void RegisterRadio() {
    levels::RegisterObjectKind("radio", {.Build = BuildRadio, .Radius = 1});
}

} // namespace gm::sounds
