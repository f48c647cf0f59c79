/*
 * Reads the preference file afresh from the folder and deserializes the game record's XML from it,
 * without touching the progress in memory.
 */
#include "lab/driver/save_on_disk.h"

#include "engine/storage/preference_text.h"
#include "gameplay/save/save_xml.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace gm::lab {

std::optional<Progress::Game> GameOnDisk(const std::string& folder) {
    // An empty folder would otherwise make the path relative to the working directory.
    if (folder.empty())
        return std::nullopt;
    std::ifstream file(std::filesystem::path(folder) / PreferenceFile::kCurrent, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    PreferenceMap entries;
    ParsePreferences(text.str(), entries);
    const auto entry = entries.find("Progress+Game+p_game");
    // An entry that holds something other than a string also gives null here.
    const std::string* xml = entry == entries.end() ? nullptr : std::get_if<std::string>(&entry->second);
    try {
        return xml ? std::optional(XML::Deserialize<Progress::Game>(*xml)) : std::nullopt;
    } catch (const XmlError&) {
        return std::nullopt;
    }
}

} // namespace gm::lab
