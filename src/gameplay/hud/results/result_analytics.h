#pragma once

namespace gm {

// Tells analytics how the loaded level's run ended. A win must already be recorded in the save.
void LogLevelResult(bool win, bool wasBossStage);

} // namespace gm
