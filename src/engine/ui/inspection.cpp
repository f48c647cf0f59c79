/*
 * Reports what a player can see of the interface: what can be pressed, which texts show and which
 * are drawn badly. Each public function walks the canvases from back to front through
 * VisitVisible, which passes on the widgets that overlap the screen, and picks its findings from
 * those. For presses it asks the pointer router what a tap at a point would reach, so a widget
 * hidden under another counts as covered.
 */
#include "engine/ui/inspection.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text/font.h"
#include "engine/ui/widget_walk.h"

namespace gm {
namespace {

// Fractions of the seen rectangle, tried in this order: the middle first, then towards the
// corners, last close to the bottom left.
constexpr Vec2 kTapPlaces[] = {{0.5f, 0.5f}, {0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}, {0.03f, 0.03f}};

Rect WholeScreen() {
    return {{}, Interface::ScreenSize()};
}

void VisitVisible(const WidgetWalk::Visitor& visit) {
    // A copy, as hit-testing sorts the list.
    for (Canvas* canvas : std::vector(Interface::Current().Canvases())) {
        WidgetWalk::Visit(canvas->widget(), [&visit](const PlacedWidget& placed) {
            if (placed.VisibleRect().Overlaps(WholeScreen()))
                visit(placed);
        });
    }
}

Ref<Label> ShownLabel(const PlacedWidget& placed) {
    const Ref<Label> label = placed.widget.node().Get<Label>();
    return label && label->IsEnabled() && label->Tint.a > 0 && !label->Text().empty() ? label : nullptr;
}

std::string TextWithin(Widget& widget) {
    std::string text;
    WidgetWalk::Visit(widget, [&text](const PlacedWidget& placed) {
        if (const Ref<Label> label = ShownLabel(placed))
            text += (text.empty() ? "" : " ") + StripRichText(label->Text());
    });
    return text;
}

Pressable Describe(const PlacedWidget& placed) {
    Node& node = placed.widget.node();
    const Rect rect = placed.VisibleRect().Within(WholeScreen());
    // Only the node itself counts: where a child handles the tap on its own, the place does not
    // reach this one.
    const auto reaches = [&](Vec2 place) { return PointerRouter::HandlerAt(rect.At(place)) == &node; };
    // In a rectangle from (100, 50) to (300, 150), a covered middle leads on to (0.2, 0.2), which
    // is (140, 70).
    const Vec2* place = std::ranges::find_if(kTapPlaces, reaches);
    const bool covered = place == std::end(kTapPlaces);
    const Ref<Control> control = node.Get<Control>();
    return {.Target = node,
            .Name = node.Name(),
            .Text = TextWithin(placed.widget),
            .ScreenRect = rect,
            .TapPoint = covered ? rect.Center() : rect.At(*place),
            .Covered = covered,
            .Interactable = !control || control->CanAct()};
}

// Gives the first problem found, or null, so a label has one line at most.
const char* ProblemOf(Label& label, const PlacedWidget& placed) {
    if (label.Overflows())
        return "overflows its rectangle";
    const Rect seen = placed.VisibleRect();
    // Cutting changes nothing only when the rectangle lies inside; the spare pixel lets an edge at
    // 1920.5 pass on a screen 1920 wide.
    if (seen.Within(WholeScreen().Grown(1)) != seen)
        return "leaves the screen";
    for (const RichCharacter& character : ParseRichText(label.Text())) {
        // Glyph 0 is the one a font shows for characters it lacks; line breaks are passed over, as
        // they need no glyph.
        if (character.code != U'\n' && Font::Letters().GlyphOf(character.code).index == 0)
            return "has a character that the font lacks";
    }
    return nullptr;
}

} // namespace

std::vector<Pressable> FindPressables() {
    std::vector<Pressable> found;
    VisitVisible([&found](const PlacedWidget& placed) {
        if (placed.takesPointer && WidgetWalk::HasLiveHandler(placed.widget))
            found.push_back(Describe(placed));
    });
    return found;
}

std::vector<std::string> FindTextProblems() {
    std::vector<std::string> problems;
    VisitVisible([&problems](const PlacedWidget& placed) {
        const Ref<Label> label = ShownLabel(placed);
        if (const char* problem = label ? ProblemOf(*label, placed) : nullptr)
            problems.push_back(fmt::format("\"{}\" on {} {}", label->Text(), label->node().Path(), problem));
    });
    return problems;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    VisitVisible([&texts](const PlacedWidget& placed) {
        if (const Ref<Label> label = ShownLabel(placed))
            texts.push_back(StripRichText(label->Text()));
    });
    return texts;
}

} // namespace gm
