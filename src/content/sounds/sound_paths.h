/*
 * Names sounds by compile-time strings, so that code which plays a sound and code which builds it
 * share a constant instead of retyping a path. Most are single paths, while an enemy's are grouped
 * in threes so that one argument carries a whole voice. For enemies and civil cars the constants
 * travel two ways: the traffic recipes register a sound under its path, and AddEnemyVoice and
 * AddCivilVoice take the same constants to wire a car. A constant carries no length, loudness or
 * loop flag, so the notes beside it are all that tells a reader here which sounds must be stopped.
 */
#pragma once

// The path of every sound in the game. Those marked "loop" play until stopped and need a SoundEmitter; the rest can
// also be played once with Sound::PlayOneShot. A quoted name is the parameter that drives the loop.
namespace gm::sounds {

using Path = const char*;

// Plain clips, for the resource audio manager: the "audio" text lists them.
inline constexpr Path kClipChime = "Sounds/chime";
// These three lack the "event:/" that starts the other paths. Both kinds have the type Path, so
// the compiler won't notice a clip passed where an event is wanted, or the reverse. Being plain
// pointers, two Paths compared with == compare addresses, not text.
inline constexpr Path kClipHonk = "Sounds/honk";
inline constexpr Path kClipTune = "Sounds/tune";

// Music: all loop. The two soundtracks follow "enemyCount", 0..1.
inline constexpr Path kMusicLevelA = "event:/Music/gameplay_soundtrack_03";
// The letters don't follow the numbers in the paths: A is soundtrack 03 and B is 02. "enemyCount"
// runs from 0 to 1 in spite of its name, so a number of cars has to be scaled into that range
// before it is sent.
inline constexpr Path kMusicLevelB = "event:/Music/gameplay_soundtrack_02";
// This loop and the garage's have no parameter to feed, unlike the level pair, but they still need
// a SoundEmitter and a stop.
inline constexpr Path kMusicMap = "event:/Music/map";
inline constexpr Path kMusicGarage = "event:/Music/garage";

// Jingles: the music ducks under them.
inline constexpr Path kJingleWin = "event:/Jingles/win";
inline constexpr Path kJingleLose = "event:/Jingles/lose";
inline constexpr Path kJingleSplash = "event:/Jingles/splash";
inline constexpr Path kJingleBossIntro = "event:/Jingles/boss_intro";
inline constexpr Path kJingleBossDefeat = "event:/Jingles/boss_defeat";
inline constexpr Path kJingleNewCar = "event:/Jingles/new_car";
inline constexpr Path kJingleUnlock = "event:/Jingles/unlock";
inline constexpr Path kJingleDanger = "event:/Jingles/danger";
inline constexpr Path kJingleMystery = "event:/Jingles/mystery";

// Interface.
inline constexpr Path kUiClick = "event:/UI/click";
inline constexpr Path kUiHover = "event:/UI/hover";
inline constexpr Path kUiBack = "event:/UI/back";
inline constexpr Path kUiConfirm = "event:/UI/confirm";
inline constexpr Path kUiDenied = "event:/UI/denied";
inline constexpr Path kUiTab = "event:/UI/tab";
inline constexpr Path kUiToggleOn = "event:/UI/toggle_on";
// On and off are two events and not one with a parameter, so the caller has to choose the path by
// the state of the switch.
inline constexpr Path kUiToggleOff = "event:/UI/toggle_off";
inline constexpr Path kUiSliderTick = "event:/UI/slider_tick";
inline constexpr Path kUiPanelOpen = "event:/UI/panel_open";
inline constexpr Path kUiPanelClose = "event:/UI/panel_close";
inline constexpr Path kUiSwipe = "event:/UI/swipe";
inline constexpr Path kUiNotice = "event:/UI/notice";
// Not a loop: a running count has to play it again for each tick, and kUiCountDone is a separate
// event to play at the end.
inline constexpr Path kUiCountTick = "event:/UI/count_tick";
inline constexpr Path kUiCountDone = "event:/UI/count_done";
inline constexpr Path kUiStar = "event:/UI/star";
inline constexpr Path kUiHint = "event:/UI/hint";
inline constexpr Path kUiAchievement = "event:/UI/achievement";

// The level's HUD.
inline constexpr Path kCountdownTick = "event:/UI/HUD/countdown_tick";
inline constexpr Path kCountdownGo = "event:/UI/HUD/countdown_go";
inline constexpr Path kMissionShow = "event:/UI/HUD/mission_show";
inline constexpr Path kMissionProgress = "event:/UI/HUD/mission_progress";
inline constexpr Path kMissionComplete = "event:/UI/HUD/mission_complete";
inline constexpr Path kTimerWarning = "event:/UI/HUD/timer_warning";
// Ends by itself like the rest of the HUD's sounds, so a warning that is to last must be repeated
// by whoever plays it.
inline constexpr Path kLowHealth = "event:/UI/HUD/low_health";
inline constexpr Path kShoutDouble = "event:/UI/HUD/shout_double";
inline constexpr Path kShoutTriple = "event:/UI/HUD/shout_triple";
inline constexpr Path kShoutManiac = "event:/UI/HUD/shout_maniac";
inline constexpr Path kShoutTurboBite = "event:/UI/HUD/shout_turbo_bite";
inline constexpr Path kShoutHiddenKill = "event:/UI/HUD/shout_hidden_kill";
inline constexpr Path kShoutGotcha = "event:/UI/HUD/shout_gotcha";
inline constexpr Path kRevive = "event:/UI/HUD/revive";

// Garage, shop and unboxing.
inline constexpr Path kCarSelect = "event:/UI/Garage/car_select";
inline constexpr Path kUpgrade = "event:/UI/Garage/upgrade";
inline constexpr Path kTierShrink = "event:/UI/Garage/tier_shrink";
inline constexpr Path kTierSlide = "event:/UI/Garage/tier_slide";
inline constexpr Path kTierWiden = "event:/UI/Garage/tier_widen";
inline constexpr Path kEquip = "event:/UI/Garage/equip";
inline constexpr Path kUnequip = "event:/UI/Garage/unequip";
inline constexpr Path kForgeStart = "event:/UI/Garage/forge_start";
inline constexpr Path kForgeDone = "event:/UI/Garage/forge_done";
inline constexpr Path kPurchase = "event:/UI/Garage/purchase";
inline constexpr Path kSpendRubies = "event:/UI/Garage/spend_rubies";
inline constexpr Path kBoxDrop = "event:/UI/Garage/box_drop";
inline constexpr Path kBoxShake = "event:/UI/Garage/box_shake";
inline constexpr Path kBoxUnlock = "event:/UI/Garage/box_unlock";
inline constexpr Path kBoxOpen = "event:/UI/Garage/box_open";
inline constexpr Path kRewardShow = "event:/UI/Garage/reward_show";
inline constexpr Path kRewardRare = "event:/UI/Garage/reward_rare";
inline constexpr Path kRewardTake = "event:/UI/Garage/reward_take";
inline constexpr Path kCardFlip = "event:/UI/Garage/card_flip";

// The planet map.
inline constexpr Path kMapSelect = "event:/UI/Map/select";
inline constexpr Path kMapTravel = "event:/UI/Map/travel";
inline constexpr Path kMapLocked = "event:/UI/Map/locked";
inline constexpr Path kMapLevelUnlock = "event:/UI/Map/level_unlock";
inline constexpr Path kMapStartLevel = "event:/UI/Map/start_level";
inline constexpr Path kMapRoadBlockClear = "event:/UI/Map/road_block_clear";
inline constexpr Path kMapRepair = "event:/UI/Map/repair";
inline constexpr Path kMapRocketPartLands = "event:/UI/Map/rocket_part_lands";

// The player's car. The engines follow their node's speed by themselves.
inline constexpr Path kEngineLight = "event:/Actors/Player/engine_light";     // loop
// AddPlayerVoice takes one of these four as its `engine`. The parameter is an ordinary Path, so a
// one-shot such as kPlayerStartup would compile there too; keeping to the four is up to the
// caller.
inline constexpr Path kEngineMuscle = "event:/Actors/Player/engine_muscle";   // loop
inline constexpr Path kEngineHeavy = "event:/Actors/Player/engine_heavy";     // loop
inline constexpr Path kEngineTracked = "event:/Actors/Player/engine_tracked"; // loop
// A one-shot beside the engine loops: it ends by itself and doesn't turn into one of them, so the
// engine has to be started separately.
inline constexpr Path kPlayerStartup = "event:/Actors/Player/player_startup";
inline constexpr Path kPlayerWin = "event:/Actors/Player/player_win";
inline constexpr Path kPlayerDeath = "event:/Actors/Player/player_death";
inline constexpr Path kPlayerHurt = "event:/Actors/Player/player_hurt";
inline constexpr Path kBite = "event:/Actors/Player/bite";
// Unlike kBite and kTurboBite around it, this one doesn't end by itself. Played without a
// SoundEmitter there would be nothing to stop it with.
inline constexpr Path kBiteChew = "event:/Actors/Player/bite_chew"; // loop
inline constexpr Path kTurboBite = "event:/Actors/Player/turbo_bite";
inline constexpr Path kTurboStart = "event:/Actors/Player/turbo_start";
// The only loop among the turbo paths. kTurboStart and kTurboEmpty finish on their own, so playing
// kTurboEmpty doesn't replace the stop that this loop needs.
inline constexpr Path kTurboLoop = "event:/Actors/Player/turbo_loop"; // loop
inline constexpr Path kTurboEmpty = "event:/Actors/Player/turbo_empty";
inline constexpr Path kSkid = "event:/Actors/Player/skid";
inline constexpr Path kLand = "event:/Actors/Player/land";
inline constexpr Path kBurning = "event:/Actors/Player/burning"; // loop
// Like kBurning, lasts until stopped, so each way out of the state has to stop it, the death of
// the car included.
inline constexpr Path kShocked = "event:/Actors/Player/shocked"; // loop
// Lives under "Objects/ActorHits" and not "Actors/Player", so anything that picks the player's
// sounds by the start of the path will miss it.
inline constexpr Path kPlayerHit = "event:/Objects/ActorHits/player_hit_01";
// Not the same event as kBombPlace, which sits with the bombs under "Weapons/Bombs". This one and
// the next belong to the car.
inline constexpr Path kBombDeploy = "event:/Actors/Player/Mechanics/bomb_deploy_01";
inline constexpr Path kBombDenied = "event:/Actors/Player/Mechanics/bomb_deploy_01_denided";

// Enemies. The three families snarl, gurgle and clank; the larger the car, the deeper its voice.
struct EnemyVoice {
    // The order matters: the voices below are filled by position, and all three members have the
    // same type, so a swapped pair would compile and give a car its death cry for an idle. The
    // members are bare pointers that own nothing; string literals live as long as the program,
    // while a path built at run time would have to outlive the voice.
    Path Idle, Attack, Dead;
};
// The highest of the snarling family, built at 270 hertz with a throat of 0.75. kSnapper follows
// at 195 and 0.95, and kChomper at 135 and 1.2, exactly an octave below this one.
inline constexpr EnemyVoice kNipper = {"event:/Enemies/nipper_idle", "event:/Enemies/nipper_attack",
                                       "event:/Enemies/nipper_dead"};
inline constexpr EnemyVoice kSnapper = {"event:/Enemies/snapper_idle", "event:/Enemies/snapper_attack",
                                        "event:/Enemies/snapper_dead"};
inline constexpr EnemyVoice kChomper = {"event:/Enemies/chomper_idle", "event:/Enemies/chomper_attack",
                                        "event:/Enemies/chomper_dead"};
// First of the gurgling family, at 310 hertz with a throat of 0.8. kGusher has 205 and 1,
// kScorcher 140 and 1.25. The three share one set of recipes, so a change to the gurgle is heard
// in all of them, and in kGrub.
inline constexpr EnemyVoice kSpitter = {"event:/Enemies/spitter_idle", "event:/Enemies/spitter_attack",
                                        "event:/Enemies/spitter_dead"};
inline constexpr EnemyVoice kGusher = {"event:/Enemies/gusher_idle", "event:/Enemies/gusher_attack",
                                       "event:/Enemies/gusher_dead"};
inline constexpr EnemyVoice kScorcher = {"event:/Enemies/scorcher_idle", "event:/Enemies/scorcher_attack",
                                         "event:/Enemies/scorcher_dead"};
// First of the clanking family, at 150 hertz with a throat of 1, then kClamper at 108 and 1.25 and
// kCrusher at 76 and 1.5. Many of the metal parts are tuned as multiples of that pitch, so they
// sink with the voice.
inline constexpr EnemyVoice kPincher = {"event:/Enemies/pincher_idle", "event:/Enemies/pincher_attack",
                                        "event:/Enemies/pincher_dead"};
inline constexpr EnemyVoice kClamper = {"event:/Enemies/clamper_idle", "event:/Enemies/clamper_attack",
                                        "event:/Enemies/clamper_dead"};
inline constexpr EnemyVoice kCrusher = {"event:/Enemies/crusher_idle", "event:/Enemies/crusher_attack",
                                        "event:/Enemies/crusher_dead"};
inline constexpr EnemyVoice kRampager = {"event:/Enemies/rampager_idle", "event:/Enemies/rampager_attack",
                                         "event:/Enemies/rampager_dead"};
inline constexpr EnemyVoice kBroodmother = {"event:/Enemies/broodmother_idle", "event:/Enemies/broodmother_attack",
                                            "event:/Enemies/broodmother_dead"};
inline constexpr EnemyVoice kOverlord = {"event:/Enemies/overlord_idle", "event:/Enemies/overlord_attack",
                                         "event:/Enemies/overlord_dead"};
// Speaks with the gurgling recipes at 560 hertz and a throat of 0.55, the highest pitch and the
// smallest throat of the cars built from a family.
inline constexpr EnemyVoice kGrub = {"event:/Enemies/grub_idle", "event:/Enemies/grub_attack",
                                     "event:/Enemies/grub_dead"};
// Kept outside EnemyVoice, which has room for just three sounds. AddEnemyVoice given kRampager
// therefore knows nothing of it; AddRampagerVoice is the helper that adds it.
inline constexpr Path kRampagerTurboBite = "event:/Enemies/rampager_turbo_bite";
inline constexpr Path kBroodmotherSpawn = "event:/Enemies/broodmother_spawn";
// The parameter counts down: it starts at its maximum of 100, so a fresh loop stands for a full
// timer. Code that feeds it sends what is left, not what has passed.
inline constexpr Path kGrubTimer = "event:/Enemies/grub_timer"; // loop, "enemy_timer" 100..0
// One event for whichever enemy appears. Its recipe takes no pitch or size, so it doesn't vary
// with the car, while kBroodmotherSpawn is a separate sound.
inline constexpr Path kEnemySpawn = "event:/Enemies/spawn";
inline constexpr Path kEnemyShot = "event:/Enemies/shot";

// Civil cars.
inline constexpr Path kCivilHornBeep = "event:/Actors/Civil/horn_beep";
// The five horns are interchangeable as the `horn` of AddCivilVoice. They share one loudness and a
// limit of one voice, and run from 0.34 seconds here to 0.95 for kCivilHornTune.
inline constexpr Path kCivilHornToot = "event:/Actors/Civil/horn_toot";
inline constexpr Path kCivilHornAooga = "event:/Actors/Civil/horn_aooga";
inline constexpr Path kCivilHornTruck = "event:/Actors/Civil/horn_truck";
inline constexpr Path kCivilHornTune = "event:/Actors/Civil/horn_tune";
// The default for `dead` in AddCivilVoice. Changing this path changes each car whose call leaves
// that argument out.
inline constexpr Path kCivilDead = "event:/Actors/Civil/dead";
// Has to be passed to AddCivilVoice by name, since a call without `dead` gets kCivilDead.
inline constexpr Path kCivilDeadSqueak = "event:/Actors/Civil/dead_squeak";

// Guns: one shot each.
inline constexpr Path kGunMachineGun = "event:/Weapons/Guns/machine_gun";
inline constexpr Path kGunShotgun = "event:/Weapons/Guns/shotgun";
inline constexpr Path kGunCannon = "event:/Weapons/Guns/cannon";
// No loop even for this gun: a burst is made by playing the event once for each shot, so the rate
// of fire is set by the caller.
inline constexpr Path kGunMinigun = "event:/Weapons/Guns/minigun";
inline constexpr Path kGunLaser = "event:/Weapons/Guns/laser";
inline constexpr Path kGunRocket = "event:/Weapons/Guns/rocket";
inline constexpr Path kGunAcid = "event:/Weapons/Guns/acid";
inline constexpr Path kGunRailgun = "event:/Weapons/Guns/railgun";
inline constexpr Path kGunMegablaster = "event:/Weapons/Guns/megablaster";
inline constexpr Path kGunTank = "event:/Weapons/Guns/tank";
inline constexpr Path kGunReload = "event:/Weapons/Guns/reload";
inline constexpr Path kGunReloadEnergy = "event:/Weapons/Guns/reload_energy";
inline constexpr Path kGunTurretDeploy = "event:/Weapons/Guns/turret_deploy";

// Impacts.
inline constexpr Path kImpactBullet = "event:/Weapons/Impacts/bullet";
inline constexpr Path kImpactLaser = "event:/Weapons/Impacts/laser";
inline constexpr Path kImpactAlienLaser = "event:/Weapons/Impacts/alien_laser";

// Bombs, from the drop to the blast.
inline constexpr Path kBombPlace = "event:/Weapons/Bombs/place";
// Needs a stop when the bomb goes off or is removed early. The blast is an event of its own and
// doesn't end the fuse.
inline constexpr Path kBombFuse = "event:/Weapons/Bombs/fuse"; // loop
inline constexpr Path kBombBeep = "event:/Weapons/Bombs/beep";
inline constexpr Path kBombRocketFlight = "event:/Weapons/Bombs/rocket_flight"; // loop
inline constexpr Path kBombSpiderWalk = "event:/Weapons/Bombs/spider_walk";     // loop
inline constexpr Path kBombClusterSplit = "event:/Weapons/Bombs/cluster_split";
inline constexpr Path kBombShrapnel = "event:/Weapons/Bombs/shrapnel";
// Lasts as long as its emitter is left on, unlike kExplosionBlackHole, which plays once. Starting
// the second doesn't stop the first.
inline constexpr Path kBombBlackHole = "event:/Weapons/Bombs/black_hole"; // loop
inline constexpr Path kBombWhistle = "event:/Weapons/Bombs/whistle";

// Explosions, one for each effect of the pool.
inline constexpr Path kExplosionCherry = "event:/Weapons/Explosions/cherry";
// AddPooledEffectSound asks for a list name as a string_view, not for a Path, so these constants
// aren't what is passed to it directly.
inline constexpr Path kExplosionDynamite = "event:/Weapons/Explosions/dynamite";
inline constexpr Path kExplosionAerial = "event:/Weapons/Explosions/aerial";
inline constexpr Path kExplosionFirework = "event:/Weapons/Explosions/firework";
inline constexpr Path kExplosionBlazing = "event:/Weapons/Explosions/blazing";
inline constexpr Path kExplosionBig = "event:/Weapons/Explosions/big";
inline constexpr Path kExplosionSmall = "event:/Weapons/Explosions/small";
inline constexpr Path kExplosionMedium = "event:/Weapons/Explosions/medium";
inline constexpr Path kExplosionFlash = "event:/Weapons/Explosions/flash";
inline constexpr Path kExplosionBlackHole = "event:/Weapons/Explosions/black_hole";
inline constexpr Path kExplosionShock = "event:/Weapons/Explosions/shock";
inline constexpr Path kExplosionAcid = "event:/Weapons/Explosions/acid";
inline constexpr Path kExplosionAlien = "event:/Weapons/Explosions/alien";
inline constexpr Path kExplosionStation = "event:/Weapons/Explosions/station";

// Drones.
inline constexpr Path kDroneDeploy = "event:/Weapons/Drones/deploy";
// The rotor and the hover are loops and go on through whatever the drone fires; the shots are
// separate one-shots played over them.
inline constexpr Path kDroneRotor = "event:/Weapons/Drones/rotor"; // loop
inline constexpr Path kDroneHover = "event:/Weapons/Drones/hover"; // loop
inline constexpr Path kDroneGunner = "event:/Weapons/Drones/gunner";
inline constexpr Path kDroneGunship = "event:/Weapons/Drones/gunship";
// One of five loops driven by "is_ON", with kDroneSaw, kRamSaw, kRamDrill and kTrapSaw.
// AddCutterSound ramps that parameter, so it is the helper for these. A loop without "is_ON" has
// nothing for the ramp to drive.
inline constexpr Path kDroneTwinSaw = "event:/Weapons/Drones/twin_saw"; // loop, "is_ON" 0..1
inline constexpr Path kDroneUfoShot = "event:/Weapons/Drones/ufo_shot";
inline constexpr Path kDroneSwarmShot = "event:/Weapons/Drones/swarm_shot";
inline constexpr Path kDroneBomberDrop = "event:/Weapons/Drones/bomber_drop";
inline constexpr Path kDroneSaw = "event:/Weapons/Drones/saw"; // loop, "is_ON" 0..1
inline constexpr Path kDronePolymorph = "event:/Weapons/Drones/polymorph";

// Gadgets.
inline constexpr Path kGadgetMedikit = "event:/Equipment/Gadgets/medikit";
inline constexpr Path kGadgetMagnet = "event:/Equipment/Gadgets/magnet";
inline constexpr Path kGadgetTurboEnforcer = "event:/Equipment/Gadgets/turbo_enforcer";
inline constexpr Path kGadgetBombReplicator = "event:/Equipment/Gadgets/bomb_replicator";
inline constexpr Path kGadgetShieldUp = "event:/Equipment/Gadgets/shield_up";
// Three separate one-shots cover the shield, and none of them lasts while it is up. A hit that
// also breaks the shield is two events.
inline constexpr Path kGadgetShieldHit = "event:/Equipment/Gadgets/shield_hit";
inline constexpr Path kGadgetShieldDown = "event:/Equipment/Gadgets/shield_down";
inline constexpr Path kGadgetSpeedBooster = "event:/Equipment/Gadgets/speed_booster";

// Rams.
inline constexpr Path kRamSaw = "event:/Equipment/Rams/saw";     // loop, "is_ON" 0..1
inline constexpr Path kRamDrill = "event:/Equipment/Rams/drill"; // loop, "is_ON" 0..1
inline constexpr Path kRamShovel = "event:/Equipment/Rams/shovel";
inline constexpr Path kRamPusher = "event:/Equipment/Rams/pusher";
inline constexpr Path kRamShocker = "event:/Equipment/Rams/shocker";
inline constexpr Path kRamFlamer = "event:/Equipment/Rams/flamer";
inline constexpr Path kRamDragonbreathe = "event:/Equipment/Rams/dragonbreathe";
inline constexpr Path kRamBomber = "event:/Equipment/Rams/bomber";
inline constexpr Path kRamRecharge = "event:/Equipment/Rams/recharge";

// Traps.
inline constexpr Path kTrapWarning = "event:/Objects/Traps/warning";
inline constexpr Path kTrapSaw = "event:/Objects/Traps/saw";       // loop, "is_ON" 0..1
// A loop like the saw above, but without "is_ON", so it isn't one for AddCutterSound.
inline constexpr Path kTrapMagnet = "event:/Objects/Traps/magnet"; // loop
inline constexpr Path kTrapGeyser = "event:/Objects/Traps/geyser";
// The bubbling goes on until stopped, while kTrapGeyser is a single burst; a trap that uses both
// has to handle them differently.
inline constexpr Path kTrapGeyserBubble = "event:/Objects/Traps/geyser_bubble"; // loop
inline constexpr Path kTrapFireGeyser = "event:/Objects/Traps/fire_geyser";
inline constexpr Path kTrapTrampoline = "event:/Objects/Traps/trampoline";
inline constexpr Path kTrapSpeedPad = "event:/Objects/Traps/speed_pad";
inline constexpr Path kTrapDropDown = "event:/Objects/Traps/drop_down";
inline constexpr Path kTrapWreckingBall = "event:/Objects/Traps/wrecking_ball";
inline constexpr Path kTrapWreckingSwing = "event:/Objects/Traps/wrecking_swing";
// The standing sound of the water, to be stopped by its owner. kTrapSplash is played once for each
// splash.
inline constexpr Path kTrapWater = "event:/Objects/Traps/water"; // loop
inline constexpr Path kTrapSplash = "event:/Objects/Traps/splash";
inline constexpr Path kTrapSpikeOut = "event:/Objects/Traps/spike_out";
inline constexpr Path kTrapSpikeIn = "event:/Objects/Traps/spike_in";
inline constexpr Path kTrapPressClose = "event:/Objects/Traps/press_close";
inline constexpr Path kTrapPressOpen = "event:/Objects/Traps/press_open";
inline constexpr Path kTrapPressSqueeze = "event:/Objects/Traps/press_squeeze";
inline constexpr Path kTrapJawSnap = "event:/Objects/Traps/jaw_snap";
inline constexpr Path kTrapJawOpen = "event:/Objects/Traps/jaw_open";

// Pickups.
inline constexpr Path kPickupRuby = "event:/Objects/Pickups/ruby";
inline constexpr Path kPickupHealth = "event:/Objects/Pickups/health";
inline constexpr Path kPickupTurbo = "event:/Objects/Pickups/turbo";
inline constexpr Path kPickupBomb = "event:/Objects/Pickups/bomb";
inline constexpr Path kPickupAlloy = "event:/Objects/Pickups/alloy";
inline constexpr Path kPickupChems = "event:/Objects/Pickups/chems";
inline constexpr Path kPickupElectronics = "event:/Objects/Pickups/electronics";
inline constexpr Path kPickupEnergycell = "event:/Objects/Pickups/energycell";
inline constexpr Path kPickupKey = "event:/Objects/Pickups/key";
inline constexpr Path kPickupCardKey = "event:/Objects/Pickups/card_key";
inline constexpr Path kPickupFuel = "event:/Objects/Pickups/fuel";
inline constexpr Path kPickupGiftBox = "event:/Objects/Pickups/gift_box";
inline constexpr Path kPickupRocketPart = "event:/Objects/Pickups/rocket_part";
inline constexpr Path kPickupRespawn = "event:/Objects/Pickups/respawn";

// Things in a level.
inline constexpr Path kBreakWood = "event:/Objects/Level/break_wood";
inline constexpr Path kBreakMetal = "event:/Objects/Level/break_metal";
inline constexpr Path kBreakGlass = "event:/Objects/Level/break_glass";
inline constexpr Path kBreakStone = "event:/Objects/Level/break_stone";
inline constexpr Path kCocoonBurst = "event:/Objects/Level/cocoon_burst";
inline constexpr Path kCheckpoint = "event:/Objects/Level/checkpoint";
inline constexpr Path kFloorButton = "event:/Objects/Level/floor_button";
inline constexpr Path kGateMove = "event:/Objects/Level/gate_move";
inline constexpr Path kControlPanel = "event:/Objects/Level/control_panel";
inline constexpr Path kSecretFound = "event:/Objects/Level/secret_found";
inline constexpr Path kRefuel = "event:/Objects/Level/refuel";
// The one loop here with this parameter: 0 and 1 are the ends of its range, and values in between
// mix the two states of the radio that RegisterRadio describes.
inline constexpr Path kRadio = "event:/Objects/Level/radio"; // loop, "inteference_lvl" 0..1

// Aircraft and cinematics.
inline constexpr Path kHelicopter = "event:/Cinematics/helicopter"; // loop
inline constexpr Path kHelicopterGrab = "event:/Cinematics/helicopter_grab";
inline constexpr Path kSaucer = "event:/Cinematics/saucer";          // loop
// Separate from the kSaucer loop. Each needs its own emitter and its own stop, so ending the beam
// leaves the saucer humming.
inline constexpr Path kSaucerBeam = "event:/Cinematics/saucer_beam"; // loop
inline constexpr Path kSaucerFlyBy = "event:/Cinematics/saucer_fly_by";
inline constexpr Path kSaucerCrash = "event:/Cinematics/saucer_crash";
inline constexpr Path kAlienLaugh = "event:/Cinematics/alien_laugh";
inline constexpr Path kRocketLaunch = "event:/Cinematics/rocket_launch";
// Goes on after kRocketLaunch, which is a one-shot, has ended, and has to be stopped by the scene.
inline constexpr Path kRocketFlight = "event:/Cinematics/rocket_flight"; // loop
inline constexpr Path kCameraWhoosh = "event:/Cinematics/camera_whoosh";
inline constexpr Path kSlowMotion = "event:/Cinematics/slow_motion";
inline constexpr Path kHeavyLanding = "event:/Cinematics/heavy_landing";
inline constexpr Path kQuake = "event:/Cinematics/quake";
inline constexpr Path kCageBreak = "event:/Cinematics/cage_break";
inline constexpr Path kSurprise = "event:/Cinematics/surprise";
inline constexpr Path kWhimper = "event:/Cinematics/whimper";
inline constexpr Path kCheer = "event:/Cinematics/cheer";

} // namespace gm::sounds
