/*
 * Turns course text into a CourseLayout and checks whether its route can be crossed.
 * ParseCourseLayout reads the course values, then passes each entry of the pieces list to
 * ReadPiece, which either fills a piece or names the first problem. CheckCourseReach works on the
 * finished layout: FootprintOf reduces each surface to a ground-plane box, and the gap and rise
 * between boxes are compared with VehicleReach and a climb limit. The order of the pieces is the
 * order of the route, so it has to survive reading.
 */
#include "hub_world/courses/CourseLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>

#include "engine/platform/Json.h"

namespace hub {

namespace {

using engine::json::Json;

// One table serves both directions: ReadPiece looks up a kind by name, PieceKindName a name by
// kind.
struct KindName {
    PieceKind kind;
    const char* name;
};
// The count is written out, so a new kind needs a row and a larger count. A count above the number
// of rows would leave an entry with a null name, which ReadPiece would then compare with a string.
constexpr std::array<KindName, 18> kKinds{{
    {PieceKind::Floor, "floor"},         {PieceKind::Spawn, "spawn"},       {PieceKind::Start, "start"},
    {PieceKind::Checkpoint, "checkpoint"}, {PieceKind::Finish, "finish"},   {PieceKind::Kill, "kill"},
    {PieceKind::Water, "water"},         {PieceKind::Disappearing, "disappearing"}, {PieceKind::Push, "push"},
    {PieceKind::Lift, "lift"},           {PieceKind::Slider, "slider"},     {PieceKind::Waypoints, "waypoints"},
    {PieceKind::Mover, "mover"},         {PieceKind::Pendulum, "pendulum"}, {PieceKind::Lava, "lava"},
    {PieceKind::Mud, "mud"},             {PieceKind::Boost, "boost"},       {PieceKind::Ramp, "ramp"},
}};

constexpr float kLimit = 10000;  // metres and seconds: anything past it is a typing slip

// A finite number within the limit.
bool ReadNumber(const Json& value, float& out) {
    float f = 0;
    // The isfinite test is needed because NaN compares false with everything and would slip past
    // the limit. `out` is written only on success, so a caller's default survives a bad value.
    if (!engine::json::TryGet(value, f) || !std::isfinite(f) || std::fabs(f) > kLimit) return false;
    out = f;
    return true;
}

bool ReadVector(const Json& value, engine::Vector3& out) {
    if (!value.is_array() || value.size() != 3) return false;
    // Filled locally first, so a list whose last number is broken leaves `out` untouched.
    engine::Vector3 v;
    for (int i = 0; i < 3; ++i)
        if (!ReadNumber(value[static_cast<size_t>(i)], v[i])) return false;
    out = v;
    return true;
}

bool ReadColor(const Json& value, engine::Color& out) {
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) return false;
    // Alpha starts at 1, so a list of three numbers gives an opaque colour.
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < value.size(); ++i)
        if (!ReadNumber(value[i], c[i]) || c[i] < 0 || c[i] > 1) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// Reads one piece; the first broken member is named in `problem` and the piece is not used.
bool ReadPiece(const Json& json, CoursePiece& piece, std::string& problem) {
    if (!json.is_object()) {
        problem = "is not an object";
        return false;
    }
    const std::string kind = engine::json::ReadString(json, "kind", "");
    const auto found = std::find_if(kKinds.begin(), kKinds.end(), [&](const KindName& k) { return kind == k.name; });
    if (found == kKinds.end()) {
        problem = fmt::format("has the unknown kind \"{}\"", kind);
        return false;
    }
    piece.kind = found->kind;
    // An unknown member rejects the whole piece, so a misspelt name is reported instead of
    // silently leaving a default. Names are not matched to kinds: a floor with a "force" is
    // accepted.
    for (const auto& [key, value] : json.items()) {
        bool ok = true;
        if (key == "kind") continue;
        // Size must also be above 0 on each axis, since a negative one would turn the box of
        // FootprintOf inside out.
        if (key == "at") ok = ReadVector(value, piece.at);
        else if (key == "size") ok = ReadVector(value, piece.size) && piece.size.x > 0 && piece.size.y > 0 && piece.size.z > 0;
        else if (key == "to") ok = ReadVector(value, piece.to);
        else if (key == "points") {
            // `ok` is part of the loop condition below, so reading stops at the first broken
            // point. The list may then be half filled, which does no harm because the caller drops
            // the piece.
            ok = value.is_array() && value.size() >= 2 && value.size() <= 64;
            piece.points.clear();
            for (size_t i = 0; ok && i < value.size(); ++i) {
                engine::Vector3 p;
                ok = ReadVector(value[i], p);
                piece.points.push_back(p);
            }
        } else if (key == "id") {
            int32_t id = 0;
            ok = engine::json::TryGet(value, id) && id >= 0 && id < 1000;
            piece.id = id;
        } else if (key == "color") {
            engine::Color c;
            ok = ReadColor(value, c);
            if (ok) piece.color = c;
        } else {
            // Picks the address of the field that the name stands for, so a single ReadNumber call
            // serves all eight plain numbers. A null pointer means the name is unknown.
            float* number = key == "yaw" ? &piece.yaw : key == "tilt" ? &piece.tilt : key == "time" ? &piece.time
                          : key == "force" ? &piece.force : key == "multiple" ? &piece.multiple
                          : key == "distance" ? &piece.distance : key == "speed" ? &piece.speed
                          : key == "length" ? &piece.length : nullptr;
            if (!number) {
                problem = fmt::format("has the unknown member \"{}\"", key);
                return false;
            }
            ok = ReadNumber(value, *number);
        }
        if (!ok) {
            problem = fmt::format("has a broken \"{}\"", key);
            return false;
        }
    }
    // These checks wait until all members are read, since they may come in any order. Defaults
    // count too: a lift without "time" has 4 s and passes, so only an explicit 0 or negative time
    // fails.
    const bool timed = piece.kind == PieceKind::Lift || piece.kind == PieceKind::Slider || piece.kind == PieceKind::Waypoints;
    if (timed && piece.time <= 0) {
        problem = "has a travel time that is not above 0";
        return false;
    }
    // Catches a piece with no "points" member at all. FootprintOf takes its centres from this list
    // alone, so an empty one would leave its box infinite.
    if (piece.kind == PieceKind::Waypoints && piece.points.size() < 2) {
        problem = "has fewer than two points";
        return false;
    }
    if (piece.kind == PieceKind::Mud && piece.multiple <= 0) {
        problem = "has a multiple that is not above 0";
        return false;
    }
    return true;
}

// Only these kinds take part in the reach check. A new kind that can be stood on has to be added
// here, or the check would ignore it and could report a gap where it lies.
bool IsSurface(PieceKind kind) {
    switch (kind) {
        case PieceKind::Floor:
        case PieceKind::Spawn:
        case PieceKind::Disappearing:
        case PieceKind::Lift:
        case PieceKind::Slider:
        case PieceKind::Waypoints:
        case PieceKind::Ramp:
        case PieceKind::Lava: return true;
        default: return false;
    }
}

// The ground-plane box a surface covers over its whole motion, and its highest top.
struct Footprint {
    // `low` is the lowest stand of the top face, not the underside: a lift whose top face runs
    // from 1 m to 5 m has low 1 and top 5.
    float minX, maxX, minZ, maxZ, top, low;
};

// `atSpeed`: the pogo stick and the bicycle cross a moving landing without stopping on it, so only
// the stretch of the route it covers at every stand (the overlap of its stands along z) counts.
Footprint FootprintOf(const CoursePiece& p, bool atSpeed) {
    // Holds the centre of each stand. For waypoints the points replace `at`, which then plays no
    // part.
    std::vector<engine::Vector3> centres{p.at};
    if (p.kind == PieceKind::Lift || p.kind == PieceKind::Slider) centres.push_back(p.to);
    if (p.kind == PieceKind::Waypoints) centres = p.points;
    if (p.kind == PieceKind::Mover) centres.push_back(p.at + engine::math::Euler(0, p.yaw, 0) * engine::Vector3{0, 0, p.distance});
    Footprint f{INFINITY, -INFINITY, INFINITY, -INFINITY, -INFINITY, INFINITY};
    engine::Vector3 half = p.size * 0.5f;
    if (p.kind == PieceKind::Ramp) {
        // Height of a tilted box: a ramp 10 m long and 1 m thick at 30 degrees gives 0.5 * (5 +
        // 0.87), about 2.9 m above its centre. The sign of the tilt does not matter for this.
        const float rad = glm::radians(std::fabs(p.tilt));
        half.y = 0.5f * (p.size.z * std::sin(rad) + p.size.y * std::cos(rad));
    }
    // The overlap is the largest minimum and the smallest maximum. A platform 4 m long moving from
    // z 0 to z 2 stands at -2..2 and 0..4, so 0..2 is always covered. Moving to z 10 gives 8 and
    // 2, which are the wrong way round, and the midpoint 5 is used.
    float alwaysMinZ = -INFINITY, alwaysMaxZ = INFINITY;
    for (const engine::Vector3& c : centres) {
        f.minX = std::min(f.minX, c.x - half.x);
        f.maxX = std::max(f.maxX, c.x + half.x);
        f.minZ = std::min(f.minZ, c.z - half.z);
        f.maxZ = std::max(f.maxZ, c.z + half.z);
        f.top = std::max(f.top, c.y + half.y);
        f.low = std::min(f.low, c.y + half.y);
        alwaysMinZ = std::max(alwaysMinZ, c.z - half.z);
        alwaysMaxZ = std::min(alwaysMaxZ, c.z + half.z);
    }
    if (atSpeed && centres.size() > 1) {
        // A travel along the route longer than the platform leaves no stretch always covered: the
        // platform counts as a point in the middle of its travel, so the gaps on both sides grow.
        if (alwaysMinZ > alwaysMaxZ) alwaysMinZ = alwaysMaxZ = 0.5f * (alwaysMinZ + alwaysMaxZ);
        // Only z is narrowed; x keeps the full sweep of the motion.
        f.minZ = alwaysMinZ;
        f.maxZ = alwaysMaxZ;
    }
    return f;
}

}  // namespace

const char* PieceKindName(PieceKind kind) {
    for (const KindName& k : kKinds)
        if (k.kind == kind) return k.name;
    return "?";
}

int CourseLayout::Count(PieceKind kind) const {
    return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [kind](const CoursePiece& p) { return p.kind == kind; }));
}

// The pointer leads into `pieces`, so it is valid only while the layout lives and its list is not
// changed.
const CoursePiece* CourseLayout::First(PieceKind kind) const {
    for (const CoursePiece& p : pieces)
        if (p.kind == kind) return &p;
    return nullptr;
}

// Once the text proves to be an object, a layout is returned whatever else is wrong, so callers
// must look at `errors` to learn whether it is complete.
std::optional<CourseLayout> ParseCourseLayout(std::string_view text, std::string_view fileName,
                                              std::vector<std::string>& errors) {
    std::string parseError;
    const std::optional<Json> json = engine::json::Parse(text, &parseError);
    if (!json) {
        errors.push_back(fmt::format("[Course] {}: does not parse: {}", fileName, parseError));
        return std::nullopt;
    }
    if (!json->is_object()) {
        errors.push_back(fmt::format("[Course] {}: is not a course object", fileName));
        return std::nullopt;
    }
    CourseLayout layout;
    layout.file = std::string(fileName);
    layout.scene = engine::json::ReadInt(*json, "scene", -1);
    const std::string vehicle = engine::json::ReadString(*json, "vehicle", "");
    if (vehicle == "pogo") layout.vehicle = CourseVehicleKind::Pogo;
    else if (vehicle == "bicycle") layout.vehicle = CourseVehicleKind::Bicycle;
    else if (vehicle == "umbrella") layout.vehicle = CourseVehicleKind::Umbrella;
    else errors.push_back(fmt::format("[Course] {}: unknown vehicle \"{}\" (pogo, bicycle or umbrella): pogo is used", fileName, vehicle));
    layout.level = engine::json::ReadInt(*json, "level", 0);
    // The level later indexes an array of three flags, so a value outside 0 to 2 must not get
    // through.
    if (layout.level < 0 || layout.level > 2) {
        errors.push_back(fmt::format("[Course] {}: level {} is not 0, 1 or 2: 0 is used", fileName, layout.level));
        layout.level = 0;
    }
    // Negative rewards are raised to 0 without an error.
    layout.rewardCoin = std::max(0, engine::json::ReadInt(*json, "rewardCoin", 0));
    layout.rewardDiamond = std::max(0, engine::json::ReadInt(*json, "rewardDiamond", 0));

    const auto pieces = json->find("pieces");
    if (pieces == json->end() || !pieces->is_array()) {
        errors.push_back(fmt::format("[Course] {}: has no \"pieces\" list", fileName));
    } else {
        for (size_t i = 0; i < pieces->size(); ++i) {
            // A new piece for each entry, so values from one never leak into the next.
            CoursePiece piece;
            std::string problem;
            if (ReadPiece((*pieces)[i], piece, problem)) {
                // Later pieces move up when one is left out: if entry 2 is broken, entry 3 becomes
                // pieces[2]. The numbers in messages here count file entries, those of
                // CheckCourseReach count kept pieces.
                layout.pieces.push_back(std::move(piece));
            } else {
                // The kind is read again from the text because piece.kind still holds its default,
                // Floor, when the name was unknown.
                const std::string kind = (*pieces)[i].is_object() ? engine::json::ReadString((*pieces)[i], "kind", "") : "";
                errors.push_back(fmt::format("[Course] {}: piece {} ({}) {}: left out", fileName, i,
                                             kind.empty() ? "no kind" : kind, problem));
            }
        }
    }
    // Checked after reading, so a spawn that was left out as broken is also reported as missing.
    for (PieceKind needed : {PieceKind::Spawn, PieceKind::Start, PieceKind::Checkpoint, PieceKind::Finish})
        if (layout.Count(needed) == 0)
            errors.push_back(fmt::format("[Course] {}: the course has no {}", fileName, PieceKindName(needed)));
    return layout;
}

// With a landing 2 m lower the pogo reaches 6 m, the bicycle 4.5 m and the umbrella 6.5 m. A
// higher landing does not shorten the reach, since height is judged separately by the climb limit
// in CheckCourseReach.
float VehicleReach(CourseVehicleKind vehicle, float drop) {
    switch (vehicle) {
        case CourseVehicleKind::Pogo: return 4.0f + std::max(0.0f, drop);       // a bounce carries far
        case CourseVehicleKind::Bicycle: return 2.5f + std::max(0.0f, drop);    // a jump off its speed
        case CourseVehicleKind::Umbrella: return 1.5f + 2.5f * std::max(0.0f, drop);  // a jump, then the glide
    }
    return 0;
}

std::vector<std::string> CheckCourseReach(const CourseLayout& layout) {
    // How high a landing may stand above the take-off: a pogo bounce, the bicycle's step, a jump.
    const float climb = layout.vehicle == CourseVehicleKind::Pogo ? 3.0f
                      : layout.vehicle == CourseVehicleKind::Bicycle ? 0.3f : 1.0f;
    const char* vehicle = layout.vehicle == CourseVehicleKind::Pogo      ? "pogo stick"
                        : layout.vehicle == CourseVehicleKind::Bicycle   ? "bicycle"
                                                                         : "umbrella";
    std::vector<std::string> problems;
    // Under the umbrella the full sweep of a moving platform counts instead.
    const bool atSpeed = layout.vehicle != CourseVehicleKind::Umbrella;
    std::vector<size_t> reached;  // the surfaces before this one, any of which may be the take-off
    for (size_t i = 0; i < layout.pieces.size(); ++i) {
        const CoursePiece& piece = layout.pieces[i];
        if (!IsSurface(piece.kind)) continue;
        const Footprint b = FootprintOf(piece, atSpeed);
        // The first surface is where the route begins, so it needs no take-off.
        bool reachable = reached.empty();
        float nearest = INFINITY, nearestRise = 0;
        size_t from = 0;
        for (size_t j : reached) {
            const Footprint a = FootprintOf(layout.pieces[j], atSpeed);
            // Each axis gives the distance between the boxes, or 0 where they overlap. With 3 m in
            // x and 4 m in z the gap is 5 m.
            const float gx = std::max({0.0f, b.minX - a.maxX, a.minX - b.maxX});
            const float gz = std::max({0.0f, b.minZ - a.maxZ, a.minZ - b.maxZ});
            const float gap = std::sqrt(gx * gx + gz * gz);
            // A moving surface is boarded at its lowest stand; touching surfaces are walked onto.
            const float rise = std::min(b.top, b.low) - a.top;
            // Within 5 cm the surfaces count as touching and height is not looked at. Otherwise
            // both limits must hold: a bicycle crossing 3 m to a fixed landing 1 m lower passes,
            // with a reach of 3.5 m and a rise of -1 m.
            if (gap <= 0.05f || (gap <= VehicleReach(layout.vehicle, a.top - b.top) && rise <= climb)) {
                reachable = true;
                break;
            }
            // Remembered only for the message, which names the closest earlier surface by gap
            // alone.
            if (gap < nearest) {
                nearest = gap;
                nearestRise = rise;
                from = j;
            }
        }
        if (!reachable) {
            // Height is named as the cause when the closest take-off lies too far below; otherwise
            // the gap is.
            problems.push_back(nearestRise > climb
                                   ? fmt::format("{}: pieces {} and {}: a landing {:.1f} m higher is beyond the {}'s reach",
                                                 layout.file, from, i, nearestRise, vehicle)
                                   : fmt::format("{}: pieces {} and {}: a gap of {:.1f} m is beyond the {}'s reach",
                                                 layout.file, from, i, nearest, vehicle));
        }
        // Added even when it was out of reach, so one break in the route gives one message and the
        // surfaces after it are judged from here.
        reached.push_back(i);
    }
    return problems;
}

}  // namespace hub
