#pragma once

#include "engine/core/event.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"
#include "engine/ui/pointer.h"
#include "gameplay/garage/gadgets_get_infos.h"

namespace gm {

class Button;
class Canvas;
class Picture;

// The pointer side of the garage's item, slot and library buttons. A click presses; a release that did not move at the
// end lifts; another drag let go over the button drops onto it. Every action may be left empty.
class DragAndDropButton : public Component {
public:
    Ref<Button> But;

    void InitButton(Action<> onPress, Action<> onDrag, Action<> onDrop, Action<> onButtonUp);
    bool IsButtonDown() const { return _isBtnDown; }

    // From the button's own widget, which is the one the pointer hits.
    void PointerDown();
    void PointerUp(Vec2 lastDelta);
    void Dropped();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Presses _presses{Presses::LetGo::Own};
    void Click();

    Action<> OnPress, OnDrag, OnDropAction, OnButtonUp;
    bool _isBtnDown = false;
};

// Carries an item's icon under the pointer. The garage starts it, and nothing drags with it yet.
class DragAndDrop : public Component {
public:
    Ref<Canvas> MainCanvas;
    Ref<Picture> Image;

    void Init(Action<> onDragUp);
    void DragButton(Gadgets_GetInfos::Types type, int id);
    bool IsDragging() const { return _isDragging; }
    Vec2 Koef() const { return {_koefX, _koefY}; }

private:
    void OnStart() override;

    float _koefX = 1, _koefY = 1; // canvas units per screen pixel
    bool _isDragging = false;
    Action<> _onDragUp;
};

} // namespace gm
