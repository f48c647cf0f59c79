#pragma once

namespace gm::lab {

// The fight that the budgets are measured on, in the dressed level 1_2 (or on flat ground while there is none): its own
// waves, and `scale` times 10 enemies and 10 town cars about the player, who circles among them dropping bombs, with
// the drones that have been built. Load, run until play begins, call Arm, then Keep each frame.
struct BusyFight {
    // What the game has built so far of what the fight should hold.
    struct Arms {
        int Drones = 0;
        bool HasBombs = false;
    };

    // The player's picture settings.
    struct Setting {
        int Level;
        bool Shadows;
        bool Outlines;
    };
    static constexpr Setting kHighest{2, true, true};
    static constexpr Setting kLowest{0, false, false};

    // Once the game has read its save, and before Load.
    static void Use(Setting setting);
    static void Load(int scale = 1);
    // Once play has begun. Gives the car what it needs to last.
    static Arms Arm();
    // The player's part in each frame: keys only.
    static void Keep(int frame);
};

} // namespace gm::lab
