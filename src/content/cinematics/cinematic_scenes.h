#pragma once

namespace gm {

// The films that level files place ("cocoon_cinematic", "boss_intro", "boss_defeat", "imprisoned_car"), the
// kidnapping scene "gator_ufo_cinematic", and the cinema's replay scenes "cinema_<kind>".
void RegisterCinematics();

} // namespace gm
