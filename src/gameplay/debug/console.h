#pragma once

#include "engine/scene/node.h"

#include <string>

namespace gm {
class Label;
class ScrollView;
} // namespace gm

namespace gm::Zephran::DebugModule {

// The log view that the debug panel puts up: one growing text in a list that keeps its newest line in sight.
class Console : public Component {
public:
    static constexpr const char* kResource = "ConsolePrefab";

    Ref<Label> text;          // wraps at fixedSizeX
    Ref<ScrollView> scroller; // may be missing

    // Units of the text's parent, measured when first needed and kept.
    int fixedSizeX();
    void Toggle();
    void AddText(const std::string& addText);
    void ClearText();
    void UpdateSize();

private:
    void OnStart() override;

    int _fixedSizeX = 0;
};

} // namespace gm::Zephran::DebugModule
