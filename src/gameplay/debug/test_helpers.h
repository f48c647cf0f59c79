#pragma once

#include "engine/scene/node.h"

namespace gm {

class Button;
class Collider;
class MeshRenderer;

// Keyboard and button helpers that a developer places by hand in a test scene to look at what costs what. None is on
// the players' path.

// On release of a key: Q flips the renderers, E their casting of shadows, R their receiving of them. The first press
// of each switches off. W would flip the light and reflection probes, which this engine does not have.
class ForTest : public Component {
public:
    RefList<Collider> Colliders;
    RefList<MeshRenderer> MeshRenderers;

    void FindAllColliders();    // below this node, inactive ones too
    void FindAllMeshRenderer(); // active ones of the loaded scenes

private:
    void OnFrame() override;

    bool _renderersOn = true, _probesOn = true, _castOn = true, _receiveOn = true;
};

// Switches that the scene's toggles are bound to.
class TESTQUALITY : public Component {
public:
    void outliners(bool isON);
    void shadow(bool isON); // quality level 0 when on, 2 when off
};

// Each press of the button on its node flips the objects of the list; the first hides them.
class Garage_Tests_light : public Component {
public:
    RefList<Node> List;

private:
    void OnStart() override;
    void Press();

    bool _isOn = true;
};

// In a level: R stops the player's guns firing by themselves and fires each once; T lets them fire every second.
class ShootOnButton_forTESTs : public Component {
private:
    void OnFrame() override;
};

// Stands in a level scene while it is edited; the running game removes it a frame after the start.
class Editor_LevelTester : public Component {
private:
    void OnStart() override;
    Routine RemoveSoon();
};

class TestCompression : public Component {};
class TestSceneScript : public Component {};
class CustomTool : public Component {};
struct EditorFoldoutElem {};

} // namespace gm
