#pragma once

#include "engine/core/date_time.h"
#include "engine/core/global.h"
#include "engine/core/record.h"
#include "engine/scene/scenes.h"
#include "gameplay/garage/gadgets_get_infos.h"
#include "platform/telemetry.h"

#include <functional>
#include <optional>
#include <string>
#include <tuple>

namespace gm {

// The game manager: what the player is looking at, every change of scene, the game clock, and the notes that one
// scene leaves for the next. It outlives every scene; nothing in it is saved.
class Game : public Component {
public:
    GM_NESTED_ENUM(GameState, None, Splash, Lobby, Level, Results, Pause, Garage, Map, TestRoom, Credits, Settings,
                   DailyBonus, WeeklyMissions, Cinema, PremiumShop, LaunchPad, FollowUs);
    GM_NESTED_ENUM(Scenes, none, Lobby, Level_Test, Garage, Map, TestRoom, Level, gator_ufo, launchPad_v1,
                   LevelTutorial);
    GM_NESTED_ENUM(GarageState, None, Cars, TuningCar, GiftBoxes, Library, Minigames, Slots);
    GM_NESTED_ENUM(OpenAfterLoadMap, None, DailyBonus, WeeklyMission, RotateToLevel, RotateToLevelAndShowBrieffing);
    GM_NESTED_ENUM(OpenAfterLoadGarage, None, Cars = 3, GiftBoxes = 4);

    // Created on first use.
    static Game& Instance();

    // Starts the services and fits the save to the configuration. Every load of "Splash" runs it.
    void Init(std::string version);

    // The global state

    static inline Global<GameState> currentState{GameState::None};
    static inline Global<GameState> previousState{GameState::Splash};
    static inline Global<GarageState> currentGarageState{GarageState::None};
    static inline Global<Scenes> currentGameScene{Scenes::none}; // the kind last asked for
    static inline Global<std::string> Version;
    static inline Global<bool> isCanShowTutorialLogs;
    static inline Global<bool> isActiveTutorial_CardsUpgrades;
    static inline Global<bool> isLoadingFromPreloader;

    static void OnStateChange(GameState gs, bool blockSound = false);
    static bool IsCanShowGatorUFOCinematic();
    bool IsAvailableGameCheats() const { return countDebugLockTaps > kDebugLockTaps; }

    // Scene changes. Each cancels the delayed actions of GameFuncs.

    // Fires when a load through the loading screen begins.
    static inline Global<Event<>> onSceneLoad;

    // Empty for the levels, which are named "pack_level".
    static std::string GetSceneName(Scenes scene);
    // These two go through the loading screen, the second whatever `preloader` says.
    static void LoadLevel(int pack, int level, Scenes sceneType = Scenes::Level);
    static void LoadScene(Scenes nextScene, GameState state, bool preloader);
    // These load directly. A scene that does not exist is logged, and nothing changes but the state.
    static void LoadScene(Scenes nextScene, GameState state);
    static void LoadScene(Scenes nextScene);
    static void LoadScene(const std::string& nextScene, GameState state);
    static std::optional<SceneLoad> LoadSceneAsync(const std::string& nextScene, GameState state);
    static std::optional<SceneLoad> LoadScene(const std::string& nextScene, bool isAsync);

    // Draws the world at a fraction of the device's resolution: 0 is the coarsest, 2 the finest.
    static void SetResolution(int levelQuality, bool changeQualityInProgress);

    // The game clock, which every timer outside a level reads. It runs with the physics, so it stands in a pause, and
    // it reads year 1 until the time server has answered or failed.

    static DateTime timeNow();
    static void SetTimeNow(DateTime time);
    // False until the time server has answered or failed.
    static bool IsClockSet();
    void DateTimeNow(DateTime time) { SetClock(time); }
    void ErrorNotInternet() { SetClock(DateTime::UtcNow()); }

    // Repairs of the save, which Init runs, and a check of the configuration, which the lab runs.

    void Check_BuyedCar_Bug();
    void CheckValidProgress_CarsUpgrades();
    void CheckValidProgress_CinematicsCount();
    bool IsReceivedCarInWeeklyMission(int carId) const;
    bool CheckValidData() const;

    // The timings that the last load, and the last pause, began.

    static Telemetry::Recording result() { return Instance()._result; }
    static Telemetry::Recording resultGroup() { return Instance()._resultGroup; }
    static Telemetry::Recording resultGroupWarm() { return Instance()._resultGroupWarm; }

    // Notes for the next scene, which reads and clears them.

    OpenAfterLoadGarage openAfterLoadScene_Garage = OpenAfterLoadGarage::None;
    OpenAfterLoadMap openAfterLoadScene_Map = OpenAfterLoadMap::None;
    int openAfterLoadScene_Map_Pack = -1;
    int openAfterLoadScene_Map_Level = -1;
    int selectCarAfterLoadGarage = -1;
    bool isPresentsCar = false;
    bool isShowRocketAfterLevelCinematicWithGator = false;
    Gadgets_GetInfos::Types TestRoomSelectedGadgetType = Gadgets_GetInfos::Types::none;
    int TestRoomSelectedDeviceId = 1;

    // The notes above, together, and their values.
    using Notes =
        std::tuple<OpenAfterLoadGarage, OpenAfterLoadMap, int, int, int, bool, bool, Gadgets_GetInfos::Types, int>;
    auto SceneNotes() {
        return std::tie(openAfterLoadScene_Garage, openAfterLoadScene_Map, openAfterLoadScene_Map_Pack,
                        openAfterLoadScene_Map_Level, selectCarAfterLoadGarage, isPresentsCar,
                        isShowRocketAfterLevelCinematicWithGator, TestRoomSelectedGadgetType, TestRoomSelectedDeviceId);
    }

    // The tutorial's step in this run; the saved one follows it at the steps that a restart may resume from.
    int Tutorial_StateID = -1;

    bool NeedIntestitial = false;          // interstitials are allowed at all
    int NeedWatchVideoForInterstitial = 3; // results screens that may pass without one
    int CountWatchVideo = 0;               // results screens since the last one

    // For developers: the lobby's choices, the debug lock and the cheats' requests.

    int CurrentCar = 1;
    int CurrentTurbo = 0;
    int CurrentCamEffect = 0;
    int countDebugLockTaps = 0;
    bool playCinemaRocketDestroy_fromCheat = false;
    bool playCinemaInTutor_fromCheat = false;
    bool playCinemaLiberation_fromCheat = false;

private:
    static constexpr int kDebugLockTaps = 10;

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnAppFocus(bool focused) override;
    void OnAppPause(bool paused) override;

    // Every load through the loading screen starts here; `noteTheLevel` records a level before the route begins.
    static void StartPreloaderRoute(Scenes kind, std::string sceneName, GameState state,
                                    const std::function<void()>& noteTheLevel = nullptr);
    Routine PreloaderDelayer(std::string nextScene, GameState state);
    // The time server's answer, or the device's clock when it has none.
    void SetClock(DateTime time);

    Telemetry::Recording _result{};
    Telemetry::Recording _resultGroup{};
    Telemetry::Recording _resultGroupWarm{};
    DateTime _timeNow;
    bool _isClockSet = false;
    RoutineHandle _preloaderRoute; // the route under way, until its destination begins to load
    // The notes as the route under way found them, which a request that it drops puts back.
    Notes _routeNotes;
};

} // namespace gm
