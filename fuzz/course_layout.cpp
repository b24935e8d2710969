// Fuzz target: a course file as the course scenes read it (text -> layout, every error collected),
// then the reach check over whatever pieces were read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hub_world/courses/CourseLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> errors;
    const auto layout =
        hub::ParseCourseLayout(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", errors);
    if (layout) (void)hub::CheckCourseReach(*layout);
    return 0;
}
