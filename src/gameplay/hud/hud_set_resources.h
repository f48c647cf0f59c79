#pragma once

#include "engine/scene/component.h"

namespace gm {

class Label;
class Picture;

// What the run has gathered so far, for the pause panel. Only what is there is shown.
class HUD_SetResources : public Component {
public:
    Ref<Node> Ruby_Obj; // optional
    Ref<Node> Alloy_Obj, Chems_Obj, Electronics_Obj, Energycell_Obj, KeySilver, KeyGold;
    Ref<Label> Ruby_Text, Alloy_Text, Chems_Text, Electronics_Text, Energycell_Text, KeySilver_Text, KeyGold_Text;

    Ref<Node> BonusesPanel_Obj, BoxSilver, BoxGold, RocketPart;
    Ref<Picture> RocketPart_Ico;

    // Optional, and only ever hidden: no level gives tickets.
    Ref<Node> Tickets_Obj, Tickets;
    Ref<Label> Tickets_Text;

    void SetResources();
    void SetBonuses();
};

} // namespace gm
