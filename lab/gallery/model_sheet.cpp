/*
 * Lays out a list of models as a grid of cards on one canvas and photographs the page.
 * SaveModelSheet works out the scale from the screen's width and the column count, then has
 * AddCard fill one cell after another. AddCard hangs a snapshot from Portrait, a label band and a
 * triangle count under the card's frame. Layout is in canvas units throughout; only Portrait turns
 * them into pixels.
 */
#include "lab/gallery/model_sheet.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace gm::lab {
namespace {

using palette::kInk;

// Canvas units; a card is kCardWidth wide whatever the size of the screen.
constexpr float kCardWidth = 212;
constexpr float kGap = 4;
constexpr float kBorder = 3;
constexpr float kRadius = 16;
constexpr float kBandHeight = 36;
constexpr float kOutlineWidth = 2.1f;

// Measured from the middle of the parent, with y upwards; a Centre left at zero fills the parent
// evenly.
struct Cell {
    Vec2 Centre;
    Vec2 Size;
};

template <class T>
T& AddWidget(Node& parent, Cell cell) {
    Node& node = parent.AddChild("widget");
    auto& widget = node.Add<Widget>();
    widget.SetSize(cell.Size);
    widget.SetPosition(cell.Centre);
    return node.Add<T>();
}

// Outline and drop follow the font size, so text keeps its look at any size: 20 gives an outline
// of about 2.2 and a drop of 1.4, 10 gives half of each.
Label& AddText(Node& parent, Cell cell, std::string text, float size) {
    auto& label = AddWidget<Label>(parent, cell);
    label.Ink = {.Outline = kInk, .OutlineWidth = size / 9, .Drop = size / 14};
    label.MinScale = 0.5f;
    label.SetFontSize(size);
    label.SetText(std::move(text));
    return label;
}

// Works on its own copy: "tree_deep" becomes "TREE DEEP". The cast to unsigned char matters, as
// toupper is undefined for negative values, which a plain char may hold.
std::string Shouted(std::string name) {
    for (char& letter : name)
        letter = letter == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return name;
}

// Renders at the size in pixels the picture will take on screen, so the bitmap is not stretched:
// 192 units at 1.5 pixels each make 288. Yaw, pitch and the rest of the card's view are kept, but
// its width, height and outline are replaced. The card's Model must not be null.
TexturePtr Portrait(const SheetCard& card, models::Detail detail, Vec2 size, float pixelsPerUnit) {
    SnapshotSettings view = card.View;
    view.Width = RoundToInt(size.x * pixelsPerUnit);
    view.Height = RoundToInt(size.y * pixelsPerUnit);
    view.OutlineWidth = kOutlineWidth * pixelsPerUnit;
    return SnapshotTexture([model = card.Model, detail](Node& stage) { model->BuildOn(stage, detail); }, view);
}

void AddCard(Node& sheet, Cell cell, const SheetCard& card, models::Detail detail, float pixelsPerUnit) {
    auto& frame = AddWidget<Picture>(sheet, cell);
    frame.Box = {.Top = palette::Lighter(card.Backdrop, 0.6f),
                 .Bottom = card.Backdrop,
                 .Radius = kRadius,
                 .Border = kInk,
                 .BorderWidth = kBorder,
                 .Radial = true,
                 .Rays = 14};
    Node& face = frame.node();

    // The room above the band, less the border: it moves up by half the band. In a card 200 high
    // the picture runs from -61 to 97, 3 units clear of the band's top at -64 and of the card's
    // top at 100.
    const Cell stage{{0, kBandHeight / 2}, cell.Size - Vec2{4 * kBorder, kBandHeight + 2 * kBorder}};
    AddWidget<Picture>(face, stage).Bitmap = Portrait(card, detail, stage.Size, pixelsPerUnit);

    const Cell band{{0, (kBandHeight - cell.Size.y) / 2}, {cell.Size.x, kBandHeight}};
    AddWidget<Picture>(face, band).Box = {.Top = palette::Lighter(card.Band, 0.12f),
                                          .Bottom = palette::Darker(card.Band, 0.12f),
                                          .BottomRadius = kRadius,
                                          .Border = kInk,
                                          .BorderWidth = kBorder};
    AddText(face, {band.Centre, band.Size - Vec2{kRadius, 0}}, Shouted(card.Label), 20);
    const std::string triangles = std::to_string(card.Model->mesh(detail)->TriangleCount());
    // The box is nearly the whole card, so it is Align that settles where the count sits.
    AddText(face, {{}, cell.Size - Vec2::One * kRadius}, triangles, 10).Align = {0, 1};
}

} // namespace

void SaveModelSheet(Studio& studio, std::string_view name, const std::vector<SheetCard>& cards, int columns,
                    models::Detail detail) {
    // Rounds up, so a part-filled last row still counts: 13 cards in 6 columns take 3 rows.
    // Columns must be at least 1.
    const int count = static_cast<int>(cards.size()), rows = (count + columns - 1) / columns;
    // Six columns need 6 * 212 + 8 = 1280 units, so a screen 1920 pixels wide gives 1.5 pixels to
    // the unit. Rows then share whatever height is left, so cards grow shorter as rows are added.
    const float pixelsPerUnit = Screen::Width() / (columns * kCardWidth + 2 * kGap);
    const Vec2 page = Vec2{float(Screen::Width()), float(Screen::Height())} / pixelsPerUnit;
    const Vec2 pitch{kCardWidth, (page.y - 2 * kGap) / rows};

    Node& sheet = Node::Create("sheet");
    sheet.Add<Widget>();
    sheet.Add<Canvas>().ReferenceSize = page;
    AddWidget<Picture>(sheet, {{}, page * 1.1f}).Box = {
        .Top = Color::Hex(0x4A42A8), .Bottom = Color::Hex(0x2A2060), .Radial = true};
    for (int i = 0; i < count; ++i) {
        // Steps from the middle of the grid, first card at the top left. With 6 columns and 3
        // rows, card 7 lies at (1 - 2.5, 1 - 1) = (-1.5, 0), which is 318 units left of the
        // centre.
        const Vec2 fromMiddle{i % columns - (columns - 1) / 2.f, (rows - 1) / 2.f - i / columns};
        AddCard(sheet, {fromMiddle * pitch, pitch - Vec2::One * (2 * kGap)}, cards[i], detail, pixelsPerUnit);
    }
    studio.Shot(name);
    // Destroyed only after the shot, and at once, so a caller that saves several sheets in a row
    // starts the next without this one.
    sheet.DestroyNow();
}

} // namespace gm::lab
