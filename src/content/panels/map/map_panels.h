#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace gm {

class Texture;
class Map_UI;
class Map_Planet;
class Map_UI_Brieffing;
class Map_UI_Settings;
class UI_TopPane;
class Map_UI_WeeklyMission;

namespace map_panels {

// Every panel of the map, on its own canvases below `root`. `softPlanet` is the picture that the softened planet is
// drawn into; it fills the screen under the premium shop.
Map_UI& BuildMapInterface(Node& root, std::shared_ptr<Texture> softPlanet);
// The bar of counters across the top; the garage and the launch pad use it too.
UI_TopPane& BuildTopPane(Node& screen);
Map_UI_Brieffing& BuildBriefing(Node& screen);
Map_UI_Settings& BuildSettings(Node& root);
Map_UI_WeeklyMission& BuildWeeklyMissions(Node& root);
// The shop and its presenter, the daily bonus, the weekly missions and the cinema, from their own templates.
void HostMapWindows(Node& root, Map_UI& ui);
// The daily bonus's cross closes its category, so that its button and the map's state follow.
void CloseWindowsByTheirCross(Map_UI& ui);
// The map's tutorial steps, each waiting for its button on the map.
void AddMapTutorial(Node& root, const Map_UI& ui);
// The side bar's button into the cinema.
inline constexpr const char* kCinemaSideButton = "CinemaSide_But";
// The tutorial keeps the cinema's marker quiet, once the planet has its building, and the building shows or hides the
// side bar's way in with itself.
void GiveTutorialTheCinema(Map_UI& ui, const Map_Planet& planet);
// "GFX_confeti" and the rocket parts that lie on levels.
void RegisterMapTemplates();

} // namespace map_panels
} // namespace gm
