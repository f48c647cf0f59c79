#pragma once

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "gameplay/audio/car_sound_events.h"

namespace gm {

// The one-shots of the player's car.
class CarSound : public PassiveComponent {
public:
    struct EventAndSound {
        CarSoundEvents::PlayerEvents _event = CarSoundEvents::PlayerEvents::Lose;
    };

    struct Referenses {
        std::string _referenceSound;
    };

    // Entries at the same position make a pair: on this event, play this path. One without a partner is ignored.
    std::vector<EventAndSound> eventAndRefernce;
    std::vector<Referenses> Refernce;

    // Plays every pair of the event.
    void PlayOneShotByEvent(CarSoundEvents::PlayerEvents events, Vec3 PositionObjectToGenerateSound) const;
    // The path of the event's first pair; empty when it has none.
    std::string GetReferenceByEvent(CarSoundEvents::PlayerEvents events) const;

    void Add(CarSoundEvents::PlayerEvents event = CarSoundEvents::PlayerEvents::Lose, std::string path = {});
    // Drops the last pair.
    void Remove();

private:
    size_t PairCount() const;
};

} // namespace gm
