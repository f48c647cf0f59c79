/*
 * Shows and hides a panel by setting one bool of its animator.
 */
#include "gameplay/game/widgets/panel.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"

namespace gm {

void Panel::ShowPanel() {
    animatorPanel->SetBool(_is_ON, true);
}

void Panel::HidePanel() {
    animatorPanel->SetBool(_is_ON, false);
}

void Panel::OnEnable() {
    // HidePanel is virtual, so a derived panel's own version gets the click.
    _presses.Listen(this, {{btnClosePanel, &Panel::HidePanel}});
}

} // namespace gm
