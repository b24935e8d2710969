// WavFile: reads RIFF/WAVE sound files into clips. Integer PCM of 8, 16, 24 or 32 bits and 32-bit
// float, mono or stereo (also in the extensible header form). A file that cannot be read is
// refused with a message naming the file and the reason; nothing half-read is returned.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class WavFile {
public:
    // Reads a file. On failure logs the error, stores it in `error` when given and returns nullptr.
    // The clip is named after the file name without folder and extension.
    static AudioClipPtr Load(const std::string& path, std::string* error = nullptr);
    // Reads a file already in memory; `name` names the clip and the messages.
    static AudioClipPtr Decode(std::span<const uint8_t> bytes, const std::string& name, std::string* error = nullptr);
};

}  // namespace engine
