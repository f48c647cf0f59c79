#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace gm::Zephran::DebugModule {
class ModalWindow;
} // namespace gm::Zephran::DebugModule

namespace gm {

// The developers' cheat window: one dialog of buttons that change the progress, the clocks, the scene or the services
// on the spot. The debug panel's custom action opens it.
class GameCheats : public Component {
public:
    static constexpr const char* kTitle = "Some game cheats";
    static constexpr int kColumns = 5;

    // Static, because the debug panel keeps it as an action long after this component's scene has gone: the window
    // lives in the dialog host of the current scene, and is built again in each new one.
    static void Show();
    // The dialog host last used, or a new one.
    static Zephran::DebugModule::ModalWindow& modal();
    // -1 until built in the current host.
    static int cheatsWindowID();

    static void CrashOnAndroid();
    // Most significant first; {0} for 0.
    static std::vector<int> digitArr(int n);
};

} // namespace gm
