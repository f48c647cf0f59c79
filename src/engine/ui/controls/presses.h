#pragma once

#include "engine/ui/controls/button.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace gm {

// What a panel's buttons do while the panel is on, said once: its OnEnable lists each button with its press, and its
// OnDisable lets go of the same buttons. A button that is missing is passed over.
//
//     void Panel::OnEnable() { _presses.Listen(this, {{Left_But, &Panel::LeftPress}, {Right_But, &Panel::RightPress}});
//     } void Panel::OnDisable() { _presses.Clear(); }
class Presses {
public:
    template <class Owner>
    using Press = std::pair<Ref<Button>, void (Owner::*)()>;

    template <class Owner>
    void Listen(Owner* owner, std::initializer_list<Press<Owner>> presses) {
        for (const auto& [button, press] : presses) {
            if (!button)
                continue;
            button->OnClick.Add(owner, press);
            _buttons.push_back(button);
        }
    }

    // Clears each button's presses, as the panel's code owns them.
    void Clear() {
        for (const Ref<Button>& button : _buttons) {
            if (button)
                button->OnClick.Clear();
        }
        _buttons.clear();
    }

private:
    std::vector<Ref<Button>> _buttons;
};

} // namespace gm
