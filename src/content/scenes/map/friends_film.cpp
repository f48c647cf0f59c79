#include "content/scenes/map/friends_film.h"

#include <string>

#include "content/kit/model/model.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/tutorial/tutorial_map_cinematic.h"

namespace gm {
namespace {

constexpr int kFilmedCars = 3;
constexpr float kDropHeight = 9; // over the ground, where a car is let go
constexpr float kZoomIn = 34;    // toward the planet, of a camera 100 to 130 away

// A copy of a parked car at its place, as the film drops it. Its authored pose is its landing.
Node& AddFallingCar(Node& film, const Map_Planet::ComingSoon& parked) {
    Node& spot = film.AddChild("friend_" + std::to_string(parked.ID), parked.TransformTo->LocalPosition());
    spot.SetLocalRotation(parked.TransformTo->LocalRotation());
    Node& stand = spot.AddChild("stand");
    stand.SetLocalEuler({-90, 0, 0});
    const CarsData::Car* car = CarsData::Instance().GetCarData(parked.ID);
    if (const Template model = car ? Templates::Load(car->CarOnMap_Patch) : Template{})
        model.Instantiate(stand).SetLocalScale(kParkedCarScale);
    stand.SetActive(false);
    return stand;
}

// One state for each car's drop; the cars already down stand, those still to come are away.
void AddDrops(Animator& animator, const std::vector<Node*>& cars) {
    static constexpr const char* kStates[] = {"car_1", "car_2", "car_3"};
    for (size_t i = 0; i < cars.size(); ++i) {
        AnimState& state = animator.AddState(kStates[i]);
        for (size_t other = 0; other < cars.size(); ++other)
            state.Switch(*cars[other], {{0, other <= i}});
        // The ground's up is the placed node's -Z.
        state.Move(*cars[i], {{0, {0, 0, -kDropHeight}}, {0.7f, {}, Ease::In}, {0.85f, {0, 0, -0.4f}}, {1, {}}});
    }
    animator.AddTransition("car_1", "car_2").OnTrigger(map_anim::kIs01);
    animator.AddTransition("car_2", "car_3").OnTrigger(map_anim::kIs02);
}

void AddZoom(Animator& animator, Node& zoom) {
    animator.AddState("far");
    animator.AddState("in").Move(zoom, {{0, {}}, {0.8f, {0, 0, kZoomIn}}});
    animator.AddState("out").Move(zoom, {{0, {0, 0, kZoomIn}}, {0.8f, {}}});
    animator.AddTransition("far", "in").When(map_anim::kIsZoom);
    animator.AddTransition("in", "out").When(map_anim::kIsZoom, false);
    animator.AddTransition("out", "in").When(map_anim::kIsZoom);
}

} // namespace

void AddFriendsFilm(Node& planetNode, Map_Planet& rules, Node& zoom) {
    Node& root = planetNode.AddChild("friends_film");
    auto& film = root.Add<Tutorial_Map_Cinematic>();
    Node& cars = root.AddChild("falling");
    std::vector<Node*> falling;
    Ref<Node>* turns[] = {&film.Car1_Transform, &film.Car2_Transform, &film.Car3_Transform};
    for (int i = 0; i < kFilmedCars && i < static_cast<int>(rules.CarsOnMap_Staing.size()); ++i) {
        const Map_Planet::ComingSoon& parked = rules.CarsOnMap_Staing[static_cast<size_t>(i)];
        falling.push_back(&AddFallingCar(cars, parked));
        *turns[i] = parked.TransformTo;
    }
    Animator& drops = cars.Add<Animator>();
    AddDrops(drops, falling);
    film.CarsAnimation = drops;
    film.mapCarsCinematicGO = cars;
    film.mapCarsGO = rules.CarsOnMap_Staing.empty() ? nullptr : rules.CarsOnMap_Staing.front().TransformTo->Parent();
    Animator& view = zoom.Add<Animator>();
    AddZoom(view, zoom);
    film.CameraAnimator = view;
}

} // namespace gm
