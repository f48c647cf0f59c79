/*
 * Builds a developer's menu with three pages, for starting levels, opening scenes and setting
 * switches. Each page function adds its page to the Lobby_Controller's Panels, and BuildLobby then
 * makes one tab for each entry, captioned with the page's node name. The order of those calls is
 * thus the order of the tabs, and the tabs have to be made after the pages. Buttons act through
 * the controller, apart from the level cells that carry a Level_Item.
 */
#include "content/scenes/lobby/lobby_scene.h"

#include "content/kit/ui/kit.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "gameplay/audio/resource_audio/audio_manager_example.h"
#include "gameplay/config/levels_config.h"
#include "gameplay/debug/garage_test.h"
#include "gameplay/debug/lobby_controller.h"
#include "gameplay/debug/test_ach.h"
#include "gameplay/debug/test_helpers.h"
#include "gameplay/debug/test_off_objects.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/level/objects/utilities.h"

namespace gm {
namespace {

using namespace ui;

constexpr const char* kLobbyScene = "Lobby";
constexpr Vec2 kPageSize{1180, 520};
constexpr Vec2 kTabSize{220, 64};
constexpr Vec2 kCellSize{170, 58};
constexpr Vec2 kSwitchSize{90, 52};
// Set 56 below the page's top, the list ends at 506 and stays within the page's 520.
constexpr Vec2 kListSize{1150, 450}; // a campaign's levels are many more than a page holds

// Scenes that only make sense on top of another, and the lobby itself.
bool IsStandalone(const std::string& name) {
    // A level's name is two numbers joined by an underscore: "3_12" is left out, while
    // "testRoom_v2" stays, since its halves are not numbers.
    const std::vector<std::string_view> parts = Split(name, '_');
    const bool isLevel = parts.size() == 2 && ParseInt(parts[0]) && ParseInt(parts[1]);
    return !isLevel && name != kHudScene && name != kLevelSystemScene && name != kLobbyScene;
}

ButtonElement Cell(Node& grid, const std::string& caption, Role role, Vec2 size = kCellSize) {
    ButtonElement button = BlankButton(grid, role, size).Named(caption);
    button.Caption = Value(button.Content, caption, text::White(24)).Width(size.x - 20);
    // Long names, such as those ending in " direct", may shrink to half size to fit the cell less
    // its margin of 20.
    button.Caption.Get<Label>().MinScale = 0.5f;
    return button;
}

// The title also becomes the node's name, which BuildLobby reads back as the tab's caption.
Element Page(Node& pages, std::string_view title) {
    const Element page = Plate(pages, kPageSize).Named(std::string(title)).At(0, 0);
    Value(page, std::string(title), text::Gold(26)).At(anchor::kTopLeft, 24, -14);
    return page;
}

// Each through the loading screen, and each straight away.
void AddLevels(Node& pages, Lobby_Controller& lobby) {
    const Element page = Page(pages, "LEVELS");
    const ScrollElement list = ScrollColumn(page, kListSize);
    list.At(anchor::kTop, 0, -56);
    // Each level fills two cells, so six columns show three levels to a row; an odd number of
    // columns would split the pairs.
    const Element grid = Grid(list.Content, 6, kCellSize);
    for (const LevelsConfig::LevelsPack& pack : LevelsConfig::Instance().Packs) {
        for (const LevelsConfig::LevelClass& level : pack.Levels) {
            const std::string name = LevelSceneName(pack.Pack, level.Level);
            // Levels that are configured but have no scene to load get no buttons.
            if (!Scenes::CanLoad(name))
                continue;
            const ButtonElement button = Cell(grid, name, Role::Go);
            Level_Item& item = button.Add<Level_Item>();
            item.Pack = pack.Pack;
            item.Level = level.Level;
            item.LevelText = button.Caption;
            button.Calling(item, &Level_Item::PressButton);
            // The name is captured by value because it goes out of scope before the button can be
            // pressed. The lobby is captured by reference, as it belongs to the scene's root.
            Cell(grid, name + " direct", Role::Idle).Calling(lobby, [&lobby, name] { lobby.LevelPress(name); });
        }
    }
    lobby.Panels.push_back(page);
}

void AddScenes(Node& pages, Lobby_Controller& lobby) {
    const Element page = Page(pages, "SCENES");
    const Element grid = Grid(page, 5, {210, 58}).At(anchor::kTop, 0, -60);
    // Lists what is registered when the lobby is built; a scene registered later is not shown
    // until the lobby is built again.
    for (const std::string& name : Scenes::Names()) {
        if (IsStandalone(name))
            Cell(grid, name, Role::Navigate, {210, 58}).Calling(lobby, [&lobby, name] { lobby.ScenePress(name); });
    }
    lobby.Panels.push_back(page);
}

// One line of switches: a cell for each value from From to To, both included, which passes its
// value to Set. CAR, from 1 to 6, gets six cells and TURBO, from 0 to 2, gets three.
struct SwitchRow {
    const char* Caption;
    void (Lobby_Controller::*Set)(int);
    int From, To;
};

constexpr SwitchRow kSwitches[] = {
    {"TURBO", &Lobby_Controller::SetTurbo, 0, 2},
    {"CONTROLS", &Lobby_Controller::GUI, 1, 3},
    {"CAR", &Lobby_Controller::SetCar, 1, 6},
    {"CAMERA EFFECT", &Lobby_Controller::SetCamEffect, 0, 2},
};

void AddSwitches(Node& pages, Lobby_Controller& lobby) {
    const Element page = Page(pages, "SWITCHES");
    const Element column = Column(page, 18, anchor::kLeft).At(anchor::kTopLeft, 40, -80);
    for (const SwitchRow& row : kSwitches) {
        const Element line = Row(column, 10, anchor::kLeft);
        Value(line, row.Caption, text::White(24), anchor::kLeft).Width(240);
        for (int value = row.From; value <= row.To; ++value) {
            const auto set = row.Set;
            // The value is copied into each handler; a reference would outlive the loop variable
            // it points to.
            Cell(line, std::to_string(value), Role::Selected, kSwitchSize).Calling(lobby, [&lobby, set, value] {
                (lobby.*set)(value);
            });
        }
    }
    lobby.Panels.push_back(page);
}

// The developers' test pieces, kept switched off: one is switched on by hand for what it tries, and the game needs
// none.
void AddTestBench(Node& root) {
    Node& bench = root.AddChild("test bench");
    // Switched off before the components are added, so none of them is added to an active node.
    bench.SetActive(false);
    bench.Add<AudioManagerExample>();
    bench.Add<CoinScript>();
    bench.Add<CustomTool>();
    bench.Add<Editor_LevelTester>();
    bench.Add<ForTest>();
    bench.Add<GarageTest>();
    bench.Add<Garage_Tests_light>();
    bench.Add<ShootOnButton_forTESTs>();
    bench.Add<StaticObject>();
    bench.Add<TESTOFFOBJETCS>();
    bench.Add<TESTQUALITY>();
    bench.Add<TestAch>();
    bench.Add<TestCompression>();
    bench.Add<TestSceneScript>();
}

void BuildLobby(Node& root) {
    const Element screen = Screen(root.AddChild("interface"));
    Backdrop(screen);
    // Added before the pages, since they bind their buttons to it and add themselves to its
    // Panels.
    Lobby_Controller& lobby = root.Add<Lobby_Controller>();
    Value(screen, "DEVELOPER LOBBY", text::Gold(44)).At(anchor::kTopLeft, 40, -22);
    // Left empty here; the controller holds the label so that the text can be filled in.
    lobby.Version = Value(screen, "", text::White(22), anchor::kRight).At(anchor::kTopRight, -40, -36);

    const Element tabs = Row(screen, 14).At(anchor::kTop, 0, -92);
    const Element pages = Element(screen.node().AddChild("pages")).Size(kPageSize.x, kPageSize.y).At(0, -60);
    AddLevels(pages, lobby);
    AddScenes(pages, lobby);
    AddSwitches(pages, lobby);
    for (int page = 0; page < std::ssize(lobby.Panels); ++page) {
        Cell(tabs, lobby.Panels[page]->Name(), Role::Navigate, kTabSize).Calling(lobby, [&lobby, page] {
            // Panel counts from 1 and Panels from 0, so the first tab, LEVELS, calls Panel(1).
            lobby.Panel(page + 1);
        });
    }
    // Opens on LEVELS, once all three pages are in the list.
    lobby.Panel(1);
    AddTestBench(root);
}

} // namespace

void RegisterLobbyScene() {
    Scenes::Register(kLobbyScene, BuildLobby);
}

} // namespace gm
