#pragma once

#include "engine/scene/component.h"
#include "gameplay/config/gift_boxes_config.h"

// Entries of the lists that scenes fill, and components that only carry authoring data.
namespace gm {

class Widget;

struct SceneObjectAndGiftBoxType {
    Ref<Node> SceneObject;
    GiftBoxesConfig::GiftBox::GiftBox_Type Type{};
};

struct SceneObjectAndID {
    Ref<Node> SceneObject;
    int ID = 0;
};

struct SceneObjectAndState {
    Ref<Node> SceneObject;
    bool PrevActiveSelf = false; // before it was switched off
};

// Where a piece of scenery joins its neighbours. The running game has no use for it.
class ElemWithSnapPoints : public Component {
public:
    struct SnapPoint {
        Ref<Node> snapPoint;
    };

    std::vector<SnapPoint> snapPoints;

    void OnCreate() override { DestroyComponent(); }
};

// How much a panel should grow to clear a display's cut-outs.
class SetCanvasScale_SafeArr : public PassiveComponent {
public:
    float AddToScale = 0;
    Ref<Widget> panel;
};

} // namespace gm
