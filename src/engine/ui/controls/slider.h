#pragma once

#include "engine/ui/controls/control.h"

namespace gm {

class Picture;
class Widget;

// A value picked by pressing or dragging along the widget, rising to the right.
class Slider : public Control {
public:
    float MinValue = 0;
    float MaxValue = 1;
    Ref<Picture> FillPicture; // optional
    Ref<Widget> Handle;       // optional; it travels the width of its parent
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueSilently(float value);

    void OnEnable() override { SetValueSilently(_value); }
    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrag(Vec2) const override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    float _value = 0;
};

} // namespace gm
