/*
 * Gives controls their response to the pointer, frame by frame. ButtonFeel drives its face's zoom
 * with a spring, recolours it when the control can no longer act, and picks the sound for a click.
 * SwitchLook follows its toggle's state and moves the knob and the light to match.
 */
#include "content/kit/ui/feel.h"

#include "content/sounds/sound_paths.h"
#include "engine/input/input.h"
#include "engine/sound/sound.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/picture.h"

namespace gm::ui {
namespace {

constexpr float kPressedZoom = 0.92f;
constexpr float kHoverZoom = 1.04f;
constexpr float kSpring = 0.35f; // a frame
constexpr float kSpeedKept = 0.5f;
constexpr float kSwitchSeconds = 0.12f;

} // namespace

// The role is kept even while the control is greyed, so its colours can come back later.
void ButtonFeel::SetRole(Role role) {
    _role = role;
    Paint(_greyed ? Role::Disabled : role);
}

void ButtonFeel::Paint(Role role) const {
    const Ref<Picture> picture = Face->node().Get<Picture>();
    if (!picture || !picture->Box)
        return;
    const RoleColors colors = ColorsOf(role);
    picture->Box->Top = colors.Top;
    picture->Box->Bottom = colors.Bottom;
    picture->Box->Lip = colors.Lip;
}

Control& ButtonFeel::control() {
    if (!_control)
        _control = node().Get<Control>();
    return *_control;
}

void ButtonFeel::OnEnable() {
    if (Face)
        Face->Zoom = 1;
    Listen();
}

// A button is heard whenever it acts, also when the back key presses it for the player. The listener stays for the
// button's life: a click that hides the button is still heard.
void ButtonFeel::Listen() {
    // Called again each frame until a Button turns up, since it may be added after this component.
    if (_isListening)
        return;
    if (const Ref<Button> button = node().Get<Button>()) {
        button->OnClickWired.Add(this, &ButtonFeel::PlayClick);
        _isListening = true;
    }
}

void ButtonFeel::PlayClick() {
    if (!ClickSound.empty())
        Sound::PlayOneShot(ClickSound);
}

void ButtonFeel::OnLateFrame() {
    Listen();
    const bool greyed = !control().IsInteractable();
    // _greyed must hold the new state before SetRole reads it. A control that was never given a
    // role keeps its colours.
    if (std::exchange(_greyed, greyed) != greyed && _role)
        SetRole(*_role);

    float goal = 1;
    if (!greyed && control().IsHovered() && Input::MouseHovers())
        goal = kHoverZoom;
    if (!greyed && control().IsPressed())
        goal = kPressedZoom;
    // A damped spring: pressed from rest at 1, the zoom goes to 0.972, then about 0.940, then
    // about 0.917, just past its goal of 0.92, before it settles.
    _zoomSpeed = _zoomSpeed * kSpeedKept + (goal - Face->Zoom) * kSpring;
    if (std::abs(_zoomSpeed) < kTinyLength)
        _zoomSpeed = 0;
    Face->Zoom += _zoomSpeed;
}

void ButtonFeel::OnPointerEnter() {
    if (HoverSound && Input::MouseHovers() && control().CanAct())
        Sound::PlayOneShot(sounds::kUiHover);
}

void ButtonFeel::OnPointerClick(const PointerEvent&) {
    // A button that can act is already heard through PlayClick, and would sound twice here. An
    // empty ClickSound silences the denied sound too.
    if (ClickSound.empty() || (_isListening && control().CanAct()))
        return;
    Sound::PlayOneShot(control().CanAct() ? ClickSound : std::string(sounds::kUiDenied));
}

void SwitchLook::OnLateFrame() {
    const float goal = node().Get<Toggle>()->IsOn() ? 1 : 0;
    if (_shown == goal)
        return;
    // The first frame jumps straight to the toggle's state, so a switch that starts on does not
    // slide into place.
    _shown = _shown < 0 ? goal : MoveTowards(_shown, goal, Time::UnscaledDelta() / kSwitchSeconds);
    Knob->Offset.x = Lerp(-Travel, Travel, Eased(Ease::InOut, _shown));
    Light->SetAlpha(_shown);
}

} // namespace gm::ui
