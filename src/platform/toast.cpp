/*
 * Logs a text and shows it on a toast card, first destroying the card still up so that two never
 * overlap.
 */
#include "platform/toast.h"

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "platform/cards.h"

namespace gm::Toast {
namespace {

constexpr float kSeconds = 2.5f;

Ref<ClosingCard> g_showing;

} // namespace

void Show(const std::string& text) {
    Log::Info("toast: {}", text);
    if (g_showing)
        g_showing->node().DestroyNow();
    g_showing = ShowCard<ClosingCard>(cards::kToast);
    // Without a card, the text has still reached the log.
    if (!g_showing)
        return;
    g_showing->node().MakePersistent();
    g_showing->LifeSeconds = kSeconds;
    if (g_showing->Text)
        g_showing->Text->SetText(text);
}

} // namespace gm::Toast
