#pragma once

namespace gm {

// The developers' tools: the debug panel's settings and console, and the dialog host's dialog and button.
void RegisterDebugPanels();

} // namespace gm
