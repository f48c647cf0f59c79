#pragma once

#include <string>
#include <string_view>
#include <vector>

// The data files that ship with the program. Names are relative to the assets folder, with forward slashes.
namespace gm::Assets {

// The "assets" folder nearest above the executable. Throws StartupError when there is none.
const std::string& Folder();
// Looks in `folder` first, until the engine shuts down: for trying changed or broken data.
void Overlay(std::string folder);

std::string PathOf(std::string_view name);
bool Exists(std::string_view name);
// Throws StartupError when the file cannot be read.
std::string ReadText(std::string_view name);
// The names of the files in a folder, sorted, each beginning with that folder.
std::vector<std::string> List(std::string_view folder);

} // namespace gm::Assets
