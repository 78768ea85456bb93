// Synthesises all the game's sounds and music as WAVE files: make-sounds FOLDER

#include "catalogue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

/// Every file peaks here; how loud each is in the game is set in the scene.
constexpr float peakLevel = 0.89f;

// Writes the lowest `size` bytes, least significant first, the order WAVE uses whatever the
// machine's own. Higher bytes are dropped: 300 in two bytes becomes 0x2C, 0x01.
void appendNumber(std::string& bytes, std::size_t value, int size)
{
    for (int byte = 0; byte < size; ++byte)
        bytes += static_cast<char>(value >> (8 * byte) & 0xFF);
}

std::string samplesOf(const synth::Channels& channels)
{
    // One peak serves all the channels, so the balance between left and right survives the
    // scaling. No channel may be empty or shorter than the first.
    float peak = 0;
    for (const synth::Signal& channel : channels)
        peak = std::max({peak, std::ranges::max(channel), -std::ranges::min(channel)});

    // The loudest sample lands on 32767 * 0.89, about 29163, on whichever side of zero it lies.
    const float scale = 32767 * peakLevel / peak;
    std::string bytes;
    for (std::size_t i = 0; i < channels.front().size(); ++i) {
        // Samples are interleaved, one from each channel in turn. The cast keeps the bits of a
        // negative number: -1 is stored as 0xFFFF.
        for (const synth::Signal& channel : channels)
            appendNumber(bytes, static_cast<std::uint16_t>(std::lrint(channel[i] * scale)), 2);
    }
    return bytes;
}

bool writeWave(const std::filesystem::path& file, const synth::Channels& channels)
{
    // The 36 is 4 bytes for "WAVE", 8 + 16 for the format chunk and 8 for the heading of the data
    // chunk.
    constexpr int formatBytes = 16, linearFormat = 1, bitsPerSample = 16, headerBytesAfterSize = 36;
    const std::string samples = samplesOf(channels);
    const std::size_t frameBytes = channels.size() * bitsPerSample / 8;

    std::string header = "RIFF";
    appendNumber(header, headerBytesAfterSize + samples.size(), 4);
    header += "WAVEfmt ";
    appendNumber(header, formatBytes, 4);
    appendNumber(header, linearFormat, 2);
    appendNumber(header, channels.size(), 2);
    appendNumber(header, synth::sampleRate, 4);
    appendNumber(header, synth::sampleRate * frameBytes, 4);
    appendNumber(header, frameBytes, 2);
    appendNumber(header, bitsPerSample, 2);
    header += "data";
    appendNumber(header, samples.size(), 4);

    std::ofstream stream(file, std::ios::binary);
    // Flushing before the test lets a failure to empty the buffer, as on a full disk, count in the
    // result.
    return static_cast<bool>(stream << header << samples << std::flush);
}

}

int main(int count, char** arguments)
{
    if (count != 2) {
        std::cerr << "usage: make-sounds FOLDER\n";
        return 2;
    }

    const std::filesystem::path folder = arguments[1];
    std::filesystem::create_directories(folder);
    // The first file that fails ends the run; those already written stay.
    for (const auto make : {synth::effects, synth::music}) {
        for (const auto& [name, channels] : make()) {
            if (!writeWave(folder / (name + ".wav"), channels)) {
                std::cerr << "cannot write " << name << " into " << folder << '\n';
                return 1;
            }
        }
    }
}
