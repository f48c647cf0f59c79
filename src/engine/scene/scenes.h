#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace gm {

enum class LoadMode {
    Single,   // replaces every loaded scene, and any load asked for earlier in the frame
    Additive, // joins them
};

// A load or unload that has been asked for.
class SceneLoad {
public:
    bool IsDone() const { return *_done; }
    // co_await load.Finished();
    Wait Finished() const;

private:
    friend class SceneLoader;

    std::shared_ptr<bool> _done = std::make_shared<bool>(true);
};

// Scenes by name. Loads wait for the end of the frame, and the caller runs on. Those of one frame are all built and
// wired before any of their hooks runs.
namespace Scenes {

// The builder adds the scene's nodes as children of the node that it is given.
void Register(std::string name, Builder build);
bool CanLoad(std::string_view name);
std::vector<std::string> Names();

// An unknown name is logged and loads nothing.
SceneLoad Load(std::string_view name, LoadMode mode = LoadMode::Single);
// The same, a frame later, so that what the caller has just put up gets drawn first.
SceneLoad LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
SceneLoad Unload(std::string_view name);

bool IsLoaded(std::string_view name);
// The scene last loaded singly; new nodes go there.
const std::string& ActiveName();
// Fires for each loaded scene, after its enable hooks and before its start hooks.
Event<const std::string&>& Loaded();
// Fires once the scenes that a single load replaces are freed, before the new one is built: what only they held can go
// before the new scene is made beside it.
Event<>& Cleared();
// Fires once a frame that loaded scenes has freed those they replaced: what no scene holds any more can go.
Event<>& Settled();

} // namespace Scenes

} // namespace gm
