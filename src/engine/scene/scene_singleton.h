#pragma once

#include "engine/scene/find.h"

#include <string_view>

namespace gm {

// `found`, or none when the caller wants one that is switched on (Include::ActiveOnly) and its node is off.
template <class T>
Ref<T> Included(Ref<T> found, Include include) {
    return found && (include == Include::Inactive || found->node().IsActive()) ? found : nullptr;
}

// The base of a component that a scene holds one of, for others to reach: a scene's controller, a window that other
// panels open. `T::Instance()` gives the one in the loaded scenes, or none, without walking the tree:
//
//     class Pool : public SceneSingleton<Pool> { ... };
//     if (const Ref<Pool> pool = Pool::Instance()) ...
//
// It registers as it is added to its node, whether the node is active or not, and reads as none from the moment it is
// destroyed, so a scene change needs nobody to clear it. Of two alive at once the newer is the one given; when it goes
// first, the next call finds the older in the scene. A class that wants its absence heard names the error in
// `static constexpr std::string_view kMissingError`, which Instance() logs each time it gives none; `IfAny()` gives
// the same answer without a word, for a caller that also runs where the scene holds none, and with Include::ActiveOnly
// gives none while the one there is switched off (a bar that a presentation has taken away).
template <class T, class Base = Component>
class SceneSingleton : public Base {
public:
    static Ref<T> Instance() {
        const Ref<T> found = IfAny();
        if constexpr (requires { T::kMissingError; }) {
            if (!found)
                Log::Error("{}", T::kMissingError);
        }
        return found;
    }

    static Ref<T> IfAny(Include include = Include::Inactive) {
        if (!s_latest)
            s_latest = FindComponent<T>(Include::Inactive);
        return Included(Ref<T>(static_cast<T*>(s_latest.Get())), include);
    }

    // What the instance holds in `field`, or none without one: Level_Controller::Part(&Level_Controller::Missions).
    template <class Held>
    static Ref<Held> Part(Ref<Held> T::* field) {
        const Ref<T> instance = Instance();
        return instance ? (*instance).*field : nullptr;
    }

protected:
    SceneSingleton() { s_latest = Ref<SceneSingleton>(this); }

private:
    // Held as the base, since T is still being built when it registers.
    static inline Ref<SceneSingleton> s_latest;
};

} // namespace gm
