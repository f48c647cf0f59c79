/*
 * Builds a floating bar from a world-space canvas and runs the white trail behind its fill. The
 * root node carries the BarSystem and the trail component, while the canvas hangs from a child
 * that is turned to face the viewer. Each frame the trail reads the BarSystem's value and eases
 * its own width down to it.
 */
#include "content/templates/world_bar.h"

#include "content/kit/ui/basics.h"
#include "engine/ui/world_canvas.h"
#include "gameplay/game/game.h"
#include "gameplay/hud/bar_system.h"

namespace gm {
namespace {

constexpr float kUnitSize = 0.0135f; // world units to one of the canvas
constexpr float kThickness = 20;
constexpr float kBorder = 4;
constexpr float kLevelCameraPitch = 50;
constexpr float kTrailSpeed = 5; // share of the gap closed in a second

class BarTrail : public Component {
public:
    Ref<BarSystem> Bar;
    Ref<Node> Track, Trail;
    bool HidesWhenFull = false;

private:
    // Each enabling starts the trail at full again, whatever the bar's value is by then.
    void OnEnable() override { _shown = 1; }

    void OnFrame() override {
        const float value = Bar->Value();
        // A gain shows at once, because the larger of the two wins, and only a loss is eased. In a
        // frame of 0.02 s, a fall from 1 to 0.5 closes a tenth of the gap and shows 0.95.
        _shown = std::max(value, Lerp(_shown, value, kTrailSpeed * Time::Delta()));
        Trail->SetLocalScale({_shown, 1, 1});
        // Both fills are children of the track, so this hides the whole bar. The component sits on
        // the root above it and can switch it back on.
        Track->SetActive(!HidesWhenFull || value < 1);
    }

    float _shown = 1;
};

} // namespace

BarSystem& AddWorldBar(Node& parent, const WorldBarLook& look) {
    const Vec2 size{look.Width / kUnitSize, kThickness};
    const Quat aboutFace = Quat::Euler(0, 180, 0); // the bar's own node looks at the viewer
    Node& root = parent.AddChild("bar", Vec3::Up * look.Height);
    Node& child = root.AddChild("facing");
    child.SetLocalRotation(aboutFace);
    Node& canvas = child.AddChild("canvas", Vec3::Up * 0.55f); // up the screen, clear of its owner
    ui::WorldScreen(canvas, size, look.Width, false);

    const ui::Element track = ui::Box(canvas, ui::box::Track()).Size(size.x, size.y);
    // The border is taken off both sides: 20 - 2 * 4 leaves a fill 12 high.
    const BoxStyle paint = ui::box::BarFill(look.Fill, size.y - 2 * kBorder);
    const auto addFill = [&](const BoxStyle& style) -> ui::Element {
        return ui::Box(track, style).Size(size.x - 2 * kBorder, size.y - 2 * kBorder).At(anchor::kLeft, kBorder, 0);
    };

    auto& bar = root.Add<BarSystem>();
    auto& trail = root.Add<BarTrail>();
    trail.Bar = bar;
    trail.Track = track;
    trail.Trail = addFill(ui::box::Flat(Color::White, paint.Radius));
    trail.HidesWhenFull = look.HidesWhenFull;

    bar.Child = child;
    bar.ProgressBar = addFill(paint);
    bar.GlobalPosition = true;
    bar.OffsetGlobalPos = root.LocalPosition();
    bar.ChildRotation = aboutFace * Quat::Euler(kLevelCameraPitch, 0, 0);
    // Read once, when the bar is built.
    bar.IsLookAtTarget = Game::currentGameScene == Game::Scenes::Garage;
    return bar;
}

} // namespace gm
