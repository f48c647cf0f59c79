/*
 * Forwards the garage's requests to the top pane, looking the instance up afresh on each call.
 * When there is no pane the request is dropped without notice, so callers need not check for one
 * first.
 */
#include "gameplay/garage/top_pane_calls.h"

#include "gameplay/shop/ui_top_pane.h"

namespace gm::top_pane {

void RefreshCounters() {
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->ReInitResources(false);
}

void Show(bool slots, bool delayAnim) {
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->Show(slots, delayAnim);
}

void HideKeys() {
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->HideKeys();
}

void TryShowKeys() {
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->TryShowKeys();
}

void OpenShop(Map_PremiumShop::Sections section) {
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->ShowShop(section);
}

} // namespace gm::top_pane
