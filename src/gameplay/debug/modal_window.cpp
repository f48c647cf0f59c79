/*
 * Builds question dialogs on one dimmed overlay and shows them one after another. CreateDialogBox
 * makes a hidden dialog and files it in dialogMap under a new id; Show either brings it up through
 * ForceShow or puts its id in the queue. Whether the overlay is active is the test for "a dialog
 * is up", and activeWindow says which one. Closing the dialog that is up hides the overlay first
 * and then shows the front of the queue.
 */
#include "gameplay/debug/modal_window.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"

#include <algorithm>

namespace gm::Zephran::DebugModule {
namespace {

constexpr int kCanvasOrder = 1000; // above every other interface
constexpr Color kShade{0, 0, 0, 0.5f};

// Empty until the first use and again once the host is gone, which is when instance() makes
// another.
Ref<ModalWindow> g_host;

// Takes out the earliest entry only, and an id that is not waiting changes nothing.
void RemoveFirst(std::vector<int>& queue, int id) {
    if (const auto found = std::ranges::find(queue, id); found != queue.end())
        queue.erase(found);
}

void SetText(const Node& parent, std::string_view child, const std::string& text) {
    if (const Ref<Node> node = parent.FindDescendant(child))
        if (const Ref<Label> label = node->Get<Label>())
            label->SetText(text);
}

} // namespace

void InputHandler::OnPointerDown(const PointerEvent&) {
    pointerDown = true;
    if (pointerDownAction)
        pointerDownAction();
}

// A release counts only if the press began on this background, so a finger that slides in from
// elsewhere and lifts does nothing.
void InputHandler::OnPointerUp(const PointerEvent&) {
    if (!pointerDown)
        return;
    pointerDown = false;
    if (pointerUpAction)
        pointerUpAction();
}

ModalWindow& ModalWindow::instance() {
    if (!g_host)
        MakeHost();
    if (!g_host)
        Log::Error("The instance of canvas is null.");
    return *g_host;
}

bool ModalWindow::Exists() {
    return bool(g_host);
}

void ModalWindow::MakeHost() {
    Node& canvas = Node::Create("Canvas Debug");
    canvas.Add<Widget>();
    canvas.Add<Canvas>(kCanvasOrder);
    g_host = canvas.Add<ModalWindow>();
}

void ModalWindow::OnCreate() {
    ButtonTemplate = Templates::Load(kButtonResource);
    QuestionDialogTemplate = Templates::Load(kDialogResource);
    // The overlay is the parent of every dialog. It starts inactive, which lets the first Show
    // bring its dialog up at once instead of queueing it.
    Node& overlay = node().AddChild("Panel");
    overlay.Add<Widget>().Stretch();
    overlay.Get<Widget>()->BlocksPointer = true;
    BoxStyle shade{.Top = kShade, .Bottom = kShade};
    shade.Shadow = Color::Clear;
    overlay.Add<Picture>().Box = shade;
    inputHandler = overlay.Add<InputHandler>();
    overlay.SetActive(false);
    panel = overlay;
}

int ModalWindow::CreateDialogBox(const std::string& question, std::span<const ButtonInfo> buttons) {
    const int id = ++resID;
    // Switched off while it is being built, so that nothing is seen of it until ForceShow.
    Node& dialog = QuestionDialogTemplate.InstantiateWith([](Node& built) { built.SetActive(false); }, panel);
    SetText(dialog, "QuestionText", question);
    dialog.SetName("QuestionDialog");

    DialogObject object;
    // The default for a press on the background is to close. SetBackgroundClick replaces this
    // entry too, so a list given there must close the dialog itself if that is still wanted.
    object.BackgroundClickActionList.push_back(Bind(this, [this, id] { Show(id, false); }));
    const Ref<Node> buttonPanel = dialog.FindDescendant("ButtonPanel");
    for (const ButtonInfo& info : buttons) {
        Node& made = ButtonTemplate.Instantiate(buttonPanel);
        SetText(made, "Text", info.Name);
        // The dialog is inactive at this point, so the search has to include inactive nodes.
        Button& button = *made.GetInChildren<Button>(Include::Inactive);
        if (info.OnClickEvent)
            button.OnClick.Add(this, [action = info.OnClickEvent] { action(); });
        // Added after the caller's action, so closing comes second. If the action of dialog 1 asks
        // for dialog 2, the overlay is still up and 2 is queued; closing 1 then brings 2 up.
        button.OnClick.Add(this, [this, id] { Show(id, false); });
        object.ButtonList[info.ID] = button;
    }
    object.Object = dialog;
    dialogMap[id] = std::move(object);
    return id;
}

int ModalWindow::Show(const std::string& question, std::span<const ButtonInfo> buttons) {
    const int id = CreateDialogBox(question, buttons);
    Show(id, true);
    return id;
}

// Showing never replaces a dialog that is up. Closing one that is still waiting only takes it out
// of the queue and leaves the screen alone.
void ModalWindow::Show(int dialogID, bool flag) {
    if (flag) {
        if (panel->IsActiveSelf())
            queueWindows.push_back(dialogID);
        else
            ForceShow(dialogID, true);
        return;
    }
    // Read before ForceShow, which resets activeWindow to -1.
    const bool wasShown = activeWindow == dialogID;
    if (wasShown)
        ForceShow(dialogID, false);
    // A dialog that came from the queue is still at its front. It must leave before the next is
    // chosen, or the same one would come up again.
    RemoveFirst(queueWindows, dialogID);
    if (wasShown)
        ExecuteLastInQueue(dialogID, flag);
}

// The earliest waiting dialog comes up; it stays in the queue until it is closed.
void ModalWindow::ExecuteLastInQueue(int, bool) {
    if (!queueWindows.empty())
        Show(queueWindows.front(), true);
}

// Does not look at the queue: called directly, it hides whatever dialog is up without putting it
// back in line. HideAllDialogs also hides the target, so the target's own state is set last.
void ModalWindow::ForceShow(int dialogID, bool flag) {
    activeWindow = flag ? dialogID : -1;
    UpdateInputHandler(dialogID);
    panel->SetActive(flag);
    HideAllDialogs();
    const Ref<Node> dialog = DialogNode(dialogID);
    if (!dialog) {
        Log::Error("Can't find dialog with id: {}", dialogID);
        return;
    }
    dialog->SetActive(flag);
}

// The dialog is looked up at the time of the press, so a list set after the dialog came up is the
// one that runs, and a destroyed dialog is passed over. The loop walks a copy because an action
// may replace the list or erase the dialog.
void ModalWindow::UpdateInputHandler(int id) {
    inputHandler->SetPointerUpAction(Bind(this, [this, id] {
        if (const auto found = dialogMap.find(id); found != dialogMap.end())
            for (const Action<>& action : std::vector(found->second.BackgroundClickActionList))
                action();
    }));
}

void ModalWindow::HideAllDialogs() {
    for (auto& [id, dialog] : dialogMap) {
        if (dialog.Object && dialog.Object->IsActiveSelf())
            dialog.Object->SetActive(false);
    }
}

Ref<Node> ModalWindow::DialogNode(int dialogID) const {
    const auto found = dialogMap.find(dialogID);
    return found == dialogMap.end() ? nullptr : found->second.Object;
}

void ModalWindow::SetDialogLinesCount(int dialogID, int count) {
    const Ref<Node> dialog = DialogNode(dialogID);
    if (!dialog) {
        Log::Info("can't find dialog with id:{}", dialogID);
        return;
    }
    Log::Info("find dialog with id:{}", dialogID);
    // A dialog that is still waiting has no active grid.
    const Ref<GridLayout> grid = dialog->IsActive() ? dialog->GetInChildren<GridLayout>() : nullptr;
    // Held between 1 and kMostLines: 0 becomes 1 and 12 becomes 9.
    if (grid)
        grid->SetFixedCount(std::clamp(count, 1, kMostLines));
}

// The id must exist, since at() throws for an unknown one.
void ModalWindow::SetBackgroundClick(int id, std::vector<Action<>> onBackgroundClick) {
    dialogMap.at(id).BackgroundClickActionList = std::move(onBackgroundClick);
}

bool ModalWindow::DestroyDialog(int dialogID) {
    const auto found = dialogMap.find(dialogID);
    if (found == dialogMap.end()) {
        Log::Error("Can't find dialog ID: {}", dialogID);
        return false;
    }
    if (found->second.Object)
        found->second.Object->Destroy();
    dialogMap.erase(found);
    return true;
}

void ModalWindow::DestroyAll() {
    for (auto& [id, dialog] : dialogMap) {
        if (dialog.Object)
            dialog.Object->Destroy();
    }
    dialogMap.clear();
    resID = 0;
}

// The local scale is read before the move and put back after it, so the piece has the same one
// under its new parent. An unknown dialog id throws.
void ModalWindow::MakePartOfDialog(int dialogID, Node& newbieGO) {
    const Vec3 scale = newbieGO.LocalScale();
    newbieGO.SetParent(dialogMap.at(dialogID).Object, Keep::LocalPose);
    newbieGO.SetLocalScale(scale);
}

// Goes by the ids given in ButtonInfo. Ids without a button are skipped, and where several buttons
// share an id only the last one made is reached.
void ModalWindow::EnableButtons(int dialogID, bool flag, std::span<const int> buttons) {
    const DialogObject& dialog = dialogMap.at(dialogID);
    for (const int id : buttons) {
        if (const auto found = dialog.ButtonList.find(id); found != dialog.ButtonList.end() && found->second)
            found->second->SetInteractable(flag);
    }
}

// Goes by the names of the nodes under ButtonPanel, not by ids or captions, and so needs no entry
// in dialogMap. Inactive buttons are included, which lets a waiting dialog be changed too.
void ModalWindow::EnableDialogBoxButtons(Node& QuestionDialog, bool flag, std::span<const std::string> buttonList) {
    const Ref<Node> buttonPanel = QuestionDialog.FindDescendant("ButtonPanel");
    if (!buttonPanel)
        return;
    for (int i = 0; i < buttonPanel->ChildCount(); ++i) {
        Node& child = buttonPanel->Child(i);
        if (std::ranges::count(buttonList, child.Name()) > 0)
            if (const Ref<Button> button = child.GetInChildren<Button>(Include::Inactive))
                button->SetInteractable(flag);
    }
}

} // namespace gm::Zephran::DebugModule
