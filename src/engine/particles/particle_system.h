#pragma once

#include "engine/particles/particle_stream.h"
#include "engine/render/dynamic_geometry.h"

#include <optional>

namespace gm {

// One whole effect: its emitters share a clock, and later ones are drawn over earlier ones. The node's scale scales it.
//
// What the game can ask of it follows from that clock alone. The particles themselves exist only in a game that draws.
class ParticleSystem : public DynamicRenderer {
public:
    using FloorFinder = std::optional<ParticleFloor> (*)(Vec3 position);

    explicit ParticleSystem(std::vector<Emitter> emitters = {});

    bool PlayOnEnable = true;
    bool UnscaledTime = false; // goes on while the game is paused
    // Asked once a Play where marks lie and debris lands. With none, or no answer, the floor is level with the node.
    FloorFinder FindFloor = nullptr;

    // Starts from the beginning, at the end of this frame: the caller may still move the node.
    void Play();
    // Ends the emission. The particles live out their lives.
    void Stop();
    // Stops, and removes the particles at once. Disabling does the same.
    void Clear();
    // From Play until the last particle that could have been emitted is gone.
    bool IsPlaying() const { return _isRunning || _lingering > 0; }

    // With emission off the system plays on, but adds no particles.
    bool IsEmissionOn() const { return _isEmissionOn; }
    void SetEmission(bool on) { _isEmissionOn = on; }

    const std::vector<Emitter>& Emitters() const { return _emitters; }
    int ParticleCount() const;

    void Draw(DynamicGeometry& geometry) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    ParticleOrigin Origin() const;
    void Simulate(float seconds);

    std::vector<Emitter> _emitters;
    std::vector<ParticleStream> _streams; // one for each emitter
    RandomStream _random;
    std::optional<ParticleFloor> _floor;
    Vec3 _lastPosition;
    float _time = 0;      // since Play
    float _lingering = 0; // seconds until the last particle is gone
    bool _isRunning = false;
    bool _isEmissionOn = true;
};

// Effects move after everything else of the frame has, cameras and followers included.
inline constexpr int kEffectsOrder = 1000;

// False in a game with no display, where particles and trails keep no geometry.
bool AreEffectsShown();

} // namespace gm
