#pragma once

#include "engine/ui/controls/button.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace gm {

// What a panel's buttons do while the panel is on, said once: its OnEnable lists each button with its press, and its
// OnDisable lets go of the same buttons. A button that is missing is passed over.
//
//     void OnEnable() override { _presses.Listen(this, {{Left_But, &Panel::Left}, {Right_But, &Panel::Right}}); }
//     void OnDisable() override { _presses.Clear(); }
class Presses {
public:
    // Whose presses a button loses as the panel goes off: everyone's, as the panel's code owns its buttons, or only the
    // panel's own, where others listen to the same button (a tile of a list, a part a tutorial points at).
    enum class LetGo { All, Own };

    // A method of the panel, or a call that captures it.
    template <class Owner>
    struct Press {
        Press(Ref<Button> button, void (Owner::*method)()) : Button(std::move(button)), Method(method) {}
        Press(Ref<Button> button, std::function<void()> call) : Button(std::move(button)), Call(std::move(call)) {}

        Ref<gm::Button> Button;
        void (Owner::*Method)() = nullptr;
        std::function<void()> Call;
    };

    explicit Presses(LetGo letGo = LetGo::All) : _letGo(letGo) {}

    template <class Owner>
    void Listen(Owner* owner, std::initializer_list<Press<Owner>> presses) {
        for (const Press<Owner>& press : presses)
            Listen(owner, press);
    }

    template <class Owner>
    void Listen(Owner* owner, const Press<Owner>& press) {
        if (!press.Button)
            return;
        if (press.Method)
            press.Button->OnClick.Add(owner, press.Method);
        else
            press.Button->OnClick.Add(owner, press.Call);
        _buttons.push_back(press.Button);
        _owner = owner;
    }

    void Clear() {
        for (const Ref<Button>& button : _buttons) {
            if (!button)
                continue;
            if (_letGo == LetGo::All)
                button->OnClick.Clear();
            else
                button->OnClick.RemoveAllOf(_owner);
        }
        _buttons.clear();
    }

private:
    LetGo _letGo;
    const Object* _owner = nullptr;
    std::vector<Ref<Button>> _buttons;
};

} // namespace gm
