/*
 * Draws the overlay's strip of buttons and carries out their presses, and gathers log messages
 * into one text for the console. A swipe or a key ends in OnShow or OnHide, which set pIsDebug;
 * OnGui then draws the strip while that flag and the lock both allow it. The first opening adds
 * the log handler, and from then on OnReceiveLog fills the text whether or not a console exists.
 * OnConsole shows that same text, so a console made late still has the earlier messages.
 */
#include "gameplay/debug/debug_facade.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "gameplay/debug/console.h"
#include "gameplay/debug/debug_settings.h"
#include "gameplay/debug/hud_fps.h"
#include "gameplay/debug/swipe_handler.h"
#include "gameplay/game/game.h"
#include "gameplay/game/persistent_instance.h"

#include <cmath>

namespace gm::Zephran::DebugModule {
namespace {

// Of the screen's height, and of the strip's width for the buttons.
constexpr float kStripHeight = 0.075f;
// Three buttons take 0.975 of the strip's width, and the remaining 0.025 is shared by four gaps. A
// button wider than a third of the strip would make the gaps negative and the buttons overlap.
constexpr float kButtonWidth = 0.325f;
constexpr float kButtonHeight = 0.8f; // of the strip's height
constexpr float kFontSize = 0.05f;    // of the strip's width

// The kind's number is the index, so the names must stand in the order of LogKind's values, and a
// new kind needs a name here.
std::string_view NameOf(LogKind kind) {
    constexpr std::string_view kNames[] = {"Error", "Assert", "Warning", "Log", "Exception"};
    return kNames[static_cast<int>(kind)];
}

bool IsLockOpen() {
    return Game::Instance().IsAvailableGameCheats();
}

} // namespace

Ref<DebugFacade> DebugFacade::p_instance;

DebugFacade& DebugFacade::instance() {
    p_instance = PersistentInstance<DebugFacade>("_debug panel");
    return *p_instance;
}

bool DebugFacade::Init() {
    // Going through instance() is what makes the panel; the result only tells that the reference
    // holds.
    return bool(Ref<DebugFacade>(instance()));
}

bool DebugFacade::isDebug() {
    return p_instance && p_instance->pIsDebug;
}

Action<> DebugFacade::CustomAction() {
    return instance().customAction;
}

void DebugFacade::SetCustomAction(Action<> action) {
    instance().customAction = std::move(action);
}

void DebugFacade::OnEnable() {
    GuiComponent::OnEnable();
    SwipeHandler& handler = node().GetOrAdd<SwipeHandler>();
    swipe = handler;
    handler.SetTouchCount(DebugSettings::Instance().touchesToSwipe);
    handler.onShow.Add(this, &DebugFacade::OnShowPanelEvent);
    handler.onHide.Add(this, &DebugFacade::OnHidePanelEvent);
}

void DebugFacade::OnDisable() {
    // The handler is a component of its own and may already be gone when the panel is disabled.
    if (swipe) {
        swipe->onShow.RemoveAllOf(this);
        swipe->onHide.RemoveAllOf(this);
    }
    GuiComponent::OnDisable();
}

// The desktop's key stands beside the swipe, behind the same lock.
void DebugFacade::OnFrame() {
    for (const Key key : DebugSettings::Instance().editorKeys) {
        if (!Input::KeyPressed(key))
            continue;
        // The flag is read again for each key, so two of the listed keys pressed in one frame open
        // the panel and close it again.
        if (pIsDebug)
            OnHide();
        else
            OnShow();
    }
}

void DebugFacade::OnShow() {
    if (!IsLockOpen())
        return;
    pIsDebug = true;
    // Set once and not cleared by OnHide, so that reopening adds no second log handler and no
    // message is gathered twice.
    if (!isFirstOpen) {
        isFirstOpen = true;
        OnFirstOpen();
    }
}

// Messages are gathered only from the first opening on.
void DebugFacade::OnFirstOpen() {
    LogHandler& handler = node().Add<LogHandler>();
    logHandler = handler;
    for (LogHandler::OnLogReceive* kind :
         {&handler.OnAssert, &handler.OnError, &handler.OnException, &handler.OnLog, &handler.OnWarning})
        kind->Add(this, &DebugFacade::OnReceiveLog);
}

// A console on screen stays there; a hidden one goes, and the next press makes a new one.
void DebugFacade::OnHide() {
    pIsDebug = false;
    if (_console && !_console->node().IsActive())
        _console->node().Destroy();
}

void DebugFacade::OnGui(Gui& gui) {
    // The lock is asked again here, so the strip vanishes as soon as the lock closes, even with
    // pIsDebug still true.
    if (!pIsDebug || !IsLockOpen())
        return;
    const float width = static_cast<float>(Screen::Width());
    const GuiRect box{width / 4, 0, width / 2, kStripHeight * static_cast<float>(Screen::Height())};
    gui.Box(box);
    gui.FontSize = std::floor(kFontSize * box.Width);
    const float buttonWidth = kButtonWidth * box.Width;
    // On a screen 1600 wide the strip is 800 wide and starts at 400. A button is 260 wide, the gap
    // is (800 - 780) / 4 = 5, and the buttons start at 405, 670 and 935.
    const float gap = (box.Width - 3 * buttonWidth) / 4;
    GuiRect button{box.X + gap, box.Height * (1 - kButtonHeight) / 2, buttonWidth, kButtonHeight * box.Height};
    for (const auto& [caption, press] :
         {std::pair{"FPS", &DebugFacade::OnFPS}, std::pair{"CONSOLE", &DebugFacade::OnConsole},
          std::pair{"CUSTOM", &DebugFacade::OnCustom}}) {
        if (gui.Button(button, caption))
            (this->*press)();
        button.X += buttonWidth + gap;
    }
}

void DebugFacade::OnFPS() {
    showFPS = !showFPS;
    // showFPS already holds the new state here: off removes the meter if there is one, on adds it.
    if (const Ref<HUDFPS> shown = node().Get<HUDFPS>(); shown && !showFPS)
        shown->DestroyComponent();
    else if (showFPS)
        node().Add<HUDFPS>();
}

void DebugFacade::OnConsole() {
    if (!_console) {
        Node& made = Templates::Load(Console::kResource).Instantiate();
        _console = made.Get<Console>();
    } else {
        _console->Toggle();
    }
    // AddText appends to what the console shows, so it is emptied first; otherwise the gathered
    // text would stand there twice.
    _console->ClearText();
    _console->AddText(s);
}

void DebugFacade::OnCustom() {
    if (customAction)
        customAction();
}

void DebugFacade::OnReceiveLog(const LogHandler::Log& log) {
    // Only the messages' own characters are counted, not the kind's name and the separators. With
    // 9990 counted, a message of 20 makes 10010, so the old text is dropped whole and the new one
    // begins with this message.
    counletter += static_cast<int>(log.message.size());
    if (counletter > kMostLetters) {
        counletter = 0;
        s.clear();
    }
    s += fmt::format("\n{}: {}", NameOf(log.type), log.message);
    if (_console) {
        _console->ClearText();
        _console->AddText(s);
    }
}

} // namespace gm::Zephran::DebugModule
