#pragma once

#include <array>
#include <vector>

#include "content/models/cars/car_parts.h"
#include "content/models/cars/parts/eye.h"
#include "content/models/cars/parts/jaws.h"
#include "content/models/cars/parts/trim.h"
#include "content/models/cars/parts/wheel.h"
#include "engine/math/geometry.h"

namespace gm::models::cars {

struct Axle {
    float X = 0; // of the right wheel's middle
    float Z = 0;
    float Radius = 0;
    float Width = 0;
    float Lift = 0; // above the ground, for a wheel inside a track
};

// A track's belt, round its two end wheels: `Middle` is the middle of its side view, and it runs along Z.
struct TreadBelt {
    Vec3 Middle;
    float Radius = 0;  // of its ends
    float HalfRun = 0; // from the middle to either end's centre
    float Width = 0;
};

// Where things are fitted. Of a pair, the right one is given.
struct Fittings {
    Vec3 Turret;
    Vec3 Ram;
    Vec3 Exhaust;
    std::array<Vec3, 2> Gadgets; // two pairs; players' cars only
};

// A car on the drawing board, where it is about 5.5 long so that the numbers stay round. Scale takes it to game units.
struct CarDesign {
    float Scale = 0.55f;
    ModelFunction Body = nullptr;
    ModelFunction Chassis = nullptr; // what stays down with the wheels when the body leans
    std::vector<TreadBelt> Treads;   // the chassis's belts, both of a pair, for the tread that runs round them in play
    cars::Jaws Jaws;
    WheelStyle Wheels;
    std::vector<Axle> Axles; // from the front
    bool Steers = true;
    cars::Fittings Fittings;
    float Nose = 0; // where the car ends, if not at its jaw and its last wheel
    float Tail = 0;
};

// The box that a car fills for collisions, in game units: wheel to wheel and nose to tail, without fins and horns.
Bounds HullOf(const CarDesign& design);

void DrawCar(Builder& m, const CarDesign& design);
// The design's belts in game units, about the car's middle as DrawCar places it.
std::vector<TreadBelt> TreadsOf(const CarDesign& design);

CarDesign Weevil();
CarDesign Gator();
CarDesign Bus();
CarDesign Berserker();
CarDesign Ironclad();
CarDesign Harvester();
CarDesign Bigfoot();
CarDesign Megalodon();
CarDesign Railhog();
CarDesign Stacker();
CarDesign Compactor();

CarDesign Nipper();
CarDesign Snapper();
CarDesign Chomper();
CarDesign Spitter();
CarDesign Gusher();
CarDesign Scorcher();
CarDesign Pincher();
CarDesign Clamper();
CarDesign Crusher();

CarDesign Rampager();
CarDesign Broodmother();
CarDesign Overlord();
CarDesign Grub();

CarDesign Hatchback();
CarDesign IceCreamVan();
CarDesign Taxi();
CarDesign Pickup();
CarDesign Camper();
CarDesign Tractor();

} // namespace gm::models::cars
