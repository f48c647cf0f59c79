#include "gameplay/shop/button_tile.h"

namespace gm {

void ButtonTile::OnEnable() {
    Unbind();
    BindButtons();
}

void ButtonTile::OnDisable() {
    Unbind();
}

void ButtonTile::Unbind() {
    for (const Ref<Button>& button : _listened)
        if (button)
            button->OnClick.RemoveAllOf(this);
    _listened.clear();
}

} // namespace gm
