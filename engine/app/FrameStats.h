// FrameStats: the time each desktop frame took, summed up when the run ends (--frame-stats).
// Per frame: the world's update on the main thread, and the drawing (3D view, interface, debug
// windows, up to the driver having finished the picture) as wall time and as CPU time of the
// whole process, which with a software renderer includes its raster threads.
#pragma once

#include <string>
#include <vector>

namespace engine {

class FrameStats {
public:
    // The first `warmupFrames` frames (shader compiles, font upload) are not counted.
    explicit FrameStats(int warmupFrames = 30) : warmup_(warmupFrames) {}

    // Milliseconds of one frame.
    void Add(double updateMs, double drawWallMs, double drawCpuMs);
    int frames() const noexcept { return int(update_.size()); }

    // "frame stats (N frames at WxH): update mean 0.12 ms, p95 ...; drawing wall mean ...".
    std::string Summary(int width, int height) const;

private:
    int warmup_;
    int seen_ = 0;
    std::vector<double> update_, drawWall_, drawCpu_;
};

}  // namespace engine
