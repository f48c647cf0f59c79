/*
 * Turns a carousel of control schemes, where the index of the page shown is also the type stored
 * in the settings. A press picks the next page, puts it in a side holder and starts the slide; the
 * clip's event then moves that page to the centre holder. One index drives the pages, the dots and
 * the stored type, so it has to change before any of them is updated.
 */
#include "gameplay/map/settings/map_ui_settings_controlls.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/widget.h"
#include "gameplay/map/settings/page_dots.h"
#include "gameplay/save/progress_settings.h"

namespace gm {

// The clip can fire before Init has handed over an action, so an empty one is passed over.
void Map_UI_Settings_Controlls_AnimatorEvent::EventPlay() {
    if (OnAction)
        OnAction();
}

void Map_UI_Settings_Controlls::OnEnable() {
    _presses.Listen(this, {{ControllLeft_But, &Map_UI_Settings_Controlls::LeftPress},
                           {ControllRight_But, &Map_UI_Settings_Controlls::RightPress}});
}

void Map_UI_Settings_Controlls::Init() {
    AnimatorEvent->Init(Bind(this, &Map_UI_Settings_Controlls::OnEventPress));
    // A stored scheme that has no page, from an old or a damaged save, gives the standard buttons.
    int& stored = Progress::settings().TypeControll;
    // The reference points into the settings, so the repair is stored as well. With three pages,
    // -1 and 3 both become 1.
    if (stored < 0 || stored >= PageCount())
        stored = kStandardButtons;
    _activeIndex = stored;

    FillPageDots(ControllAnim_Points, PageCount());
    // All pages are hidden first, as SetPanel hides only those in the holder it fills.
    for (const Ref<Node>& page : Panels)
        page->SetActive(false);
    SetOtherControll_Points();
    SetPanel(*ControllAnim_CenterContainer);
}

// A move to the left brings the new page in from the right-hand holder, and RightPress does the
// reverse.
void Map_UI_Settings_Controlls::LeftPress() {
    Turn(-1, "move_LEFT", *ControllAnim_RightContainer);
}

void Map_UI_Settings_Controlls::RightPress() {
    Turn(1, "move_RIGHT", *ControllAnim_LeftContainer);
}

void Map_UI_Settings_Controlls::Turn(int step, const char* trigger, Node& comingFrom) {
    // Wraps at both ends: with three pages, left from 0 gives (0 - 1 + 3) % 3 = 2.
    _activeIndex = (_activeIndex + step + PageCount()) % PageCount();
    Controll_Anim->SetTrigger(trigger);
    SetPanel(comingFrom);
    Start_Press();
    SetOtherControll_Points();
}

// Stored at the press and not at the end of the slide, so closing the panel halfway keeps the
// choice.
void Map_UI_Settings_Controlls::Start_Press() {
    Progress::settings().TypeControll = _activeIndex;
}

// Until this runs, the centre holder keeps the old page, which is the one seen sliding out.
void Map_UI_Settings_Controlls::OnEventPress() {
    SetPanel(*ControllAnim_CenterContainer);
}

void Map_UI_Settings_Controlls::SetPanel(Node& panelTo) {
    // The page wanted may already be in this holder; it is then parked and hidden here, and
    // brought back below.
    for (const Ref<Node>& page : panelTo.Children()) {
        page->SetParent(PanelsParent, Keep::LocalPose);
        page->SetActive(false);
    }
    Node& page = *Panels.at(_activeIndex);
    page.SetParent(panelTo, Keep::LocalPose);
    page.SetLocalPosition(Vec3::Zero);
    page.SetActive(true);
}

void Map_UI_Settings_Controlls::SetOtherControll_Points() {
    LightPageDot(ControllAnim_Points, _activeIndex);
}

} // namespace gm
