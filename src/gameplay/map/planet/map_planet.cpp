/*
 * Sets up the planet from the saved progress and turns the camera rig towards the things on it.
 * Init selects the level loaded last, refreshes the level items, looks for a UFO due to leave,
 * then connects the road blocks and places the gift box and parked cars. The refresh has to
 * precede the UFO check, which reads the IsLocked that it sets. The rotation methods hand a stored
 * rotation to the camera rotator, and an unknown ID leaves the camera where it is.
 */
#include "gameplay/map/planet/map_planet.h"

#include "engine/animation/animator.h"
#include "gameplay/map/input/map_camera_rotator.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/shop/gift_boxes/map_giftbox_on_level.h"

namespace gm {

void Map_Planet::OnCreate() {
    for (const UFOLevelBlock& block : UFOBlocksOnMap) {
        if (!block.UFOAnimationObj)
            continue;
        // Switching off first makes an object that was already active go through enabling again if
        // its UFO has yet to leave.
        block.UFOAnimationObj->SetActive(false);
        block.UFOAnimationObj->SetActive(!Progress::levels().GetUFOInMapByID(block.ID)->isAnimaited);
    }
}

void Map_Planet::Init(Action<int> onBlockPress) {
    Progress::Levels& levels = Progress::levels();
    SetSelectedPackAndLevel(levels.LastLoad_Pack, levels.LastLoad_Level);
    ReinitAllItmLevels();
    CheckUFOBlockLevelAway();
    // Each block gets its own copy of the action; moving it here would leave the later blocks
    // without one.
    for (const Ref<Map_Level_Block>& block : Blocks)
        block->Init(onBlockPress);
    // Comes before the test so that a box generated now is placed in this same Init.
    levels.TryGenerateGiftBoxOnLevel();
    if (levels.BoxOnLevel_Active && BoxOnMap) {
        if (const Ref<Map_Level_Item> item =
                GetLevel_ItemByPackAndLevel(levels.BoxOnLevel_Pack, levels.BoxOnLevel_Level))
            BoxOnMap->Init(item->BoxConnector);
    }
    ShowParkedCars();
}

void Map_Planet::ShowParkedCars() {
    for (const ComingSoon& parked : CarsOnMap_Staing) {
        const Progress::Cars::Car* car = Progress::cars().GetCarInfo(parked.ID);
        // A model stands on the map until its car is bought; a car without a record counts as not
        // bought.
        if (parked.TransformTo)
            parked.TransformTo->SetActive(!(car && car->Buyed));
    }
}

Ref<Map_Level_Item> Map_Planet::GetLevel_ItemByPackAndLevel(int pack, int level) const {
    for (const Ref<Map_Level_Item>& item : Levels) {
        if (item->Pack == pack && item->Level == level)
            return item;
    }
    return nullptr;
}

Ref<Map_Level_Block> Map_Planet::GetBlockLevelByID(int blockId) const {
    for (const Ref<Map_Level_Block>& block : Blocks) {
        if (block->ID == blockId)
            return block;
    }
    return nullptr;
}

// The pointer leads into UFOBlocksOnMap and holds only until that vector is changed.
const Map_Planet::UFOLevelBlock* Map_Planet::GetUFOBlockLevelByID(int ufoBlockId) const {
    for (const UFOLevelBlock& block : UFOBlocksOnMap) {
        if (block.ID == ufoBlockId)
            return &block;
    }
    return nullptr;
}

// Items without a UFO keep the default ID of -1, so asking for -1 returns the first of those, not
// null.
Ref<Map_Level_Item> Map_Planet::GetLevelByUFOBlockID(int ufoBlockId) const {
    for (const Ref<Map_Level_Item>& item : Levels) {
        if (item->UFOBlockID == ufoBlockId)
            return item;
    }
    return nullptr;
}

void Map_Planet::RotateTo(int packId, int levelId) {
    if (const Ref<Map_Level_Item> item = GetLevel_ItemByPackAndLevel(packId, levelId))
        RotateTo(*item);
}

void Map_Planet::RotateTo(const Map_Level_Item& item) {
    mapCameraRotator->RotateToTargetRot(item.node().Rotation());
}

void Map_Planet::RotateTo(const Map_Level_Block& block) {
    mapCameraRotator->RotateToTargetRot(block.BaseTransform->Rotation());
}

void Map_Planet::RotateTo_ComingSoon(int id) {
    for (const ComingSoon& spot : ComingSoons) {
        if (spot.ID == id) {
            mapCameraRotator->RotateToTargetRot(spot.TransformTo->Rotation());
            return;
        }
    }
}

// Goes by the selection at the time of the call; SetSelectedPackAndLevel by itself does not turn
// the camera.
void Map_Planet::RotateToCurrentSelectedPackAndLevel() {
    RotateTo(_currentSelectedPackAndLevel.Pack, _currentSelectedPackAndLevel.Level);
}

// Reads TransformLevelBase where RotateTo reads the item's own node, so both must hold the same
// rotation for the two to end on the same view.
void Map_Planet::FastRotateTo(const Map_Level_Item& item) {
    mapCameraRotator->RotateToTargetRotFast(item.TransformLevelBase->Rotation());
}

void Map_Planet::FastRotateTo(int packId, int levelId) {
    if (const Ref<Map_Level_Item> item = GetLevel_ItemByPackAndLevel(packId, levelId))
        FastRotateTo(*item);
}

void Map_Planet::FastRotateToCurrentSelectedPackAndLevel() {
    FastRotateTo(_currentSelectedPackAndLevel.Pack, _currentSelectedPackAndLevel.Level);
}

void Map_Planet::ReinitAllItmLevels() {
    for (const Ref<Map_Level_Item>& item : Levels)
        item->ReInit();
}

// Notes the first UFO that has not left and whose level is unlocked, one per call even if several
// are due. It starts no animation, and if none is due the ID noted before stays, -1 at first.
void Map_Planet::CheckUFOBlockLevelAway() {
    for (const UFOLevelBlock& block : UFOBlocksOnMap) {
        const Ref<Map_Level_Item> item = GetLevelByUFOBlockID(block.ID);
        if (Progress::levels().GetUFOInMapByID(block.ID)->isAnimaited || !item || item->IsLocked)
            continue;
        _UFOLevelBlockShowAnimID = block.ID;
        return;
    }
}

// The save is not told that the UFO has left: while isAnimaited is unset there, OnCreate shows it
// again. The same goes for SkipAnim_UFOBlockLevelAway.
void Map_Planet::StartAnim_UFOBlockLevelAway(const UFOLevelBlock& block) {
    if (block.UFOBlockLevel_Animator)
        block.UFOBlockLevel_Animator->SetBool(map_anim::kIsAway, true);
}

// Gives the end result without the flight, by hiding the object at once.
void Map_Planet::SkipAnim_UFOBlockLevelAway(const UFOLevelBlock& block) {
    if (block.UFOAnimationObj)
        block.UFOAnimationObj->SetActive(false);
}

} // namespace gm
