// The nine vehicle courses (build indices 4, 5, 8 to 14), each built from its layout file in
// data/courses/ by one builder: the real player on the course's vehicle at the spawn area, the
// start pad, the checkpoints with their flags, the finish arch, the hazards and moving props of the
// level, a kill volume under it all, and the screen: the run timer, the progress bar and text, the
// wallet, and the reward panel ("RewardPanel") with its home, continue and rewarded-ad buttons.
//
// Layout: a course runs from the spawn area at the origin along +z; the player starts there
// facing +z with the start pad a few metres ahead.
#pragma once

#include <string>
#include <vector>

#include "hub_world/courses/CourseLayout.h"

namespace engine {
class World;
}

namespace scenes {

// The layout file of each course scene, by build index: {index, file name under data/courses/}.
struct CourseSceneFile {
    int buildIndex;
    const char* file;
};
extern const CourseSceneFile kCourseScenes[9];

// Reads data/courses/`file`; errors are logged (each naming the file and the piece). Without a
// readable file the course is empty (just its stage).
hub::CourseLayout LoadCourseLayout(const std::string& file);

// Builds the course scene of `layout` into `world`.
void BuildCourseScene(engine::World& world, const hub::CourseLayout& layout);

// Registers the nine course scenes.
void RegisterCourseScenes(engine::World& world);

}  // namespace scenes
