/*
 * Queues loads and unloads by scene name and carries out those that are due in one go: the scenes
 * are built dormant, woken together, and announced through Loaded last. The ticket that Request
 * returns shares its flag with the queued copy, which is how the caller learns that the request
 * was taken up.
 */
#include "engine/scene/scene_loader.h"

#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace gm {

SceneLoad SceneLoader::Request(std::string_view name, Change change, int framesToWait) {
    SceneLoad ticket;
    // An unknown name gets a ticket that already reads as done, so nobody waits on it for ever.
    if (!Builders.contains(name)) {
        Log::Error("there is no scene \"{}\": register it with Scenes::Register", name);
        return ticket;
    }
    *ticket._done = false;

    // Requests keep their order, so one that follows a slow load waits for it.
    const int64_t earliest = _pending.empty() ? 0 : _pending.back().DueFrame;
    // In frame 10, a request with a wait of 1 is due in 11, and one made after it with a wait of 0
    // becomes due in 11 as well. Due frames thus never decrease along the queue, and TakeDue can
    // cut it at the first that is too early.
    _pending.push_back({std::string(name), change, std::max(earliest, Time::FrameCount() + framesToWait), ticket});
    return ticket;
}

std::vector<SceneLoader::Pending> SceneLoader::TakeDue() {
    const auto end = std::ranges::find_if(_pending, [](const Pending& p) { return p.DueFrame > Time::FrameCount(); });
    std::vector<Pending> due(_pending.begin(), end);
    _pending.erase(_pending.begin(), end);
    // Set before anything is built, and also for the requests dropped below, so their waiters go
    // on too.
    for (const Pending& request : due)
        *request.Ticket._done = true;

    // The last single load makes all before it pointless. Additive A, single B, additive C leaves
    // B and C; base() points one past B, hence the - 1.
    const auto lastSingle = std::ranges::find(due.rbegin(), due.rend(), Change::LoadSingle, &Pending::What);
    if (lastSingle != due.rend())
        due.erase(due.begin(), lastSingle.base() - 1);
    return due;
}

bool SceneLoader::CarryOutDue(const std::function<void()>& freeRemoved) {
    World& world = World::Current();
    RefList<Node> built;
    for (const Pending& request : TakeDue()) {
        if (request.What == Change::Unload) {
            world.RemoveScene(request.Name);
            continue;
        }
        if (request.What == Change::LoadSingle) {
            world.RemoveAllScenes();
            if (freeRemoved)
                freeRemoved();
        }
        Node& root = world.AddDormantScene(request.Name);
        built.emplace_back(root);
        Guarded("the scene " + request.Name, [&] { Builders.at(request.Name)(root); });
    }

    world.WakeScenes(built);
    // A hook run by the waking may have destroyed a root, so each is tested again.
    for (const Ref<Node>& root : built) {
        if (root)
            Loaded.Fire(root->Name());
    }
    return !built.empty();
}

} // namespace gm
