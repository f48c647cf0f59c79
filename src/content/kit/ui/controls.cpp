/*
 * Builds switches, sliders, sticks and scrolling lists from plain nodes, then wires the engine's
 * control components to the pictures they move. Switch and SliderBar share AddFeel, which hands
 * one picture to a ButtonFeel as the part that swells and sinks. A scrolling list takes three
 * steps in a fixed order: ScrollList makes the clipped frame, the caller sets Content, and
 * FinishList connects the two and adds the bar.
 */
#include "content/kit/ui/controls.h"

#include "content/kit/ui/feel.h"
#include "content/sounds/sound_paths.h"

namespace gm::ui {
namespace {

constexpr float kKnobSize = 44;
constexpr float kScrollBarWidth = 8;

Element Knob(Node& parent, float size, Role role) {
    BoxStyle style = box::RoundButton(role);
    style.BorderWidth = 3;
    style.LipHeight = 5;
    style.ShadowDrop = 2;
    return Box(parent, style).Named("knob").Size(size, size);
}

// ButtonFeel looks up the Control on its own node only when it first needs it, so this may run
// before the Toggle or Slider is added.
void AddFeel(const Element& control, const Element& face, std::string_view sound) {
    ButtonFeel& feel = control.Add<ButtonFeel>();
    feel.Face = face;
    feel.ClickSound = sound;
}

ScrollElement ScrollList(Node& parent, Vec2 size, int axis) {
    ScrollElement list = ScrollElement(parent.AddChild("list")).Size(size.x, size.y).Clipping();
    ScrollView& view = list.Add<ScrollView>();
    view.Horizontal = axis == 0;
    view.Vertical = axis == 1;
    return list;
}

// Needs Content to be set already. The bar hangs from the list rather than from Content, so it
// stays put while the entries move.
void FinishList(ScrollElement& list, int axis) {
    list.Get<ScrollView>().Content = list.Content.Named("content");
    list.Bar = Group(list, "scroll bar");
    if (axis == 0)
        list.Bar.Height(kScrollBarWidth).FillWidth(12, 12).At(anchor::kBottom, 0, 1);
    else
        list.Bar.Width(kScrollBarWidth).FillHeight(8, 8).At(anchor::kRight, -1, 0);
    ScrollBar& bar = list.Bar.Add<ScrollBar>();
    bar.View = list;
    bar.Axis = axis;
    bar.Handle = Box(list.Bar, box::Flat(color::kMuted.WithAlpha(0.8f), BoxStyle::kRound)).Named("handle").Fill();
}

} // namespace

Element Switch(Node& parent) {
    constexpr Vec2 kSize{92, 46};
    const Element toggle = Element(parent.AddChild("switch")).Size(kSize.x, kSize.y);
    BoxStyle trackStyle = box::Track();
    BoxStyle lightStyle = box::BarFill(Role::Go, kSize.y);
    trackStyle.Radius = lightStyle.Radius = BoxStyle::kRound;
    const Element track = Box(toggle, trackStyle).Fill({0, 3});

    AddFeel(toggle, track, sounds::kUiToggleOn);
    toggle.Add<Toggle>();
    SwitchLook& look = toggle.Add<SwitchLook>();
    look.Light = Box(track, lightStyle).Fill(3);
    look.Knob = Knob(track, kSize.y, Role::Selected);
    // Half the width the knob leaves free: (92 - 46) / 2 = 23. With its middle 23 units off
    // centre, the knob's edge meets the end of the track.
    look.Travel = (kSize.x - kSize.y) / 2;
    return toggle;
}

Element SliderBar(Node& parent, float width, Role role) {
    constexpr float kTrackHeight = 24;
    const Element element = Element(parent.AddChild("slider")).Size(width, kKnobSize + 8);
    const Element track = Box(element, box::Track()).Height(kTrackHeight).FillWidth(8, 8);
    const Element fill = Box(track, box::BarFill(role, kTrackHeight)).Fill(3);
    // The group is inset by half a knob, 22 units, at both ends. A knob centred on either end of
    // it just reaches the slider's edge: a slider 200 wide gives 156 units of travel.
    const Element knob = Knob(Group(element, "travel").Fill({kKnobSize / 2, 0}), kKnobSize, Role::Selected);

    AddFeel(element, knob, sounds::kUiSliderTick);
    Slider& slider = element.Add<Slider>();
    slider.FillPicture = fill;
    slider.Handle = knob;
    slider.SetValueSilently(0);
    return element;
}

Element Stick(Node& parent, float diameter) {
    const Element area = Element(parent.AddChild("stick")).Size(diameter * 1.5f, diameter * 1.5f);
    const Element base = Box(area, box::Plate(BoxStyle::kRound)).Size(diameter, diameter).Tinted({1, 1, 1, 0.75f});
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // An icon at 90 degrees sits straight above the middle, 72.2 units up for a diameter of
        // 190. Turning it by the same angle keeps the same side of the shape facing outwards.
        const Vec2 place = Vec2{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)} * (diameter * 0.38f);
        Icon(base, "shape/right", diameter * 0.1f, text::Dark(0, color::kLilac)).At(place.x, place.y).Turned(degrees);
    }
    VirtualStick& stick = area.Add<VirtualStick>();
    stick.Base = base;
    stick.Knob = Box(base, box::RoundButton(Role::Navigate)).Named("knob").Size(diameter / 2, diameter / 2);
    return area;
}

ScrollElement ScrollColumn(Node& parent, Vec2 size, float spacing, Insets padding) {
    ScrollElement list = ScrollList(parent, size, 1);
    // At leaves an axis that already stretches alone, so here it only pins the column to the top.
    // The height stays free to grow with the entries.
    list.Content = Column(list, spacing, anchor::kTop, padding).FillWidth().At(anchor::kTop);
    FinishList(list, 1);
    return list;
}

ScrollElement ScrollRow(Node& parent, Vec2 size, float spacing, Insets padding) {
    ScrollElement list = ScrollList(parent, size, 0);
    list.Content = Row(list, spacing, anchor::kLeft, padding).At(anchor::kLeft).FillHeight();
    FinishList(list, 0);
    return list;
}

} // namespace gm::ui
