#pragma once

#include "engine/core/record.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "gameplay/config/levels_config.h"

namespace gm {

class Animator;
class Picture;

// A link between two stage entries: locked until the stage before it is won.
class ItmLevelConnector : public Component {
public:
    Ref<Animator> StateAnimator; // "is_LOCKED"

    void SetState(bool locked);
};

// One stage of a level: locked, the one to play, or won, with its mission's icon and the star it gives.
class ItmLevelProgress : public Component {
public:
    GM_NESTED_ENUM(StarStatus, None, Off, On);

    Ref<Animator> StageAnimator; // "is_LOCKED", "is_COMPLETED"
    Ref<Animator> StarAnimator;  // "is_ON"
    Ref<Picture> IcoMission;

    void ReInit(bool isUnLocked, bool isComplete, StarStatus starStatus, std::string icoMission,
                bool isAnimatingCompleteStage);
    void ReInit_StatusStage(bool isUnLocked, bool isComplete, bool isAnimatingCompleteStage);
    void SetStarStatus(StarStatus starStatus, bool isAnimatingCompleteStage);
    void SetCompleteState();

private:
    Routine CompleteLater();
};

// A level's progress as a chain of stage entries, with a row of big stars for the stars won.
class UI_StagesStars_Progress : public Component {
public:
    GM_NESTED_ENUM(ProgressLocation, map, finishLevelComplete, finishLevelFail);

    RefList<Animator> StarsAnimators;             // "is_ON"; states "lvlStar_ON" and "lvlStar_OFF"
    RefList<ItmLevelProgress> ItmLevelProgresses; // the first is cloned for more
    RefList<ItmLevelConnector> Connectors;        // the same
    Ref<Node> TransformGrid;
    Ref<Node> StarFly;

    void ReInit(int pack, int level, ProgressLocation progressLocation);
    void SetCountStars(int countStars);
    void SetBigStarStatusByIndex(int index, bool active, bool animating);
    // The stages of the level that ReInit named, `levelClass` being its configuration.
    void SetStages(const LevelsConfig::LevelClass& levelClass);
    Routine StarFlyDelayer(Vec3 startPos, Vec3 finishPos, int starIndex, int stageIndex);
    void FlyStar() {}

private:
    void OnStart() override;
    Routine ShowLater(int pack, int level);
    Animator* BigStar(int index); // logs an index beyond the row

    int _countStarsAnimators = 0;
    int _pack = 0, _level = 0; // the level that ReInit shows
    ItmLevelProgress::StarStatus _starStatus = ItmLevelProgress::StarStatus::None;
};

} // namespace gm
