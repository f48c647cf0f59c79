/*
 * Joins the cheat window to the effects behind its buttons: the window walks the table from
 * CheatRows and calls a row's function when its button is pressed.
 */
#pragma once

#include <span>

namespace gm {

// One button of the cheat window.
struct CheatRow {
    const char* Caption;
    // A plain function without arguments, so an effect has to fetch the state it changes by
    // itself.
    void (*Effect)();
};

// In the window's order.
std::span<const CheatRow> CheatRows();

// The rows' effects, by what they change.
namespace cheats {

// From here to LogDynamicWeights, effects on the saved progress.
void ProgressSlot1();
void ProgressSlot2();
void ProgressSlot3();
void TutorSkip();
void GenerateBox();
void ResourcesAndStars();
void OpenLevels();
void GoldBoxAndKey();
void ResetProgress();
void AddRubies();
void AddResources();
void NewWeek();
void WeekNextDay();
void CompleteWeek();
void AddGoldenBox();
void AddSilverBox();
void FlipServerTime();
void DailyNextDay();
void AddStars50();
void AddStars5();
void SkipShopTime();
void ShowAllOffers();
void OpenCinema();
void BoxesAndKeys();
void LogDynamicWeights();

// From here on, effects on the running scene, the engine's settings and the services.
void Outliner();
void Video();
void Interstitial();
void CrossVideo();
void CrossInterstitial();
void Rate();
void ForceCrash();
void ShowTutorialLogs();
void TestLevel();
void TimeStep002();
void TimeStep003();
void TimeStep004();
void DestroyRotators();
void DestroyPools();
void DestroyCivils();
void DestroyDestructibles();
void ShadowOff();
void ShadowOn();

} // namespace cheats

} // namespace gm
