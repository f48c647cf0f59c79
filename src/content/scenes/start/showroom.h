#pragma once

#include "content/models/cars/car_model.h"
#include "engine/scene/node.h"

// The stage that the splash and the loading screen share: podiums in a violet night of slowly turning rays.
namespace gm::showroom {

// Adds the sky, the light and a camera that looks along +Z at `focus`, a little from above.
void AddStage(Node& root, Vec3 focus, float cameraDistance);

// Returns the middle of its top, to stand a model on.
Node& AddPodium(Node& parent, Vec3 position, Color color);

// A car that faces +Z and snaps its jaws. `beat` (0..1) is how far into its rhythm it starts.
void AddHungryCar(Node& parent, const models::CarModel& car, float beat = 0);

// The rocket on its pad, about as large as a car.
void AddLaunchPad(Node& parent);

// Keeps its node turning.
class Turntable : public Component {
public:
    explicit Turntable(Vec3 degreesPerSecond) : _speed(degreesPerSecond) {}

private:
    void OnFrame() override;

    Vec3 _speed;
};

} // namespace gm::showroom
