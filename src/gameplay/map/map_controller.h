#pragma once

#include "engine/render/environment.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_singleton.h"
#include "gameplay/config/levels_config.h"
#include "gameplay/game/game.h"

namespace gm {

class Animator;
class Map_CarOnMap;
class Map_Planet;
class Map_UI;
class Map_ClickManager;
class Map_UI_MarkersController;
class LaunchPad_Controller_forVideo;
class Tutorial_Map_Cinematic;

// Carries the map's categories.
class Map_CateroriesEnum : public Component {
public:
    GM_NESTED_ENUM(Types, none, locations, daily_bonus, missions, garage);
};

// The map scene's singleton: sets the planet up, plays what the last level left to show, turns a level press into the
// briefing, starts the chosen level, and routes the category bar.
class Map_Controller : public SceneSingleton<Map_Controller> {
public:
    GM_NESTED_ENUM(CinemaType, none, showLauncpad, imprisonment, destroyRocket, showUFOBlockOff);

    // Destroyed-rocket cinematic: the levels the parts fall on, in order, and the level whose first win starts it.
    static constexpr LevelsConfig::PackAndLevel kRocketPartFalls[] = {{2, 3}, {2, 6}, {2, 8}, {1, 7}};
    static constexpr LevelsConfig::PackAndLevel kRocketTrigger{2, 4};

    Ref<Map_UI> UI;
    Ref<Map_ClickManager> ClickManager;
    Ref<Map_UI_MarkersController> markersController;
    Ref<Tutorial_Map_Cinematic> tutorialMapCinematic_DropFriendAtMap; // may be absent
    Ref<Node> RewardUnboxing_Obj;
    RefList<Map_Planet> Planets;
    float _timeDelayToEnableBluringCamera = 0.5f;
    Map_CateroriesEnum::Types lastOpenned = Map_CateroriesEnum::Types::none;
    Sky matSkyBox = Sky::Day(); // behind a cinema view, where the planet is not

    Ref<Map_Planet> GetCurrentPlanet() const;
    Ref<Map_CarOnMap> GetCarOnMap() const;
    void SetEnabledCarOnLevels(bool enabled) { _carOnMapEnabled = enabled; }
    CinemaType CurPlaingCinema() const { return _curPlayingCinema; }
    void SetCurPlaingCinema(CinemaType type) { _curPlayingCinema = type; }

    void OnLevelPress(int pack, int level);
    void OnBlockPress(int idBlock);
    // Starts the level last pressed, once in a visit of the map, and never a locked one.
    void LoadLevel();
    void CategoryPress(Map_CateroriesEnum::Types type);
    void PressSkipBtn();
    void OnRotatePlanet();
    bool CheckShowUFOBlockLevelAway() const;
    // A cinema view hides the planet and its camera and puts up its own sky; the planet's view comes back as it was.
    void SwitchToCinema();
    void SwitchToPlanet();
    // The planet goes soft behind the premium shop, a moment after the shop opens.
    void OnShowPremiumShop();
    void OnHidePremiumShop();
    void AddScene_LaunchPadForVideo();
    void SkipShowRocketAfterLevelCinematicWithGator();
    void EndShowRocketAfterLevelCinematicWithGator();

    void EndCinema_UFOBlockAnimated();
    void EndRocketDestroy_Cinematic();
    void CheckIsNewUnlockedEquipments();
    void CheckUnlockedCars_AndUnlock();
    void Init_Part2();
    void DestoyConfeti();
    void CreatePlayerCarOnMap();
    void InitPlanet();
    // The marks of what waits on the map: the category buttons', the places', the gift box's and the rocket's.
    void RefreshMarkers();

private:
    void OnCreate() override;
    void OnStart() override { _startRoutine = StartRoutine(StartSequence()); }

    Routine StartSequence();
    Routine Init_Cor();
    Routine NextLevel_Animation(int pack, int level);
    Routine StarPlayCinema_UFOBlockOff_Cor();
    Routine StarPlayCinema_DestroyRocket_Cor();
    Routine RocketPartFalls();
    Routine ShowRocketAfterLevel();
    Routine BlurLater();
    Routine LoadGarageNextFrame();
    void HideInterfaceForCinema(CinemaType type);
    void OpenAfterLoad(int pack, int level);
    void SubmitLeaderboards();

    int _currentPlanetIndex = 0;
    int _currentPack = 0, _currentLevel = 0;
    Ref<Map_CarOnMap> _carOnMap;
    Ref<Node> _confetiGO;
    bool _carOnMapEnabled = true;
    bool _levelLoaded = false;
    CinemaType _curPlayingCinema = CinemaType::none;
    RoutineHandle _starPlayCinema_UFOBlockOff_Cor;
    RoutineHandle _startRoutine;
    RoutineHandle _onShowPremiumShopCor;
    Ref<LaunchPad_Controller_forVideo> _launchPad_Controller_ForVideo;
    Sky _prevSkyBox;
    AmbientMode _prevAmbientMode = AmbientMode::Sky;
};

// The child of a map car's template whose animator hops it: bools "hide" and "show".
inline constexpr const char* kMapCarHopNode = "hop";

// The player's car standing on the level last chosen; it hops from level to level.
class Map_CarOnMap : public Component {
public:
    Ref<Animator> StateAnimator; // may be absent

    void SetOnLevel(Ref<Node> parent, bool animation);
    bool IsStayOnThisTransform(const Node& parent) const { return _staingTransform.Get() == &parent; }
    void SetCarTransform(Ref<Node> parent);

private:
    void OnFrame() override;
    Routine Hop(Ref<Node> parent);
    void DrawIdleCount();

    Ref<Node> _staingTransform;
    RoutineHandle _delayer;
    int _iterator = 0;
};

} // namespace gm
