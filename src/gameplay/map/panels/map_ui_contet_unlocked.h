#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "gameplay/garage/gadgets_get_infos.h"

namespace gm {

class Animator;
class Label;
class Picture;

// One slot of the pop-up, for one kind of item.
class Map_UI_ContetUnlocked_Item : public Component {
public:
    Gadgets_GetInfos::Types Type = Gadgets_GetInfos::Types::none;
    Ref<Animator> StateAnimatror; // "is_LOCKED"
    Ref<Animator> StarAnimatror;  // "is_NEW", "is_LOCKED"
    Ref<Picture> Ico;
    Ref<Label> Stars_Text;

    void Init(std::string icon);
    void Show();
};

// Announces, once in a save's life, one item that the player's stars have newly opened: one for each opening of the
// map, and the tutorial's gadget while the map tutorial asks for it.
class Map_UI_ContetUnlocked : public Component {
public:
    struct Due {
        Gadgets_GetInfos::Types Type = Gadgets_GetInfos::Types::none;
        int Id = 1;
        std::string Ico;
        std::string Name; // a text key; empty for a car
    };

    Ref<Animator> ShowAnimator;
    RefList<Map_UI_ContetUnlocked_Item> Items;
    Ref<Label> Caption_Text, txtContentItemName;
    Ref<Animator> StartsAnimator; // trigger "is_ON" plays the count
    Ref<Label> Stars_Text;
    Action<> OnClose, OnTutorialEnd;

    // False when nothing is due; then `onClose` is left for the caller to run.
    bool TryShow(Action<> onClose);
    void SetTutorialEnd(Action<> onTutorialEnd);
    // Chooses what to announce, and marks it announced.
    static std::optional<Due> CheckIsOpen();
    void Hide();

private:
    Routine ShowDelayer(Ref<Map_UI_ContetUnlocked_Item> item);

    bool _tutorial = false;
};

} // namespace gm
