#pragma once

#include "engine/ui/style.h"

namespace gm::ui {

namespace color {
inline constexpr Color kInk = Color::Hex(0x231742);
inline constexpr Color kOnCream = Color::Hex(0x3B2A66); // plain text on a panel
inline constexpr Color kGainOnCream = Color::Hex(0x259A1E);
inline constexpr Color kCream = Color::Hex(0xFFE9A0);
inline constexpr Color kYellow = Color::Hex(0xFFE34A);
inline constexpr Color kLime = Color::Hex(0xA2F03C);
inline constexpr Color kIce = Color::Hex(0x8FF4FF);
inline constexpr Color kLilac = Color::Hex(0xC4C0F5);
inline constexpr Color kMuted = Color::Hex(0x8F8AC8); // locked things on a plate
inline constexpr Color kWarning = Color::Hex(0xFF6A6A);
inline constexpr Color kTeeth = Color::Hex(0xFFFAF0);
inline constexpr Color kMouth = Color::Hex(0x8C1238);
} // namespace color

inline constexpr float kMargin = 14; // from the screen's edge
inline constexpr float kTopPaneHeight = 62;
// The button that skips a film, on the letterbox's lower band: wide enough for the longest language's word.
inline constexpr Vec2 kFilmSkip{236, 62};

// Canvas orders.
namespace order {
inline constexpr int kScreen = 0;
inline constexpr int kWindow = 10;
inline constexpr int kTopPane = 20;
inline constexpr int kDialog = 30;
inline constexpr int kTutorial = 40;
inline constexpr int kPause = 45; // over the first level's hints, which stand still behind it
inline constexpr int kNotice = 50;
} // namespace order

enum class Role {
    Go,       // green: play, buy, take
    Navigate, // blue
    Selected, // yellow: also videos and turbo
    Close,    // red: also bombs and danger
    Special,  // pink: rare and premium things
    Idle,     // dark violet
    Disabled,
};

struct RoleColors {
    Color Top, Bottom, Lip;
};

RoleColors ColorsOf(Role role);

struct TextStyle {
    float Size = 22;
    Color Top = Color::White;
    Color Bottom = Color::White;
    bool Outlined = true;

    InkStyle Ink() const;
};

// Titles 36-54, buttons 34-54, numbers 23-32, labels 17-22.
namespace text {
TextStyle White(float size);
TextStyle Colored(float size, Color color);
TextStyle Gold(float size);                                // names and shouts
TextStyle Banner(float size);                              // white fading to gold, on a header
TextStyle Dark(float size, Color color = color::kOnCream); // no outline: on cream
} // namespace text

namespace box {
BoxStyle Flat(Color color, float radius = 0);
BoxStyle Button(Role role, float radius = 18);
BoxStyle RoundButton(Role role);
BoxStyle Panel();                   // cream
BoxStyle Plate(float radius = 20);  // dark, for the HUD and toolbars
BoxStyle Well(float radius = 14);   // a hollow in a panel
BoxStyle Socket(float radius = 14); // a hollow in a plate
BoxStyle Track();                   // behind a bar
BoxStyle BarFill(Role role, float height);
BoxStyle Glow(Role role, float radius); // a burst of rays behind an icon
} // namespace box

} // namespace gm::ui
