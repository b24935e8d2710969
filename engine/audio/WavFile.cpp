/*
 * Turns RIFF/WAVE bytes into a clip of interleaved float samples. Load reads a whole file into
 * memory and hands it to Decode, which walks the chunk list once, noting the format fields and
 * where the sample data lies. Validation follows the walk and conversion comes last, so ReadSample
 * sees only pairs of format and width that Decode has accepted. Failures give a null clip, while a
 * data chunk that ends early is read as far as it goes, with a warning.
 */
#include "engine/audio/WavFile.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }

// Relies on Decode's checks: a float that is not 32 bits wide is taken as a 64-bit double.
// Integers are divided by half their range, so PCM runs from -1 to about 1; float samples pass
// through unclamped.
float ReadSample(const uint8_t* p, uint16_t format, uint16_t bits) {
    if (format == kFormatFloat) {
        if (bits == 32) {
            float f;
            std::memcpy(&f, p, 4);
            return f;
        }
        double d;
        std::memcpy(&d, p, 8);
        return float(d);
    }
    switch (bits) {
        case 8: return (float(p[0]) - 128.0f) / 128.0f;  // 8-bit PCM is unsigned
        // The cast to int16_t brings back the sign: bytes 00 C0 form 0xC000, which is -16384 and
        // becomes -0.5.
        case 16: return float(int16_t(U16(p))) / 32768.0f;
        case 24: return float(int32_t(U32(p) << 8) >> 8) / 8388608.0f;
        default: return float(double(int32_t(U32(p))) / 2147483648.0);
    }
}

}  // namespace

AudioClipPtr WavFile::Decode(std::span<const uint8_t> bytes, const std::string& name, std::string* error) {
    // Gives the log and `error` the same text. On success `error` keeps whatever it held before.
    auto fail = [&](const std::string& why) -> AudioClipPtr {
        std::string message = fmt::format("Cannot read sound '{}': {}", name, why);
        Log::Error(message);
        if (error) *error = message;
        return nullptr;
    };
    const uint8_t* b = bytes.data();
    const size_t size = bytes.size();
    if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0)
        return fail("not a RIFF/WAVE file");

    bool haveFormat = false, haveData = false, dataCut = false;
    uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
    uint32_t rate = 0;
    size_t dataStart = 0, dataSize = 0;
    size_t off = 12;
    while (off + 8 <= size) {
        const uint8_t* id = b + off;
        size_t chunkSize = U32(b + off + 4);
        size_t body = off + 8;
        // Cannot wrap below zero, because the loop condition guarantees body <= size.
        size_t avail = size - body;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (chunkSize < 16 || chunkSize > avail) return fail("the format chunk is cut short");
            format = U16(b + body);
            channels = U16(b + body + 2);
            rate = U32(b + body + 4);
            blockAlign = U16(b + body + 12);
            bits = U16(b + body + 14);
            if (format == kFormatExtensible) {
                if (chunkSize < 40) return fail("the extensible format chunk is cut short");
                format = U16(b + body + 24);  // the sub-format GUID starts with the plain format tag
            }
            haveFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0 && !haveData) {
            // Only the first data chunk counts. It may come before the format chunk, since no
            // sample is read until the loop has ended.
            haveData = true;
            dataStart = body;
            dataSize = std::min(chunkSize, avail);
            dataCut = chunkSize > avail;
        }
        if (chunkSize > avail) break;
        // Chunks are padded to an even length that the size field leaves out: a 5-byte chunk moves
        // on by 6.
        off = body + chunkSize + (chunkSize & 1);
    }
    if (!haveFormat) return fail("it has no format chunk");
    if (!haveData) return fail("it has no data chunk");
    if (channels != 1 && channels != 2)
        return fail(fmt::format("it has {} channels; only mono and stereo are supported", channels));
    if (rate == 0 || rate > 384000) return fail(fmt::format("its sample rate {} Hz is not valid", rate));
    bool pcmOk = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool floatOk = format == kFormatFloat && (bits == 32 || bits == 64);
    if (!pcmOk && !floatOk)
        return fail(fmt::format("its sample format (tag {}, {} bits) is not supported; use 8/16/24/32-bit PCM or 32-bit float",
                                format, bits));
    const size_t bytesPerSample = bits / 8u;
    if (blockAlign != channels * bytesPerSample)
        return fail(fmt::format("its block size {} does not match {} channels of {} bits", blockAlign, channels, bits));
    // blockAlign cannot be 0 here, as it equals a product of two checked, non-zero factors. Ten
    // bytes of 16-bit stereo (4 per frame) give 2 frames; the 2 bytes left over are dropped.
    size_t frames = dataSize / blockAlign;
    if (frames == 0) return fail("it holds no samples");
    if (dataCut || dataSize % blockAlign != 0)
        Log::Warning(fmt::format("Sound '{}': the data chunk is cut short; reading the {} whole frames present", name, frames));

    std::vector<float> samples(frames * channels);
    const uint8_t* p = b + dataStart;
    for (size_t i = 0; i < samples.size(); ++i, p += bytesPerSample) samples[i] = ReadSample(p, format, bits);
    return AudioClip::Create(name, channels, int(rate), std::move(samples));
}

AudioClipPtr WavFile::Load(const std::string& path, std::string* error) {
    std::string name = std::filesystem::path(path).stem().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::string message = fmt::format("Cannot read sound '{}': the file '{}' cannot be opened", name, path);
        Log::Error(message);
        if (error) *error = message;
        return nullptr;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes, name, error);
}

}  // namespace engine
