// LiveList<T>: the enabled members of one kind (cameras, renderers, canvases, lights), kept by the
// members' OnEnable / OnDisable so systems and the desktop walk them without searching the world.
// Add and Remove are O(1) (swap with the last); the order is therefore not the order of enabling.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// A member keeps its slot index; -1 while it is not listed.
struct LiveListSlot {
    int index = -1;
};

template <class T>
class LiveList {
public:
    // Lists `item` unless it is listed already.
    void Add(T* item, LiveListSlot& slot) {
        if (slot.index >= 0) return;
        slot.index = int(items_.size());
        items_.push_back({item, &slot});
        ++version_;
    }
    // Unlists `item`; nothing when it is not listed.
    void Remove(LiveListSlot& slot) {
        if (slot.index < 0) return;
        size_t i = size_t(slot.index);
        items_[i] = items_.back();
        items_[i].slot->index = int(i);
        items_.pop_back();
        slot.index = -1;
        ++version_;
    }

    size_t size() const noexcept { return items_.size(); }
    bool empty() const noexcept { return items_.empty(); }
    T* operator[](size_t i) const noexcept { return items_[i].item; }
    // Increases on every add and remove.
    unsigned version() const noexcept { return version_; }

    // Walks the members; the list must not change during the walk.
    template <class F>
    void ForEach(F&& f) const {
        for (const Entry& e : items_) f(e.item);
    }

private:
    struct Entry {
        T* item;
        LiveListSlot* slot;
    };
    std::vector<Entry> items_;
    unsigned version_ = 0;
};

}  // namespace engine
