/*
 * Learns a clip's length by walking through the chunks of its WAVE file, and loads the samples
 * only when they are asked for. The constructor throws unless the length is above 0, so every clip
 * that exists has one.
 */
#include "engine/audio/clip.h"

#include "engine/audio/audio.h"
#include "engine/system/assets.h"
#include "engine/system/startup_error.h"

#include <SDL_mixer.h>

#include <fstream>

namespace audio {
namespace {

std::uint32_t readLittleEndian(std::istream& stream)
{
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8)
        value |= static_cast<std::uint32_t>(stream.get() & 0xFF) << shift;
    return value;
}

/// 0 for anything but a WAVE file with samples.
float lengthOfWave(std::istream& stream)
{
    constexpr int fileHeaderBytes = 12, byteRateOffset = 8;
    std::uint32_t bytesPerSecond = 0;
    std::string tag(4, ' ');
    for (stream.seekg(fileHeaderBytes); stream.read(tag.data(), 4);) {
        const std::uint32_t size = readLittleEndian(stream);
        // Chunks are padded to an even size: one of 5 bytes takes up 6. The place is noted before
        // any field is read, so what is left unread in a chunk does not matter.
        const std::streampos next = stream.tellg() + std::streamoff(size + size % 2);
        if (tag == "fmt ")
            bytesPerSecond = readLittleEndian(stream.ignore(byteRateOffset));
        // 352800 bytes at 176400 a second last 2 s.
        if (tag == "data" && bytesPerSecond > 0)
            return static_cast<float>(size) / static_cast<float>(bytesPerSecond);
        stream.seekg(next);
    }
    return 0;
}

}

Clip::Clip(std::filesystem::path file) : file_(std::move(file))
{
    std::ifstream stream(file_, std::ios::binary);
    seconds_ = lengthOfWave(stream);
    if (seconds_ <= 0)
        throw StartupError(fmt::format("{} is not a WAVE file", file_.string()));
}

Mix_Chunk* Clip::samples()
{
    // Needs the open device, whose format the samples are converted to. After a failure the next
    // call tries again.
    if (!samples_)
        samples_.reset(Mix_LoadWAV(file_.c_str()), Mix_FreeChunk);
    return samples_.get();
}

ClipRef load(std::string_view asset)
{
    return std::make_shared<Clip>(assets::path(asset));
}

float secondsOf(const Clip& clip)
{
    return clip.seconds();
}

}
