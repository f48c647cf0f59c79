#pragma once

#include "engine/core/record.h"

#include <string>
#include <vector>

namespace gm::ZPRN {

struct AudioFile {
    std::string fileName; // without an extension
    std::string fullPath; // the folder, with its closing slash

    GM_MEMBERS(fileName, fullPath);
};

// The list of the clips that the AudioManager can play.
struct AudioSerialization {
    std::vector<AudioFile> files;

    // From the text resource "audio". Empty when that is missing; one that does not read is also logged.
    static AudioSerialization Load();
    void AddAudio(std::string fileName, std::string filePath);

    GM_MEMBERS(files);
};

} // namespace gm::ZPRN
