// What the menus sound like: each scene's own tune, the planet's answer to a tap on a level, what happens on the
// planet, and the back key, which sounds as the button it stands for.

#include "content/sounds/sound_paths.h"
#include "engine/sound/sound.h"
#include "gameplay/map/map_test.h"
#include "gameplay/save/progress_levels.h"

namespace gm {
namespace {

class MenuSounds : public MapTest {};

TEST_F(MenuSounds, TheMapAndTheGarageEachPlayTheirOwnTune) {
    OpenMap();
    EXPECT_TRUE(Sound::IsPlaying(sounds::kMusicMap));
    EXPECT_FALSE(Sound::IsPlaying(sounds::kMusicGarage));

    Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage);
    ASSERT_TRUE(RunUntilScene(Game::GetSceneName(Game::Scenes::Garage)));
    RunSeconds(2);
    EXPECT_TRUE(Sound::IsPlaying(sounds::kMusicGarage));
    EXPECT_FALSE(Sound::IsPlaying(sounds::kMusicMap));
}

// The briefing comes in with a pop; a level that is still shut adds a clank.
TEST_F(MenuSounds, ALevelTappedIsHeardAndALockedOneClanks) {
    OpenMap();
    map().OnLevelPress(1, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kMapSelect), 1);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kMapLocked), 0);

    ui().Brieffing->Close();
    RunSeconds(1);
    map().OnLevelPress(1, 3);
    RunSeconds(0.5f);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kMapSelect), 2);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kMapLocked), 1);
}

// Each moment of the planet is heard once, as it happens.
TEST_F(MenuSounds, WhatHappensOnThePlanetIsHeard) {
    struct Moment {
        const char* Name;
        void (*Happen)();
        std::vector<const char*> Heard;
    };
    const Moment kMoments[] = {
        {"the car drives to another level",
         [] { map().GetCarOnMap()->SetOnLevel(planet().GetLevel_ItemByPackAndLevel(1, 2)->CarConnector, true); },
         {sounds::kMapTravel}},
        {"a level won opens the next",
         [] { planet().GetLevel_ItemByPackAndLevel(1, 1)->SetLevelNext_Animator(); },
         {sounds::kMapLevelUnlock}},
        {"a road is mended",
         [] {
             Progress::levels().GetLockedBlockByID(planet().Blocks.front()->ID)->IsUnlocked = true;
             planet().Blocks.front()->PlayAnimationUnlockBlockLevel();
         },
         {sounds::kMapRepair, sounds::kMapRoadBlockClear}},
    };
    Win(1, 1);
    OpenMap();
    for (const Moment& moment : kMoments) {
        std::vector<int> before;
        for (const char* sound : moment.Heard)
            before.push_back(Sound::TimesPlayed(sound));
        moment.Happen();
        RunSeconds(1.5f);
        for (size_t i = 0; i < moment.Heard.size(); ++i)
            EXPECT_EQ(Sound::TimesPlayed(moment.Heard[i]), before[i] + 1) << moment.Name << ": " << moment.Heard[i];
    }

    // A road mended long ago is simply open when the map comes back: nothing is heard of it.
    const int repairs = Sound::TimesPlayed(sounds::kMapRepair);
    OpenMap();
    RunSeconds(1);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kMapRepair), repairs);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kMapRoadBlockClear), repairs);
}

// Whatever the back key closes, it closes with the sound of the button a player would have pressed.
TEST_F(MenuSounds, TheBackKeyIsHeardAsTheBackButton) {
    constexpr const char* kOpeners[] = {"Settings_Btn", "PLACES_open", "DAILY_open", "WEEKLY_open"};
    OpenMap();
    for (const char* opener : kOpeners) {
        person.Tap(opener);
        RunSeconds(0.6f);
        const int backs = Sound::TimesPlayed(sounds::kUiBack);
        person.Back();
        RunSeconds(0.6f);
        EXPECT_EQ(*Game::currentState, Game::GameState::Map) << opener;
        EXPECT_EQ(Sound::TimesPlayed(sounds::kUiBack), backs + 1) << opener;
    }
    map().OnLevelPress(1, 1);
    RunSeconds(0.5f);
    const int backs = Sound::TimesPlayed(sounds::kUiBack);
    person.Back();
    RunSeconds(0.5f);
    EXPECT_FALSE(ui().Brieffing->IsShowed());
    EXPECT_EQ(Sound::TimesPlayed(sounds::kUiBack), backs + 1) << "the briefing";
}

} // namespace
} // namespace gm
