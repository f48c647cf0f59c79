/*
 * Builds the cast once, on first use, by calling the design functions and deriving from each
 * design a model, a hull, belts and wheel data. The lookups hand out views and references into
 * that one static list, which is never changed afterwards, so callers may keep them.
 */
#include "content/models/cars/car_model.h"

#include "content/models/cars/car_design.h"

#include <algorithm>
#include <stdexcept>

namespace gm::models {

namespace {

// The player's car is always in the middle of the picture; the others come by the dozen.
float LightDensity(CarKind kind) {
    switch (kind) {
    case CarKind::Player: return 1.5f;
    case CarKind::Boss: return 1.15f;
    case CarKind::Enemy: return 1.05f;
    default: return 0.95f;
    }
}

Model::Recipe RecipeOf(CarKind kind, const cars::CarDesign& design) {
    // The design is captured by value because AssembleCast passes a temporary, which is gone once
    // the CarModel is built.
    return [kind, design](Builder& m) {
        // Only the light version is thinned or thickened by kind; a fine one keeps the density it
        // came with.
        if (!m.fine())
            m.density() = LightDensity(kind);
        cars::DrawCar(m, design);
    };
}

std::vector<CarModel> AssembleCast() {
    using namespace cars;
    using Roster = std::initializer_list<std::pair<const char*, CarDesign (*)()>>;
    std::vector<CarModel> cast;
    const auto add = [&](CarKind kind, Roster roster) {
        for (const auto& [name, design] : roster)
            cast.emplace_back(name, kind, design());
    };
    // Groups must follow the order of CarKind, since Cast(kind) finds its cars by binary search.
    // Names must be unique: CarNamed stops at the first match, and the scraps are cached by name.
    add(CarKind::Player, {{"weevil", Weevil},
                          {"gator", Gator},
                          {"bus", Bus},
                          {"berserker", Berserker},
                          {"ironclad", Ironclad},
                          {"harvester", Harvester},
                          {"bigfoot", Bigfoot},
                          {"megalodon", Megalodon},
                          {"railhog", Railhog},
                          {"stacker", Stacker},
                          {"compactor", Compactor}});
    add(CarKind::Enemy, {{"nipper", Nipper}, {"snapper", Snapper}, {"chomper", Chomper}});
    add(CarKind::Enemy, {{"spitter", Spitter}, {"gusher", Gusher}, {"scorcher", Scorcher}});
    add(CarKind::Enemy, {{"pincher", Pincher}, {"clamper", Clamper}, {"crusher", Crusher}});
    add(CarKind::Boss, {{"rampager", Rampager}, {"broodmother", Broodmother}, {"overlord", Overlord}});
    add(CarKind::Minion, {{"grub", Grub}});
    add(CarKind::Civil, {{"hatchback", Hatchback},
                         {"ice_cream_van", IceCreamVan},
                         {"taxi", Taxi},
                         {"pickup", Pickup},
                         {"camper", Camper},
                         {"tractor", Tractor}});
    return cast;
}

} // namespace

CarModel::CarModel(std::string name, CarKind kind, const cars::CarDesign& design)
    : Name(std::move(name)),
      Kind(kind),
      Model(RecipeOf(kind, design)),
      Hull(cars::HullOf(design)),
      WheelRadius(design.Axles.front().Radius * design.Scale),
      Steers(design.Steers),
      Treads(cars::TreadsOf(design)) {}

std::span<const CarModel> Cast() {
    static const std::vector<CarModel> cast = AssembleCast();
    return cast;
}

// A kind without cars gives an empty span.
std::span<const CarModel> Cast(CarKind kind) {
    return std::ranges::equal_range(Cast(), kind, {}, &CarModel::Kind);
}

const CarModel& CarNamed(std::string_view name) {
    // The match is exact, including case. Comparing with the end of a second Cast() works because
    // both spans view the same static list.
    const auto car = std::ranges::find(Cast(), name, &CarModel::Name);
    if (car == Cast().end())
        throw std::invalid_argument("No car of the cast is named \"" + std::string(name) + "\"");
    return *car;
}

} // namespace gm::models
