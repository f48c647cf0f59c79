#pragma once

namespace gm {

// The developers' lobby, "Lobby": every level, every scene and the test switches, a press away.
void RegisterLobbyScene();

} // namespace gm
