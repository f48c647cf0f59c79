/*
 * Renders sound layers on worker threads. Callers queue layers and collect what is ready with
 * TakeFinished; a worker takes the front of the queue, renders and uploads without holding the
 * lock, and adds the result to _finished. _mutex guards the queue, the set of begun layers, the
 * results, the busy count and the closing flag, and one condition variable tells both the workers
 * and WaitUntilIdle of changes.
 */
#include "engine/sound/clip_renderer.h"

namespace gm {
namespace {

constexpr int kWorkers = 3; // both layers of a tune at once, and effects meanwhile

ClipRenderer::Result Render(const SoundLayer& layer, ClipRenderer::Uploader upload) {
    // An exception that left a worker thread would end the program, so it travels as text beside
    // an empty clip.
    try {
        return {&layer, upload(layer.Render())};
    } catch (const std::exception& error) {
        return {&layer, {}, error.what()};
    }
}

} // namespace

ClipRenderer::ClipRenderer(Uploader upload) : _upload(upload) {
    for (int i = 0; i < kWorkers; ++i)
        _workers.emplace_back(&ClipRenderer::Work, this);
}

ClipRenderer::~ClipRenderer() {
    {
        const std::lock_guard lock(_mutex);
        // Workers finish the layer they are on and leave the rest of the queue unrendered.
        _closing = true;
    }
    _changed.notify_all();
    for (std::thread& worker : _workers)
        worker.join();
}

void ClipRenderer::RenderEventually(const SoundLayer& layer) {
    const std::lock_guard lock(_mutex);
    // Only the address is queued, so the layer must outlive its rendering.
    _waiting.push_back(&layer);
    _changed.notify_all();
}

void ClipRenderer::RenderNext(const SoundLayer& layer) {
    const std::lock_guard lock(_mutex);
    if (_begun.contains(&layer))
        return;
    // The layer may also wait further back; Work skips that entry once this one has begun.
    _waiting.push_front(&layer);
    _changed.notify_all();
}

void ClipRenderer::Forget(const SoundLayer& layer) {
    const std::lock_guard lock(_mutex);
    _begun.erase(&layer);
}

void ClipRenderer::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    // An empty queue is not enough, as a worker may still be rendering the last layer.
    _changed.wait(lock, [this] { return _waiting.empty() && _busyWorkers == 0; });
}

std::vector<ClipRenderer::Result> ClipRenderer::TakeFinished() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_finished, {});
}

void ClipRenderer::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _closing || !_waiting.empty(); });
        if (_closing)
            return;
        const SoundLayer* layer = _waiting.front();
        _waiting.pop_front();
        // The insertion fails for a layer that was begun before, which is how duplicates in the
        // queue are passed over.
        if (_begun.insert(layer).second) {
            ++_busyWorkers;
            lock.unlock();
            Result result = Render(*layer, _upload);
            lock.lock();
            --_busyWorkers;
            _finished.push_back(std::move(result));
        }
        // Needed after a skipped duplicate too: it may have been the last entry that WaitUntilIdle
        // was waiting on.
        _changed.notify_all();
    }
}

} // namespace gm
