// Everyone else on the road: enemies, bosses and civil cars.
#include "content/sounds/recipes.h"

namespace gm::sounds {
namespace {

// How a family speaks. `hertz` is the speaker's pitch and `size` the size of its throat.
struct Dialect {
    // Plain function pointers, so a recipe can't capture anything: what tells one car from another
    // must come in through `hertz` and `size`. A dialect can then be a compile-time constant.
    Signal (*Idle)(double hertz, double size);
    Signal (*Attack)(double hertz, double size);
    Signal (*Dead)(double hertz, double size);
};

constexpr Dialect kSnarling = {
    [](double hertz, double size) {
        // The third grunt starts at 0.38, twice the 0.19 of the repeat, so it falls on the same
        // beat, then runs longer and drops in pitch.
        return Growl(0.16, {hertz, hertz * 1.2}, "ea", size).Repeat(2, 0.19) +
               Growl(0.35, {hertz * 1.1, hertz * 0.8}, "eo", size).At(0.38);
    },
    [](double hertz, double size) {
        return Growl(0.45, {hertz, hertz * 1.7, hertz * 1.3}, "iaa", size) + Knock(hertz * 3).Repeat(2, 0.1).At(0.42);
    },
    [](double hertz, double size) {
        // Only the debris is scaled by 0.4. Its 900 is divided by the size: 1200 for a throat of
        // 0.75 and 750 for one of 1.2.
        return Crunch(0.35, 1400) + Growl(0.7, {hertz * 2.2, hertz * 1.6, hertz * 0.6}, "iau", size) +
               Debris(0.7, 900 / size, 6).At(0.25) * 0.4;
    },
};

constexpr Dialect kGurgling = {
    [](double hertz, double size) {
        return Voice(0.7, Warble({hertz, hertz * 1.3, hertz * 0.9}, 13, 0.14), "uou", size) +
               Bubbles(0.75, hertz * 2.5, 9) * 0.6;
    },
    [](double hertz, double size) {
        // The hiss and the pop both start at 0.3, before the 0.4 second voice is over, so the spit
        // cuts into the cry.
        return Voice(0.4, Warble({hertz, hertz * 2}, 22, 0.2), "uei", size) + Hiss(0.3, 3600 / size).Decay(2).At(0.3) +
               Pop(hertz * 2).At(0.3);
    },
    [](double hertz, double size) {
        return Splat(0.5, hertz * 2.2) +
               Voice(0.75, Warble({hertz * 2, hertz * 0.5}, 16, 0.18), "eou", size).At(0.05) * 0.7 +
               Bubbles(0.5, hertz * 2, 6).At(0.48) * 0.4;
    },
};

constexpr Dialect kClanking = {
    [](double hertz, double size) {
        // Ring and Crush act on the voice alone, as the clanks are added after them. The ring
        // follows the pitch: 55.5 at 150 hertz, about 28 at 76.
        return Voice(0.55, {hertz, hertz, hertz * 0.8}, "oio", size).Ring(hertz * 0.37).Crush(5000) +
               Clank(0.14, hertz * 4).Repeat(2, 0.13).At(0.5) * 0.5;
    },
    [](double hertz, double size) {
        return Growl(0.45, {hertz * 0.9, hertz * 1.5}, "oa", size).Ring(hertz * 0.6) +
               Servo(0.35, {hertz * 2, hertz * 5}) * 0.4 + Clank(0.28, hertz * 3).At(0.38);
    },
    [](double hertz, double size) {
        return Clank(0.5, hertz * 2) + Arc(0.35, 80).Decay(2) * 0.5 +
               Voice(0.9, {hertz * 2.5, hertz * 0.3}, "iou", size).Crush(3000) * 0.7 +
               Debris(0.7, 450, 6).At(0.28) * 0.5;
    },
};

// A new dialect has to fit these lengths for each car: 0.8, 0.7 and 1 second. The longest death so
// far ends at 0.98. The lambdas copy the dialect and the numbers, so they don't depend on this
// call's arguments staying alive.
void AddEnemy(BankWriter& bank, const EnemyVoice& voice, Dialect dialect, double hertz, double size) {
    bank.Effect(voice.Idle, 0.8, [=] { return dialect.Idle(hertz, size); }).Gain(0.4f).Voices(1);
    bank.Effect(voice.Attack, 0.7, [=] { return dialect.Attack(hertz, size); }).Gain(0.6f).Voices(2);
    bank.Effect(voice.Dead, 1, [=] { return dialect.Dead(hertz, size); }).Voices(2);
}

void AddEnemies(BankWriter& bank) {
    // Inside a family the pitch must fall as the size grows, or a large car will sound smaller
    // than its little relative.
    AddEnemy(bank, kNipper, kSnarling, 270, 0.75);
    AddEnemy(bank, kSnapper, kSnarling, 195, 0.95);
    AddEnemy(bank, kChomper, kSnarling, 135, 1.2);
    AddEnemy(bank, kSpitter, kGurgling, 310, 0.8);
    AddEnemy(bank, kGusher, kGurgling, 205, 1);
    AddEnemy(bank, kScorcher, kGurgling, 140, 1.25);
    AddEnemy(bank, kPincher, kClanking, 150, 1);
    AddEnemy(bank, kClamper, kClanking, 108, 1.25);
    AddEnemy(bank, kCrusher, kClanking, 76, 1.5);
    AddEnemy(bank, kGrub, kGurgling, 560, 0.55);

    bank.Effect(kEnemySpawn, 0.75,
                [] {
                    // The splat starts at 0.48, just before the 0.55 second tone ends, so no gap
                    // is left between them. It is over at 0.73, inside the 0.75 of the effect.
                    return Fm(0.55, Warble({140, 900}, 18, 0.12), 1.5, 2).Fade(0.2, 0.05) * 0.6 +
                           Splat(0.25, 420).At(0.48);
                })
        .Gain(0.55f);
    bank.Effect(kEnemyShot, 0.25, [] { return Zap(0.24, Warble({1100, 260}, 55, 0.22)) + Pop(260) * 0.5; }).Gain(0.5f);
    // The recipe ignores its argument: the timer acts through Responds and not by changing the
    // beeps themselves.
    bank.Loop(kGrubTimer, 1, [](double) { return (Beep(0.05, 880) + Click(2600)).Repeat(4, 1.0 / 3); })
        .DrivenBy({.Name = "enemy_timer", .Max = 100, .Initial = 100})
        .Responds({1, 0.5f}, {2.6f, 0.8f});
}

// Three blasts, the last at 1 second and the longest, with the cry laid over them from 0.1. The
// wreck ends at 2.6, so a cry of up to 2.5 seconds stays within it and within the 2.7 AddBoss
// allows.
Signal BossCollapse(const Signal& lastCry) {
    const Signal wreck =
        Blast(0.6, 80) + Blast(0.6, 100).At(0.4) * 0.7 + Blast(1.6, 42).At(1) + Debris(1.3, 380, 12).At(1.2) * 0.4;
    return wreck + lastCry.At(0.1);
}

// Room is put on here, over the finished mix, so the recipes passed in should stay dry. They
// should also stop early: the longest attack takes 1.1 of the 1.4 seconds, which leaves 0.3 for
// the echo.
void AddBoss(BankWriter& bank, const EnemyVoice& voice, Recipe idle, Recipe attack, Recipe lastCry) {
    bank.Effect(voice.Idle, 1.6, [=] { return idle().Room(0.3, 0.6); }).Gain(0.7f).Prominent();
    bank.Effect(voice.Attack, 1.4, [=] { return attack().Room(0.3, 0.6); }).Gain(1).Prominent();
    bank.Effect(voice.Dead, 2.7, [=] { return BossCollapse(lastCry()); }).Gain(1).Prominent();
}

// A bull, a shrieking insect and a tin tyrant.
void AddBosses(BankWriter& bank) {
    AddBoss(
        bank, kRampager,
        [] { return Hiss(0.2, 900).Decay(2).Repeat(2, 0.26) + Growl(0.8, {62, 78, 55}, "uou", 1.7).At(0.5); },
        [] { return Growl(1.1, {70, 125, 110, 65}, "oaa", 1.5) + Rumble(1, 180).Fade(0.1, 0.6) * 0.5; },
        [] { return Growl(1.5, {150, 120, 40}, "aou", 1.5); });
    AddBoss(
        bank, kBroodmother,
        [] {
            return Voice(1.2, Warble({150, 210, 130}, 9, 0.1), "uiu", 1.3).Chop({12, 24}, 2) +
                   Bubbles(1.2, 210, 12) * 0.6;
        },
        [] { return Growl(1, Warble({330, 620, 480}, 15, 0.07), "eii", 0.9) + Growl(1, {80, 110}, "oa", 1.6) * 0.7; },
        [] { return Growl(1.5, Warble({700, 450, 110}, 11, 0.1), "iau", 1) + Splat(0.7, 240).At(0.9); });
    // In the idle, Ring and Drive come after Repeat and so treat the four barks as one signal.
    AddBoss(
        bank, kOverlord, [] { return Voice(0.22, {105, 80}, "aao", 1.4).Repeat(4, 0.27).Ring(31).Drive(3); },
        [] { return Horn(1, {73, 82, 82, 78}, 1.41).Fade(0.03, 0.4) + Arc(0.9, 60).Fade(0.3, 0.3) * 0.4; },
        [] { return Voice(1.6, {260, 180, 30}, "oau", 1.3).Ring(47).Crush(3500) + Arc(1, 90).Decay(2) * 0.5; });

    bank.Effect(kRampagerTurboBite, 1.3,
                [] {
                    return Motor(1.2, {32, 80, 140, 160}, 1500).Fade(0.02, 0.4) + Growl(0.9, {80, 150}, "ua", 1.5) +
                           Whoosh(1.1, {200, 2600}).At(0.15);
                })
        .Gain(1)
        .Prominent();
    // The brackets move the pop and the splat together to 0.35, just before the 0.4 second voice
    // ends.
    bank.Effect(kBroodmotherSpawn, 0.8,
                [] { return Voice(0.4, {90, 190}, "uu", 1.4) * 0.7 + (Pop(190) + Splat(0.4, 330)).At(0.35); })
        .Prominent();
}

void AddCivils(BankWriter& bank) {
    // Gives the horns their common loudness and voice limit, so a new horn needs only a path, a
    // length and a recipe. The length must cover the recipe: the truck's ends at 0.24 + 0.55 =
    // 0.79 of its 0.85.
    const auto horn = [&](Path path, double seconds, Recipe recipe) {
        bank.Effect(path, seconds, std::move(recipe)).Gain(0.35f).Voices(1);
    };
    horn(kCivilHornBeep, 0.34, [] { return Horn(0.11, 523).Repeat(2, 0.17); });
    horn(kCivilHornToot, 0.5, [] { return Horn(0.14, {330, 415, 392}, 2) + Horn(0.24, {290, 330, 277}, 2).At(0.2); });
    horn(kCivilHornAooga, 0.8,
         [] { return Voice(0.75, {130, 290, 310, 300, 170}, "aua", 0.9).Drive(6).HighPass(400); });
    horn(kCivilHornTruck, 0.85, [] { return Horn(0.16, 185, 1.19) + Horn(0.55, {185, 185, 178}, 1.19).At(0.24); });
    // Each note sounds for 85% of its time, so a step of 0.11 seconds gives about 0.094 of horn
    // and a short gap that keeps repeated notes apart.
    horn(kCivilHornTune, 0.95, [] {
        return Play([](double hertz, double seconds) { return Horn(seconds * 0.85, hertz, 1.005); }, 0.11,
                    "C5 E5 G5 E5 A5:2 G5");
    });
    // The crash comes first and the dying horn slides from 494 to 190 hertz behind it. The debris
    // is last to end, at 0.85 of the 0.9 seconds.
    bank.Effect(kCivilDead, 0.9, [] {
        return Crunch(0.3, 1900) + Thump(0.2, 90) +
               Horn(0.65, Warble({494, 440, 190}, 9, 0.03)).Fade(0, 0.3).At(0.1) * 0.5 +
               Debris(0.6, 1300, 5).At(0.25) * 0.3;
    });
    bank.Effect(kCivilDeadSqueak, 0.8, [] {
        return Crunch(0.25, 2400) + Voice(0.25, {800, 1350, 950}, "iei", 0.6).At(0.03) * 0.7 +
               Boing(0.5, 260).At(0.27) * 0.45;
    });
}

} // namespace

// The way into these recipes from outside, as the rest has internal linkage. The three groups
// register different paths, so none relies on another having run first.
void AddTrafficSounds(BankWriter& bank) {
    AddEnemies(bank);
    AddBosses(bank);
    AddCivils(bank);
}

} // namespace gm::sounds
