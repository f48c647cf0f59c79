#pragma once

#include "content/kit/pool_builder.h"
#include "gameplay/game/pool.h"
#include "support/arena_test.h"

namespace gm {

// The arena with targets that feel only one kind of damage, so that what they lose tells what hit them.
class WeaponArena : public ArenaTest {
protected:
    // A level's pool keeps only the bombs that its player can use; here every kind is tried.
    WeaponArena() {
        RunFrames(3);
        RestoreLists(*Pool::Instance());
    }

    static constexpr float kPlenty = 4000; // hit points that no weapon here uses up, and few enough to count exactly

    Car_Enemy& Target(Vec3 foot, Car::DamageType feels, float yaw = 0) {
        Car_Enemy& car = AddDummy(foot, yaw);
        car.HP_StartPoints = car.HP_CurrentPoints = kPlenty;
        for (const Car::DamageType kind : EnumValues<Car::DamageType>()) {
            if (kind != feels)
                car.immunityDamageType.push_back(kind);
        }
        return car;
    }

    static float Lost(const Car& car) { return car.HP_StartPoints - car.HP_CurrentPoints; }

    static bool IsMultipleOf(float amount, float unit) {
        const float units = amount / unit;
        return amount > 0 && std::abs(units - std::round(units)) < 2e-3f;
    }

    static Pool::ObjectsList& ListOf(std::string_view name) {
        Pool& pool = *Pool::Instance();
        return pool.List.at(pool.GetIndexByName(name));
    }
    static int Size(std::string_view name) { return static_cast<int>(ListOf(name).List.size()); }
    static int Active(std::string_view name) {
        return static_cast<int>(std::ranges::count_if(
            ListOf(name).List, [](const Ref<Node>& object) { return object && object->IsActiveSelf(); }));
    }
};

} // namespace gm
