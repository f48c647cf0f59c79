/*
 * Collects tuning values that belong to no single catalogue: offer thresholds, tutorial steps,
 * prices and times, display factors, and the tags, layers and paths by which objects are
 * identified. Most are plain fields whose initialisers serve as defaults, read through the shared
 * instance(). The one piece of logic picks a reward multiplier from a list by the player's stars.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/animation/anim_id.h"
#include "engine/core/record.h"
#include "gameplay/game/common_anim.h"

namespace gm {

// Game-wide constants.
struct GameConstants {
    // One step of a scale: it applies from NeedStars up to the threshold of the next entry. With
    // thresholds 0, 10 and 30, a player with 12 stars gets the entry for 10. The first entry also
    // serves anyone below its own threshold.
    struct MultiplieReward {
        int NeedStars = 0;
        // The default is 0 and not the neutral 1, so an entry needs its own value to leave rewards
        // unchanged.
        float KoefMultiplieRewardRubies = 0;

        GM_MEMBERS(NeedStars, KoefMultiplieRewardRubies);
    };

    std::string version;

    int neetCountGiftBoxesInGarageToShowSpecOffer_KeysPack = 5;
    int needStarsToHide_StartedPack = 10;
    int needStarsToCanShowSpecOffers = 5;
    int SubstractTimePickLockSilverKeyForAd = 20; // seconds

    int TutorialStateGetGiftBox = 7;
    int TutorialStateAfterOpenGiftBox = 13;
    int TutorialStateMax = 23;
    int TutorialMinStarsToShowGatorUFOCinematic = 2;

    int reward_ForSubscribeYouTube = 0; // rubies, as the next two
    int reward_ForSubscribeFaceBook = 0;
    int reward_ForSubscribeInstagram = 0;
    int Results_MultiplierCountToX5 = 5; // every so many results screens offer x5 in place of x3

    int ForgeSilverKeyPrice = 100;
    float ForgeSilverKeyTime = 40;             // seconds
    int SubstractTimeForgeSilverKeyForAd = 20; // seconds

    std::vector<float> LevelsTimePickLocking;                   // seconds of the player's first pick-locks, in turn
    std::vector<MultiplieReward> MultiplieRewardsFromGiftBoxes; // ascending by stars

    // Factors by which the garage and the shop display the stats.
    float KoefArmor = 1;
    // As with the other display factors, 1 shows the stat as it is.
    float KoefTurbo = 1;
    float KoefHandling = 1;
    float KoefDamage = 1;

    std::string PathToPrefab_missionObjective_collectible_card_RED = "Bonuses/missionObjective_collectible_card_RED";
    std::string PathToPrefab_Cocoon = "Cocoon";

    std::string TagPlayer = "Player";
    std::string TagEnemy = "Enemy";
    std::string TagCocoon = "Cocoon";
    std::string TagCivil = "Civil";
    std::string TagGround = "Ground";
    std::string TagDrone = "Drone";
    std::string TagCanister = "Canister";

    int LayerPlayer = 8;
    int LayerEnemy = 9;
    int LayerDestructable_Obj = 21;
    float MinPositionY_ToKillActor = -100;

    // This hash and the next are computed from parameter names when the object is built, and they
    // are the only fields left out of the member list below.
    int AnimatorHash_passive = AnimatorHash("passive");
    // Uses the shared name constant, so a change of that name carries over to the hash.
    int AnimatorParam_IsOn = AnimatorHash(anim::kIsOn);

    // Fields are listed by name, so a new or renamed constant has to be entered here as well as
    // declared above.
    GM_MEMBERS(version, neetCountGiftBoxesInGarageToShowSpecOffer_KeysPack, needStarsToHide_StartedPack,
               needStarsToCanShowSpecOffers, SubstractTimePickLockSilverKeyForAd, TutorialStateGetGiftBox,
               TutorialStateAfterOpenGiftBox, TutorialStateMax, TutorialMinStarsToShowGatorUFOCinematic,
               reward_ForSubscribeYouTube, reward_ForSubscribeFaceBook, reward_ForSubscribeInstagram,
               Results_MultiplierCountToX5, ForgeSilverKeyPrice, ForgeSilverKeyTime, SubstractTimeForgeSilverKeyForAd,
               LevelsTimePickLocking, MultiplieRewardsFromGiftBoxes, KoefArmor, KoefTurbo, KoefHandling, KoefDamage,
               PathToPrefab_missionObjective_collectible_card_RED, PathToPrefab_Cocoon, TagPlayer, TagEnemy, TagCocoon,
               TagCivil, TagGround, TagDrone, TagCanister, LayerPlayer, LayerEnemy, LayerDestructable_Obj,
               MinPositionY_ToKillActor);

    static GameConstants& instance();

    // The multiplier for the player's stars; null only when there is none at all.
    const MultiplieReward* GetCurrentMultiplieReward() const;

private:
    static constexpr const char* ISNSettingsAssetName = "GameConstants_Config";
};

} // namespace gm
