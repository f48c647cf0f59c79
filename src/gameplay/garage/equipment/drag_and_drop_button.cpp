#include "gameplay/garage/equipment/drag_and_drop_button.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/picture.h"

namespace gm {
namespace {

// Sits on the button's widget, where the pointer lands, and hands the press on to the garage button above it.
class DragAndDropPointer : public PassiveComponent, public PointerHandler {
public:
    Ref<DragAndDropButton> Owner;

private:
    void OnPointerDown(const PointerEvent&) override {
        if (Owner)
            Owner->PointerDown();
    }
    void OnPointerUp(const PointerEvent& event) override {
        if (Owner)
            Owner->PointerUp(event.Delta);
    }
    void OnDrop(const PointerEvent&) override {
        if (Owner)
            Owner->Dropped();
    }
};

void Call(const Action<>& action) {
    if (action)
        action();
}

} // namespace

void DragAndDropButton::InitButton(Action<> onPress, Action<> onDrag, Action<> onDrop, Action<> onButtonUp) {
    OnPress = std::move(onPress);
    OnDrag = std::move(onDrag); // kept: nothing in the garage drags yet
    OnDropAction = std::move(onDrop);
    OnButtonUp = std::move(onButtonUp);
}

void DragAndDropButton::OnEnable() {
    if (!But)
        return;
    _presses.Listen(this, {{But, &DragAndDropButton::Click}});
    But->node().GetOrAdd<DragAndDropPointer>().Owner = *this;
}

void DragAndDropButton::OnDisable() {
    _presses.Clear();
    _isBtnDown = false;
}

void DragAndDropButton::Click() {
    Call(OnPress);
}

void DragAndDropButton::PointerDown() {
    _isBtnDown = true;
}

// A finger that was still moving as it lifted was dragging, not letting go of the button.
void DragAndDropButton::PointerUp(Vec2 lastDelta) {
    if (lastDelta == Vec2::Zero)
        Call(OnButtonUp);
    _isBtnDown = false;
}

void DragAndDropButton::Dropped() {
    Log::Info("{} Drop ________ !!!", node().Name());
    Call(OnDropAction);
    _isBtnDown = false;
}

void DragAndDrop::OnStart() {
    const Vec2 screen = Interface::ScreenSize();
    if (!MainCanvas || screen.x <= 0 || screen.y <= 0)
        return;
    const Vec2 canvas = MainCanvas->Size();
    _koefX = canvas.x / screen.x;
    _koefY = canvas.y / screen.y;
}

void DragAndDrop::Init(Action<> onDragUp) {
    _onDragUp = std::move(onDragUp);
}

void DragAndDrop::DragButton(Gadgets_GetInfos::Types type, int id) {
    if (Image)
        Image->SetSprite(Gadgets_GetInfos::Instance().GetIco(type, id));
    _isDragging = true;
}

} // namespace gm
