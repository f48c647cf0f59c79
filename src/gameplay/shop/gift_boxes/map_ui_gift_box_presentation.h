#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_singleton.h"
#include "gameplay/config/gift_boxes_config.h"

namespace gm {

class Animator;
class Picture;

// The pop-up that shows a newly won gift box for a moment, on its way to the garage's queue.
class Map_UI_GiftBox_Presentation : public SceneSingleton<Map_UI_GiftBox_Presentation> {
public:
    using BoxType = GiftBoxesConfig::GiftBox::GiftBox_Type;

    Ref<Animator> GiftBox_Presentation; // "is_ON" shows it; "is_GARAGE" while it shows in the garage
    Ref<Picture> Ico;

    // The scene's pop-up, or null without a message.

    void Show(BoxType type);
    bool IsShown() const;

private:
    Routine ShowFor();

    RoutineHandle _showing;
};

inline constexpr const char* kGiftBoxPresentationTemplate = "Shop/GiftBoxPresentation";

} // namespace gm
