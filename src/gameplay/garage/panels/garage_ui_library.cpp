/*
 * Fills the garage library: foldable categories of item buttons, an info panel under the pressed
 * line and a model on a stand. A press runs from the button to its category, which lights it and
 * places the panel, then to the library, which hands kind and id to the stand and starts a delayed
 * scroll. The stand only stores the choice and triggers its animator; the model changes later, in
 * AnimAction_ChangeToNext. Kinds travel as ints from 1 to 6: the first five are cast to the
 * catalogue's enum, while enemies, kind 6, are read from their own config. Categories have no kind
 * until Show has run Init on them.
 */
#include "gameplay/garage/panels/garage_ui_library.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"
#include "gameplay/config/enemies_config.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/gadgets_config.h"
#include "gameplay/game/game.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/game/pool.h"
#include "gameplay/garage/equipment/garage_scroll_controller.h"
#include "gameplay/garage/equipment/list_layout.h"
#include "gameplay/garage/gadgets_get_infos.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/garage_car_platform.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/weapons/bombs/bomb.h"
#include "gameplay/weapons/drones/dron.h"

namespace gm {
namespace {

constexpr float kInfoLead = 250; // units from the view's top to the middle of the info shown

using Visual = Garage_UI_Library::GarageLibraryVisualizeType;
using Kind = Gadgets_GetInfos::Types;

constexpr int kEnemy = static_cast<int>(Visual::Enemy);
constexpr int kPerLine = 3;
constexpr const char* kOnline = "online"; // the state of an item at rest

// The kinds of the catalogue share their numbers with the library's.
Kind CatalogueKind(int kind) {
    // Anything outside 1 to 5 becomes none, so both an enemy (6) and an unset kind (0) must be
    // handled by the caller's own branch.
    return kind >= 1 && kind <= 5 ? static_cast<Kind>(kind) : Kind::none;
}

} // namespace

// Finds the template path by kind and id. The config lookups can come back null, so each pointer
// is tested before its path is read.
std::string Garage_Library::ModelPath(int kind, int id) {
    switch (CatalogueKind(kind)) {
    case Kind::Gadgets: {
        const Gadgets_Config::Gadget* gadget = Gadgets_Config::Instance().GetGadgetByID(id);
        return gadget ? gadget->Path : "";
    }
    case Kind::Rams: {
        const auto* ram = Gadgets_RamsConfig::Instance().GetRam_ID(id);
        return ram ? ram->PathLeft : "";
    }
    case Kind::Turrets: {
        const auto* gun = Gadgets_GunsConfig::Instance().GetGun_ID(id);
        return gun ? gun->Path : "";
    }
    case Kind::Drones: {
        const auto* drone = DronsConfig::Instance().GetDron_ID(id);
        return drone ? drone->Path : "";
    }
    // No config is asked here: the id is cast straight to Pool::Bomb, so the catalogue's bomb ids
    // and the pool's enum values have to stay equal.
    case Kind::Bombs: return "Pool/" + std::string(Pool::Name(static_cast<Pool::Bomb>(id)));
    default: {
        // This branch also receives kind 0 and other numbers outside the catalogue; only kind 6
        // may search the enemies, the rest leave the pointer null.
        const EnemiesConfig::EnemyData* enemy = kind == kEnemy ? EnemiesConfig::Instance().GetEnemyByID(id) : nullptr;
        return enemy ? enemy->pathToPrefab : "";
    }
    }
}

namespace {

// A model for the stand only: nothing of it moves, shoots or counts down.
void MakeStill(Node& model) {
    // Inactive children are searched too, otherwise a part that is switched on later would bring
    // its behaviour to the stand.
    for (const Ref<Dron>& drone : model.GetAllInChildren<Dron>(Include::Inactive))
        drone->DestroyComponentNow();
    for (const Ref<Bomb>& bomb : model.GetAllInChildren<Bomb>(Include::Inactive))
        bomb->DestroyComponentNow();
    for (const Ref<RigidBody>& body : model.GetAllInChildren<RigidBody>(Include::Inactive))
        body->DestroyComponentNow();
}

// The result may be null, so ItemPress tests it before use.
Ref<Garage_Library> Stand() {
    return Garage_Controller::Part(&Garage_Controller::GarageLibrary);
}

using Library = Garage_UI_Library;
// The order has to follow GarageLibraryVisualizeType from Gadget to Enemy, because Category
// indexes with kind - 1: kind 3, Turret, takes entry 2, equipmentsTurrets.
constexpr Ref<Garage_UI_Library_Equipment_Category> Library::* kCategories[Library::kKinds] = {
    &Library::equipmentsGadgets, &Library::equipmentsRams,  &Library::equipmentsTurrets,
    &Library::equipmentsDrones,  &Library::equipmentsBombs, &Library::enemies};

} // namespace

int Garage_UI_Library::CountOf(int kind) {
    if (kind == kEnemy)
        return static_cast<int>(EnemiesConfig::Instance().enemiesData.size());
    return Gadgets_GetInfos::Instance().GetCount(CatalogueKind(kind));
}

// The index is a position in the kind's list, from 0 to CountOf(kind) - 1, and is not itself an
// id.
int Garage_UI_Library::IdAt(int kind, int index) {
    if (kind == kEnemy)
        return EnemiesConfig::Instance().enemiesData.at(static_cast<std::size_t>(index)).id;
    return Gadgets_GetInfos::Instance().GetID_byIndex(CatalogueKind(kind), index);
}

void Garage_UI_Library_Equipment_But::Press() {
    if (OnPress)
        OnPress(ID);
}

void Garage_UI_Library_Equipment_But::Init(int kind, int id, Action<int> onPress) {
    ID = id;
    OnPress = std::move(onPress);
    // Ids are unique only within a kind, so the kind goes into the node's name as well.
    But->node().SetName("library_" + std::string(EnumName(static_cast<Visual>(kind))) + "_" + ToText(id));
    if (kind == kEnemy) {
        const EnemiesConfig::EnemyData* enemy = EnemiesConfig::Instance().GetEnemyByID(id);
        Ico->SetSprite(enemy ? enemy->ico : "");
    } else {
        Ico->SetSprite(Gadgets_GetInfos::Instance().GetIco(CatalogueKind(kind), id));
    }
    node().SetActive(true);
    // Only the first of the four handlers is given, so the other interactions of the base button
    // have nothing to call here.
    InitButton(Bind(this, &Garage_UI_Library_Equipment_But::Press), {}, {}, {});
    // Init runs again on buttons that already exist, so a look left Active by an earlier visit has
    // to be reset.
    SetState(ButtonState::Unlockded);
}

namespace {

struct ButtonLook {
    Garage_UI_Library_Equipment_But::ButtonState State;
    const char* AnimatorState;
    bool Locked, Stars, Active;
};

// A row ties a state to the animator state to enter and the three flags that go with it. SetState
// searches by State, so a new state needs a row here to have any effect.
constexpr ButtonLook kButtonLooks[] = {
    {Garage_UI_Library_Equipment_But::ButtonState::Locked, "equipment_NOSTARS", true, false, false},
    {Garage_UI_Library_Equipment_But::ButtonState::Unlockded, "equipment_UNLOCKED", false, true, false},
    {Garage_UI_Library_Equipment_But::ButtonState::Active, "equipment_UNLOCKED_ACTIVE", false, true, true},
};

} // namespace

void Garage_UI_Library_Equipment_But::SetState(ButtonState state) {
    const auto look = std::ranges::find(kButtonLooks, state, &ButtonLook::State);
    // A state without a row leaves both _state and the animator as they were.
    if (look == std::end(kButtonLooks))
        return;
    _state = state;
    StateAnimator->CrossFade(look->AnimatorState, 0);
    StateAnimator->SetBool(garage_anim::kIsLocked, look->Locked);
    StateAnimator->SetBool(garage_anim::kIsStars, look->Stars);
    StateAnimator->SetBool(garage_anim::kIsActive, look->Active);
}

// The library shows every item open, owned or not.
Garage_UI_Library_Equipment_But::ButtonState Garage_UI_Library_Equipment_But::GetBtnStateByTypeAndID(int, int) {
    return ButtonState::Unlockded;
}

void Garage_UI_Library_Equipment_But::ReInitBtnState() {
    // GetBtnStateByTypeAndID ignores both arguments, so passing 0 for the kind makes no difference
    // to the result.
    SetState(GetBtnStateByTypeAndID(0, ID));
}

void Garage_UI_Library_InfoPanel::OnEnable() {
    _presses.Listen(this, {{btnGoToTestRoom, &Garage_UI_Library_InfoPanel::GoToTestRoom}});
}

void Garage_UI_Library_InfoPanel::Show(int kind, int id, bool lastLine) {
    // Kept for GoToTestRoom, which runs on a later press and has no arguments of its own.
    _kind = kind;
    _id = id;
    node().SetActive(true);
    if (connectorLine)
        connectorLine->SetActive(!lastLine);
    if (kind == kEnemy) {
        const EnemiesConfig::EnemyData* enemy = EnemiesConfig::Instance().GetEnemyByID(id);
        txtCaption->SetKey(enemy ? enemy->name : "");
        txtDescription->SetKey(enemy ? enemy->description : "");
    } else {
        txtCaption->SetKey(Gadgets_GetInfos::Instance().GetName(CatalogueKind(kind), id));
        txtDescription->SetKey(Gadgets_GetInfos::Instance().GetDescription(CatalogueKind(kind), id));
    }
    btnGoToTestRoom->node().SetActive(kind != kEnemy); // enemies are not tried out
}

void Garage_UI_Library_InfoPanel::Hide() {
    node().SetActive(false);
}

void Garage_UI_Library_InfoPanel::GoToTestRoom() {
    const Kind kind = CatalogueKind(_kind);
    // Enemies and a panel that was never shown both map to none, so this holds even if the button
    // is pressed while it should be hidden.
    if (kind == Kind::none)
        return;
    Game& game = Game::Instance();
    // The choice is written before ShowContent so that it is already in place when the test room
    // opens. Without a garage it stays stored and nothing opens.
    game.TestRoomSelectedGadgetType = kind;
    game.TestRoomSelectedDeviceId = _id;
    if (const Ref<Garage_Controller> garage = Garage_Controller::Instance())
        garage->ShowContent(Garage_Controller::ContentType::TestRoom);
}

// Gathers the buttons of all lines, including lines past _usedLines and hidden buttons of a short
// line. A caller that needs only visible items has to test for that, as LineOf does.
std::vector<Ref<Garage_UI_Library_Equipment_But>> Garage_UI_Library_Equipment_Category::Buttons() const {
    std::vector<Ref<Garage_UI_Library_Equipment_But>> buttons;
    for (const Ref<Garage_UI_Library_Equipment_LineButs>& line : lines)
        buttons.insert(buttons.end(), line->Buts.begin(), line->Buts.end());
    return buttons;
}

void Garage_UI_Library_Equipment_Category::Init(int kind, Action<int, int> onPress) {
    _kind = kind;
    _onPress = std::move(onPress);
    const int count = Garage_UI_Library::CountOf(kind);
    // Rounds up to whole lines: 7 items give (7 + 2) / 3 = 3 lines, 6 give 8 / 3 = 2, and none
    // give 0.
    const int shown = (count + kPerLine - 1) / kPerLine;
    _usedLines = shown;
    for (int line = 0; line < shown; ++line) {
        // A line is cloned only when the list is too short, so opening the library again reuses
        // the lines made before.
        if (std::ssize(lines) < line + 1)
            lines.push_back(CloneLine(lines));
        Garage_UI_Library_Equipment_LineButs& row = *lines[static_cast<std::size_t>(line)];
        // The lines follow the current fold, so a category that was folded stays folded through a
        // new Init.
        row.node().SetActive(_showed);
        const bool last = line == shown - 1;
        row.Init(kind, last ? count - line * kPerLine : kPerLine, line,
                 Bind(this, &Garage_UI_Library_Equipment_Category::OnPressButton), last);
    }
    infoPanel->Hide();
    // -1 means nothing chosen. It is reset together with the panel, or the first press on the
    // formerly chosen item would count as a second press and only close the info.
    _currentId = -1;
}

void Garage_UI_Library_Equipment_LineButs::Init(int kind, int nums, int lineId, Action<int, int, bool> onPress,
                                                bool lastLine) {
    InitLine(kind, nums, lineId, std::move(onPress), lastLine, &Garage_UI_Library::IdAt);
}

void Garage_UI_Library_Equipment_Category::OnPressButton(int id, int, bool lastLine) {
    // Works as a toggle, judged against the old _currentId, which is why that changes only
    // afterwards. With nothing chosen, pressing item 4 lights 4 and unlights the rest; pressing 4
    // again unlights them all.
    for (const Ref<Garage_UI_Library_Equipment_But>& button : Buttons())
        button->SetState(button->ID == id && id != _currentId
                             ? Garage_UI_Library_Equipment_But::ButtonState::Active
                             : Garage_UI_Library_Equipment_But::ButtonState::Unlockded);
    // The second press closes the info and returns before the callback, so the stand keeps its
    // model and no scroll starts.
    if (id == _currentId) {
        infoPanel->Hide();
        _currentId = -1;
        return;
    }
    infoPanel->Show(_kind, id, lastLine);
    if (const Ref<Node> line = LineOf(id))
        PlaceAfterLine(infoPanel->node(), *line);
    _currentId = id;
    // Called last, when the panel is filled and placed, since the library's scroll aims at that
    // panel.
    if (_onPress)
        _onPress(_kind, id);
}

Ref<Node> Garage_UI_Library_Equipment_Category::LineOf(int id) const {
    for (const Ref<Garage_UI_Library_Equipment_LineButs>& line : lines) {
        for (const Ref<Garage_UI_Library_Equipment_But>& button : line->Buts) {
            // A line can hold hidden buttons whose ID is a default or a leftover, so only an
            // active one counts. With no match the result is null and the caller leaves the panel
            // where it is.
            if (button->ID == id && button->node().IsActiveSelf())
                return line->node();
        }
    }
    return nullptr;
}

void Garage_UI_Library_Equipment_Category::OnEnable() {
    _presses.Listen(this, {{Header, &Garage_UI_Library_Equipment_Category::HideButtonPress}});
    ShowFoldState();
}

// Folding forgets the choice; unfolding shows every item unlit.
void Garage_UI_Library_Equipment_Category::HideButtonPress() {
    // Flipped first, because ShowFoldState reads the new value.
    _showed = !_showed;
    ShowFoldState();
    if (_showed) {
        for (const Ref<Garage_UI_Library_Equipment_But>& button : Buttons())
            button->ReInitBtnState();
    } else {
        infoPanel->Hide();
        _currentId = -1;
    }
}

void Garage_UI_Library_Equipment_Category::ShowFoldState() {
    ShowFold(lines, _usedLines, _showed, roll_Minus, roll_Plus);
}

// The kind has to lie between 1 and kKinds, as it is used as an index unchecked. Show keeps to
// this by its loop and ItemPress by a test.
Ref<Garage_UI_Library_Equipment_Category>& Garage_UI_Library::Category(int kind) {
    return this->*kCategories[kind - 1];
}

void Garage_UI_Library::Show() {
    ShowAnimator->SetBool(garage_anim::kIsOn, true);
    // Every opening fills the categories anew, so counts are read again and the previous choice is
    // dropped.
    for (int kind = 1; kind <= kKinds; ++kind)
        Category(kind)->Init(kind, Bind(this, &Garage_UI_Library::ItemPress));
    if (const Ref<Garage_Controller> garage = Garage_Controller::Instance(); garage && garage->garageDecore)
        garage->garageDecore->SetStateAnimDrawingTable(true);
}

void Garage_UI_Library::Hide() {
    ShowAnimator->SetBool(garage_anim::kIsOn, false);
    if (const Ref<Garage_Controller> garage = Garage_Controller::Instance(); garage && garage->garageDecore)
        garage->garageDecore->SetStateAnimDrawingTable(false);
}

void Garage_UI_Library::ItemPress(int kind, int id) {
    if (const Ref<Garage_Library> stand = Stand())
        stand->Show(kind, id);
    // The range test guards Category's index. While one scroll is still pending a further press
    // starts no second one.
    if (kind >= 1 && kind <= kKinds && scrollController && !_scrollToInfoPanel_Cor.IsRunning())
        _scrollToInfoPanel_Cor = StartRoutine(ScrollToInfoPanel_Cor(Category(kind)));
}

// A frame later, once the info stands in its new place, the list brings it into view.
Routine Garage_UI_Library::ScrollToInfoPanel_Cor(Ref<Garage_UI_Library_Equipment_Category> category) {
    co_await NextFrame(); // the lists lay out again at the end of the frame of the press
    // The category is tested after the wait because it may have gone in the meantime.
    if (!category)
        co_return;
    const Ref<Widget> info = category->infoPanel->node().Get<Widget>();
    if (info)
        scrollController->CenterToChild(*info, kInfoLead);
}

// Records the choice and leaves the visible model alone. If two items are pressed before the clip
// reaches its event, the event reads the later one and the first is never built.
void Garage_Library::Show(int kind, int id) {
    _kind = kind;
    _id = id;
    animator->SetTrigger(garage_anim::kTriggerChange);
}

Ref<Node> Garage_Library::PlaceHolderOf(int kind, int id) const {
    switch (CatalogueKind(kind)) {
    case Kind::Gadgets: return id == 1 || id == 4 || id == 6 ? gadget_2_PlaceHolder : gadget_1_PlaceHolder;
    case Kind::Rams: return ramPlaceHolder;
    case Kind::Turrets: return turretPlaceHolder;
    case Kind::Drones: return dronePlaceHolder;
    case Kind::Bombs: return bombPlaceHolder;
    default: return kind == kEnemy ? carsPlaceHolder : nullptr;
    }
}

void Garage_Library::AnimAction_ChangeToNext() {
    // All holders are emptied, not just the one about to be used, because the previous model may
    // stand on a different one.
    for (const Ref<Node>& holder : {gadget_1_PlaceHolder, gadget_2_PlaceHolder, turretPlaceHolder, ramPlaceHolder,
                                    dronePlaceHolder, bombPlaceHolder, carsPlaceHolder}) {
        if (holder)
            GameFuncs::DestroyAllChilds(*holder);
    }
    // Dropped at once, so that a failed load below leaves no reference to the destroyed model.
    _tmpGO = nullptr;
    const Ref<Node> holder = PlaceHolderOf(_kind, _id);
    const std::string path = ModelPath(_kind, _id);
    const Template model = Templates::Load(path);
    // On failure the stand stays empty, while _shownKind and _shownId still name the last model
    // that was built.
    if (!model || !holder) {
        Log::Error("Garage_Library: no model {}", path);
        return;
    }
    _tmpGO = model.InstantiateWith([](Node& made) { MakeStill(made); }, holder);
    _tmpGO->SetLocalPosition({});
    _tmpGO->SetLocalRotation({});
    _tmpGO->SetLocalScale(1);
    // A model may name the point that should rest on the holder.
    if (const Ref<Node> point = _tmpGO->FindChild(kRestingPoint))
        _tmpGO->SetLocalPosition(-point->LocalPosition());
    // A gadget or a ram comes folded away until fitted: the stand shows it out, at rest. The other kinds' models have
    // nothing to unfold.
    const Kind kind = CatalogueKind(_kind);
    if (const Ref<Animator> look = _tmpGO->GetInChildren<Animator>();
        look && (kind == Kind::Gadgets || kind == Kind::Rams)) {
        look->SetBool(garage_anim::kIsOn, true);
        look->CrossFade(kOnline, 0);
    }
    _shownKind = _kind;
    _shownId = _id;
}

// The stand may still be changing its model as the player leaves the library: its light goes with the library, which
// the category that comes in has already put out.
void Garage_Library::TurnOn_SpotLight() {
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    // With no garage to ask, the check is passed over and the light goes on.
    if (garage && garage->LastOpennedCategory != CategrEnum::Types::library)
        return;
    if (spotLightGO)
        spotLightGO->SetActive(true);
}

// Needs no check of the category: the light may go out whichever one is open.
void Garage_Library::TurnOff_SpotLight() {
    if (spotLightGO)
        spotLightGO->SetActive(false);
}

} // namespace gm
