#pragma once

#include <string>
#include <vector>

#include "gameplay/config/cars_data.h"
#include "lab/driver/player_kit.h"

namespace gm::lab {

struct CampaignStage {
    int Pack = 0;
    int Level = 0;
    int Stage = 0;
    int StarsBefore = 0; // one for each stage that comes before it

    std::string Name() const; // "1_2:3"
};

// Every stage of every level that is configured and built, outside the tutorial's pack, in the order the campaign
// brings them.
std::vector<CampaignStage> CampaignStages();

// Makes the loaded progress what a player's is on reaching the stage, having won each stage before it once: the
// tutorial behind, those stars, and the car and the equipment that they unlock, the last unlocked of each kind bought
// and fitted. Nothing premium. Saves it, and says what the car carries.
PlayerKit PrepareSaveAtStage(const CampaignStage& stage);

// The newest car a player has come by with these stars, by the star lock or a boss: the one a player drives, as each
// is stronger than the last. None before the first.
const CarsData::Car* NewestHeldCar(int stars);
const CarsData::Car* NewestHeldCar(int stars, const std::vector<CampaignStage>& stages);

// How well the car fights with that many tiers bought: its health times its bite, and a tenth more for each slot the
// tiers have opened for a gun, a drone, a ram or a gadget. A new car with a few tiers may bite harder than an old one
// with many, yet go out with one drone where the old one sent three.
float CarStrength(int carId, int tiers);

} // namespace gm::lab
