#pragma once

// The census of the rules' sources that two content rules compare with what content places (see census.h for what
// it lists, and docs/lab.md for what it follows).

#include <filesystem>
#include <string>

namespace gm::lab::census {

// The text of the census, as C++ to compile beside the rules, of the sources under `sources/gameplay`.
std::string TakeCensus(const std::filesystem::path& sources);

} // namespace gm::lab::census
