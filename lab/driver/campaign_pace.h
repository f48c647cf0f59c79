#pragma once

#include <string>
#include <vector>

namespace gm::lab {

// How often a player going through the campaign has something new: a car, a tier, a gun, a drone, a ram or a bomb
// bought before a stage. Driving another car that is already owned is nothing new.
class CampaignPace {
public:
    // A stage won, with what was bought before each of its tries ("tier 3 of car 6", "now drives car 6").
    void Count(const std::string& stage, const std::vector<std::string>& bought);

    int Stages() const { return _stages; }
    int Purchases() const { return _purchases; }
    int StagesWithPurchase() const { return _stagesWithPurchase; }
    // The most stages from one that something was bought before to the next such, or to the end.
    int LongestGap() const;
    // "1_9:2 to 1_10:1"; where that gap ran, or to "the end".
    std::string LongestGapPlace() const;
    // "84 things bought, before 70 of 185 stages: something new every 2.6 stages, at most 7 apart (1_9:2 to 1_10:1)"
    std::string Summary() const;

private:
    int _stages = 0, _purchases = 0, _stagesWithPurchase = 0;
    int _lastBuy = 0; // the stage's number, counting from 1; 0 before any
    std::string _lastBuyName = "the start";
    int _longest = 0;
    std::string _longestFrom, _longestTo;
};

} // namespace gm::lab
