/*
 * Builds the carousel in which the player picks a control scheme, and hands its parts to the
 * settings rules that run it. One table gives each scheme its name and icons, and a scheme's
 * number is its index there, which is also the order of the pages. The pages wait in a hidden
 * group, while the clipped window holds a middle container and one on either side. A trigger
 * slides a side container to the middle, then an event tells the rules that the slide is over and
 * the animator goes back to rest.
 */
#include "content/panels/common/scheme_chooser.h"

#include "content/kit/ui/kit.h"
#include "engine/animation/animator.h"
#include "gameplay/map/settings/map_ui_settings_controlls.h"

namespace gm {
namespace {

using namespace ui;

constexpr float kSlideSeconds = 0.25f;

// An offset of one page width puts a holder just outside the clipped window, ready to slide in.
Element Holder(Node& parent, std::string name, const SchemeChooserLook& look, float x = 0) {
    return Element(parent.AddChild(std::move(name))).Size(look.Page, look.Height).At(x, 0);
}

struct Scheme {
    const char* Name;
    const char* Icons[3]; // a scheme with fewer buttons ends with null
};

// In the order of the settings' numbers.
constexpr Scheme kSchemes[] = {
    {"CLASSIC", {"shape/arrow-left", "item/turbo", "shape/arrow-right"}},
    {"STANDARD", {"shape/arrow-left", "shape/arrow-right", "item/turbo"}},
    {"JOYSTICK", {"glyph/gamepad-variant", "item/turbo", nullptr}},
};

// The scheme's name serves as both the node's name and the caption, so renaming it in the table
// changes both.
Element SchemePage(Node& holder, int scheme, const SchemeChooserLook& look) {
    const std::string name = SchemeName(scheme);
    const Element page = Column(holder, 4).Named(name).Size(look.Page, look.Height);
    const Element row = Row(page, 6);
    for (const Sprite& icon : SchemeIcons(scheme))
        Icon(row, icon, look.IconSize);
    Text(page, name, text::Dark(look.TextSize)).Width(look.Page - 10);
    return page;
}

// Slides the page from one side to the middle; then the rules move it into the middle container.
void AddSlide(Map_UI_Settings_Controlls& rules, Animator& animator, const char* trigger, Node& from, float towards) {
    const std::string state = fmt::format("slide_{}", trigger);
    // The movement is an offset from where the container stands: the right one starts at +Page and
    // moves by -Page, ending at 0. The event is bound here, so rules.AnimatorEvent must already be
    // set.
    animator.AddState(state)
        .Move(from, {{0, {}}, {kSlideSeconds, {towards, 0, 0}, Ease::Out}})
        .At(kSlideSeconds, Bind(&*rules.AnimatorEvent, &Map_UI_Settings_Controlls_AnimatorEvent::EventPlay));
    animator.AddTransition(kAnyState, state).OnTrigger(trigger);
    animator.AddTransition(state, "rest").AtEnd();
}

} // namespace

// The number indexes the table unchecked, so it must be 0, 1 or 2.
const char* SchemeName(int scheme) {
    return kSchemes[scheme].Name;
}

// Leaves out the null entries, so JOYSTICK yields two icons and the others three.
std::vector<Sprite> SchemeIcons(int scheme) {
    std::vector<Sprite> icons;
    for (const char* icon : kSchemes[scheme].Icons) {
        if (icon)
            icons.emplace_back(icon);
    }
    return icons;
}

// Built by a builder, so that the carousel may clone it.
Ref<WidgetGroup> FirstPageDot(Element row, float size) {
    // The size is captured by value because the builder may run again for a clone, after this call
    // has returned.
    Node& dot = row.node().AddChild("dot", [size](Node& node) {
        Element(node).Size(size, size).Add<Picture>().Box = box::Flat(color::kOnCream, BoxStyle::kRound);
        node.GetOrAdd<WidgetGroup>();
    });
    return dot.Get<WidgetGroup>();
}

void BuildSchemeChooser(Element card, Map_UI_Settings_Controlls& rules, const SchemeChooserLook& look) {
    rules.AnimatorEvent = card.Add<Map_UI_Settings_Controlls_AnimatorEvent>();
    const Element carousel = Element(card.node().AddChild("carousel")).Size(look.Width, look.Height);
    const Element window = Element(carousel.node().AddChild("window")).Size(look.Page, look.Height).Clipping();
    rules.ControllAnim_CenterContainer = Holder(window, "center", look);
    rules.ControllAnim_LeftContainer = Holder(window, "left", look, -look.Page);
    rules.ControllAnim_RightContainer = Holder(window, "right", look, look.Page);
    rules.ControllLeft_But =
        IconButton(carousel, "shape/left", Role::Navigate, look.Arrow).Named("ControllLeft_But").At(anchor::kLeft);
    rules.ControllRight_But =
        IconButton(carousel, "shape/right", Role::Navigate, look.Arrow).Named("ControllRight_But").At(anchor::kRight);

    const Element pages = Group(card, "pages").Hidden();
    rules.PanelsParent = pages;
    // Pages are added in table order, so a panel's index equals its scheme number.
    for (int scheme = 0; scheme < std::ssize(kSchemes); ++scheme)
        rules.Panels.push_back(SchemePage(pages, scheme, look));
    rules.ControllAnim_Points = {FirstPageDot(Row(card, look.DotGap), look.DotSize)};

    auto& animator = carousel.node().GetOrAdd<Animator>();
    animator.UsesUnscaledTime = true; // the pause panel turns it while the game stands
    rules.Controll_Anim = animator;
    animator.AddState("rest");
    // The trigger names the direction of travel, so a move to the left brings in the right
    // container.
    AddSlide(rules, animator, "move_LEFT", *rules.ControllAnim_RightContainer, -look.Page);
    AddSlide(rules, animator, "move_RIGHT", *rules.ControllAnim_LeftContainer, look.Page);
}

} // namespace gm
