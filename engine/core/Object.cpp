/*
 * Hands out object ids from a slot table; the constructor and destructor of Object register and
 * release them.
 */
#include "engine/core/Object.h"

namespace engine {

// Slot 0 is occupied from the start because index 0 is the null id.
std::vector<ObjectRegistry::Slot> ObjectRegistry::slots_(1);
std::vector<uint32_t> ObjectRegistry::free_;

ObjectId ObjectRegistry::Register(Object* object) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = uint32_t(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    if (Resolve(id) == nullptr) return;
    Slot& s = slots_[id.index];
    s.object = nullptr;
    // After {1, 1} is released, slot 1 next gives {1, 2}; wrapping skips 0.
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(id.index);
}

Object::Object() : id_(ObjectRegistry::Register(this)) {}
Object::~Object() { ObjectRegistry::Unregister(id_); }

}  // namespace engine
