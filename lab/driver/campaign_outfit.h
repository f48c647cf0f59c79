#pragma once

#include <string>
#include <vector>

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
// and fitted. Nothing premium. Saves it.
void PrepareSaveAtStage(const CampaignStage& stage);

} // namespace gm::lab
