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
    if (!btnClosePanel)
        return;
    btnClosePanel->OnClick.Remove(this, &Panel::HidePanel);
    btnClosePanel->OnClick.Add(this, &Panel::HidePanel);
}

void Panel::OnDisable() {
    if (btnClosePanel)
        btnClosePanel->OnClick.Remove(this, &Panel::HidePanel);
}

} // namespace gm
