#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <string_view>

namespace gm {

class Button;
class Label;

// What a local provider puts on screen. Content builds each card under its path (see kCardPaths) and wires the
// fields; the provider fills and drives it. Cards run in real time.
namespace cards {
inline constexpr const char* kHouseAd = "Platform/UI_HouseAd";
inline constexpr const char* kCrossPromo = "Platform/UI_CrossPromo";
inline constexpr const char* kToast = "Platform/UI_Toast";
inline constexpr const char* kRateUs = "Platform/UI_RateUs";
inline constexpr const char* kAchievements = "Platform/UI_Achievements";
inline constexpr const char* kLeaderboards = "Platform/UI_Leaderboards";
} // namespace cards

// A card that goes when one of its buttons is pressed, or after its time.
// The back key closes the newest card that has a close button, and goes no further.
class ClosingCard : public Component {
public:
    ClosingCard();

    Ref<Label> Text;
    Ref<Button> Close;
    Ref<Button> Confirm;
    float LifeSeconds = 0; // 0: until a button is pressed

    // `onClosed` hears whether it was Confirm that closed it.
    void Open(Action<bool> onClosed) { _onClosed = std::move(onClosed); }
    void Finish(bool confirmed);

private:
    void OnEnable() override;
    void OnFrame() override;

    bool IsNewestClosable() const;

    Action<bool> _onClosed;
    float _age = 0;
};

// A full-screen video of the house: a countdown, and a close button that can be pressed at any time. Closed before
// the countdown ends, it has not been watched. Game time stands while it shows.
class HouseAdCard : public Component {
public:
    Ref<Label> Countdown;
    Ref<Node> Timer; // the countdown's ring, put away at its end
    Ref<Button> Close;
    Ref<Node> Watched; // shown once the countdown has ended

    HouseAdCard();

    // `onClosed` hears whether the countdown had ended. An interstitial pays nothing, and says nothing of it.
    void Run(float seconds, Action<bool> onClosed, bool isRewarded = true);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;
    void Finish();

    Action<bool> _onClosed;
    float _left = 0;
    float _scaleBefore = 1;
    bool _isStanding = false;
    bool _isRewarded = true;
};

// Puts the card of `path` at the top of the scene. Null, with a warning, when content has none.
template <class T>
Ref<T> ShowCard(std::string_view path);

Ref<Node> InstantiateCard(std::string_view path);

template <class T>
Ref<T> ShowCard(std::string_view path) {
    const Ref<Node> card = InstantiateCard(path);
    return card ? card->Get<T>() : nullptr;
}

} // namespace gm
