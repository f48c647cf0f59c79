/*
 * Runs a debug interface on Dear ImGui. Each RunPass opens a frame with one bare window over the
 * whole screen, lets every live component place its widgets by rectangle through a Gui, and closes
 * the frame; the Backend draws the finished lists later, as an overlay. Gui calls therefore work
 * only inside a pass. The Backend, and the ImGui context with it, lasts only while components are
 * registered.
 */
#include "engine/render/debug_gui.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/state.h"
#include "engine/render/gpu/stream_buffer.h"
#include "engine/render/overlay.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

#include <imgui.h>

#include <cstring>

namespace gm {
namespace {

// The font is rasterised at this one size and scaled for each widget: a FontSize of 13 draws it at
// 0.5.
constexpr float kAtlasFontSize = 26;
// Without the last flag, a click on the screen window would raise it over the windows that
// components open.
constexpr ImGuiWindowFlags kScreenFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBringToFrontOnFocus;

// Puts the next widget at a rectangle, in the given style, for as long as it lives.
class WidgetScope {
public:
    WidgetScope(const Gui& gui, GuiRect rect) {
        ImGui::SetCursorPos({rect.X, rect.Y});
        ImGui::SetWindowFontScale(std::max(gui.FontSize, 1.f) / kAtlasFontSize);
        ImGui::PushStyleColor(ImGuiCol_Text, gui.TextColor.Packed());
        // The ID follows the position, 200100 for a corner at 100, 20, so a button that moves
        // while it is pressed counts as another one and loses the click.
        ImGui::PushID(ToInt(rect.X + rect.Y * 10000)); // tells apart buttons with the same text
    }

    ~WidgetScope() {
        // ImGui wants every push undone before the window ends; the destructor sees to it on each
        // way out of a widget.
        ImGui::PopID();
        ImGui::PopStyleColor();
    }
};

Image AtlasPicture(ImFontAtlas& fonts) {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // The atlas keeps ownership of these pixels, hence the copy. They are four bytes each, which
    // Pixel has to match.
    fonts.GetTexDataAsRGBA32(&pixels, &width, &height);
    Image image(width, height);
    std::memcpy(static_cast<void*>(image.Pixels.data()), pixels, image.Pixels.size() * sizeof(Pixel));
    return image;
}

// Dear ImGui keeps the atlas's pixels itself, so the texture copies them only on their way to the card.
TexturePtr BuildFontTexture(ImFontAtlas& fonts) {
    ImFontConfig config;
    config.SizePixels = kAtlasFontSize;
    fonts.AddFontDefault(&config);
    // Sets the TexWidth and TexHeight read below.
    fonts.Build();
    // The callback refers to the atlas inside the ImGui context, so it may run only while that
    // context exists.
    return Texture::Lazy(fonts.TexWidth, fonts.TexHeight, [&fonts] { return AtlasPicture(fonts); });
}

} // namespace

void Gui::Box(GuiRect rect) {
    const WidgetScope scope(*this, rect);
    // Draw lists take screen coordinates, while the rectangle is relative to the current window.
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    ImGui::GetWindowDrawList()->AddRectFilled(corner, {corner.x + rect.Width, corner.y + rect.Height},
                                              ImGui::GetColorU32(ImGuiCol_WindowBg), ImGui::GetStyle().FrameRounding);
}

void Gui::Label(GuiRect rect, std::string_view text, Align align) {
    const WidgetScope scope(*this, rect);
    // A string_view need not end in a zero, so the end is passed along.
    const char* end = text.data() + text.size();
    ImVec2 corner = ImGui::GetCursorScreenPos();
    if (align == Align::Center) {
        // Measured with the same wrap width as it is drawn with. Text 80 wide in a rectangle of
        // 200 starts 60 in; text too large for it spills evenly over both sides.
        const ImVec2 size = ImGui::CalcTextSize(text.data(), end, false, rect.Width);
        corner = {corner.x + (rect.Width - size.x) / 2, corner.y + (rect.Height - size.y) / 2};
    }
    // A null font and size 0 mean the current ones, with the scale set by the scope.
    ImGui::GetWindowDrawList()->AddText(nullptr, 0, corner, TextColor.Packed(), text.data(), end, rect.Width);
}

bool Gui::Button(GuiRect rect, std::string_view text) {
    const WidgetScope scope(*this, rect);
    // ImGui reads the label up to its zero, which the copy supplies.
    return ImGui::Button(std::string(text).c_str(), {rect.Width, rect.Height});
}

GuiRect Gui::Window(int id, GuiRect rect, bool draggable, const std::function<void()>& content) {
    // A draggable window is placed only when it appears, or each frame would undo the drag.
    ImGui::SetNextWindowPos({rect.X, rect.Y}, draggable ? ImGuiCond_Appearing : ImGuiCond_Always);
    ImGui::SetNextWindowSize({rect.Width, rect.Height});
    // The name is the window's identity: two calls with one id in the same frame fill the same
    // window.
    ImGui::Begin(fmt::format("window {}", id).c_str(), nullptr, ImGuiWindowFlags_NoDecoration);
    Guarded("a debug window", content);
    // Asks about the current window, so it must come before End. After a drag this differs from
    // the position passed in.
    const ImVec2 corner = ImGui::GetWindowPos();
    ImGui::End();
    return {corner.x, corner.y, rect.Width, rect.Height};
}

void GuiComponent::OnEnable() {
    DebugGui::Current()._components.emplace_back(this);
}

void GuiComponent::OnDisable() {
    std::erase(DebugGui::Current()._components, this);
}

// Feeds Dear ImGui our input, and draws its lists with our buffers.
class DebugGui::Backend : public Overlay {
public:
    Backend() : Overlay(kDebugOrder) {
        ImGui::CreateContext();
        // Keeps ImGui from saving window positions to a file.
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::GetStyle().WindowRounding = ImGui::GetStyle().FrameRounding = 4;
        _font = BuildFontTexture(*ImGui::GetIO().Fonts);
    }

    ~Backend() override { ImGui::DestroyContext(); }

    void BeginPass() {
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        io.DeltaTime = Time::UnscaledDelta();
        // The pointer counts from the bottom and ImGui from the top: in a window 1080 high, 100
        // becomes 980.
        io.MousePos = {Input::PointerPosition().x, io.DisplaySize.y - Input::PointerPosition().y};
        io.MouseDown[0] = Input::PointerHeld();
        ImGui::NewFrame();
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize(io.DisplaySize);
        // With no padding or border, a rectangle at 0, 0 starts in the very corner. Both styles
        // stay pushed until EndPass, so they hold for the components' windows too.
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
        ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
        ImGui::Begin("screen", nullptr, kScreenFlags);
    }

    void EndPass() {
        ImGui::End();
        ImGui::PopStyleVar(2);
        // Finishes the lists that DrawOverlay fetches.
        ImGui::Render();
    }

    void DrawOverlay(int width, int height) override {
        // The result of the last Render, valid until the next NewFrame.
        const ImDrawData& data = *ImGui::GetDrawData();
        // The developer overlay is there in every session but shows nothing while it is locked: then neither its
        // program nor its font goes to the card.
        if (data.TotalVtxCount == 0)
            return;
        gpu::Program& program = gpu::Program::Use("debug_gui.vert", "debug_gui.frag");
        program.Set("uSize", Vec2{static_cast<float>(width), static_cast<float>(height)});
        program.SetTexture("uTexture", 0, *_font);
        gpu::SetBlending(gpu::Blending::Straight);
        for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount))
            DrawList(*list, height);
    }

private:
    void DrawList(const ImDrawList& list, int height) {
        // Widens ImGui's indices to the 32 bits the buffer takes; the member keeps its memory from
        // list to list.
        _indices.assign(list.IdxBuffer.begin(), list.IdxBuffer.end());
        _buffer.Upload(list.VtxBuffer.Data, list.VtxBuffer.Size, _indices);
        for (const ImDrawCmd& command : list.CmdBuffer) {
            const ImVec4 clip = command.ClipRect; // left, top, right, bottom
            // The scissor counts from the bottom: a clip from 100 to 300 in a height of 1080
            // starts at 780 and is 200 high.
            gpu::SetScissor(ToInt(clip.x), height - ToInt(clip.w), ToInt(clip.z - clip.x), ToInt(clip.w - clip.y));
            // VtxOffset can be left out, as ImGui keeps it 0 unless a backend announces support
            // for it.
            _buffer.Draw(command.IdxOffset, command.ElemCount);
        }
    }

    TexturePtr _font;
    std::vector<uint32_t> _indices;
    // Must mirror ImDrawVert: position, texture coordinates, then a colour of four bytes.
    gpu::StreamBuffer _buffer{sizeof(ImDrawVert),
                              {{gpu::Attribute::Float, 2, offsetof(ImDrawVert, pos)},
                               {gpu::Attribute::Float, 2, offsetof(ImDrawVert, uv)},
                               {gpu::Attribute::Byte, 4, offsetof(ImDrawVert, col)}}};
};

DebugGui::DebugGui() = default;
// Defined down here, where Backend is complete and can be deleted.
DebugGui::~DebugGui() = default;

void DebugGui::RunPass() {
    if (_components.empty()) {
        _backend.reset();
        return;
    }
    if (!_backend)
        _backend = std::make_unique<Backend>();
    _backend->BeginPass();
    // Walks a copy, as an OnGui may enable or disable components and so change the list. One
    // destroyed or disabled earlier in the pass is skipped.
    for (const Ref<GuiComponent>& component : RefList<GuiComponent>(_components)) {
        // Each component gets a fresh Gui, so one's font size and colours do not leak into the
        // next.
        if (Gui gui; component && component->IsLive())
            Guarded("an OnGui", [&] { component->OnGui(gui); });
    }
    _backend->EndPass();
}

} // namespace gm
