// The templates that the debug tools load by name hold what the tools look for, and the cheat window fits its dialog.

#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "gameplay/debug/console.h"
#include "gameplay/debug/debug_settings.h"
#include "gameplay/debug/game_cheat_rows.h"
#include "gameplay/debug/game_cheats.h"
#include "gameplay/debug/modal_window.h"
#include "lab/validate/rule.h"

namespace gm::lab {

using Zephran::DebugModule::ButtonInfo;
using Zephran::DebugModule::Console;
using Zephran::DebugModule::DebugSettings;
using Zephran::DebugModule::DebugSettingsAsset;
using Zephran::DebugModule::ModalWindow;
namespace {

// Checks that the debug tools' templates hold the nodes and components the tools look up by name
// or type, and that the cheat window can be used on a small screen. The template rule goes through
// Inspect, which builds each template switched off, runs a check on it and destroys it. The window
// rule opens the real dialog in a running session and counts the buttons that can be reached.
bool HasLabelAt(const Node& root, std::string_view child) {
    const Ref<Node> found = root.FindDescendant(child);
    return found && found->Get<Label>();
}

// Builds the template inactive, so that none of its hooks runs, and hands it to `check`.
template <class Check>
void Inspect(const char* path, Check check) {
    // A missing template is reported and ends only this inspection, so the other templates are
    // still checked.
    const Template resource = Templates::Load(path);
    if (!Require(bool(resource), "there is no template \"{}\"", path))
        return;
    Node& built = resource.InstantiateWith([](Node& node) { node.SetActive(false); });
    check(built);
    // The built node is gone once Inspect returns, so a check must not keep a reference to it or
    // to its children.
    built.DestroyNow();
}

void CheckTemplates(Session&) {
    Inspect(DebugSettings::kResource,
            [](Node& root) { Require(bool(root.Get<DebugSettingsAsset>()), "\"DebugSettings\" carries no settings"); });
    Inspect(Console::kResource, [](Node& root) {
        const Ref<Console> console = root.Get<Console>();
        // The component is tested before its text, so a root without a Console is reported and not
        // dereferenced.
        Require(console && console->text, "\"ConsolePrefab\" needs a Console with its text on its root");
    });
    Inspect(ModalWindow::kDialogResource, [](Node& root) {
        Require(HasLabelAt(root, "QuestionText"), "\"DialogBoxPrefab\" needs a text \"QuestionText\"");
        const Ref<Node> panel = root.FindDescendant("ButtonPanel");
        Require(panel && panel->Get<GridLayout>(), "\"DialogBoxPrefab\" needs a grid \"ButtonPanel\"");
    });
    Inspect(ModalWindow::kButtonResource, [](Node& root) {
        Require(HasLabelAt(root, "Text"), "\"DialogBoxButtonPrefab\" needs a text \"Text\"");
        // The whole tree was built switched off, so the search has to include inactive nodes to
        // find the button.
        Require(bool(root.GetInChildren<Button>(Include::Inactive)), "\"DialogBoxButtonPrefab\" needs a button");
    });
}

// Every row can be read and pressed, in the narrowest window the game allows.
void CheckCheatWindowFits(Session& session) {
    Screen::Resize(1280, 720);
    std::vector<ButtonInfo> rows;
    // The rows take their captions from the real list but carry no action, since nothing is
    // pressed here.
    for (const CheatRow& row : CheatRows())
        rows.emplace_back(row.Caption, nullptr);
    ModalWindow& host = ModalWindow::instance();
    const int id = host.Show(GameCheats::kTitle, rows);
    host.SetDialogLinesCount(id, GameCheats::kColumns);
    // The dialog gets two frames to take its place before its buttons are looked at.
    session.RunFrames(2);

    int reachable = 0;
    // Each button adds 1 if it lies in this dialog and nothing covers it. Buttons elsewhere on the
    // screen count for nothing. With 30 rows and 2 of them covered the sum is 28, and the rule
    // fails; a surplus button in the dialog would fail it too.
    for (const Pressable& button : FindPressables())
        reachable += button.Target->IsWithin(*host.DialogNode(id)) && !button.Covered;
    Require(reachable == std::ssize(rows), "the cheat window shows {} of its {} rows", reachable, rows.size());
    for (const std::string& problem : FindTextProblems())
        Log::Error("the cheat window: {}", problem);
}

const Registered<Rule> kTemplates("debug/templates", {CheckTemplates});
const Registered<Rule> kCheatsFit("debug/cheat-window", {CheckCheatWindowFits});

} // namespace
} // namespace gm::lab
