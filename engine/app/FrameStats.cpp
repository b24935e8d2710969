/*
 * Collects three timings per frame in parallel vectors and turns them into one line of text at the
 * end. Nothing is computed while the run goes on beyond appending the numbers.
 */
#include "engine/app/FrameStats.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

namespace engine {
namespace {

struct Figures {
    double mean = 0, p50 = 0, p95 = 0, max = 0;
};

// Takes a copy, so sorting leaves the caller's samples in frame order. No samples give all zeros.
Figures Summarise(std::vector<double> v) {
    Figures f;
    if (v.empty()) return f;
    std::sort(v.begin(), v.end());
    f.mean = std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
    f.p50 = v[v.size() / 2];
    // Picks an existing sample without interpolating: index 190 of 200 sorted values, index 9 (the
    // largest) of 10.
    f.p95 = v[std::min(v.size() - 1, v.size() * 95 / 100)];
    f.max = v.back();
    return f;
}

std::string Line(const char* what, const std::vector<double>& v) {
    Figures f = Summarise(v);
    return fmt::format("{} mean {:.2f} ms, median {:.2f}, p95 {:.2f}, max {:.2f}", what, f.mean, f.p50, f.p95, f.max);
}

}  // namespace

void FrameStats::Add(double updateMs, double drawWallMs, double drawCpuMs) {
    // Compares before counting: with a warm-up of 30, calls 1 to 30 are dropped and the 31st is
    // the first one kept.
    if (seen_++ < warmup_) return;
    update_.push_back(updateMs);
    drawWall_.push_back(drawWallMs);
    drawCpu_.push_back(drawCpuMs);
}

std::string FrameStats::Summary(int width, int height) const {
    if (update_.empty()) return fmt::format("frame stats: no frames counted (the first {} are warm-up)", warmup_);
    return fmt::format("frame stats ({} frames at {}x{}): {}; {}; {}", update_.size(), width, height,
                       Line("update", update_), Line("drawing (wall)", drawWall_),
                       Line("drawing (CPU, all threads)", drawCpu_));
}

}  // namespace engine
