#pragma once

namespace gm::models {

// The sprites that put cars and items together: "card/<car>", and "cinematic/<kind>", which are 16:9.
void RegisterPortraits();

} // namespace gm::models
