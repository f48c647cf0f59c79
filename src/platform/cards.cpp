#include "platform/cards.h"

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/scalar.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"

#include <cmath>

namespace gm {
namespace {

// Before the game's own hooks, so that a card takes the back key before the screen beneath it does.
constexpr int kCardOrder = -100;

// The cards that have shown, oldest first; those gone are empty.
Global<RefList<ClosingCard>> g_shown;

// The back key presses the close button where it can, so that it is heard as a tap on it would be.
bool PressedForThePlayer(Button& close) {
    if (!close.IsLive() || !close.CanAct())
        return false;
    close.Click();
    return true;
}

} // namespace

ClosingCard::ClosingCard() {
    SetOrder(kCardOrder);
}

void ClosingCard::OnEnable() {
    for (const auto& [button, confirms] : {std::pair{Close, false}, std::pair{Confirm, true}})
        if (button)
            button->OnClick.Add(this, [this, confirms] { Finish(confirms); });
    std::erase_if(*g_shown, [](const Ref<ClosingCard>& card) { return !card; });
    g_shown->push_back(Ref<ClosingCard>(this));
}

bool ClosingCard::IsNewestClosable() const {
    for (auto card = g_shown->rbegin(); card != g_shown->rend(); ++card)
        if (*card && (*card)->IsLive() && (*card)->Close)
            return *card == this;
    return false;
}

void ClosingCard::OnFrame() {
    if (Input::BackReleased() && Close && IsNewestClosable()) {
        Input::Consume(Key::Escape);
        if (!PressedForThePlayer(*Close))
            Finish(false);
        return;
    }
    _age += Time::UnscaledDelta();
    if (LifeSeconds > 0 && _age >= LifeSeconds)
        Finish(false);
}

void ClosingCard::Finish(bool confirmed) {
    Action<bool> onClosed = std::exchange(_onClosed, {});
    node().Destroy();
    if (onClosed)
        onClosed(confirmed);
}

// The back key closes a video as its close button does, before the screen beneath hears it.
HouseAdCard::HouseAdCard() {
    SetOrder(kCardOrder);
}

void HouseAdCard::OnEnable() {
    if (Close)
        Close->OnClick.Add(this, &HouseAdCard::Finish);
}

void HouseAdCard::Run(float seconds, Action<bool> onClosed, bool isRewarded) {
    _isRewarded = isRewarded;
    // It stays over a scene change, as the phone's own would.
    node().MakePersistent();
    _onClosed = std::move(onClosed);
    _left = seconds;
    if (!_isStanding) {
        _scaleBefore = Time::Scale();
        _isStanding = true;
        Time::SetScale(0);
    }
    if (Watched)
        Watched->SetActive(false);
}

void HouseAdCard::OnFrame() {
    if (Input::BackReleased() && Close) {
        Input::Consume(Key::Escape);
        if (!PressedForThePlayer(*Close))
            Finish();
        return;
    }
    if (_left <= 0)
        return;
    _left -= Time::UnscaledDelta();
    if (Countdown)
        Countdown->SetText(_left > 0 ? std::to_string(CeilToInt(_left)) : "");
    if (_left > 0)
        return;
    if (Watched)
        Watched->SetActive(_isRewarded);
    if (Timer)
        Timer->SetActive(false);
}

void HouseAdCard::Finish() {
    const bool watched = _left <= 0;
    Action<bool> onClosed = std::exchange(_onClosed, {});
    node().Destroy();
    if (onClosed)
        onClosed(watched);
}

// Taken away by anyone else, it counts as closed before its end.
void HouseAdCard::OnDestroy() {
    if (_isStanding)
        Time::SetScale(_scaleBefore);
    if (Action<bool> onClosed = std::exchange(_onClosed, {}))
        onClosed(false);
}

Ref<Node> InstantiateCard(std::string_view path) {
    const Template card = Templates::Load(path);
    if (!card) {
        Log::Warning("There is nothing to show {}", path);
        return nullptr;
    }
    return card.Instantiate();
}

} // namespace gm
