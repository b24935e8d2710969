// The course's small rules: how a run's time reads ("01:15"), how far along the course the player
// is ("33%"), and which time a finished run leaves as the best one.
#pragma once

#include <string>

namespace hub {

// The whole seconds of `seconds` (truncated toward zero) as "mm:ss"; minutes are not wrapped into
// hours (3725 s reads "62:05"). A negative time reads as 0.
std::string FormatTime(float seconds);

// The share of the course reached at `checkpointId` (0-based) of `checkpointCount`, in whole
// percent with halves rounded away from zero (id 1 of 6 reads 33, id 0 of 8 reads 13). A course
// without checkpoints reads 0.
int ProgressPercent(int checkpointId, int checkpointCount);

// What a finished run leaves stored: a run of more than 0 s replaces the stored best time when none
// is stored yet (0) or it is shorter. Only a replacement is posted to the leaderboard.
struct BestTimeResult {
    float stored = 0;
    bool replaced = false;
};
BestTimeResult KeepBestTime(float storedSeconds, float runSeconds);

}  // namespace hub
