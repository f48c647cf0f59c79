#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace gm {

class Animator;
class SphereCollider;
class WidgetGroup;

// How far a spot on the planet, at `position` (the planet stands at the origin), faces the main camera: 1 straight at
// it, 0 on the horizon, below 0 on the far side.
float FacingCamera(Vec3 position);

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
    float StarStep = 21;                   // canvas units from one slot's middle to the next
    Ref<SphereCollider> Target;
    // The facing (cosine between the ground's up and the way to the camera) where the badge starts and ends fading.
    float HiddenBelow = 0.3f, ShownAbove = 0.55f;

    void OnLateFrame() override;

private:
    void Fade();
    void ShowLook();
    void BendStars(int shown);

    Ref<WidgetGroup> _group;
    int _bentFor = -1; // the stage count the row was last bent for
};

// Hides a thing that stands high over the ground, such as a saucer, while its spot is past the horizon, where it would
// otherwise float upside down beside the planet.
class HiddenOverHorizon : public Component {
public:
    Ref<Node> Look;      // what it hides: a child, so that the node's own animations go on
    float Below = 0.15f; // facing, as for a badge

    void OnLateFrame() override;
};

} // namespace gm
