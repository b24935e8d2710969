// Answers of the local phone services that come some time after the call: each is run at the
// start of the first frame at least its delay of real time later, in the order they were posted.
// Answers posted while due ones run wait for a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class DelayedAnswers {
public:
    // Runs `action` once the real time reaches `dueSeconds`.
    void Post(double dueSeconds, std::function<void()> action);
    // Runs every answer due at `nowSeconds`.
    void RunDue(double nowSeconds);
    bool empty() const noexcept { return posted_.empty(); }
    void Clear() { posted_.clear(); }

private:
    struct Posted {
        double due;
        uint64_t order;
        std::function<void()> action;
    };
    std::vector<Posted> posted_;
    uint64_t nextOrder_ = 0;
};

}  // namespace engine
