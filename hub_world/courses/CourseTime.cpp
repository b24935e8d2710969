/*
 * Formats run times, turns a checkpoint id into a percentage and picks the best time, working from
 * the arguments alone with no shared state.
 */
#include "hub_world/courses/CourseTime.h"

#include <cmath>

#include <fmt/format.h>

namespace hub {

std::string FormatTime(float seconds) {
    const long whole = seconds > 0 ? static_cast<long>(seconds) : 0;
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

int ProgressPercent(int checkpointId, int checkpointCount) {
    if (checkpointCount <= 0) return 0;
    // The cast avoids whole-number division, which would turn id 1 of 6 into 0.
    const double percent = static_cast<double>(checkpointId + 1) / checkpointCount * 100.0;
    return static_cast<int>(std::round(percent));
}

BestTimeResult KeepBestTime(float storedSeconds, float runSeconds) {
    if (runSeconds > 0 && (storedSeconds <= 0 || runSeconds < storedSeconds)) return {runSeconds, true};
    return {storedSeconds, false};
}

}  // namespace hub
