/*
 * Builds the play HUD from plain code: empty nodes, labels, icons, bare buttons and animators,
 * wired into the fields that the HUD components read. BuildBareHud makes the screen and its
 * facade, then adds one component after another and hands each to its Fill function with a Parts
 * rooted at that component's node. A Fill function creates children there and stores references to
 * them, so a parent has to exist before the pieces hung on it. The Parts used for the screens
 * share one button count, which gives each grid button a place of its own across the whole HUD.
 * The scene is registered only when none can be loaded under its name.
 */
#include "lab/driver/bare_hud.h"

#include "content/kit/ui/kit.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "gameplay/game/game.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/hud/controls/hud_controlls.h"
#include "gameplay/hud/controls/hud_joistick.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/hud_mission_item.h"
#include "gameplay/hud/hud_mission_reminder.h"
#include "gameplay/hud/hud_missions.h"
#include "gameplay/hud/hud_pause_v2.h"
#include "gameplay/hud/hud_picking_boosters.h"
#include "gameplay/hud/hud_revive.h"
#include "gameplay/hud/hud_set_resources.h"
#include "gameplay/hud/hud_shauts.h"
#include "gameplay/hud/hud_start_counter.h"
#include "gameplay/hud/results/hud_results.h"
#include "gameplay/hud/results/hud_set_resources_result.h"
#include "gameplay/level/mission_time_level.h"
#include "gameplay/map/settings/map_ui_settings_controlls.h"
#include "gameplay/map/settings/map_ui_settings_quality.h"
#include "gameplay/map/settings/map_ui_settings_sound_music.h"

namespace gm::lab {
namespace {

// Smaller than a cell, which is 200 wide and 90 high, so neighbours keep a gap of 20 both ways.
constexpr Vec2 kButton{180, 70};
constexpr float kCell = 200;
// A seventh button starts a new row: cell 6 is back in the first column, 90 higher.
constexpr int kColumns = 6;

// Hands out the pieces that the rules hold, each on a child of `at`. Buttons get cells of their own, so that none
// covers another.
class Parts {
public:
    // Starts a button count of its own at zero. Two Parts made this way on the same screen would
    // both hand out cell 0, so go from node to node with In instead.
    explicit Parts(Node& at) : _at(&at) {}
    // Moves to another node but keeps counting buttons where this one stands, because both hold
    // the same counter.
    Parts In(Node& node) const { return Parts(node, _button); }

    Node& Group(std::string name) const { return ui::Group(*_at, std::move(name)); }
    // The underscore keeps the method from hiding the type Node, which the class itself uses.
    Ref<Node> Node_(std::string name) const { return Group(std::move(name)); }
    Ref<Label> Text(std::string name) const { return ui::Value(*_at).Named(std::move(name)); }
    Ref<Picture> Picture(std::string name) const { return ui::Icon(*_at, "glyph/star", 24).Named(std::move(name)); }
    // The type needs its gm:: here, since inside the class the plain name means this method. The
    // animator comes without states.
    Ref<Animator> Animator(std::string name) const { return Group(std::move(name)).Add<gm::Animator>(); }
    // Fills the grid from the bottom left, row by row, in the order of the calls. Cell 0 lies at
    // 110, 60; cell 7 is column 1 of row 1, at 110 + 200 = 310 and 60 + 90 = 150. A button added
    // between two others therefore moves each later one a cell along, on the other screens too.
    Ref<Button> Button(std::string name) const {
        // The method can be const and still count, as the number lives behind the pointer and not
        // in the object.
        const int cell = (*_button)++;
        // Remainder and quotient are taken on whole numbers before the cast; dividing as floats
        // would give each button a height of its own instead of a row.
        const float x = 110 + kCell * static_cast<float>(cell % kColumns),
                    y = 60 + 90.f * static_cast<float>(cell / kColumns);
        // The name is copied for the cell here, before the next line moves it away.
        ui::Element at = ui::Group(*_at, name + "_cell");
        return ui::BareButton(at, kButton).Named(std::move(name)).At(anchor::kBottomLeft, x, y);
    }
    // Puts the component on a new child and not on the current node, so what belongs to it goes
    // under its node(), reached with In.
    template <class T>
    Ref<T> Part(std::string name) const {
        return Group(std::move(name)).Add<T>();
    }

private:
    // For In alone: the counter handed over takes the place of the fresh one that the field would
    // otherwise make.
    Parts(Node& at, std::shared_ptr<int> button) : _at(&at), _button(std::move(button)) {}

    // Not owned. The node must outlive the Parts, which holds as long as these stay locals of the
    // building functions.
    Node* _at;
    // Shared and not a plain number: a copied number would let two branches of the tree give out
    // the same cell.
    std::shared_ptr<int> _button = std::make_shared<int>(0);
};

// Runs once for each of the three control sets. The turbo and bomb buttons are made straight on
// the set's node, not through Parts, so they use up no cells of the grid.
void FillButtons(HUD_Controlls& set, const Parts& p) {
    set.containerLeft = p.Node_("containerLeft");
    set.containerRight = p.Node_("containerRight");
    set.btnTurbo = ui::BareButton(set.node(), {60, 60}).Named("btnTurbo");
    set.btnBomb = ui::BareButton(set.node(), {60, 60}).Named("btnBomb");
    set.BombBut_Counter = p.Text("BombBut_Counter");
    set.BombIco = p.Picture("BombIco");
    set.TurboBut_Current = p.Text("TurboBut_Current");
    set.TurboBut_Max = p.Text("TurboBut_Max");
    set.FillIco = p.Picture("FillIco");
    set.FillProgress = p.Picture("FillProgress");
}

// The panel clones it for each mission.
void BuildMissionItem(Node& node) {
    ui::Element(node).Size(300, 60);
    auto& item = node.Add<HUD_Mission_Item>();
    // A count of its own does no harm here, since a mission item holds no buttons.
    const Parts p(node);
    item.ShowAnimator = p.Animator("ShowAnimator");
    item.CompleateAnimator = p.Animator("CompleateAnimator");
    item.Ico = p.In(p.Group("icon")).Picture("Ico");
    item.Description = p.In(p.Group("info")).Text("Description");
    item.DescriptionBox = p.Text("DescriptionBox");
    item.ProgressBar = p.Picture("ProgressBar");
    item.CurrentText = p.Text("CurrentText");
    item.TargetText = p.Text("TargetText");
}

void FillPlay(HUD_Controller& hud, const Parts& p) {
    hud.Panel = p.Node_("Panel");
    hud.PauseButton = p.Button("PauseButton");
    // The list holds pointers to the fields, so the loop writes each new component back into the
    // HUD. The three sets are separate components on separate nodes, though the nodes share a
    // name.
    for (auto* set : {&hud.Controlls, &hud.ControllsGRM3, &hud.ControllsJoystick}) {
        *set = p.Part<HUD_Controlls>("buttons");
        FillButtons(**set, p.In((*set)->node()));
    }
    hud.Joistick = p.Part<HUD_Joistick>("Joistick");
    hud.Joistick->Joystick = ui::Stick(hud.Joistick->node());

    hud.Missions = p.Part<HUD_Missions>("Missions");
    const Parts missions = p.In(hud.Missions->node());
    hud.Missions->panel = missions.Node_("panel");
    hud.Missions->TextTimerForMissionButtonToFinish = missions.Text("TextTimerForMissionButtonToFinish");
    // Get relies on the builder having put the HUD_Mission_Item on the new child itself, not on
    // something below it.
    hud.Missions->Missions.push_back(
        hud.Missions->node().AddChild("mission", BuildMissionItem).Get<HUD_Mission_Item>());

    hud.MissionReminder = p.Part<HUD_MissionReminder>("MissionReminder");
    const Parts reminder = p.In(hud.MissionReminder->node());
    // Sits on the reminder's own node, where p.Animator would have made a child for it, so it has
    // the icon and all the texts beneath it.
    hud.MissionReminder->ShowAnimator = hud.MissionReminder->node().Add<Animator>();
    hud.MissionReminder->Ico = reminder.Picture("Ico");
    hud.MissionReminder->DescriptionBox_Text = reminder.Text("DescriptionBox_Text");
    hud.MissionReminder->Description_Text = reminder.Text("Description_Text");
    hud.MissionReminder->Current_Text = reminder.Text("Current_Text");
    hud.MissionReminder->Target_Text = reminder.Text("Target_Text");

    hud.Shauts = p.Part<HUD_Shauts>("Shauts");
    const Parts shouts = p.In(hud.Shauts->node());
    hud.Shauts->StateAnimator = shouts.Animator("StateAnimator");
    // The first entry fixes the type for the whole list: a pointer to a node reference and a const
    // char*. Literals of different lengths fit, but a field of another type, such as an animator,
    // does not compile and needs a line of its own.
    for (auto [ref, name] : {std::pair{&hud.Shauts->Text_X2, "x2"},
                             {&hud.Shauts->Text_X3, "x3"},
                             {&hud.Shauts->Text_Maniac, "maniac"},
                             {&hud.Shauts->Text_X2_Sound, "x2_sound"},
                             {&hud.Shauts->Text_X3_Sound, "x3_sound"},
                             {&hud.Shauts->Text_Maniac_Sound, "maniac_sound"}})
        *ref = shouts.Node_(name);
    hud.Shauts->TurboBiteAnimator = shouts.Animator("TurboBiteAnimator");
    hud.Shauts->HidenKillAnimator = shouts.Animator("HidenKillAnimator");
    hud.Shauts->GotchaAnimator = shouts.Animator("GotchaAnimator");

    hud.PickingBoosters = p.Part<HUD_PickingBoosters>("PickingBoosters");
    const Parts notices = p.In(hud.PickingBoosters->node());
    HUD_PickingBoosters& picking = *hud.PickingBoosters;
    picking.imgBomb = notices.Node_("imgBomb");
    picking.imgHP = notices.Node_("imgHP");
    picking.imgTurbo = notices.Node_("imgTurbo");
    picking.imgRubies = notices.Node_("imgRubies");
    picking.textBomb = notices.Text("textBomb");
    picking.textHP = notices.Text("textHP");
    picking.textTurbo = notices.Text("textTurbo");
    picking.textRubies = notices.Text("textRubies");
    picking.pickingBoosters = notices.Animator("pickingBoosters");

    hud.GiftBoxPickingAnimator = p.Animator("GiftBoxPickingAnimator");
    hud.GiftBoxPickingImage = p.Picture("GiftBoxPickingImage");
    hud.SecretPlace_Animator = p.Animator("SecretPlace_Animator");
    hud.NoBombs_Animator = p.Animator("NoBombs_Animator");
    hud.CinematicLines = p.Node_("CinematicLines");
    // Hangs under the cinematic lines, so these have to be made first. Its cell still comes from
    // the common count: the pause button took 0, this one takes 1.
    hud.CinematicSkip_But = p.In(*hud.CinematicLines).Button("CinematicSkip_But");
    hud.CinematicUI_Animator = p.Animator("CinematicUI_Animator");
}

// The component stays on the outer node and all its pieces go under Panel, so Panel can be
// switched off without switching off the node that carries the component.
void FillRevive(HUD_Revive& revive, const Parts& p) {
    revive.Panel = p.Node_("Panel");
    const Parts panel = p.In(*revive.Panel);
    revive.ShowAnimator = revive.Panel->Add<Animator>();
    revive.UseBooster_But = panel.In(panel.Group("booster")).Button("UseBooster_But");
    revive.WatchAD_But = panel.Button("WatchAD_But");
    revive.VIP_But = panel.Button("VIP_But");
    revive.Timer_Text = panel.Text("Timer_Text");
    revive.ReviveCount = panel.Text("ReviveCount");
}

// In each tile the animator sits on the tile's node and the label on a child of it. The tile has
// to be stored through obj first, as the two lines after it read it back from there.
void FillResultTiles(HUD_SetResources_Result& tiles, const Parts& p) {
    for (auto [obj, text, animator, name] :
         {std::tuple{&tiles.Ruby_Obj, &tiles.Ruby_Text, &tiles.Ruby_Animator, "ruby"},
          {&tiles.Alloy_Obj, &tiles.Alloy_Text, &tiles.Alloy_Animator, "alloy"},
          {&tiles.Chems_Obj, &tiles.Chems_Text, &tiles.Chems_Animator, "chems"},
          {&tiles.Electronics_Obj, &tiles.Electronics_Text, &tiles.Electronics_Animator, "electronics"},
          {&tiles.Energycell_Obj, &tiles.Energycell_Text, &tiles.Energycell_Animator, "energycell"}}) {
        *obj = p.Node_(name);
        *text = p.In(**obj).Text("count");
        *animator = (*obj)->Add<Animator>();
    }
    tiles.Ruby_AnimatorEvent = tiles.Ruby_Obj->Add<HUD_SetResources_Result_RubyAction>();
    // The recount clip tells when to count the multiplied rubies.
    HUD_SetResources_Result_RubyAction* event = &*tiles.Ruby_AnimatorEvent;
    // No other animator gets states from the Fill functions. This one needs them because the event
    // hangs on the recount state: without the state or the transition into it, OnChengEvent would
    // not be called from here.
    tiles.Ruby_Animator->AddState("idle");
    // The lambda holds a bare pointer. The animator that keeps it and the component it points to
    // sit on the same ruby node, so neither should be removed or replaced alone.
    tiles.Ruby_Animator->AddState("recount").At(0.5f, [event] { event->OnChengEvent(); });
    tiles.Ruby_Animator->AddTransition("idle", "recount").When("is_RECALCULATE");

    // Parent of the five bonus tiles in the loop below, which dereferences it, so it has to be set
    // before.
    tiles.BonusesPanel_Obj = p.Node_("BonusesPanel_Obj");
    for (auto [obj, animator, name] : {std::tuple{&tiles.KeySilver, &tiles.KeySilver_Animator, "KeySilver"},
                                       {&tiles.KeyGold, &tiles.KeyGold_Animator, "KeyGold"},
                                       {&tiles.RocketPart, &tiles.RocketPart_Animator, "RocketPart"},
                                       {&tiles.BoxSilver, &tiles.BoxSilver_Animator, "BoxSilver"},
                                       {&tiles.BoxGold, &tiles.BoxGold_Animator, "BoxGold"}}) {
        *obj = p.In(*tiles.BonusesPanel_Obj).Node_(name);
        *animator = (*obj)->Add<Animator>();
    }
    // The loop has already made the tiles, so what differs between them can follow: the keys get a
    // count, the rocket part a picture, the boxes nothing more.
    tiles.KeySilver_Text = p.In(*tiles.KeySilver).Text("count");
    tiles.KeyGold_Text = p.In(*tiles.KeyGold).Text("count");
    tiles.RocketPart_Ico = p.In(*tiles.RocketPart).Picture("RocketPart_Ico");
}

void FillResults(HUD_Results& results, const Parts& p) {
    results.ShowAnimator = p.Animator("ShowAnimator");
    const Parts screen = p.In(results.ShowAnimator->node());
    results.Victory_Animator = screen.Animator("Victory_Animator");
    results.Start_Animator = screen.Animator("Start_Animator");
    results.Defeat_Caption = screen.Node_("Defeat_Caption");
    results.LevelNum = screen.Text("LevelNum");
    results.TimeSpent_Text = screen.Text("TimeSpent_Text");
    results.AliansKilled_Text = screen.Text("AliansKilled_Text");
    results.Resources = screen.Part<HUD_SetResources_Result>("Resources");
    // Goes on from the node of Resources but with the screen's button count.
    FillResultTiles(*results.Resources, screen.In(results.Resources->node()));

    // Out of reach until the count is over.
    Node& take = screen.Group("Take_Animator");
    results.Take_Animator = take.Add<Animator>();
    Node& takeShown = ui::Group(take, "shown");
    // The link is set on a group between the animator's node and the button. A button hung
    // straight on `take` would lie outside that group and not come under it.
    ui::Element(takeShown).ShownBy(take);
    results.TakeReward_But = screen.In(takeShown).Button("TakeReward_But");
    results.Restart_But = screen.Button("Restart_But");
    results.TakeReward_Highlight = screen.Node_("TakeReward_Highlight");
    results.MultiplierBut_Highlight = screen.Node_("MultiplierBut_Highlight");

    results.MultiplierReward_Animator = screen.Animator("MultiplierReward_Animator");
    const Parts offer = screen.In(results.MultiplierReward_Animator->node());
    results.MultiplierReward_But = offer.Button("MultiplierReward_But");
    results.MultiplierRewardVIP_But = offer.Button("MultiplierRewardVIP_But");
    for (auto [ref, name] : {std::pair{&results.MultiplierReward_X3, "x3"},
                             {&results.MultiplierReward_X5, "x5"},
                             {&results.MultiplierReward_X5_Shine, "x5_shine"},
                             {&results.MultiplierRewardVIP_X3, "vip_x3"},
                             {&results.MultiplierRewardVIP_X5, "vip_x5"},
                             {&results.MultiplierRewardVIP_X5_Shine, "vip_x5_shine"}})
        *ref = offer.Node_(name);
}

// Much like the result tiles, but without animators: a node for each kind and a "count" label
// inside it.
void FillTakings(HUD_SetResources& takings, const Parts& p) {
    for (auto [obj, text, name] : {std::tuple{&takings.Ruby_Obj, &takings.Ruby_Text, "ruby"},
                                   {&takings.Alloy_Obj, &takings.Alloy_Text, "alloy"},
                                   {&takings.Chems_Obj, &takings.Chems_Text, "chems"},
                                   {&takings.Electronics_Obj, &takings.Electronics_Text, "electronics"},
                                   {&takings.Energycell_Obj, &takings.Energycell_Text, "energycell"},
                                   {&takings.KeySilver, &takings.KeySilver_Text, "KeySilver"},
                                   {&takings.KeyGold, &takings.KeyGold_Text, "KeyGold"},
                                   {&takings.Tickets, &takings.Tickets_Text, "Tickets"}}) {
        *obj = p.Node_(name);
        *text = p.In(**obj).Text("count");
    }
    // A node apart from Tickets, which the loop made and which holds the count.
    takings.Tickets_Obj = p.Node_("Tickets_Obj");
    takings.BonusesPanel_Obj = p.Node_("BonusesPanel_Obj");
    // Beside BonusesPanel_Obj and not inside it, unlike in FillResultTiles.
    takings.BoxSilver = p.Node_("BoxSilver");
    takings.BoxGold = p.Node_("BoxGold");
    takings.RocketPart = p.Node_("RocketPart");
    takings.RocketPart_Ico = p.Picture("RocketPart_Ico");
}

void FillPause(HUD_Pause_v2& pause, const Parts& p) {
    pause.ShowAnimator = p.Animator("ShowAnimator");
    const Parts panel = p.In(pause.ShowAnimator->node());
    pause.ResumeBut = panel.Button("ResumeBut");
    pause.RetreateBut = panel.Button("RetreateBut");
    pause.LevelNum = panel.Text("LevelNum");
    pause.Resources = panel.Part<HUD_SetResources>("Resources");
    FillTakings(*pause.Resources, panel.In(pause.Resources->node()));

    pause.SoundMusic = panel.Part<Map_UI_Settings_SoundMusic>("SoundMusic");
    const Parts sound = panel.In(pause.SoundMusic->node());
    pause.SoundMusic->Music_But = sound.Button("Music_But");
    pause.SoundMusic->Sound_But = sound.Button("Sound_But");
    pause.SoundMusic->Music_Anim = sound.Animator("Music_Anim");
    pause.SoundMusic->Sound_Anim = sound.Animator("Sound_Anim");
    // The sliders are made on the component's node and take no cell, so the buttons after them
    // follow on from Sound_But.
    pause.SoundMusic->Music_Slider = ui::SliderBar(pause.SoundMusic->node(), 200).Named("Music_Slider");
    pause.SoundMusic->Sound_Slider = ui::SliderBar(pause.SoundMusic->node(), 200).Named("Sound_Slider");

    pause.Controlls = panel.Part<Map_UI_Settings_Controlls>("Controlls");
    Map_UI_Settings_Controlls& controls = *pause.Controlls;
    const Parts scheme = panel.In(controls.node());
    controls.AnimatorEvent = scheme.Part<Map_UI_Settings_Controlls_AnimatorEvent>("AnimatorEvent");
    controls.ControllLeft_But = scheme.Button("ControllLeft_But");
    controls.ControllRight_But = scheme.Button("ControllRight_But");
    controls.Controll_Anim = scheme.Animator("Controll_Anim");
    controls.ControllAnim_CenterContainer = scheme.Node_("ControllAnim_CenterContainer");
    controls.ControllAnim_LeftContainer = scheme.Node_("ControllAnim_LeftContainer");
    controls.ControllAnim_RightContainer = scheme.Node_("ControllAnim_RightContainer");
    // ui::Element merely wraps the node, so the WidgetGroup lands on the dot itself, where the Get
    // in the next line looks for it.
    const Builder dot = [](Node& node) { ui::Element(node).Size(12, 12).Add<WidgetGroup>(); };
    controls.ControllAnim_Points.push_back(controls.node().AddChild("dot", dot).Get<WidgetGroup>());
    // Has to be set before the loop, which hangs the pages under it.
    controls.PanelsParent = scheme.Node_("PanelsParent");
    // The place in Panels is the page's number: page_0 goes in first, at index 0.
    for (int type = 0; type < 3; ++type)
        controls.Panels.push_back(scheme.In(*controls.PanelsParent).Node_(fmt::format("page_{}", type)));

    pause.Quality = panel.Part<Map_UI_Settings_Quality>("Quality");
    const Parts quality = panel.In(pause.Quality->node());
    pause.Quality->Quality_Anim = quality.Animator("Quality_Anim");
    pause.Quality->Shadow_Anim = quality.Animator("Shadow_Anim");
    pause.Quality->Outlines_Anim = quality.Animator("Outlines_Anim");
    pause.Quality->Low_Quality_But = quality.Button("Low_Quality_But");
    pause.Quality->Mid_Quality_But = quality.Button("Mid_Quality_But");
    pause.Quality->Hight_Quality_But = quality.Button("Hight_Quality_But");
    pause.Quality->Shadow_But = quality.Button("Shadow_But");
    // The twentieth and last button of the grid: cell 19 is column 1 of row 3, at 310, 330.
    pause.Quality->Outline_But = quality.Button("Outline_But");
}

// The order matters in places: a component is made before its Fill function runs on it, and the
// HUD is filled before the start counter borrows from it.
void BuildBareHud(Node& root) {
    ui::Element screen = ui::Screen(root.AddChild("hud"));
    // The one count for all the screens starts here; each later Parts in this function comes from
    // this one through In.
    const Parts p(screen);
    auto& facade = screen.Add<HUD_Facade>();
    // Expects ui::Screen to have put the Canvas on the very node it returns.
    facade.canvas = screen.node().Get<Canvas>();

    facade.HUD = p.Part<HUD_Controller>("HUD");
    FillPlay(*facade.HUD, p.In(facade.HUD->node()));
    facade.StartCounter = p.Part<HUD_StartCounter>("StartCounter");
    facade.StartCounter->Panel = p.In(facade.StartCounter->node()).Node_("Panel");
    // The same reminder as the HUD's, not a second one. FillPlay creates it, so before that call
    // this would copy an empty reference.
    facade.StartCounter->MissionReminder = facade.HUD->MissionReminder;
    facade.Revive = p.Part<HUD_Revive>("Revive");
    FillRevive(*facade.Revive, p.In(facade.Revive->node()));
    facade.Results = p.Part<HUD_Results>("Results");
    FillResults(*facade.Results, p.In(facade.Results->node()));
    facade.Pause = p.Part<HUD_Pause_v2>("Pause");
    FillPause(*facade.Pause, p.In(facade.Pause->node()));

    facade.TextMissionTime_Obj = p.Node_("TextMissionTime_Obj");
    // Added by hand and not with Part, because the facade keeps the node and not the component.
    auto& time = facade.TextMissionTime_Obj->Add<MissionTime_Level>();
    time.TextMissionTime = p.In(*facade.TextMissionTime_Obj).Text("TextMissionTime");
    time.TextMissionTimeEndGame = p.In(*facade.TextMissionTime_Obj).Text("TextMissionTimeEndGame");
}

} // namespace

// A scene that can already be loaded stays as it is, so whatever registers the full scenes has to
// run before this. Nothing is built here: the builder is only handed over for when the scene is
// loaded.
void RegisterStandInScenesIfMissing() {
    if (!Scenes::CanLoad(kHudScene))
        Scenes::Register(kHudScene, BuildBareHud);
    // These two get a builder that adds nothing, so that going to either by name finds a scene, if
    // an empty one.
    for (const Game::Scenes scene : {Game::Scenes::Map, Game::Scenes::Garage}) {
        if (!Scenes::CanLoad(Game::GetSceneName(scene)))
            Scenes::Register(Game::GetSceneName(scene), [](Node&) {});
    }
}

} // namespace gm::lab
