// The tier strip's move after an upgrade: the tier info shrinks, the strip slides on, and the info grows back, each
// step with its own sound.

#include "engine/sound/sound.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/garage/panels/garage_ui_upgrade.h"
#include "gameplay/save/progress_cars.h"

namespace gm {
namespace {

constexpr float kHidden = 0.01f; // the info's scale while the strip moves

void Play(const std::string& path) {
    if (!path.empty())
        Sound::PlayOneShot(path);
}

// The info shrinks in place and gives its room in the strip back, so the tiers close up behind it.
void SetSize(Node& panel, float share, float width) {
    panel.SetLocalScale(share);
    const Ref<LayoutSize> size = panel.Get<LayoutSize>();
    if (!size || width <= 0)
        return;
    size->SetMinWidth(share * width);
    size->SetPreferredWidth(share * width);
}

} // namespace

void Garage_UI_Upgrade::ScrollToTierByIndex(int index, bool fast) {
    if (TierCount() == 0 || !grid)
        return;
    if (fast) {
        GameFuncs::Instance().DoActionAfterFrame(
            2, Bind(this, [this] {
                const Progress::Cars::Car* car = Progress::cars().GetCarInfo(_activeCarID);
                if (TierCount() == 0 || car == nullptr)
                    return;
                grid->SetPosition({StripTarget(car->ActiveLevel_Upgrade), grid->Position().y});
                // A late tier's place lies past the strip's end, where the scroll view would only pull it back: it
                // comes to rest where the last tiers stand instead, without springing there in sight.
                if (scroll)
                    scroll->SetHorizontalPosition(Clamp01(scroll->HorizontalPosition()));
            }));
        return;
    }
    // The info gives its room back as it shrinks, and a strip that stands at its end would be pulled after it by the
    // scroll view's edge, to slide back again a moment later: it holds still until the move is over.
    if (scroll)
        scroll->SetEnabled(false);
    StopRoutine(_tierSizeToMinimum);
    _tierSizeToMinimum = StartRoutine(TierSizeToMinimum_Cor());
    StopRoutine(_changeTierInfoPosition);
    _changeTierInfoPosition = StartRoutine(ChangeTierInfoPosition_Cor(index));
}

Routine Garage_UI_Upgrade::TierSizeToMinimum_Cor() {
    Play(AudioTierSizeToMinimum);
    co_await Resize(1, kHidden);
    MoveSelectionOn();
}

// The slide eases out: each frame covers the share of the way that the elapsed time is of the whole.
Routine Garage_UI_Upgrade::ChangeTierInfoPosition_Cor(int index) {
    co_await Seconds(_timeToChangeSizeTierInfo);
    if (scroll)
        scroll->SetEnabled(false);
    if (_currentUpgID < TierCount()) {
        Play(AudioChangeTierPosition);
        const float seconds = 2 * _timeToChangeSizeTierInfo;
        const float end = StripTarget(index);
        for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
            const float x = Lerp(grid->Position().x, end, elapsed / seconds);
            grid->SetPosition({x, grid->Position().y});
            co_await NextFrame();
        }
        grid->SetPosition({end, grid->Position().y});
    }
    StopRoutine(_tierSizeToMaximum);
    _tierSizeToMaximum = StartRoutine(TierSizeToMaximum_Cor());
}

Routine Garage_UI_Upgrade::TierSizeToMaximum_Cor() {
    Play(AudioTierSizeToMaximum);
    co_await Resize(kHidden, 1);
    if (scroll)
        scroll->SetEnabled(true);
}

Routine Garage_UI_Upgrade::Resize(float from, float to) {
    const Ref<Node> panel = UpgInfos ? UpgInfos->Panel : nullptr;
    if (!panel)
        co_return;
    const float width = UpgInfos->PanelWidth;
    for (float elapsed = 0; elapsed < _timeToChangeSizeTierInfo; elapsed += Time::Delta()) {
        SetSize(*panel, Lerp(from, to, elapsed / _timeToChangeSizeTierInfo), width);
        co_await NextFrame();
    }
    SetSize(*panel, to, width);
}

} // namespace gm
