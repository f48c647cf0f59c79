/*
 * Wires a page of test buttons to the game's services or to the log. Connecting and showing the
 * achievements or leaderboards go to GameCenter, while signing out, resetting, submitting and
 * opening an achievement only write a line through Note. The achievement buttons are matched by
 * position to a list that is built once.
 */
#include "gameplay/debug/test_ach.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gameplay/services/game_center.h"

namespace gm {
namespace {

constexpr int kScoreStep = 100;

std::vector<TestAch::Entry> MakeList() {
    std::vector<TestAch::Entry> list;
    for (const TestAch::Ach ach : EnumValues<TestAch::Ach>()) {
        // Counts from 1, so the first entry has target 10 and ids ending in 01, and the 26th has
        // 260 and 26.
        const int number = static_cast<int>(list.size()) + 1;
        list.push_back({ach, 10 * number, fmt::format("placeholder_android_{:02}", number),
                        fmt::format("placeholder_ios_{:02}", number)});
    }
    return list;
}

// This game's wrappers take its own achievements only; the page's placeholders are noted instead.
void Note(std::string_view what, std::string_view id) {
    Log::Info("achievements test page: {} {}", what, id);
}

// Takes a plain function, so only lambdas without captures fit; handlers that need the page itself
// are added directly in OnStart. A button the scene leaves unset is skipped.
template <class Owner>
void Wire(const Ref<Button>& button, Owner* owner, void (*action)()) {
    if (button)
        button->OnClick.Add(owner, [action] { action(); });
}

} // namespace

const std::vector<TestAch::Entry>& TestAch::Achievements() {
    static const std::vector<Entry> list = MakeList();
    return list;
}

void TestAch::OnStart() {
    Wire(Connect, this, [] { GameCenter::Init(); });
    Wire(ShowAll, this, [] { GameCenter::ShowAchievements(); });
    Wire(ExitAccount, this, [] { Note("sign out", ""); });
    Wire(ResetAll, this, [] { Note("reset every achievement", ""); });
    Wire(ShowLeaderboards, this, [] { GameCenter::ShowLeaderBoards(); });
    Wire(ResetScore, this, [] { Note("reset the score of", kLeaderboardId); });
    if (SubmitScore)
        SubmitScore->OnClick.Add(this, &TestAch::Submit);
    if (AchievementsPage)
        AchievementsPage->OnClick.Add(this, [this] { SetPanels(true); });
    if (LeaderboardPage)
        LeaderboardPage->OnClick.Add(this, [this] { SetPanels(false); });
    // Stops at the shorter of the two: 30 buttons would leave the last four without caption or
    // action.
    for (int i = 0; i < std::ssize(AchievementButtons) && i < std::ssize(Achievements()); ++i) {
        if (const Ref<Label> caption = AchievementButtons[i]->node().GetInChildren<Label>())
            caption->SetText(std::string(EnumName(Achievements()[i].Name)));
        AchievementButtons[i]->OnClick.Add(this, [this, i] { OpenAchievement(i); });
    }
}

void TestAch::SetPanels(bool ach) {
    if (AchievementsPanel)
        AchievementsPanel->SetActive(ach);
    if (LeaderboardPanel)
        LeaderboardPanel->SetActive(!ach);
}

// The index must lie within the list, as at() throws otherwise.
void TestAch::OpenAchievement(int index) {
    Note("open", Achievements().at(index).AndroidId);
}

void TestAch::Submit() {
    // The score starts at 100, so the first press submits 200 and the second 300.
    _score += kScoreStep;
    Note(fmt::format("submit {} to", _score), kLeaderboardId);
}

} // namespace gm
