#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace gm {

class Animator;
class SphereCollider;
class WidgetGroup;

// How a level's badge looks on the planet: it fades out as its spot turns away over the horizon (and cannot be tapped
// there), it shows the level's stars under a played level, and the level to play next stands larger, with an arrow.
// It only shows what the level's animator says: "look" (locked, open, complete), "stars" and "stages".
class LevelBadge : public Component {
public:
    Ref<Animator> Source;
    Ref<Node> Face;  // grows for the level to play next
    Ref<Node> Arrow; // over the level to play next
    Ref<Node> StarRow;
    std::vector<Ref<Node>> Stars, Empties; // one of each a slot
    Ref<SphereCollider> Target;
    // The facing (cosine between the ground's up and the way to the camera) where the badge starts and ends fading.
    float HiddenBelow = 0.3f, ShownAbove = 0.55f;

    void OnLateFrame() override;

private:
    void Fade();
    void ShowLook();

    Ref<WidgetGroup> _group;
};

} // namespace gm
