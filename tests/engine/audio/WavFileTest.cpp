/*
 * Checks the WAV reader against files built byte by byte in memory, and the clip generators by the
 * lengths and samples they produce. MakeWav lays out header, format chunk, an extra chunk and
 * data; the tests then pass the bytes to Decode, or write them to disk for Load, sometimes after
 * cutting the end off. Failures must come back as an empty clip, with the reason both in the error
 * string and in the log.
 */
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/ClipGenerator.h"
#include "tests/support/LogSink.h"

using namespace engine;

namespace {

// The defaults describe 16-bit mono PCM. Tests fill the fields by position, as in {3, 1, 48000,
// 32}, so their order must stay.
struct WavLayout {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t rate = 44100;
    uint16_t bits = 16;
};

// Low byte first, as RIFF files store numbers: 44100, which is 0xAC44, becomes 44 AC, and Put32
// adds 00 00 after it.
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, uint16_t(v));
    Put16(b, uint16_t(v >> 16));
}
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(tag[i]));
}

// A RIFF/WAVE file with an extra chunk before the data (as many tools write).
std::vector<uint8_t> MakeWav(const WavLayout& layout, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // A placeholder for the RIFF size, filled in at the end when the length is known.
    Put32(b, 0);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, layout.format);
    Put16(b, layout.channels);
    Put32(b, layout.rate);
    // Bytes per second, then bytes per frame: 44100 Hz, mono, 16 bits give 88200 and 2.
    Put32(b, layout.rate * layout.channels * layout.bits / 8);
    Put16(b, uint16_t(layout.channels * layout.bits / 8));
    Put16(b, layout.bits);
    PutTag(b, "LIST");
    // The size says 3 but four bytes follow, since RIFF chunks are padded to an even length. A
    // reader that skips only 3 bytes misses the data tag.
    Put32(b, 3);
    for (uint8_t c : {'a', 'b', 'c', '\0'}) b.push_back(c);  // odd size plus its pad byte
    PutTag(b, "data");
    Put32(b, uint32_t(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    // The RIFF size leaves out the tag and the size field itself, which are the first 8 bytes.
    uint32_t riff = uint32_t(b.size() - 8);
    std::memcpy(b.data() + 4, &riff, 4);
    return b;
}

std::string WriteTemp(const std::string& name, const std::vector<uint8_t>& bytes) {
    auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path.string();
}

}  // namespace

TEST(WavFileTest, ReadsPcmAndFloatFilesWrittenToDisk) {
    std::vector<uint8_t> pcm16;
    // Four values make two stereo frames. Division by 32768 gives 0.5 for 16384 and exactly -1 for
    // -32768, while 32767 falls just short of 1, hence the looser check on it.
    for (int16_t v : {int16_t(0), int16_t(16384), int16_t(-32768), int16_t(32767)}) Put16(pcm16, uint16_t(v));
    std::string path = WriteTemp("wavtest_stereo16.wav", MakeWav({1, 2, 44100, 16}, pcm16));
    AudioClipPtr clip = WavFile::Load(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "wavtest_stereo16");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->samples(), 2);
    EXPECT_FLOAT_EQ(clip->GetSample(0, 1), 0.5f);
    EXPECT_FLOAT_EQ(clip->GetSample(1, 0), -1.0f);
    EXPECT_NEAR(clip->GetSample(1, 1), 1.0f, 1e-4f);
    std::filesystem::remove(path);

    // 8-bit samples are unsigned with silence at 128, so 192 becomes (192 - 128) / 128 = 0.5.
    clip = WavFile::Decode(MakeWav({1, 1, 8000, 8}, {0, 128, 255, 192}), "pcm8");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 4);
    EXPECT_FLOAT_EQ(clip->GetSample(0, 0), -1.0f);
    EXPECT_FLOAT_EQ(clip->GetSample(1, 0), 0.0f);
    EXPECT_FLOAT_EQ(clip->GetSample(3, 0), 0.5f);

    std::vector<uint8_t> f32(8);
    float values[2] = {0.25f, -0.75f};
    std::memcpy(f32.data(), values, 8);
    // Format tag 3 marks IEEE float samples, which pass through unscaled.
    clip = WavFile::Decode(MakeWav({3, 1, 48000, 32}, f32), "float");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->GetSample(1, 0), -0.75f);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f / 48000.0f);
}

TEST(WavFileTest, BadFilesAreRefusedWithTheReason) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    std::vector<uint8_t> noData = MakeWav({}, {1, 2});
    // 12 bytes of RIFF header, 8 of chunk header and 16 of format make 36.
    noData.resize(36);  // cut right after the format chunk
    std::vector<uint8_t> shortFormat = MakeWav({}, {1, 2});
    // Leaves only 4 of the 16 format bytes that the chunk header promises.
    shortFormat.resize(24);
    // "no data" lacks the data chunk altogether, while "no samples" has one of size 0; the two
    // must give different reasons.
    const Case cases[] = {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"text", std::vector<uint8_t>(40, 'x'), "not a RIFF/WAVE file"},
        {"no data", noData, "no data chunk"},
        {"cut format", shortFormat, "format chunk is cut short"},
        {"three channels", MakeWav({1, 3, 44100, 16}, std::vector<uint8_t>(6)), "3 channels"},
        {"adpcm", MakeWav({2, 1, 44100, 4}, std::vector<uint8_t>(4)), "tag 2"},
        {"12-bit", MakeWav({1, 1, 44100, 12}, std::vector<uint8_t>(4)), "12 bits"},
        {"no samples", MakeWav({1, 1, 44100, 16}, {}), "holds no samples"},
        {"zero rate", MakeWav({1, 1, 0, 16}, std::vector<uint8_t>(4)), "sample rate 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new sink for each row, so a message logged by an earlier row cannot satisfy this one.
        testing_support::LogSink log;
        std::string error;
        EXPECT_FALSE(WavFile::Decode(c.bytes, "bad", &error));
        EXPECT_NE(error.find("Cannot read sound 'bad'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason));
    }
    std::string error;
    testing_support::LogSink log;
    EXPECT_FALSE(WavFile::Load("/nonexistent/folder/missing.wav", &error));
    EXPECT_NE(error.find("cannot be opened"), std::string::npos);
}

TEST(WavFileTest, CutDataKeepsTheWholeFramesWithAWarning) {
    testing_support::LogSink log;
    std::vector<uint8_t> bytes = MakeWav({1, 2, 44100, 16}, std::vector<uint8_t>(16, 0x10));
    // The header still promises 16 bytes but 11 are left. At 4 bytes a frame that is two whole
    // frames, and the 3 bytes over are dropped.
    bytes.resize(bytes.size() - 5);
    AudioClipPtr clip = WavFile::Decode(bytes, "cut");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cut short"));
}

TEST(ClipGeneratorTest, GeneratedClipsHaveTheirLengthsAndPitch) {
    AudioClipPtr tone = ClipGenerator::Tone("beep", 1000, 1.0f, 0.5f);
    ASSERT_TRUE(tone);
    EXPECT_EQ(tone->samples(), 48000);
    int crossings = 0;
    float peak = 0;
    for (int i = 1; i < tone->samples(); ++i) {
        float a = tone->GetSample(i - 1, 0), b = tone->GetSample(i, 0);
        // A sample of exactly zero counts as positive, so a crossing that lands on zero is counted
        // once.
        if ((a < 0) != (b < 0)) ++crossings;
        peak = std::max(peak, std::fabs(b));
    }
    // A sine changes sign twice per cycle, so 1000 Hz over one second gives 2000 crossings; the
    // tolerance covers the two ends.
    EXPECT_NEAR(crossings, 2000, 2);
    EXPECT_NEAR(peak, 0.5f, 1e-3f);

    // Loops last exactly their beats, so they repeat on the beat grid.
    EXPECT_EQ(ClipGenerator::DrumLoop("drums", 120, 8)->samples(), 4 * 48000);
    // Four entries of half a beat are 2 beats, at 100 beats per minute 1.2 s or 57600 samples. The
    // -1 entry takes up its time like a note. The drum loop above is 8 beats of 0.5 s.
    EXPECT_EQ(ClipGenerator::MelodyLoop("tune", 100, {60, 64, -1, 67}, 0.5f)->samples(), 57600);
    EXPECT_EQ(ClipGenerator::Chirp("whoosh", 200, 2000, 0.5f)->samples(), 24000);
    // The same seed must give the same noise.
    AudioClipPtr a = ClipGenerator::NoiseBurst("hit", 0.1f, 7), b = ClipGenerator::NoiseBurst("hit", 0.1f, 7);
    EXPECT_EQ(a->GetSample(100, 0), b->GetSample(100, 0));
    EXPECT_FLOAT_EQ(ClipGenerator::NoteFrequency(69), 440.0f);
}
