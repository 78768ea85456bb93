#pragma once

#include <filesystem>
#include <memory>

struct Mix_Chunk;

namespace audio {

class Clip {
public:
    /// Reads only the file's header. Throws `StartupError` when that is not a WAVE file's.
    explicit Clip(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    float seconds() const { return seconds_; }

    /// The samples in the open device's format, read on first use; null when they cannot be.
    Mix_Chunk* samples();

private:
    std::filesystem::path file_;
    float seconds_ = 0;
    std::shared_ptr<Mix_Chunk> samples_;
};

}
