/*
 * Switches the two sound nodes together, or neither if one is missing.
 */
#include "gameplay/weapons/traps/trap.h"

namespace gm {

void StrokeSounds::Switch(bool in, bool out) const {
    if (!SoundIn_Obj || !SoundOut_Obj)
        return;
    SoundIn_Obj->SetActive(in);
    SoundOut_Obj->SetActive(out);
}

} // namespace gm
