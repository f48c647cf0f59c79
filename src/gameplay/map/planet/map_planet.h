#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "gameplay/config/levels_config.h"

namespace gm {

class Animator;
class Label;
class MapCameraRotator;
class Map_GiftboxOnLevel;
class Picture;
class PlanetCamerasManager;
class UI_StagesStars_Progress;

// One level on the planet: its look (locked, open, complete), the stage ring, the boss icon, its label and a rocket
// part lying on it. Its node's rotation is the camera rig's rotation that centres the level; so is
// TransformLevelBase's.
class Map_Level_Item : public Component {
public:
    enum class Look { Locked, Open, Complete };
    enum class AnimFallRocketPartType { fall_01, fall_02, fall_03, fall_04 };

    int Pack = 0;
    int Level = 0;
    float TimeToChangeSpriteProgress = 1; // seconds
    int UFOBlockID = -1;
    Ref<Label> LevelText;
    Ref<Node> TransformLevelBase;
    Ref<Animator> LevelNext_Animator; // trigger "is_COMPLETE"
    Ref<Animator> BossIcoAnimator;    // may be absent
    Ref<Node> BoxConnector, CarConnector;
    Ref<Node> RocketPart_Connector;
    Ref<Animator> ButtonAnimator;             // ints "look" (a Look) and "stages"
    Ref<Picture> SpriteProgress;              // the stage ring; may be absent
    Ref<UI_StagesStars_Progress> StagesStars; // the stars won and the chain of stages; may be absent
    Ref<Animator> animatorRocket;             // the rocket part's falls
    bool IsLocked = false;

    void ReInit();
    void Init_RocketPart();
    void PlayAnimFallRocketPart(AnimFallRocketPartType type);
    void SetBossIcoAnimatorState(bool state);
    void SetLevelNext_Animator();
    void SetConfeti() { _existConfeti = true; }
    Look CurrentLook() const { return _look; }
    // The ring's value in degrees: what is left of the level.
    static float RingValue(int stageCurrent, int stages);

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetRing(float value);
    void ShowStages();
    Routine AnimateRing(float from, float to);

    Look _look = Look::Locked;
    bool _isInitedRocketPart = false;
    bool _existConfeti = false;
};

// A road block between levels. Its animator opens it when "is_LOCKED" goes false.
class Map_Level_Block : public Component {
public:
    int ID = 0;
    Ref<Node> BaseTransform; // the rig's rotation that centres it
    Ref<Animator> animator;  // may be absent
    Action<int> OnBlockPress;

    void Init(Action<int> onBlockPress) { OnBlockPress = std::move(onBlockPress); }
    bool IsUnlock() const;
    void PlayAnimationUnlockBlockLevel();
    void PressButton();

private:
    void OnEnable() override;
};

// The planet of the map: every level, road block, coming-soon spot and parked car on it, and the lookups the map's
// panels need. Every "rotation" here is one of the camera rig.
class Map_Planet : public Component {
public:
    struct ComingSoon {
        int ID = 0;
        Ref<Node> TransformTo;
    };
    struct UFOLevelBlock {
        int ID = 0;
        Ref<Node> UFOAnimationObj;
        Ref<Animator> UFOBlockLevel_Animator; // "is_AWAY" sends the saucer off
    };

    Ref<PlanetCamerasManager> planetCamerasManager;
    Ref<MapCameraRotator> mapCameraRotator;
    RefList<Map_Level_Item> Levels;
    RefList<Map_Level_Block> Blocks;
    Ref<Node> mapCinemaMarker;
    Ref<Node> mapRocketButton;
    std::vector<ComingSoon> ComingSoons;
    Ref<Map_GiftboxOnLevel> BoxOnMap;         // the gift-box marker; may be absent
    std::vector<ComingSoon> CarsOnMap_Staing; // ID is a car's, TransformTo its parked model
    std::vector<UFOLevelBlock> UFOBlocksOnMap;

    void Init(Action<int> onBlockPress);

    Ref<Map_Level_Item> GetLevel_ItemByPackAndLevel(int pack, int level) const;
    Ref<Map_Level_Block> GetBlockLevelByID(int blockId) const;
    const UFOLevelBlock* GetUFOBlockLevelByID(int ufoBlockId) const;
    Ref<Map_Level_Item> GetLevelByUFOBlockID(int ufoBlockId) const;

    LevelsConfig::PackAndLevel GetSelectedPackAndLevel() const { return _currentSelectedPackAndLevel; }
    void SetSelectedPackAndLevel(int pack, int level) { _currentSelectedPackAndLevel = {pack, level}; }

    void RotateTo(int packId, int levelId);
    void RotateTo(const Map_Level_Item& item);
    void RotateTo(const Map_Level_Block& block);
    void RotateTo_ComingSoon(int id);
    void RotateToCurrentSelectedPackAndLevel();
    void FastRotateTo(const Map_Level_Item& item);
    void FastRotateTo(int packId, int levelId);
    void FastRotateToCurrentSelectedPackAndLevel();

    void ReinitAllItmLevels();
    void CheckUFOBlockLevelAway();
    void StartAnim_UFOBlockLevelAway(const UFOLevelBlock& block);
    void SkipAnim_UFOBlockLevelAway(const UFOLevelBlock& block);
    int UFOLevelBlockShowAnimID() const { return _UFOLevelBlockShowAnimID; }

private:
    void OnCreate() override;
    void ShowParkedCars();

    LevelsConfig::PackAndLevel _currentSelectedPackAndLevel;
    int _UFOLevelBlockShowAnimID = -1;
};

} // namespace gm
