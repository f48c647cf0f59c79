/*
 * Assembles windows and turns nodes into modal pages and dialogs. Window lays a panel, a content
 * column, teeth and a header or ribbon over each other and returns handles to the parts. Dialog
 * first makes its root a Page, then adds the shade and the window, so that each covers the one
 * before. Page and window both follow the same "is_ON" bool of the root's animator, so setting it
 * brings them in together.
 */
#include "content/kit/ui/dialog.h"

#include "content/kit/ui/decor.h"
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "engine/sound/sound.h"

namespace gm::ui {
namespace {

constexpr float kHeaderHeight = 84;
constexpr float kTeethHeight = 24;
constexpr float kSidePadding = 22;
constexpr float kWidestButton = 340;

void AddHeader(WindowElement& window, std::string key, const WindowSettings& settings) {
    BoxStyle style = box::Button(settings.Header, 26);
    style.BottomRadius = 8;
    style.BorderWidth = 4;
    style.ShadowDrop = 0;
    const Element header = Box(window, style).Named("header").Height(kHeaderHeight).FillWidth().At(anchor::kTop);
    // The wider margin keeps the title clear of the close button. It applies to both sides so that
    // the title stays centred.
    const float margin = settings.Closable ? 48 : 24;
    window.Title = Text(header, std::move(key), text::White(settings.Subtitle ? 36 : 42)).FillWidth(margin, margin);
    window.Title.At(0, settings.Subtitle ? 15 : 4);
    if (settings.Subtitle)
        window.Subtitle = Value(header, {}, text::Colored(19, color::kCream)).FillWidth(24, 24).At(0, -17);
}

// False for a node without a parent, which Page then turns into a screen of its own.
bool IsBelowWidget(const Node& node) {
    return node.Parent() && node.Parent()->Get<Widget>();
}

} // namespace

ButtonElement WindowElement::AddButton(std::string key, Role role, Sprite icon) const {
    const ButtonElement button = TextButton(Buttons, std::move(key), role, {280, kButtonSize.y}, std::move(icon));
    button.Add<LayoutSize>().SetPreferredWidth(kWidestButton);
    return button;
}

Element WindowElement::AddMessage(std::string key) const {
    return Paragraph(Body, std::move(key), 0, text::Dark(28)).Named("message").Fill();
}

WindowElement Window(Node& parent, std::string titleKey, const WindowSettings& settings) {
    WindowElement window = WindowElement(parent.AddChild("window")).Size(settings.Size.x, settings.Size.y).Blocking();
    // The panel starts 42 units down, halfway behind the header, so it does not show round the
    // header's upper corners.
    Box(window, box::Panel()).Named("panel").Fill({0, kHeaderHeight / 2, 0, 0});

    const Element content = Column(window, 10).Named("content");
    // The top inset is 84 + 24 + 4 = 112. A window of 620 by 400 leaves 576 by 264 units for the
    // body and the buttons together.
    content.Fill({kSidePadding, kHeaderHeight + kTeethHeight + 4, kSidePadding, kSidePadding + 2});
    window.Body = Column(content, 8).Named("body").Fill();
    window.Buttons = Row(content, 14).Named("buttons").FillWidth();

    // The offset of -83 tucks the teeth one unit under the header's lower edge, which hides the
    // seam.
    const Element teeth = Teeth(window, settings.Size.x - 20).At(anchor::kTop, 0, 1 - kHeaderHeight);
    if (settings.Ribbon) {
        const TitleElement ribbon = Ribbon(window, std::move(titleKey), settings.Size.x + 44, settings.Header);
        window.Title = ribbon.At(anchor::kTop).Caption;
        // Between the tails and the banner's face.
        teeth.node().SetParent(ribbon, Keep::LocalPose);
        // The index counts on Ribbon having made exactly two tails before its face.
        teeth.node().SetSiblingIndex(2);
    } else {
        AddHeader(window, std::move(titleKey), settings);
    }
    window.Title.Named("title");
    if (settings.Closable)
        window.Close = CloseButton(window);
    if (settings.Closable && settings.Ribbon)
        window.Close.Astride(anchor::kTopRight, 12, -6);
    return window;
}

Element Page(Node& root, int order) {
    // Below a widget the page shares its parent's canvas, and `order` has no effect.
    const Element page = IsBelowWidget(root) ? Element(root).Fill() : Screen(root, order);
    page.Blocking().Animated(Entrance::Fade);
    // Animated has just added the Reveal, so it must come before these lines. The events fire on a
    // change only: a page that starts hidden makes no sound.
    page.Get<Reveal>().Opening.Add([] { Sound::PlayOneShot(sounds::kUiPanelOpen); });
    page.Get<Reveal>().Closing.Add([] { Sound::PlayOneShot(sounds::kUiPanelClose); });
    return page;
}

DialogElement Dialog(Node& root, std::string titleKey, const WindowSettings& settings) {
    const Element page = Page(root, settings.UnderTopPane ? order::kWindow : order::kDialog);
    const Element shade = Dim(page);
    const WindowElement window = Window(page, std::move(titleKey), settings).ShownBy(root);
    // Moves the window down by half the pane's height, which centres it in the room left below the
    // pane.
    if (settings.UnderTopPane)
        window.At(0, -kTopPaneHeight / 2);
    // The page converts to the Ref<Animator>, which works because Animated put an animator on the
    // root.
    return {window, page, shade};
}

} // namespace gm::ui
