#pragma once

#include "engine/core/global.h"
#include "engine/scene/scenes.h"

#include <functional>
#include <map>

namespace gm {

// Keeps the scenes' builders and the requests made through Scenes, and carries them out at the frame's safe point.
class SceneLoader : public Service<SceneLoader> {
public:
    enum class Change { LoadSingle, LoadAdditive, Unload };

    SceneLoad Request(std::string_view name, Change change, int framesToWait);
    // True when it built a scene. `freeRemoved` runs once the scenes that a single load replaces are destroyed and
    // before the new one is built, so that the two need not be held at once.
    bool CarryOutDue(const std::function<void()>& freeRemoved = {});

    std::map<std::string, Builder, std::less<>> Builders;
    Event<const std::string&> Loaded;
    Event<> Cleared;
    Event<> Settled;

private:
    struct Pending {
        std::string Name;
        Change What;
        int64_t DueFrame;
        SceneLoad Ticket;
    };

    std::vector<Pending> TakeDue();

    std::vector<Pending> _pending;
};

} // namespace gm
