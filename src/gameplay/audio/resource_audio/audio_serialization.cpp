/*
 * Reads the list of clips from an XML resource into records, and adds entries to such a list in
 * memory.
 */
#include "gameplay/audio/resource_audio/audio_serialization.h"

#include "engine/core/assets.h"
#include "engine/storage/xml_record.h"

namespace gm::ZPRN {

AudioSerialization AudioSerialization::Load() {
    constexpr std::string_view kResource = "sound/audio.xml";
    if (!Assets::Exists(kResource))
        return {};
    try {
        return XML::Deserialize<AudioSerialization>(Assets::ReadText(kResource));
    } catch (const XmlError& error) {
        Log::Error("{}: {}", kResource, error.what());
        return {};
    }
}

// The path must end in a slash, because AudioManager appends the clip's name directly to it.
// Nothing is written back to the resource.
void AudioSerialization::AddAudio(std::string fileName, std::string filePath) {
    files.push_back({std::move(fileName), std::move(filePath)});
}

} // namespace gm::ZPRN
