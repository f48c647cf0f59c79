#pragma once

#include "engine/core/event.h"
#include "engine/core/record.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"

namespace gm {

class Animator;
class Button;

// Carries the cinema's tabs: the reward line and the replays.
class Cinema_CateroriesEnum : public Component {
public:
    GM_NESTED_ENUM(Types, none, cinema, cinematics);
};

// One tab of the cinema, with a face for each state; either face asks for its own tab.
class Cinema_Categories_Button : public Component {
public:
    Cinema_CateroriesEnum::Types type = Cinema_CateroriesEnum::Types::none;
    Ref<Animator> ShowAnimator; // "is_ON": the selected look
    Ref<Button> Selected_Btn, Unselected_Btn;
    Ref<Node> Marker;

    void Init(Action<Cinema_CateroriesEnum::Types> onPress) { _onPress = std::move(onPress); }
    void Selected(Cinema_CateroriesEnum::Types selectedType);
    void SelectedPress();
    void UnselectedPress();

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses{Presses::LetGo::Own};

    Action<Cinema_CateroriesEnum::Types> _onPress;
};

// The cinema's tab bar.
class Cinema_Categories : public Component {
public:
    Ref<Animator> ShowAnimator;
    RefList<Cinema_Categories_Button> categoriesBtns;

    void Init(Action<Cinema_CateroriesEnum::Types> onCategory);
    void CategoryPress(Cinema_CateroriesEnum::Types type);
    void SetButState(Cinema_CateroriesEnum::Types type);
    void Show();
    void Hide();

private:
    Action<Cinema_CateroriesEnum::Types> _onCategory;
};

} // namespace gm
