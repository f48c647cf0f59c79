#include "lab/gallery/exhibit.h"

#include "engine/render/graphics.h"
#include "engine/render/screen.h"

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

void Studio::Strip(std::string_view name, int count, int framesApart, int columns) {
    const int width = Screen::Width() / 2, height = Screen::Height() / 2;
    Image sheet(width * columns, height * ((count + columns - 1) / columns));
    for (int i = 0; i < count; ++i) {
        sheet.Draw(Graphics::Current().Capture().Halved(), i % columns * width, i / columns * height);
        RunFrames(framesApart);
    }
    Save(name, sheet);
}

} // namespace gm::lab
