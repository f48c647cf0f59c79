#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"
#include "gameplay/config/block_levels.h"

namespace gm {

class Animator;
class Button;
class Label;
class Map_UI_Brieffing_BoxOnMap;
class Map_UI_Brieffing_ButsNextLevel;
class Map_UI_Brieffing_LockedPanel;
class Map_UI_Brieffing_Mission;
class Map_UI_Brieffing_TopStars;

// The panel that slides in when a level is pressed: its name, the missions of its stages, its stars, the gift box on
// it and the play button; for a level that cannot be played yet, the locked panel instead.
class Map_UI_Brieffing : public Component {
public:
    // The mission rows' parent holds these other elements first.
    static constexpr int kFixedChildren = 3;

    Ref<Animator> ShowAnimator; // "is_ON" slides it; "is_QUICK" plays the quick out-and-in
    Ref<Label> Caption_Text;
    Ref<Node> UnlockedPanel;
    Ref<Button> PlayLevel_But;
    Ref<Button> Close_But;           // the window's cross; may be absent
    Ref<Animator> Complete_Animator; // the badge is its node's parent
    Ref<Map_UI_Brieffing_TopStars> TopStars;
    RefList<Map_UI_Brieffing_Mission> Missions; // the first is cloned for more
    Ref<Map_UI_Brieffing_BoxOnMap> BoxOnMap;
    Ref<Map_UI_Brieffing_ButsNextLevel> butsNextLevelSys;
    Ref<Map_UI_Brieffing_LockedPanel> LockedPanel;
    Ref<Node> ComingSoonGO;
    Action<> OnStartLevel;

    void Init(Action<> onStartLevel) { OnStartLevel = std::move(onStartLevel); }
    void Show(int pack, int level);
    void TryReShow();
    void Hide();
    // The window's own cross: it closes the panel even when a second press on the level kept the next hide back.
    void Close();
    bool IsShowed() const { return _isShowed; }
    void ReInitContent(int pack, int level);
    void SetMissions(int pack, int level, bool boxOnMap);
    void PressStartLevel();
    void ShowBlock_ResourcesToUnlockByID(int blockID);
    static bool IsCanUnlock(const std::vector<BlockLevels::BlockLevel::ResourceToUnlock>& resourceToUnlocks);

private:
    void OnEnable() override;
    void OnDisable() override;
    Presses _presses;
    void OnLanguageChanged();
    Routine ReShow(int pack, int level);
    Routine ChengMissions(int pack, int level, int currentStage, bool levelCompleate);
    void SetCaption(int pack, int level);
    void PutAwayRoadBlockExtras();
    Node& RowsParent() const;

    bool _isShowed = false;
    int _lastPackShowed = -1, _lastLevelShowed = -1;
    int _contentPack = -1, _contentLevel = -1; // what the panel holds, also after a hide
    bool _canHide = true;
    RoutineHandle _reShow;        // the quick out-and-in to another level, while it plays
    RoutineHandle _chengMissions; // the stage change of the level just returned from, while it plays
};

} // namespace gm
