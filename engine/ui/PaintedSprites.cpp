/*
 * Holds painted pictures in one process-wide table, with a mutex around each access to the map and
 * its version.
 */
#include "engine/ui/PaintedSprites.h"

#include <mutex>

#include "engine/core/StringMap.h"

namespace engine {
namespace {

struct Store {
    std::mutex mutex;
    StringMap<std::shared_ptr<const PaintedPicture>> pictures;
    uint64_t version = 0;
};

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

bool PaintedSprites::Paint(std::string_view name, PaintedPicture picture) {
    // The pixel count must match exactly: 2 by 2 needs 16 bytes. A refused picture leaves the
    // table and version unchanged.
    if (name.empty() || picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != size_t(picture.width) * size_t(picture.height) * 4)
        return false;
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    // Replacing swaps the pointer, so a caller still holding the old picture keeps it intact.
    s.pictures[std::string(name)] = std::make_shared<const PaintedPicture>(std::move(picture));
    ++s.version;
    return true;
}

std::shared_ptr<const PaintedPicture> PaintedSprites::Find(std::string_view name) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto it = s.pictures.find(name);
    return it == s.pictures.end() ? nullptr : it->second;
}

uint64_t PaintedSprites::version() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.version;
}

}  // namespace engine
