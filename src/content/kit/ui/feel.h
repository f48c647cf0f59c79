#pragma once

#include "content/kit/ui/theme.h"
#include "engine/ui/pointer.h"

namespace gm {
class Control;
class Picture;
class Toggle;
class Widget;
} // namespace gm

namespace gm::ui {

// How a control answers the pointer: its face swells under the mouse, sinks when pressed, greys when it cannot act.
class ButtonFeel : public Component, public PointerHandler {
public:
    Ref<Widget> Face;
    std::string ClickSound; // may be empty
    bool HoverSound = true;

    // Recolours the face, if that is a box.
    void SetRole(Role role);

    void OnEnable() override;
    void OnLateFrame() override;
    void OnPointerEnter() override;
    void OnPointerClick(const PointerEvent&) override;

private:
    Control& control();
    void Listen();
    void PlayClick();
    void Paint(Role role) const;

    Ref<Control> _control;
    std::optional<Role> _role;
    bool _greyed = false;
    bool _isListening = false;
    float _zoomSpeed = 0;
};

// Slides a switch's knob and lights its track to match its toggle.
class SwitchLook : public Component {
public:
    Ref<Widget> Knob;
    Ref<Picture> Light;
    float Travel = 0; // of the knob, either way from the middle

    void OnEnable() override { _shown = -1; }
    void OnLateFrame() override;

private:
    float _shown = -1; // 0 off, 1 on; negative before the first frame
};

} // namespace gm::ui
