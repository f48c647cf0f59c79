/*
 * Shows the garage's car list, one button per configured car, and what the selected car offers. A
 * button press reaches OnCarPressButton, which records the car in _activeCarID, tells the garage
 * through OnCarPress and repaints with ReInitStates. The repaint marks owned, equipped and
 * selected buttons, and ShowSelected turns the answer of RequirementOf into a text and the right
 * button. _activeCarID is the car being looked at, which can differ from the saved CurrentCarId.
 * Presses that lead to the map leave a request in Game before loading the scene.
 */
#include "gameplay/garage/panels/garage_ui_cars.h"

#include "engine/animation/animator.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/enemies_config.h"
#include "gameplay/config/levels_config.h"
#include "gameplay/config/missions_config.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/garage_car_platform.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"

namespace gm {
namespace {

using Unlock = CarsData::Car::CarUnlockType;

bool IsOwned(int carId) {
    return Progress::cars().IsOwned(carId);
}

// The boss comes from the first mission of the first stage of the level the car is locked on. If
// any link is missing the name is empty, and the requirement text goes without it.
std::string BossName(const CarsData::Car& car) {
    const LevelsConfig::LevelClass* level =
        LevelsConfig::Instance().GetLevelInfo(car.CarLockedOn_PackIndex, car.CarLockedOn_LevelIndex);
    if (level == nullptr || level->Stages.empty() || level->Stages.front().Missions.empty())
        return {};
    const EnemiesConfig::EnemyData* boss =
        EnemiesConfig::Instance().GetEnemyByType(level->Stages.front().Missions.front().BossType);
    return boss != nullptr ? Localize(boss->name) : std::string{};
}

void ReplaceStar(std::string& text, const std::string& with) {
    // The search goes on after the inserted text, so a star inside it is not replaced again, which
    // could loop forever. "COLLECT * STARS" with "12" has its star at 8 and resumes at 10.
    for (std::size_t at = text.find('*'); at != std::string::npos; at = text.find('*', at + with.size()))
        text.replace(at, 1, with);
}

void LoadMap(Game::OpenAfterLoadMap request) {
    Game::Instance().openAfterLoadScene_Map = request;
    Game::LoadScene(Game::Scenes::Map, Game::GameState::Map, true);
}

} // namespace

void Garage_UI_Cars_Button::OnEnable() {
    _presses.Listen(this, {{But, &Garage_UI_Cars_Button::Press}});
}

void Garage_UI_Cars_Button::Press() {
    if (OnPress)
        OnPress(ID);
}

void Garage_UI_Cars_Button::Init(const CarsData::Car& info, Action<int> onPress) {
    ID = info.ID;
    But->node().SetName("car_" + ToText(ID)); // so that a script can press it
    Ico->SetSprite(info.Ico);
    // Points into the CarsData list, not to a copy, so that list must stay in place for as long as
    // the button uses it.
    _info = &info;
    OnPress = std::move(onPress);
    ReInit();
}

void Garage_UI_Cars_Button::ReInit() {
    const Progress::Cars::Car* record = Progress::cars().GetCarInfo(ID);
    // A car without a record counts as tier 0, and tier 0 is written as an empty text rather than
    // "0".
    const int tiers = record != nullptr ? record->ActiveLevel_Upgrade : 0;
    LevelText->SetText(tiers == 0 ? std::string{} : ToText(tiers));
    if (_info == nullptr)
        return;
    // All lock signs go off first, since the same button is repainted after a purchase and would
    // otherwise keep the old ones.
    NeedStarsCountGO->SetActive(false);
    LockedGO->SetActive(false);
    LockedBGGO->SetActive(false);
    if (IsOwned(ID)) {
        LockedAnimator->SetBool(garage_anim::kIsLocked, false);
        return;
    }
    if (_info->UnlockType == Unlock::ByStars) {
        NeedStarsCountGO->SetActive(true);
        TxtNeedStars->SetText(ToText(_info->NeedStarsToUnlock));
        // With 30 stars asked for, 29 leave the car locked, while 30 open the lock though the car
        // is still not owned.
        const bool short_ = Progress::game().Stars < _info->NeedStarsToUnlock;
        LockedAnimator->SetBool(garage_anim::kIsLocked, short_);
        LockedBGGO->SetActive(short_);
    } else {
        LockedBGGO->SetActive(true);
    }
}

void Garage_UI_Cars_Button::SetSelected(bool selected) {
    SelectedAnimator->SetBool(garage_anim::kIsOn, selected);
}

void Garage_UI_Cars_Button::SetBuyed(bool buyed) {
    StateAnimator->SetBool(garage_anim::kIsOwned, buyed);
}

void Garage_UI_Cars_Button::SetEquiped(bool equiped) {
    StateAnimator->SetBool(garage_anim::kIsEquiped, equiped);
}

void Garage_UI_Cars_Button::SetMarkerNewState(bool state) {
    markerNewGO->SetActive(state);
}

void Garage_UI_Cars::OnEnable() {
    carStatus_Locked_GO->SetActive(false);
    // Tuning and unlock share one handler, which tells the two cases apart by ownership.
    _presses.Listen(this, {{btnTuning, &Garage_UI_Cars::TuningCarPress},
                           {Unlock_But, &Garage_UI_Cars::TuningCarPress},
                           {FindInMap_But, &Garage_UI_Cars::FindInMap}});
}

void Garage_UI_Cars::Init(Action<CategrEnum::Types> onCategory, Action<int> onCarPress) {
    OnCategory = std::move(onCategory);
    OnCarPress = std::move(onCarPress);
    const std::vector<CarsData::Car>& cars = CarsData::Instance().Cars;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        // The first button is the template for the missing ones, so the scene must supply at least
        // one. Three cars and one button make two clones; a second Init finds them and clones
        // nothing.
        if (CarsButs.size() < i + 1)
            CarsButs.push_back(
                Clone(CarsButs.front()->node(), CarsButs.front()->node().Parent()).Get<Garage_UI_Cars_Button>());
        CarsButs[i]->Init(cars[i], Bind(this, &Garage_UI_Cars::OnCarPressButton));
    }
    // The list opens on the car in use; the repaint has to follow, as it looks for this id.
    _activeCarID = Progress::game().CurrentCarId;
    ReInitStates();
}

void Garage_UI_Cars::OnCarPressButton(int id) {
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    // A press is dropped if the car is already selected, if the platform is still changing cars,
    // or if another category is open, so the selection cannot run ahead of the car on show.
    if (id == _activeCarID || !garage || garage->CarPlatform->IsChangingCar() ||
        garage->LastOpennedCategory != CategrEnum::Types::cars)
        return;
    // Set before the callback, so code called from it already sees the new selection. The repaint
    // comes last and shows the save as the callback left it.
    _activeCarID = id;
    if (OnCarPress)
        OnCarPress(id);
    ReInitStates();
}

// Announces the selected car again without the tests in OnCarPressButton, which would drop it as
// already selected.
void Garage_UI_Cars::ReInitCurrentCar() {
    if (OnCarPress)
        OnCarPress(_activeCarID);
    ReInitStates();
}

Garage_UI_Cars::Requirement Garage_UI_Cars::RequirementOf(const CarsData::Car& car) {
    Requirement need;
    // A first text only: the star, daily and weekly cases write over it, and so does the map case
    // unless the car is coming soon.
    if (car.ComingSoon)
        need.Text = Localize("COMING SOON");
    switch (car.UnlockType) {
    case Unlock::ByStars:
        need.Text = Localize("COLLECT * STARS");
        ReplaceStar(need.Text, ToText(car.NeedStarsToUnlock));
        // With too few stars only the text is given, and Button keeps its default.
        if (Progress::game().Stars >= car.NeedStarsToUnlock)
            need.Button = Offer::Unlock;
        break;
    case Unlock::ByDailyBonus:
        need.Text = Localize("FIND IN DAILY BONUSES");
        need.Button = Offer::Unlock;
        break;
    case Unlock::ByWeekly:
        need.Text = Localize("COMPLETE A WEEKLY MISSION");
        need.Button = Offer::Unlock;
        break;
    case Unlock::ByMap:
        // A car still to come keeps its "COMING SOON" text and gets the map button instead of a
        // boss to beat.
        if (car.ComingSoon) {
            need.Button = Offer::FindInMap;
            break;
        }
        need.Text = Localize("KILL THE BOSS") + " " + BossName(car);
        // Each star in the text becomes the pack's symbol followed by the level index, such as
        // "B4" for symbol "B" and index 4.
        ReplaceStar(need.Text, MissionsConfig::instance().GetPackSimbol(car.CarLockedOn_PackIndex) +
                                   ToText(car.CarLockedOn_LevelIndex));
        need.Button = Offer::Unlock;
        break;
    case Unlock::None: need.Button = Offer::FindInMapGreyed; break;
    default: break; // a car sold for money is found in the shop, not on the map
    }
    return need;
}

void Garage_UI_Cars::ShowSelected(Garage_UI_Cars_Button& button) {
    // The three buttons are shared by all cars, so those of the last selection go off before this
    // car's are chosen.
    btnTuning->node().SetActive(false);
    Unlock_But->node().SetActive(false);
    FindInMap_But->node().SetActive(false);
    const bool owned = IsOwned(button.ID);
    carStatus_Owned_GO->SetActive(owned);
    // The requirement text needs no hiding here, because ReInitStates has switched it off before
    // this call.
    if (owned) {
        btnTuning->node().SetActive(true);
        return;
    }
    const CarsData::Car* car = CarsData::Instance().GetCarData(button.ID);
    if (car == nullptr)
        return;
    const Requirement need = RequirementOf(*car);
    carStatus_UnlockPrerequest_GO->SetActive(true);
    txtUnlockPrerequest->SetText(need.Text);
    // The greyed offer shows the map button but does not let it be pressed.
    FindInMap_But->SetInteractable(need.Button != Offer::FindInMapGreyed);
    Unlock_But->node().SetActive(need.Button == Offer::Unlock);
    FindInMap_But->node().SetActive(need.Button == Offer::FindInMap || need.Button == Offer::FindInMapGreyed);
}

void Garage_UI_Cars::ReInitStates() {
    carStatus_UnlockPrerequest_GO->SetActive(false);
    for (const Ref<Garage_UI_Cars_Button>& button : CarsButs) {
        button->ReInit();
        button->SetBuyed(IsOwned(button->ID));
        button->SetEquiped(button->ID == Progress::game().CurrentCarId);
    }
    // Selection waits for a second pass, so every button has its lock and ownership signs before
    // the selected car's details are shown. If no button has the active id, nothing is selected.
    for (const Ref<Garage_UI_Cars_Button>& button : CarsButs) {
        const bool selected = button->ID == _activeCarID;
        button->SetSelected(selected);
        if (selected)
            ShowSelected(*button);
    }
}

void Garage_UI_Cars::FastScrollToCarByID(int carID) {
    if (CarsButs.empty())
        return;
    // An id not in the list scrolls to the last button.
    Ref<Garage_UI_Cars_Button> target = CarsButs.back();
    for (const Ref<Garage_UI_Cars_Button>& button : CarsButs) {
        if (button->ID == carID) {
            target = button;
            break;
        }
    }
    const Vec2 at = grid->Position();
    // The grid moves, not the button: one at x 300 puts the grid at kReferenceX - 300, and the
    // height is kept.
    grid->SetPosition({kReferenceX - target->node().Get<Widget>()->Position().x, at.y});
}

// MarkerSystem calls this for each car with whether it can be upgraded; an id without a button
// changes nothing.
void Garage_UI_Cars::SetMarkerStateNewByCarId(int carId, bool state) {
    for (const Ref<Garage_UI_Cars_Button>& button : CarsButs) {
        if (button->ID == carId)
            button->SetMarkerNewState(state);
    }
}

void Garage_UI_Cars::Show() {
    ShowAnimator->SetBool(garage_anim::kIsOn, true);
}

void Garage_UI_Cars::Hide() {
    ShowAnimator->SetBool(garage_anim::kIsOn, false);
}

void Garage_UI_Cars::TuningCarPress() {
    const CarsData::Car* car = CarsData::Instance().GetCarData(_activeCarID);
    // An owned car skips the switch and goes straight to the upgrades category.
    if (car != nullptr && !IsOwned(_activeCarID)) {
        Game& game = Game::Instance();
        switch (car->UnlockType) {
        case Unlock::ByStars: Log::Info("Unlock car ByStars press"); break;
        case Unlock::ByDailyBonus:
            Log::Info("Unlock car ByDailyBonus press");
            LoadMap(Game::OpenAfterLoadMap::DailyBonus);
            break;
        case Unlock::ByWeekly:
            Log::Info("Unlock car ByWeekly press");
            LoadMap(Game::OpenAfterLoadMap::WeeklyMission);
            break;
        case Unlock::ByMap:
            Log::Info("Unlock car ByMap press");
            // The pack and level must be in place before LoadMap, which starts the scene load
            // itself.
            game.openAfterLoadScene_Map_Pack = car->CarLockedOn_PackIndex;
            game.openAfterLoadScene_Map_Level = car->CarLockedOn_LevelIndex;
            LoadMap(Game::OpenAfterLoadMap::RotateToLevel);
            break;
        default: break;
        }
    }
    if (OnCategory)
        OnCategory(CategrEnum::Types::upgrades);
}

void Garage_UI_Cars::FindInMap() {
    const CarsData::Car* car = CarsData::Instance().GetCarData(_activeCarID);
    if (car == nullptr)
        return;
    Game& game = Game::Instance();
    // Uses the car's lock position whatever its unlock type, so the button relies on RequirementOf
    // to be offered for the right cars.
    game.openAfterLoadScene_Map_Pack = car->CarLockedOn_PackIndex;
    game.openAfterLoadScene_Map_Level = car->CarLockedOn_LevelIndex;
    LoadMap(Game::OpenAfterLoadMap::RotateToLevel);
}

} // namespace gm
