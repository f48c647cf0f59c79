// The garage, the shop and the gift boxes.
#include "content/sounds/recipes.h"

namespace gm::sounds {
namespace {

// Level comes last, so it makes up for what the chopping and the fades have taken off.
Signal ImpactWrench(double seconds) {
    return (Servo(seconds, {380, 620, 660}) + Hiss(seconds, 4500) * 0.5).Chop(34, 2.5).Fade(0.005, 0.03).Level(1);
}

void AddWorkshop(BankWriter& bank) {
    bank.Interface(kCarSelect, 0.8,
                   [] { return Thump(0.2, 70) + Motor(0.7, {42, 125, 80, 50}, 1300).Fade(0.03, 0.35).At(0.06); })
        .Voices(1);
    bank.Interface(kUpgrade, 1.4,
                   [] {
                       // Two bursts of the wrench end at 0.41, the clank follows at 0.48 and the
                       // tune at 0.55. Its top note comes three steps of 0.06 later, at 0.73, with
                       // the sparkle right behind it.
                       return ImpactWrench(0.17).Repeat(2, 0.24) + Clank(0.3, 520).At(0.48) +
                              Play(ChipLead, 0.06, "A4 C#5 E5 A5:6").At(0.55) * 0.6 +
                              Sparkle(0.6, 1760).At(0.75) * 0.35;
                   })
        .Gain(0.85f);
    // The servo falls here and rises in kTierWiden, and in both the stop sounds at 0.22, as the
    // servo ends.
    bank.Interface(kTierShrink, 0.3, [] { return Servo(0.22, {420, 200}) + Click(1300).At(0.22); }).Gain(0.35f);
    bank.Interface(kTierSlide, 0.45, [] { return Ratchet(8, 0.05, 700) + Whoosh(0.45, {600, 1400}) * 0.5; })
        .Gain(0.35f);
    bank.Interface(kTierWiden, 0.36, [] { return Servo(0.22, {220, 480}) + Knock(660).At(0.22); }).Gain(0.35f);
    bank.Interface(kEquip, 0.5, [] {
        // The wrench runs from 0.14 to 0.36, so the click at 0.38 is heard by itself, as the part
        // locking.
        return Clank(0.18, 310) + Thump(0.15, 90) + ImpactWrench(0.22).At(0.14) * 0.7 + Click(2000).At(0.38);
    });
    bank.Interface(kUnequip, 0.45,
                   [] { return Pop(300) + Hiss(0.25, 3500).Decay() * 0.6 + Clank(0.25, 420).At(0.18) * 0.6; });
    bank.Interface(kForgeStart, 1.2,
                   [] { return Flames(0.9, 700).Fade(0.1, 0.6) * 0.6 + Clank(0.5, 1050).Repeat(2, 0.32).At(0.25); });
    bank.Interface(kForgeDone, 1.3, [] {
        return Clank(0.5, 1320) + Hiss(0.7, 5000).Decay(2).At(0.15) * 0.6 + Play(Glockenspiel, 0.09, "E6 A6").At(0.45);
    });
}

void AddShop(BankWriter& bank) {
    bank.Interface(kPurchase, 0.9,
                   [] {
                       // The ratchet's three clicks take 0.105, so the bells at 0.13 ring out
                       // after the last one.
                       return Ratchet(3, 0.035, 800) * 0.7 + (Bell(0.75, 2093) + Bell(0.75, 2637)).At(0.13) * 0.6 +
                              Debris(0.4, 2800, 6).At(0.2) * 0.3;
                   })
        .Gain(0.7f);
    bank.Interface(kSpendRubies, 0.55,
                   [] { return Debris(0.45, 2300, 8) * 0.6 + Bell(0.25, 2349) + Bell(0.3, 1760).At(0.08); })
        .Gain(0.5f);
}

void AddUnboxing(BankWriter& bank) {
    // The box bounces: the gaps between the knocks shrink from 0.2 to 0.12, and their strength
    // halves from 1 to 0.5 to 0.25.
    bank.Interface(kBoxDrop, 0.5,
                   [] { return Thump(0.25, 70) + Knock(190) + Knock(220).At(0.2) * 0.5 + Knock(240).At(0.32) * 0.25; })
        .Gain(0.8f);
    // The knocks of a pair are 0.06 apart and the pairs 0.12, so all eight keep an even beat, the
    // last at 0.42.
    bank.Interface(kBoxShake, 0.55,
                   [] { return (Knock(260) + Knock(330).At(0.06)).Repeat(4, 0.12) + Debris(0.5, 1700, 7) * 0.4; });
    bank.Interface(kBoxUnlock, 0.55,
                   [] { return Ratchet(4, 0.045, 1500) * 0.6 + Clank(0.25, 700).At(0.25) + Thump(0.1, 130).At(0.25); });
    bank.Interface(kBoxOpen, 1.4,
                   [] {
                       const Signal burst =
                           Gunshot(0.25, 150) + Pop(330) + Play(Glockenspiel, 0.04, "C5 E5 G5 C6 E6 G6 C7") * 0.8;
                       // The burst is delayed as a whole, so the shot, the pop and the first note
                       // stay together at 0.15, before the whoosh has ended.
                       return Whoosh(0.25, {400, 3000}) * 0.5 + burst.At(0.15) + Sparkle(1, 2093).At(0.35) * 0.35;
                   })
        .Gain(0.9f);
    // The rest `r` gives the pop one step of 0.06 to itself before the first note.
    bank.Interface(kRewardShow, 0.85, [] { return Pop(620) + Play(Glockenspiel, 0.06, "r E6 G6+C7") * 0.8; });
    bank.Interface(kRewardRare, 1.7,
                   [] {
                       // The strings hold their chord for 11 steps of 0.1 under the run of bells,
                       // whose last note starts at 6 * 0.055 = 0.33. The sparkle takes over from
                       // there, at 0.4.
                       return Play(Strings, 0.1, "D4+A4+D5+F#5:11") * 0.7 +
                              Play(Glockenspiel, 0.055, "D5 F#5 A5 D6 F#6 A6 D7") + Sparkle(1.2, 2349).At(0.4) * 0.4;
                   })
        .Gain(0.85f);
    bank.Interface(kRewardTake, 0.45, [] { return Whoosh(0.22, {900, 4500}) * 0.7 + Bell(0.28, 1760).At(0.16); })
        .Gain(0.5f);
    bank.Interface(kCardFlip, 0.16,
                   [] { return Whoosh(0.1, {2000, 6000}) * 0.7 + Noise(0.04).BandPass(2200).Decay().At(0.09); })
        .Gain(0.4f);
}

} // namespace

void AddGarageSounds(BankWriter& bank) {
    AddWorkshop(bank);
    AddShop(bank);
    AddUnboxing(bank);
}

} // namespace gm::sounds
