#pragma once

#include "engine/core/event.h"
#include "engine/render/debug_gui.h"
#include "engine/scene/node.h"
#include "gameplay/debug/log_handler.h"

#include <string>

namespace gm::Zephran::DebugModule {

class Console;
class SwipeHandler;

// The hidden developer overlay: a strip of three buttons at the top of the screen, with the frame rate, the log and one
// action of the game's own. Fingers swept down the screen open it, and up close it; on a desktop its key toggles it.
// Both work only while the debug lock is open.
class DebugFacade : public GuiComponent {
public:
    static constexpr int kMostLetters = 10000; // of gathered messages, before the text starts again

    // Made on first use, on a node "_debug panel" that outlives every scene.
    static DebugFacade& instance();
    // Makes the instance when missing.
    static bool Init();
    static bool isDebug();
    static Action<> CustomAction();
    static void SetCustomAction(Action<> action);

    void OnShow();
    void OnHide();
    void OnFPS();
    void OnConsole();
    void OnCustom();
    void OnReceiveLog(const LogHandler::Log& log);

    bool IsShowingFPS() const { return showFPS; }
    Ref<Console> console() const { return _console; }
    const std::string& GatheredText() const { return s; }

private:
    static Ref<DebugFacade> p_instance; // none until the first use, so that asking about it makes none

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnGui(Gui& gui) override;
    void OnFirstOpen();
    void OnShowPanelEvent() { OnShow(); }
    void OnHidePanelEvent() { OnHide(); }

    bool pIsDebug = false;
    Ref<LogHandler> logHandler;
    Ref<Console> _console;
    Ref<SwipeHandler> swipe;
    Action<> customAction = [] {};
    int counletter = 0;
    std::string s;
    bool isFirstOpen = false;
    bool showFPS = false;
};

} // namespace gm::Zephran::DebugModule
