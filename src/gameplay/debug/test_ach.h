#pragma once

#include "engine/core/record.h"
#include "engine/scene/node.h"

#include <string>
#include <vector>

namespace gm {

class Button;

// A test page for the achievements and leaderboards, with a list of its own whose ids are placeholders: none of them
// is one of this game's achievements. Its buttons are set in the test scene that holds it.
class TestAch : public Component {
public:
    GM_NESTED_ENUM(Ach, Ach_01, Ach_02, Ach_03, Ach_04, Ach_05, Ach_06, Ach_07, Ach_08, Ach_09, Ach_10, Ach_11, Ach_12,
                   Ach_13, Ach_14, Ach_15, Ach_16, Ach_17, Ach_18, Ach_19, Ach_20, Ach_21, Ach_22, Ach_23, Ach_24,
                   Ach_25, Ach_26);

    struct Entry {
        Ach Name = Ach::Ach_01;
        int Target = 1;
        std::string AndroidId;
        std::string IosId;
    };

    static constexpr const char* kLeaderboardId = "placeholder_leaderboard";

    Ref<Button> Connect, ShowAll, ExitAccount, ResetAll;
    Ref<Button> AchievementsPage, LeaderboardPage;
    Ref<Button> ShowLeaderboards, SubmitScore, ResetScore;
    Ref<Node> AchievementsPanel, LeaderboardPanel;
    RefList<Button> AchievementButtons; // in the list's order, captioned with its names

    static const std::vector<Entry>& Achievements();
    int Score() const { return _score; }

    // true shows the achievements page and hides the leaderboard's; false the reverse.
    void SetPanels(bool ach);
    void OpenAchievement(int index);
    void Submit();

private:
    void OnStart() override;

    int _score = 100;
};

} // namespace gm
