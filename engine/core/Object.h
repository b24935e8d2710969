// Identity of everything that can die: game objects and components. Each registers a slot in a
// process-wide table with a generation, so a stale handle (Ref<T>) reads as empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class World;

// {index, generation}; index 0 is the null id.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool IsNull() const noexcept { return index == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr uint64_t Packed() const noexcept { return (uint64_t(generation) << 32) | index; }
    static constexpr ObjectId FromPacked(uint64_t v) noexcept { return {uint32_t(v), uint32_t(v >> 32)}; }
};

class Object;

// The slot table behind ObjectId. Lives for the whole process; slots are reused with a new
// generation, so ids of destroyed objects never resolve again.
class ObjectRegistry {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    static Object* Resolve(ObjectId id) noexcept {
        if (id.index == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot> slots_;
    static std::vector<uint32_t> free_;
};

// Base of GameObject and Component.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetObjectId() const noexcept { return id_; }
    // "ObjectName" for objects, "ObjectName/ComponentType" for components.
    virtual std::string DescribeForLog() const = 0;

private:
    ObjectId id_;
};

}  // namespace engine
