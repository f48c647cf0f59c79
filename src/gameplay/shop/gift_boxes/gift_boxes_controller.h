#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_singleton.h"

namespace gm {

class Animator;
class GiftBoxTimer3D;

// The garage's row of queued gift boxes on their stand, with the mind drone that hammers at the head box while its
// pick-lock runs. The row follows the queue: it is rebuilt whenever the queue changes outside a presentation, and when
// the head box has been opened it first moves on by one.
class GiftBoxesController : public SceneSingleton<GiftBoxesController> {
public:
    int OffsetIndex = 0; // how far the row has advanced since it was built
    int MaxCountGiftBoxes = 4;
    RefList<Node> TransformsGiftBoxes; // the places on the stand, the head box first
    Ref<Animator> AnimatorGiftBoxes, AnimatorMindDrone, AnimatorMindDroneRightHand;
    Ref<GiftBoxTimer3D> giftBoxTimer3D;

    // The scene's row, or null without a message.
    void ReInit();
    void StartAnim_BOXES_MindDrone(bool active);
    void StartAnim_UNBOXING_MindDrone(bool active);
    void StartAnim_DONE_MindDrone(bool active);
    void StartAnim_PickLock_CurrentGiftBox();
    void StartAnim_OPEN_CurrentGiftBox();
    int GetIndexByOffset(int index);
    void RemoveGiftBox(int index);
    void NextGiftBox();
    void AnimEvent_EnableHummer();
    void AnimEvent_DisableHummer();
    int BoxesShown() const { return _built; }

private:
    void OnStart() override { ReInit(); }
    void OnFrame() override;
    Routine Next();
    Ref<Animator> HeadBox();
    void SetHead(bool awaits, bool open);

    RefList<Animator> _animatorsGiftBoxes;
    int _built = 0;
    int _queued = -1; // the queue's length when the row was built
    bool _atBoxes = false;
    bool _advanced = false; // by the box last opened, since the row was built
    RoutineHandle _next;
};

} // namespace gm
