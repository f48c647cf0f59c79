/*
 * Converts between a pointer's place on the track, a value, and the look of fill and handle. The
 * value changes only in SetValueSilently, which clamps it; SetValue adds the event, and only if
 * the clamped value is a new one.
 */
#include "engine/ui/controls/slider.h"

#include "engine/scene/node.h"
#include "engine/ui/picture.h"

namespace gm {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before)
        OnValueChanged.Fire(_value);
}

void Slider::SetValueSilently(float value) {
    _value = Clamp(value, MinValue, MaxValue);
    const float share = InverseLerp(MinValue, MaxValue, _value);
    if (FillPicture)
        FillPicture->SetFillAmount(share);
    if (Handle)
        Handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!CanAct())
        return;
    // Without a handle, the slider's own node must have a widget.
    const Widget& track = Handle ? *Handle->Parent() : *node().Get<Widget>();
    const Rect rect = track.LocalRect();
    SetValue(Lerp(MinValue, MaxValue, InverseLerp(rect.Min.x, rect.Max.x, track.ScreenToLocal(event.Position).x)));
}

} // namespace gm
