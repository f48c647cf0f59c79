#pragma once

namespace gm {

// "tutorial_script", which scripts the first level "0_0".
void RegisterTutorialLevel();

} // namespace gm
