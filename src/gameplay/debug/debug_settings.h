#pragma once

#include "engine/input/key.h"
#include "engine/scene/component.h"

#include <vector>

namespace gm::Zephran::DebugModule {

// What the debug panel is opened with.
struct DebugSettings {
    static constexpr const char* kResource = "DebugSettings";

    std::vector<Key> editorKeys{Key::F12}; // on a desktop, beside the swipe
    int touchesToSwipe = 3;                // fingers the swipe needs

    // The values of the template "DebugSettings", read once; without it, the defaults above.
    static const DebugSettings& Instance();
};

// What the template "DebugSettings" carries.
class DebugSettingsAsset : public PassiveComponent {
public:
    DebugSettings Settings;
};

} // namespace gm::Zephran::DebugModule
