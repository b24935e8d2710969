// Reading rendered stereo output in tests: where sound begins and ends.
#pragma once

#include <vector>

namespace testing_support {

// Frame of the first / last sample that is not zero in interleaved stereo; -1 for silence.
inline long FirstNonZeroFrame(const std::vector<float>& stereo) {
    for (size_t i = 0; i < stereo.size(); ++i)
        if (stereo[i] != 0.0f) return long(i / 2);
    return -1;
}

inline long LastNonZeroFrame(const std::vector<float>& stereo) {
    for (size_t i = stereo.size(); i-- > 0;)
        if (stereo[i] != 0.0f) return long(i / 2);
    return -1;
}

}  // namespace testing_support
