#pragma once

#include "engine/core/event.h"
#include "engine/core/record.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace gm {
class Button;
} // namespace gm

namespace gm::Zephran::DebugModule {

// One button of a dialog. An id of -1 says that the caller has no use for it.
struct ButtonInfo {
    std::string Name;
    Action<> OnClickEvent;
    int ID = -1;

    ButtonInfo(std::string _name, Action<> _onClickEvent, int _id = -1)
        : Name(std::move(_name)), OnClickEvent(std::move(_onClickEvent)), ID(_id) {}
};

// Hands the presses that reach the dimmed background to whoever set the actions.
class InputHandler : public Component, public PointerHandler {
public:
    void SetPointerUpAction(Action<> _pointerUpAction) { pointerUpAction = std::move(_pointerUpAction); }
    void SetPointerDownAction(Action<> _pointerDownAction) { pointerDownAction = std::move(_pointerDownAction); }

    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;

private:
    bool pointerDown = false;
    Action<> pointerUpAction;
    Action<> pointerDownAction;
};

// The debug tools' dialogs: a dimmed screen above every other interface with one question and its buttons on it at a
// time. A button runs its action and closes its dialog; so does a press on the background. A dialog asked for while
// another is up waits its turn. The host and its dialogs go with the scene.
class ModalWindow : public Component {
public:
    static constexpr const char* kDialogResource = "DialogBoxPrefab";       // children QuestionText and ButtonPanel
    static constexpr const char* kButtonResource = "DialogBoxButtonPrefab"; // a Button, with a child Text
    static constexpr int kMostLines = 9;

    GM_NESTED_ENUM(DialogType, DialogBox, InfoPopUp);

    struct DialogObject {
        DialogType Type = DialogType::DialogBox;
        Ref<Node> Object;
        std::map<int, Ref<Button>> ButtonList; // buttons that share an id hide each other here
        std::vector<Action<>> BackgroundClickActionList;
    };

    // Made on first use, in the current scene.
    static ModalWindow& instance();
    static bool Exists();

    int CreateDialogBox(const std::string& question, std::span<const ButtonInfo> buttons);
    int Show(const std::string& question, std::span<const ButtonInfo> buttons);
    void Show(int dialogID, bool flag);
    void ForceShow(int dialogID, bool flag);
    bool HasWindow(int key) const { return dialogMap.contains(key); }
    void SetDialogLinesCount(int dialogID, int count);
    void SetBackgroundClick(int resID, std::vector<Action<>> onBackgroundClick);
    bool DestroyDialog(int dialogID);
    void DestroyAll();
    void MakePartOfDialog(int dialogID, Node& newbieGO);
    void HideAllDialogs();
    void ExecuteLastInQueue(int dialogID, bool flag);
    void UpdateInputHandler(int resID);
    void EnableButtons(int dialogID, bool flag, std::span<const int> buttons);
    void EnableDialogBoxButtons(Node& QuestionDialog, bool flag, std::span<const std::string> buttonList);

    int ActiveWindow() const { return activeWindow; }
    const std::vector<int>& Queue() const { return queueWindows; }
    Ref<Node> DialogNode(int dialogID) const;
    Ref<Node> Overlay() const { return panel; }

private:
    static void MakeHost();
    void OnCreate() override;

    Template ButtonTemplate;
    Template QuestionDialogTemplate;
    Ref<Node> panel;
    int resID = 0;
    Ref<InputHandler> inputHandler;
    std::map<int, DialogObject> dialogMap;
    std::vector<int> queueWindows;
    int activeWindow = -1;
};

} // namespace gm::Zephran::DebugModule
