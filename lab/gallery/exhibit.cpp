/*
 * Turns rendered frames into PNG files under the studio's folder. Shot, Photograph and Strip
 * differ in how long they run the session and what they capture, but all end in Save. Save gets
 * its path from FileFor, which counts the file before it is written, so a failed write counts too.
 */
#include "lab/gallery/exhibit.h"

#include "content/kit/ui/kit.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/inspection.h"

#include <filesystem>

namespace gm::lab {

std::string Studio::FileFor(std::string_view name) {
    const std::filesystem::path path = std::filesystem::path(_folder) / name;
    std::filesystem::create_directories(path.parent_path());
    ++_filesWritten;
    return path;
}

void Studio::Save(std::string_view name, const Image& picture) {
    const std::string file = FileFor(fmt::format("{}.png", name));
    if (!picture.SavePng(file))
        Log::Error("cannot write {}", file);
}

void Studio::Shot(std::string_view name) {
    Save(name, Graphics::Current().Capture());
}

void Studio::Photograph(std::string_view name, float seconds) {
    RunSeconds(seconds);
    Shot(name);
    for (const std::string& problem : FindTextProblems())
        Log::Error("{}: {}", name, problem);
}

std::string PlayersLanguage() {
    return Localization::DeviceLanguage().languageCode;
}

void Studio::Strip(std::string_view name, int count, int framesApart, int columns) {
    const int width = Screen::Width() / 2, height = Screen::Height() / 2;
    // Rows are rounded up: 9 shots in 3 columns take 3 rows, 10 would take 4.
    Image sheet(width * columns, height * ((count + columns - 1) / columns));
    for (int i = 0; i < count; ++i) {
        // The first shot is of the screen as it stands, and frames run after the last one too.
        sheet.Draw(Graphics::Current().Capture().Halved(), i % columns * width, i / columns * height);
        RunFrames(framesApart);
    }
    Save(name, sheet);
}

Node& PanelBackdrop() {
    // The template is made once, at the first call.
    static const Template backdrop(
        "backdrop", [](Node& root) { ui::Backdrop(ui::Screen(root), Color::Hex(0x8FCB60), Color::Hex(0x3A78C0)); });
    return backdrop.Instantiate();
}

} // namespace gm::lab
