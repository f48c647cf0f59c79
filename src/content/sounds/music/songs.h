#pragma once

#include "content/kit/sound/song.h"

namespace gm::sounds {

const synth::Song& ScrapyardSurf(); // the levels of the first location
const synth::Song& SaucerStomp();   // the levels of the second
const synth::Song& SmallPlanet();   // the map
const synth::Song& GreaseMonkey();  // the garage

} // namespace gm::sounds
