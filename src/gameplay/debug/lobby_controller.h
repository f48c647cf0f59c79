#pragma once

#include "engine/scene/node.h"

#include <string>
#include <vector>

namespace gm {

class Label;

// The developers' lobby, which nothing in the game loads: pages of buttons that open any level or scene directly and
// set a few test switches. It makes the debug panel and the cheats as a start does.
class Lobby_Controller : public Component {
public:
    std::vector<Ref<Node>> Panels; // the pages
    Ref<Label> Version;

    // A level's scene with "Level_System" and the HUD, straight away: without the loading screen.
    void LevelPress(const std::string& scene);
    void ScenePress(const std::string& scene);
    // 1 shows the first page alone; 0 hides them all.
    void Panel(int num);
    void SetTurbo(int num);
    // Stored for tests to read; the game reads none of these three.
    void GUI(int num);
    void SetCar(int num);
    void SetCamEffect(int num);

private:
    void OnStart() override;
};

// A lobby button for one level, loaded the usual way through the loading screen.
class Level_Item : public Component {
public:
    int Pack = 0;
    int Level = 0;
    Ref<Label> LevelText;

    void PressButton();
    void LoadSceneByName(const std::string& name);

private:
    void OnStart() override;
};

} // namespace gm
