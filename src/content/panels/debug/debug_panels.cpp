// Plainer than the game's panels, but in its colours: these are for the developers.

#include "content/panels/debug/debug_panels.h"

#include "content/kit/ui/kit.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/scroll_view.h"
#include "gameplay/debug/console.h"
#include "gameplay/debug/debug_settings.h"
#include "gameplay/debug/game_cheats.h"
#include "gameplay/debug/modal_window.h"

namespace gm {

using Zephran::DebugModule::Console;
using Zephran::DebugModule::DebugSettings;
using Zephran::DebugModule::DebugSettingsAsset;
using Zephran::DebugModule::ModalWindow;
namespace {

using namespace ui;

constexpr int kConsoleOrder = 900; // above the game, below the dialog host
constexpr Vec2 kConsoleSize{760, 300};
constexpr float kConsoleFont = 17;

// Sized for the cheat window, the host's largest dialog: 43 buttons in rows of five.
constexpr Vec2 kCellSize{224, 46};
constexpr Vec2 kCellSpacing{8, 6};
constexpr Vec2 kDialogSize{1200, 600};
constexpr float kBelowStrip = -40; // the debug strip keeps the top of the screen

void BuildDebugSettings(Node& root) {
    root.Add<DebugSettingsAsset>();
}

// A dark plate along the top left, under the debug strip, with the log in small letters.
void BuildConsole(Node& root) {
    Screen(root, kConsoleOrder);
    const Element plate = Plate(root, kConsoleSize).At(anchor::kTopLeft, kMargin, -70);
    const ScrollElement list = ScrollColumn(plate, kConsoleSize - Vec2{12, 12}, 0, {10, 6});
    list.At(0, 0);
    const Element text = Value(list.Content, "", text::Dark(kConsoleFont, color::kCream), anchor::kTopLeft)
                             .Named("Text")
                             .Fit(false, false);
    text.Get<Label>().Wraps = true;
    text.Get<Label>().Align = anchor::kTopLeft;

    Console& console = root.Add<Console>();
    console.text = text;
    console.scroller = list.node().Get<ScrollView>();
}

void BuildDialogBox(Node& root) {
    const Element page = Element(root).Fill();
    const WindowElement window = Window(page, "", {.Size = kDialogSize, .Closable = false}).At(0, kBelowStrip);
    window.Title.Named("QuestionText");
    Grid(window.Body, GameCheats::kColumns, kCellSize, kCellSpacing).Named("ButtonPanel");
}

void BuildDialogButton(Node& root) {
    const ButtonElement button = BlankButton(Element(root), Role::Navigate, kCellSize).Fill();
    Value(button.Content, "", text::White(20)).Named("Text").Width(kCellSize.x - 20).Get<Label>().MinScale = 0.5f;
}

} // namespace

void RegisterDebugPanels() {
    Templates::Register(DebugSettings::kResource, BuildDebugSettings);
    Templates::Register(Console::kResource, BuildConsole);
    Templates::Register(ModalWindow::kDialogResource, BuildDialogBox);
    Templates::Register(ModalWindow::kButtonResource, BuildDialogButton);
}

} // namespace gm
