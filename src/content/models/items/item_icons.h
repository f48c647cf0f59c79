#pragma once

namespace gm::models::items {

// Makes every item a sprite, by the names listed in docs/effects.md.
void RegisterIcons();

} // namespace gm::models::items
