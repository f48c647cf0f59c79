#pragma once

#include "content/kit/ui/element.h"
#include "engine/scene/node.h"

namespace gm {
class Garage_Controller;
class Garage_UI;
class Garage_UI_Boxes;
class Garage_UI_Library;
class Garage_UI_Cars;
class Garage_UI_Equipment;
class Garage_UI_Slots;
class Garage_UI_Stats;
class Tutorial_Garage;
class Garage_UI_Upgrade;
} // namespace gm

// The builders of the garage's panels. Each adds its panel below `screen`, the garage's canvas.
namespace gm::garage_panels {

// The canvas with every panel, wired to the rules.
Ref<Garage_UI> BuildInterface(Node& root, Garage_Controller& garage);

// Also the gains of the selected tier beside each stat, which the upgrade panel fills.
Garage_UI_Stats& BuildStats(Node& screen, Garage_UI_Upgrade& upgrade);
Garage_UI_Cars& BuildCars(Node& screen);
Garage_UI_Upgrade& BuildUpgrade(Node& screen);
Garage_UI_Equipment& BuildEquipment(Node& screen);
Garage_UI_Slots& BuildSlots(Node& screen);
Garage_UI_Boxes& BuildGifts(Node& screen);
Garage_UI_Library& BuildLibrary(Node& screen);
// Under a line of items: a stem down to the next line, and a cap that closes the last one.
void AddLineConnectors(Node& line, Ref<Node>& toNext, Ref<Node>& end);
// The stem from an item's info on to the line below it.
Ref<Node> AddInfoConnector(Node& info);
// An item tile's two faces, by whether its stars are met, and the shade over a locked one: all by the animator on
// `item`.
void AddItemFaces(const ui::Element& face, Node& item);
void AddLockedShade(const ui::Element& face, Node& item);
// The tutorial's steps, each waiting for its button of `ui`.
Tutorial_Garage& AddGarageTutorial(Node& root, Node& screen, const Garage_UI& ui);

// An empty rectangle of its own size.
inline ui::Element Spot(Node& parent, std::string name, float width, float height) {
    return ui::Element(parent.AddChild(std::move(name))).Size(width, height);
}

} // namespace gm::garage_panels
