#pragma once

#include "engine/scene/component.h"

namespace gm {

class Animator;
class SphereCollider;
class UI_StagesStars_Progress;
class WidgetGroup;

// How far a spot on the planet, at `position` (the planet stands at the origin), faces the main camera: 1 straight at
// it, 0 on the horizon, below 0 on the far side.
float FacingCamera(Vec3 position);

// How a level's badge looks on the planet: it fades out as its spot turns away over the horizon (and cannot be tapped
// there), it keeps a slot of its stars for each stage, under a played level, and the chain of stages under the level to
// play next, which stands larger, with an arrow. It only shows what the level's animator says: "look" (locked, open,
// complete) and "stages"; the stars and the chain show the level's progress themselves.
class LevelBadge : public Component {
public:
    Ref<Animator> Source;
    Ref<Node> Face;  // grows for the level to play next
    Ref<Node> Arrow; // over the level to play next
    Ref<Node> StarRow;
    Ref<Node> StageChain;
    Ref<UI_StagesStars_Progress> Stages; // its big stars are the row's slots
    float StarStep = 21;                 // canvas units from one slot's middle to the next
    Ref<SphereCollider> Target;
    // The facing (cosine between the ground's up and the way to the camera) where the badge starts and ends fading.
    float HiddenBelow = 0.3f, ShownAbove = 0.55f;

    void OnLateFrame() override;

private:
    void Fade();
    void ShowLook();
    void ShowSlots(int stages); // and bends them round the badge

    Ref<WidgetGroup> _group;
    int _shownFor = -1; // the stage count the row was last laid out for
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
