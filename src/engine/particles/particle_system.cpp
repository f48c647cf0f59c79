/*
 * Drives the streams of one effect from a single clock. Play arms it, and each OnLateFrame
 * simulates the step if there is a display, then moves the clock on and decides whether the effect
 * is over. That decision uses the emitters' times and longest lives, never the particles, so
 * IsPlaying answers alike with and without a display.
 */
#include "engine/particles/particle_system.h"

#include "engine/app/engine.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace gm {
namespace {

Global<uint64_t> g_systemsMade;

} // namespace

bool AreEffectsShown() {
    return Engine::Current().Options().Output != Display::None;
}

ParticleSystem::ParticleSystem(std::vector<Emitter> emitters)
    : _emitters(std::move(emitters)), _streams(_emitters.size()), _random(++*g_systemsMade) {
    SetOrder(kEffectsOrder);
}

void ParticleSystem::Play() {
    _isRunning = true;
    // A time of 0 also tells OnLateFrame to look up the floor and the starting position.
    _time = 0;
    for (ParticleStream& stream : _streams)
        stream.Restart();
}

void ParticleSystem::Stop() {
    _isRunning = false;
}

void ParticleSystem::Clear() {
    Stop();
    _lingering = 0;
    for (ParticleStream& stream : _streams)
        stream.Clear();
}

int ParticleSystem::ParticleCount() const {
    size_t count = 0;
    for (const ParticleStream& stream : _streams)
        count += stream.Particles().size();
    return static_cast<int>(count);
}

void ParticleSystem::OnEnable() {
    DynamicRenderer::OnEnable();
    if (PlayOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    DynamicRenderer::OnDisable();
    Clear();
}

void ParticleSystem::OnLateFrame() {
    const float seconds = UnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (!IsPlaying() || seconds <= 0)
        return;

    if (_isRunning && _time == 0) {
        // Makes the first step's travel zero, so moving the node before this leaves no wake.
        _lastPosition = node().Position();
        // Asked with or without a display, since the finder may consult the physics.
        _floor = FindFloor ? FindFloor(_lastPosition) : std::nullopt;
    }
    if (AreEffectsShown())
        Simulate(seconds);

    bool isMoreToCome = false;
    // Each emitter still at work renews the wait to its longest life. A burst with Delay 0 and
    // Life 1 sets it to 1 on the first frame, and it then runs out 1 second after Play.
    for (const Emitter& emitter : _emitters) {
        if (!_isRunning || _time > emitter.EndTime())
            continue;
        isMoreToCome = true;
        if (_time + seconds > emitter.Delay)
            _lingering = std::max(_lingering, emitter.Life.Max);
    }
    _isRunning = isMoreToCome;
    _lingering -= seconds;
    _time += seconds;
    if (!IsPlaying())
        Clear();
}

ParticleOrigin ParticleSystem::Origin() const {
    const Vec3 position = node().Position();
    // Scale is one number, taken from x. A missing floor is made anew from the current position,
    // so it follows the node.
    return {position, _lastPosition, node().Rotation(), std::abs(node().WorldScale().x),
            _floor.value_or(ParticleFloor{position})};
}

void ParticleSystem::Simulate(float seconds) {
    const ParticleOrigin origin = Origin();
    for (size_t i = 0; i < _emitters.size(); ++i) {
        // Emission comes before Advance, so new particles move and count toward Reach in the same
        // frame.
        if (_isRunning && _isEmissionOn)
            _streams[i].Emit(_emitters[i], origin, _time, _time + seconds, _random);
        _streams[i].Advance(_emitters[i], origin, seconds);
    }
    // Only after the loop, as every emitter measures the same travel.
    _lastPosition = origin.Position;
}

void ParticleSystem::Draw(DynamicGeometry& geometry) {
    if (!IsPlaying())
        return;
    const ParticleOrigin origin = Origin();
    for (size_t i = 0; i < _emitters.size(); ++i) {
        if (_streams[i].Reach() > 0 && geometry.IsVisible(origin.Position, _streams[i].Reach()))
            _streams[i].Draw(_emitters[i], origin, geometry);
    }
}

} // namespace gm
