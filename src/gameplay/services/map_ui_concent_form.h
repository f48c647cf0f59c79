#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"

namespace gm {

class Animator;
class Button;
class Label;

// Asks whether ads may be personalised. The ads service hears the answer at the next pass through "Splash".
class Map_UI_ConcentForm : public Component {
public:
    static constexpr const char* kLearnMoreKey = "LEARN HOW GRINDMAW 3D AND OUR PARTNERS COLLECT AND USE DATA";

    Ref<Animator> ShowAnimator;
    Ref<Label> Text4;
    Ref<Button> Yes_But;
    Ref<Button> No_But;
    Ref<Button> Link_But;
    std::string URL; // of the privacy page

    // `onPress`, which may be empty, runs after either answer.
    Map_UI_ConcentForm();
    void Show(Action<> onPress = nullptr);
    void Yes_Press();
    void No_Press();
    // Closes the form without an answer.
    void Hide();
    void Link();

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
    void OnFrame() override;

    void Answer(bool consents);

    Action<> OnPress;
};

} // namespace gm
