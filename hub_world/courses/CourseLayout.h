// CourseLayout: one course scene as a data file (data/courses/NAME.json) lays it out: the vehicle
// and level, the reward, and its pieces of known kinds, each with its place, size and values. The
// scene builder turns it into objects; the reach check tells whether every gap along the route
// can be crossed on the course's vehicle.
//
// Reading is forgiving piece by piece: a piece of an unknown kind or with a broken member is left
// out with an error naming the file and the piece; a course without a spawn, start, checkpoint or
// finish is reported too, and whatever could be read is still built.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace hub {

enum class CourseVehicleKind { Pogo, Bicycle, Umbrella };

enum class PieceKind {
    Floor,         // solid ground (planks are narrow floors)
    Spawn,         // the spawn area
    Start,         // the start pad
    Checkpoint,    // a checkpoint with its flag (`id`, `yaw`)
    Finish,        // the finish arch
    Kill,          // a kill volume (back to the checkpoint)
    Water,         // a fall volume of water
    Disappearing,  // a tile that fades away under a character
    Push,          // a push pad (`force`)
    Lift,          // a platform running up and down (`to` is its top, `time` a cycle)
    Slider,        // a platform running to `to` and back (`time` a cycle)
    Waypoints,     // a platform travelling `points` (`time` a leg)
    Mover,         // a block sliding forth and back (`distance`, `speed`)
    Pendulum,      // a swinging arm carrying a push volume (`length`, `force`)
    Lava,          // a burning floor
    Mud,           // a slowing zone (`multiple`)
    Boost,         // a speeding zone
    Ramp,          // a tilted floor (`tilt` degrees about x, rising towards +z when negative)
};

const char* PieceKindName(PieceKind kind);

struct CoursePiece {
    PieceKind kind = PieceKind::Floor;
    engine::Vector3 at{0, 0, 0};    // centre
    engine::Vector3 size{1, 1, 1};  // full size
    engine::Vector3 to{0, 0, 0};    // the far end of a lift or slider
    std::vector<engine::Vector3> points;  // waypoints
    int id = 0;                     // checkpoint id
    float yaw = 0;                  // degrees
    float tilt = 0;                 // ramp tilt, degrees about x
    float time = 4;                 // seconds: a platform's cycle or leg
    float force = 12;               // push pads and pendulums
    float multiple = 2;             // mud
    float distance = 4;             // mover
    float speed = 2;                // mover, pendulum phase speed
    float length = 4;               // pendulum arm
    std::optional<engine::Color> color;
};

struct CourseLayout {
    std::string file;  // the file's name, for messages
    int scene = -1;    // build index
    CourseVehicleKind vehicle = CourseVehicleKind::Pogo;
    int level = 0;     // 0, 1, 2: difficlityId
    int rewardCoin = 0;
    int rewardDiamond = 0;
    std::vector<CoursePiece> pieces;

    int Count(PieceKind kind) const;
    const CoursePiece* First(PieceKind kind) const;
};

// Reads a course from its text. Errors (each naming `fileName`, and the piece where it lies) are
// added to `errors`; nullopt only when the text is no course object at all.
std::optional<CourseLayout> ParseCourseLayout(std::string_view text, std::string_view fileName,
                                              std::vector<std::string>& errors);

// The furthest gap (metres, edge to edge on the ground plane) the course's vehicle crosses with
// a landing `drop` metres lower (negative: higher): a bounce of the pogo stick, a jump off the
// bicycle's speed, a jump and a glide under the umbrella.
float VehicleReach(CourseVehicleKind vehicle, float drop);

// Every gap between two surfaces that follow one another along the route (the file's order of
// floors, ramps, tiles and platforms) wider than the vehicle reaches, or a landing higher than it
// climbs; one message each.
std::vector<std::string> CheckCourseReach(const CourseLayout& layout);

}  // namespace hub
