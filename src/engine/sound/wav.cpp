/*
 * Writes samples as a 16-bit WAV file: a header filled from the sample format, then the data in
 * one block.
 */
#include "engine/sound/wav.h"

#include <bit>
#include <fstream>

namespace gm {
namespace {

static_assert(std::endian::native == std::endian::little, "the header and the samples are written as they lie");

// Goes to the file byte for byte, so the order and sizes of the fields must not change. They fall
// on their natural alignment, which leaves no padding: 44 bytes in all.
struct WavHeader {
    char Riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t BytesThatFollow;
    char Format[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t FormatBytes = 16;
    uint16_t Encoding = 1; // plain integers
    uint16_t Channels;
    uint32_t Rate;
    uint32_t BytesPerSecond;
    uint16_t BytesPerFrame;
    uint16_t BitsPerSample = 16;
    char Data[4] = {'d', 'a', 't', 'a'};
    uint32_t DataBytes;
};

} // namespace

void WriteWav(const std::string& path, const SoundSamples& samples) {
    WavHeader header;
    header.Channels = samples.Channels;
    header.Rate = samples.Rate;
    header.BytesPerFrame = samples.Channels * sizeof(int16_t);
    header.BytesPerSecond = header.Rate * header.BytesPerFrame;
    header.DataBytes = samples.Data.size() * sizeof(int16_t);
    // Counts from Format on: 36 bytes of header plus the data, so 1000 bytes of samples give 1036.
    header.BytesThatFollow = sizeof header - offsetof(WavHeader, Format) + header.DataBytes;

    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(samples.Data.data()), header.DataBytes);
    // Writes are buffered, so an error may show only at the flush; a failed open is caught here
    // too.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

} // namespace gm
