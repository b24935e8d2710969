#include "engine/platform/DelayedAnswers.h"

#include <algorithm>
#include <utility>

namespace engine {

void DelayedAnswers::Post(double dueSeconds, std::function<void()> action) {
    if (action) posted_.push_back({dueSeconds, nextOrder_++, std::move(action)});
}

void DelayedAnswers::RunDue(double nowSeconds) {
    if (posted_.empty()) return;
    // Take the due ones out first: an answer may post another, which waits for a later frame.
    std::vector<Posted> due;
    auto split = std::stable_partition(posted_.begin(), posted_.end(), [&](const Posted& p) { return p.due > nowSeconds; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(posted_.end()));
    posted_.erase(split, posted_.end());
    std::sort(due.begin(), due.end(), [](const Posted& a, const Posted& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Posted& p : due) p.action();
}

}  // namespace engine
