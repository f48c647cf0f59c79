// Buttons, panels, the level's HUD and the map: wood, bubbles and bells, mostly in C major.
#include "content/sounds/recipes.h"

namespace gm::sounds {
namespace {

void AddControls(BankWriter& bank) {
    bank.Interface(kUiClick, 0.14, [] { return Pop(520) + Knock(780) * 0.5; }).Gain(0.5f);
    // A pointer can cross many buttons in a moment, so this stays far quieter than a click.
    bank.Interface(kUiHover, 0.06, [] { return Sine(0.06, {1100, 1400}).Decay(); }).Gain(0.12f).Voices(1);
    bank.Interface(kUiBack, 0.2, [] { return Knock(620) + Knock(415).At(0.07); }).Gain(0.5f);
    bank.Interface(kUiConfirm, 0.5, [] { return Pop(440) * 0.5 + Play(Marimba, 0.07, "G5 C6+E6"); });
    bank.Interface(kUiDenied, 0.32, [] { return Horn(0.1, 165, 1.06) + Horn(0.17, {147, 131}, 1.06).At(0.13); });
    bank.Interface(kUiTab, 0.17, [] { return Whoosh(0.08, {1500, 3500}) * 0.4 + Knock(990).At(0.04); }).Gain(0.45f);
    // Both toggles begin with a click; at 0.05 a pop marks on, while a tone that falls from 620 to
    // 300 marks off.
    bank.Interface(kUiToggleOn, 0.14, [] { return Click(1800) + Pop(780).At(0.05); }).Gain(0.45f);
    bank.Interface(kUiToggleOff, 0.14, [] { return Click(1500) + Sine(0.08, {620, 300}).Decay().At(0.05); })
        .Gain(0.45f);
    bank.Interface(kUiSliderTick, 0.06, [] { return Triangle(0.06, 880).Decay(5) + Click(2400) * 0.4; })
        .Gain(0.3f)
        .Voices(1);
}

void AddPanels(BankWriter& bank) {
    // Opening sweeps up from 450 to 2600 and closing sweeps down from 2200 to 400, so the ear can
    // tell them apart.
    bank.Interface(kUiPanelOpen, 0.26, [] { return Whoosh(0.22, {450, 2600}) + Pop(392).At(0.15) * 0.7; }).Gain(0.4f);
    bank.Interface(kUiPanelClose, 0.26, [] { return Whoosh(0.2, {2200, 400}) + Knock(260).At(0.13) * 0.5; })
        .Gain(0.35f);
    bank.Interface(kUiSwipe, 0.24, [] { return Whoosh(0.24, {800, 2800, 1200}); }).Gain(0.3f);
    bank.Interface(kUiNotice, 0.8, [] { return Play(Glockenspiel, 0.11, "A5 E6"); }).Gain(0.5f);
    bank.Interface(kUiCountTick, 0.06, [] { return Bell(0.06, 1976); }).Gain(0.2f).Voices(2);
    bank.Interface(kUiCountDone, 0.55, [] { return Bell(0.1, 1568) + Bell(0.5, 2093).At(0.05); }).Gain(0.45f);
    bank.Interface(kUiStar, 0.9,
                   [] {
                       return Thump(0.18, 110) + Play(Glockenspiel, 0.035, "C6 G6 C7") +
                              Sparkle(0.7, 2093).At(0.12) * 0.35;
                   })
        .Gain(0.8f);
    bank.Interface(kUiHint, 0.6,
                   [] { return Sine(0.14, {520, 1046}).Fade(0.02, 0.04) * 0.6 + Bell(0.45, 1319).At(0.13); })
        .Gain(0.5f);
    // The `:1` is needed: a length holds until the next one, so G5 would otherwise last two steps
    // like the C6 before it. The last C6 then starts after six steps of 0.08, at 0.48, together
    // with the sparkle.
    bank.Interface(kUiAchievement, 1.3,
                   [] { return Play(ChipLead, 0.08, "C5 E5 G5 C6:2 G5:1 C6:5") + Sparkle(0.8, 2093).At(0.48) * 0.4; });
}

void AddHud(BankWriter& bank) {
    // The beep takes half of the 0.4 and leaves the other half for the echo of the room.
    bank.Interface(kCountdownTick, 0.4, [] { return (Beep(0.2, 523) + Thump(0.12, 100) * 0.6).Room(0.15, 0.3); });
    // At 1046 hertz the go lies an octave above the ticks' 523, so it stands out from them.
    bank.Interface(kCountdownGo, 0.9,
                   [] { return (Beep(0.6, 1046) + Beep(0.6, 784) * 0.6 + Thump(0.3, 70)).Room(0.2, 0.4); })
        .Gain(0.8f);
    bank.Interface(kMissionShow, 0.75,
                   [] { return Whoosh(0.25, {500, 3000}) * 0.6 + Play(Brass, 0.08, "D4+G4 r G4+D5:4").At(0.18); });
    bank.Interface(kMissionProgress, 0.5, [] { return Play(Marimba, 0.06, "E5 A5"); }).Gain(0.45f).Voices(1);
    // Both tunes use steps of 0.09, so the bells' last note falls on the full chord of the brass,
    // at 0.27.
    bank.Interface(
            kMissionComplete, 1.2,
            [] { return Play(Brass, 0.09, "G4 C5 E5 C5+E5+G5:6") + Play(Glockenspiel, 0.09, "G5 C6 E6 G6") * 0.5; })
        .Gain(0.8f);
    bank.Interface(kTimerWarning, 0.22, [] { return Beep(0.06, 1397).Repeat(2, 0.12); }).Gain(0.4f);
    bank.Interface(kLowHealth, 0.55, [] { return Thump(0.18, 75) + Thump(0.25, 62).At(0.2) + Beep(0.5, 233) * 0.25; });
    bank.Interface(kRevive, 1.4,
                   [] {
                       // The charge rises for 0.6 and fades over its last 0.05, which is where the
                       // brass enters, at 0.55. The sparkle then ends at 1.35 of 1.4.
                       return SawStack(0.6, {65, 130, 523}).LowPass({300, 4000}).Fade(0.2, 0.05).Level(0.7) +
                              (Play(Brass, 0.1, "C4+G4+C5+E5:5") + Sparkle(0.8, 1568) * 0.5).At(0.55);
                   })
        .Gain(0.9f);
}

// A gruff announcer barks over a chord from the horns; the better the feat, the more of both.
void AddShouts(BankWriter& bank) {
    bank.Interface(kShoutDouble, 0.7,
                   [] {
                       // After the rest, the second chord starts two steps of 0.07 in, so the
                       // second bark is set at 0.14 to meet it. A new step length means new times
                       // for the voice.
                       return Play(Brass, 0.07, "E4+B4 r G4+D5:5") + Voice(0.12, 130, "a") * 0.7 +
                              Voice(0.3, {165, 120}, "ou").At(0.14) * 0.7;
                   })
        .Gain(0.9f);
    bank.Interface(kShoutTriple, 0.9,
                   [] {
                       // The chords fall at 0, 0.14 and 0.28: two short barks go with the first
                       // two, the long one with the last.
                       return Play(Brass, 0.07, "E4+B4 r G4+D5 r A4+E5:6") +
                              Voice(0.1, 150, "ea").Repeat(2, 0.14) * 0.7 +
                              Voice(0.4, {190, 200, 130}, "iao").At(0.28) * 0.7;
                   })
        .Gain(0.9f);
    bank.Interface(kShoutManiac, 1.4,
                   [] {
                       // The `:2` also holds for G2 and A2, so E3 starts after six steps of 0.08,
                       // at 0.48, where the crash lands. The growl comes in a little before, at
                       // 0.45.
                       return Play(PowerChord, 0.08, "E2:2 G2 A2 E3:9") + Growl(0.8, {110, 170, 90}, "eia").At(0.45) +
                              Crash(0, 0).Level(0.4).At(0.48);
                   })
        .Gain(1);
    bank.Interface(kShoutTurboBite, 0.7,
                   [] { return Play(PowerChord, 0.07, "D3:2 E3:6") + Whoosh(0.4, {800, 5000}) * 0.5; })
        .Gain(0.7f);
    bank.Interface(kShoutHiddenKill, 0.9,
                   [] { return Play(Clavinet, 0.08, "E4 G4 Bb4 B4:3") + Bell(0.55, 1976).At(0.32) * 0.5; });
    bank.Interface(kShoutGotcha, 0.75, [] {
        // The bell rings with the second syllable, at 0.19, after a gap of 0.05.
        return Voice(0.14, {220, 260}, "oa", 0.9) + Voice(0.3, {350, 260}, "ia", 0.9).At(0.19) +
               Bell(0.5, 1568).At(0.19) * 0.5;
    });
}

void AddMap(BankWriter& bank) {
    bank.Interface(kMapSelect, 0.45, [] { return Pop(350) + Play(Marimba, 0.05, "r F5 C6") * 0.8; });
    bank.Interface(kMapTravel, 0.9, [] { return Motor(0.9, {55, 120, 95, 140, 70}, 1100).Fade(0.05, 0.4); })
        .Gain(0.4f)
        .Voices(1);
    bank.Interface(kMapLocked, 0.42, [] { return Debris(0.3, 1100, 4) * 0.7 + Clank(0.2, 240).At(0.2); });
    bank.Interface(kMapLevelUnlock, 1.2, [] {
        return Ratchet(2, 0.08, 900) + Clank(0.2, 620).At(0.2) * 0.7 + Play(Glockenspiel, 0.07, "F5 A5 C6 F6").At(0.3);
    });
    bank.Interface(kMapStartLevel, 1.0,
                   [] {
                       // The drop from 130 to 90 between two climbs is heard as a change of gear.
                       return Motor(0.95, {45, 130, 90, 190, 230}, 1900).Fade(0.02, 0.4) +
                              Whoosh(0.6, {500, 4000}).At(0.35) * 0.6;
                   })
        .Gain(0.8f);
    bank.Interface(kMapRoadBlockClear, 1.5,
                   [] { return Blast(0.7, 80) + Debris(0.7, 500, 7).At(0.1) * 0.5 + Sparkle(0.8, 1397).At(0.6) * 0.4; })
        .Gain(0.9f);
    bank.Interface(kMapRepair, 1.2, [] {
        // Three clanks end at 0.58, the ratchet's eight clicks run from 0.62 to 0.9, and the bell
        // from 0.92 to the very end at 1.2, so lengthening an earlier step means lengthening the
        // sound.
        return Clank(0.18, 830).Repeat(3, 0.2) + Ratchet(8, 0.035, 1200).At(0.62) * 0.6 + Bell(0.28, 1397).At(0.92);
    });
    bank.Interface(kMapRocketPartLands, 0.8, [] {
        return Thump(0.3, 60) + Clank(0.35, 310).At(0.02) * 0.7 + Debris(0.6, 700, 5).At(0.05) * 0.5;
    });
}

} // namespace

void AddInterfaceSounds(BankWriter& bank) {
    AddControls(bank);
    AddPanels(bank);
    AddHud(bank);
    AddShouts(bank);
    AddMap(bank);
}

} // namespace gm::sounds
