#pragma once

#include <vector>

#include "content/kit/ui/element.h"
#include "engine/ui/sprite.h"

namespace gm {

class Map_UI_Settings_Controlls;
class WidgetGroup;

// How big the control-scheme chooser is drawn, in interface units.
struct SchemeChooserLook {
    float Width = 300;     // of the carousel, its arrows included
    float Page = 190;      // one scheme's page, which is also how far a page slides
    float Height = 116;    // of the carousel and its pages
    Vec2 Arrow = {44, 60}; // the buttons either side
    float IconSize = 44;
    float TextSize = 20;
    float DotSize = 14;
    float DotGap = 10;
};

// A control scheme's name and the pictures of its buttons, left to right as they lie on the screen, by the scheme's
// number in the settings.
const char* SchemeName(int scheme);
std::vector<Sprite> SchemeIcons(int scheme);

// The first of a carousel's page dots, in that row; the carousel clones it for the other pages.
Ref<WidgetGroup> FirstPageDot(ui::Element row, float size);

// Fills a settings card with the carousel of the three control schemes, its arrows, its dots and the animator that
// slides a page in from either side, and wires them to `rules`. It turns in real time, so it works in a pause.
void BuildSchemeChooser(ui::Element card, Map_UI_Settings_Controlls& rules, const SchemeChooserLook& look);

} // namespace gm
