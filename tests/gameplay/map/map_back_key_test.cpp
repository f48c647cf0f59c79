// The back key closes whatever is open on the map, one thing at a time, before it offers to quit.

#include "gameplay/map/input/map_camera_rotator.h"
#include "gameplay/map/map_test.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/map/settings/map_ui_settings.h"
#include "gameplay/save/progress_levels.h"

namespace gm {
namespace {

class MapBackKey : public MapTest {};

// One long walk through the map: each step starts from the window the last one left open, so a
// step moved or removed changes what the next tap or back press meets.
TEST_F(MapBackKey, LeadsOutOfEveryPanel) {
    OpenMap();
    map().OnLevelPress(1, 1);
    RunSeconds(0.5f);
    person.Back();
    RunSeconds(0.5f);
    EXPECT_FALSE(ui().Brieffing->IsShowed());

    person.Tap("Settings_Btn");
    RunSeconds(0.5f);
    EXPECT_EQ(*Game::currentState, Game::GameState::Settings);
    person.Tap("CREDITS");
    RunSeconds(0.5f);
    EXPECT_EQ(*Game::currentState, Game::GameState::Credits);
    EXPECT_FALSE(planet().node().IsActive()) << "the stage of cars stands in for the planet";
    EXPECT_TRUE(ui().Credits->CarsWorld_Obj->IsActive());
    person.Back();
    RunSeconds(0.5f);
    EXPECT_EQ(*Game::currentState, Game::GameState::Settings) << "the credits go back to the settings";
    EXPECT_TRUE(planet().node().IsActive());
    // The planet's air is checked apart from its root, since a child can stay switched off while
    // its parent is on.
    EXPECT_TRUE(planet().mapCameraRotator->node().FindChild("air")->IsActive());
    EXPECT_FALSE(ui().Credits->CarsWorld_Obj->IsActive());
    person.Tap("FOLLOW US");
    RunSeconds(0.5f);
    EXPECT_EQ(*Game::currentState, Game::GameState::FollowUs);
    person.Back();
    RunSeconds(0.5f);
    EXPECT_EQ(*Game::currentState, Game::GameState::Settings);
    person.Back();
    RunSeconds(0.5f);
    EXPECT_EQ(*Game::currentState, Game::GameState::Map);
    EXPECT_FALSE(ui().Settings->IsShown());

    person.Tap("PLACES_open");
    RunSeconds(0.5f);
    // A category of the bar is followed through lastOpenned, while the settings and their pages
    // above are followed through the game's state.
    EXPECT_EQ(map().lastOpenned, Map_CateroriesEnum::Types::locations);
    person.Back();
    RunSeconds(0.5f);
    EXPECT_EQ(map().lastOpenned, Map_CateroriesEnum::Types::none);
    for (const Ref<Map_UI_Categories_Button>& button : ui().Categories->Buts)
        EXPECT_FALSE(button->IsSelected()) << "the bar's button of what closed looks pressed no longer";

    // Nothing is left open by now, so this press brings up the exit panel. The next one only
    // closes that panel again.
    person.Back();
    RunSeconds(0.5f);
    EXPECT_TRUE(ui().PanelExit->IsShown());
    person.Back();
    RunSeconds(0.5f);
    EXPECT_FALSE(ui().PanelExit->IsShown());
}

// The briefing's cross closes it, also after the level was pressed a second time, which keeps a tap elsewhere back.
TEST_F(MapBackKey, TheBriefingsCrossClosesIt) {
    OpenMap();
    // Both rounds run on the same map, so the second also proves that a briefing closed by its
    // cross can be opened again.
    for (int presses : {1, 2}) {
        for (int press = 0; press < presses; ++press) {
            map().OnLevelPress(1, 1);
            RunSeconds(0.5f);
        }
        // Without an open briefing the tap on its cross would prove nothing, so the test stops
        // here.
        ASSERT_TRUE(ui().Brieffing->IsShowed());
        person.Tap("briefing/close");
        RunSeconds(0.5f);
        EXPECT_FALSE(ui().Brieffing->IsShowed()) << presses << " presses on the level";
    }
}

// The windows that keep the bar above their shade close by its back arrow, tapped where a player sees it.
TEST_F(MapBackKey, TheBarsBackArrowClosesTheWindowsUnderIt) {
    using State = Game::GameState;
    // One row for each window: the button that opens it and the state the game must then be in.
    // The opener's name also labels the failures.
    struct Window {
        const char* Opener;
        State Shown;
    };
    constexpr Window kWindows[] = {
        {"DAILY_open", State::DailyBonus},
        {"WEEKLY_open", State::WeeklyMissions},
        {"CinemaSide_But", State::Cinema},
        {"Settings_Btn", State::Settings},
    };
    Progress::levels().GetLevel(1, 5)->StarsCurrent = 1; // opens the cinema
    OpenMap();
    for (const Window& window : kWindows) {
        person.Tap(window.Opener);
        RunSeconds(0.6f);
        // A window that failed to open would leave the following rows tapping on the wrong screen,
        // so this stops the whole test and not just the row.
        ASSERT_EQ(*Game::currentState, window.Shown) << window.Opener;
        // Asked before the tap, so that an arrow which cannot be pressed is reported as such and
        // not as a window that would not close.
        ASSERT_TRUE(person.CanPress("Back_Btn")) << window.Opener;
        person.Tap("Back_Btn");
        RunSeconds(0.6f);
        EXPECT_EQ(*Game::currentState, State::Map) << window.Opener;
        // The state and the last opened category are kept separately, so both have to be back at
        // rest before the next row starts.
        EXPECT_EQ(map().lastOpenned, Map_CateroriesEnum::Types::none) << window.Opener;
    }
}

} // namespace
} // namespace gm
