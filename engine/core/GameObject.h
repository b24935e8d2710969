// GameObject: a named thing in a scene with a transform, a tag, a layer, an active flag and
// components. Created and destroyed through the World.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class World;
class GameObject;

// An object's layer: reads and compares as an int. A change is passed on to the world's systems
// at once (the physics pairs the object's colliders again under the new layer), so nothing has to
// look over every object for changed layers.
class GameObjectLayer {
public:
    explicit GameObjectLayer(GameObject& owner) noexcept : owner_(owner) {}
    GameObjectLayer(const GameObjectLayer&) = delete;
    GameObjectLayer& operator=(const GameObjectLayer& other) { return *this = int(other); }
    GameObjectLayer& operator=(int value);
    operator int() const noexcept { return value_; }

private:
    GameObject& owner_;
    int value_ = 0;
};

// Scene handle of objects kept across scene loads.
inline constexpr int kDontDestroyOnLoadScene = -1;

class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    GameObjectLayer layer{*this};

    Transform* transform() const noexcept { return transform_; }
    World& world() const noexcept { return *world_; }
    int scene() const noexcept { return scene_; }

    bool activeSelf() const noexcept { return activeSelf_; }
    bool activeInHierarchy() const noexcept { return activeInHierarchy_; }
    // Propagates OnEnable / OnDisable through the children whose state changes.
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const noexcept { return tag == t; }
    bool isDestroying() const noexcept { return destroyRequested_; }

    // Adds a component. During a scene or prefab build, Awake/OnEnable wait until the build ends
    // (so fields set after AddComponent are seen); otherwise they run at once when active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const noexcept { return components_; }
    std::string DescribeForLog() const override { return name; }

    // Engine internals.
    void OnParentChanged();
    int RootSiblingIndex() const;

private:
    friend class World;
    Component* AddComponentInternal(std::unique_ptr<Component> c, unsigned tickFlags);
    void RefreshActive(bool parentActive);

    World* world_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    int scene_ = 0;
    uint64_t creationOrder_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
};

// ---- templates ------------------------------------------------------------------------------

namespace detail {
template <class T>
constexpr unsigned TickFlagsOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return kTickNone;
    } else {
        unsigned f = kTickNone;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) f |= kTickUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) f |= kTickFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) f |= kTickLateUpdate;
        return f;
    }
}
}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from engine::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AddComponentInternal(std::move(c), detail::TickFlagsOf<T>());
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_) {
        if (c->destroyRequested_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
        if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children()) {
        auto sub = child->gameObject()->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->GetParent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy_) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
