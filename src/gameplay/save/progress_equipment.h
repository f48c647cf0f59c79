#pragma once

#include "engine/core/record.h"
#include "gameplay/save/progress.h"
#include "gameplay/save/stable_list.h"

namespace gm {

// What the player has of one item of equipment.
struct Progress::AbstractGadget {
    bool IsShowedMarkerNewHighLight = false;
    int ID = 0;
    int CurrentLevel = 0; // 0 as bought
    bool IsPlayedAnimUnlocked = false;
    bool Buyed = false;
    bool Locked = true;
    bool ContetUnlocked_Showed = false;

    GM_MEMBERS(IsShowedMarkerNewHighLight, ID, CurrentLevel, IsPlayedAnimUnlocked, Buyed, Locked,
               ContetUnlocked_Showed);
};

struct Progress::Drones {
    struct Dron : AbstractGadget {};

    StableList<Dron> List;

    GM_MEMBERS(List);

    // Made on first use, for any id.
    Dron* GetDron(int id);
};

struct Progress::Bombs {
    struct Bomb : AbstractGadget {};

    StableList<Bomb> List;

    GM_MEMBERS(List);

    // Made on first use, for any id.
    Bomb* GetBomb(int id);
};

// Rams, guns and gadgets, told apart by their section.
struct Progress::Gadgets {
    static constexpr int kRamSection = 0;
    static constexpr int kGunSection = 1;
    static constexpr int kGadgetSection = 2;

    struct Gadget : AbstractGadget {
        int Section = kRamSection;

        GM_DERIVED_MEMBERS(AbstractGadget, Section);
    };

    StableList<Gadget> List;

    GM_MEMBERS(List);

    // Made on first use; an id that is not configured is logged and gives null.
    Gadget* GetRam(int id) { return GetGadgetInfo(id, kRamSection); }
    Gadget* GetGun(int id) { return GetGadgetInfo(id, kGunSection); }
    Gadget* GetGadget(int id) { return GetGadgetInfo(id, kGadgetSection); }
    Gadget* GetGadgetInfo(int id, int section);
};

} // namespace gm
