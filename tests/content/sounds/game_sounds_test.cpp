/*
 * Checks the sound content from its names to its finished audio: the paths in the header against
 * the bank, the note and pattern notation, the mastering of one-shots and the seam of a looping
 * song. The clips here are short and made on the spot, which keeps the tests quick.
 */
#include "content/sounds/game_sounds.h"

#include "content/kit/sound/foley.h"
#include "content/kit/sound/mastering.h"
#include "content/kit/sound/song.h"
#include "engine/core/assets.h"
#include "support/engine_test.h"

#include <sstream>

namespace gm::synth {
namespace {

// `grindmaw-lab validate` renders and measures every clip; that takes too long for here.

TEST(GameSounds, EveryNamedPathIsInTheBank) {
    // Splitting the header at each quotation mark leaves the quoted strings as pieces of their
    // own, which are then picked out by their prefix.
    std::istringstream header(Assets::ReadText("../src/content/sounds/sound_paths.h"));
    size_t named = 0;
    for (std::string piece; std::getline(header, piece, '"');) {
        if (piece.starts_with("event:/") || piece.starts_with("Sounds/")) {
            EXPECT_TRUE(GameSounds().Find(piece)) << piece;
            ++named;
        }
    }
    // With every named path found, equal counts also catch an event in the bank that the header
    // does not name.
    EXPECT_EQ(named, GameSounds().events().size());
}

std::vector<std::tuple<int, int, int>> StepsLengthsAndKeys(const Phrase& phrase) {
    std::vector<std::tuple<int, int, int>> notes;
    for (const Note& note : phrase.Notes)
        notes.emplace_back(note.Step, note.Steps, note.Key);
    return notes;
}

TEST(Notation, ReadsMelodiesAndPatterns) {
    using Notes = std::vector<std::tuple<int, int, int>>;
    // Steps count on across bars of 16. Bb3 takes over the length 4 from C4, the rest fills steps
    // 8 to 15, and the chord after the bar line starts both its notes at 16.
    EXPECT_EQ(StepsLengthsAndKeys(ReadMelody("C4:4 Bb3 r:8 | F#5+A4:2")),
              (Notes{{0, 4, 60}, {4, 4, 58}, {16, 2, 78}, {16, 2, 69}}));
    // The digit with two dashes is one note held for 3 steps; the x at step 8 strikes all three
    // notes of the chord.
    EXPECT_EQ(StepsLengthsAndKeys(ReadPattern("3--. .... x... ....", "Am", 60)),
              (Notes{{0, 3, 72}, {8, 1, 69}, {8, 1, 60}, {8, 1, 64}}));
    // The first fills only 15 of the 16 steps before its bar line, the second names a note that
    // does not exist.
    for (const char* mistake : {"C4:15 | C4", "H4:16"})
        EXPECT_THROW(ReadMelody(mistake), std::invalid_argument) << mistake;
    EXPECT_THROW(ReadPattern("x...", "C", 60), std::invalid_argument);
    EXPECT_THROW(ReadPattern("x... .... .... ....", "Csus", 60), std::invalid_argument);
}

TEST(Mastering, EvensOutQuietAndOverloadedRecipes) {
    for (const Signal& recipe : {Bell(0.3, 880) * 0.001, Blast(0.3, 60) * 40, Crackle(0.3, 100)}) {
        const Signal mastered = ToSignal(MasterOneShot(recipe, 0.3));
        EXPECT_NEAR(Loudness(mastered), kEffectLoudness, 1);
        EXPECT_LT(mastered.Peak(), 0.9);
    }
}

TEST(Song, ANoteThatRingsPastTheEndIsHeardAtTheStart) {
    // At 120 beats a minute the bar of 16 steps lasts 2 s, so the note at step 15 starts at 1.875
    // s. It is the only note, so sound in the first 0.1 s can only be its tail carried round.
    const Song song{120, 0, {{"C", {Melody({Glockenspiel}, "r:15 A4:1")}}}};
    Signal loop = ToSignal(RenderSong(song, Mood::Calm));
    ASSERT_EQ(loop.size(), SampleCount(2));
    loop.Samples.resize(SampleCount(0.1));
    EXPECT_GT(Loudness(loop), kMusicLoudness - 10);
}

} // namespace
} // namespace gm::synth
