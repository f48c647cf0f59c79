#pragma once

#include "engine/sound/sound_bank.h"

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace gm {

// Renders layers and hands them to the device on worker threads, so that no frame waits for either. Each layer is
// rendered once.
class ClipRenderer {
public:
    using Buffers = std::vector<unsigned>; // the device's names for the pieces of one clip
    using Uploader = Buffers (*)(const SoundSamples&);

    struct Result {
        const SoundLayer* Layer;
        Buffers Clip;
        std::string Failure; // what the recipe threw, if it did
    };

    explicit ClipRenderer(Uploader upload);
    ~ClipRenderer();

    void RenderEventually(const SoundLayer& layer);
    // Goes before everything that is waiting.
    void RenderNext(const SoundLayer& layer);
    // Lets a layer be rendered again.
    void Forget(const SoundLayer& layer);
    void WaitUntilIdle();
    std::vector<Result> TakeFinished();

private:
    void Work();

    Uploader _upload;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<const SoundLayer*> _waiting;
    std::set<const SoundLayer*> _begun;
    std::vector<Result> _finished;
    int _busyWorkers = 0;
    bool _closing = false;
    std::vector<std::thread> _workers;
};

} // namespace gm
