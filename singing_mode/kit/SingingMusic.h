// SingingMusic: the singing mode's music, made by code from data/singing/music.json: each music
// zone's backing loop (a whole number of beats at the tempo, so it keeps the grid as it repeats)
// and its singers, and each creature's phrase with its beats or intervals, all in one key so the
// parts fit together.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace singing {

struct SingerPart {
    std::string name;
    engine::AudioClipPtr clip;
    std::vector<double> oneShotBeats;
    std::vector<double> intervals;  // used when not empty
    double intervalOffsetBeats = 0;
};

struct MusicZonePart {
    std::string name;
    double cycleBeats = 16;
    engine::AudioClipPtr loop;
    std::vector<SingerPart> singers;
};

struct SingingMusic {
    double bpm = 120;
    std::vector<MusicZonePart> zones;
    std::unordered_map<int, SingerPart> creatures;  // by creature template id

    static SingingMusic Load(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};

}  // namespace singing
