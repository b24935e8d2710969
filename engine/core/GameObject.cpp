/*
 * Ties a game object to its transform and keeps its scene, layer and active state in step with the
 * hierarchy. SetActive and OnParentChanged both pass the parent's state to RefreshActive, which
 * tells the world and then descends. A root counts as having an active parent.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObjectLayer& GameObjectLayer::operator=(int value) {
    if (value == value_) return *this;
    value_ = value;
    owner_.world().OnLayerChanged(owner_);
    return *this;
}

GameObject::GameObject(World& world, std::string objectName) : name(std::move(objectName)), world_(&world) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    // transform_ is set before this call so that AddComponentInternal recognises the transform and
    // leaves it out of the world's registration.
    AddComponentInternal(std::move(t), kTickNone);
}

GameObject::~GameObject() {
    // Components go in reverse order of creation; the transform (first) goes last.
    while (!components_.empty()) components_.pop_back();
}

Component* GameObject::AddComponentInternal(std::unique_ptr<Component> c, unsigned tickFlags) {
    Component* raw = c.get();
    // The back pointers are filled in before RegisterComponent, so the world receives a component
    // that already knows its owner.
    raw->gameObject_ = this;
    raw->world_ = world_;
    raw->transform_ = transform_;
    components_.push_back(std::move(c));
    if (raw != transform_) world_->RegisterComponent(raw, tickFlags);
    return raw;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Transform* p = transform_->GetParent();
    RefreshActive(p ? p->gameObject()->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    // Stops where nothing changes: below a child whose own flag is off, the state stays false and
    // the subtree is not walked.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    world_->ApplyActiveChange(this);
    for (Transform* c : transform_->children()) c->gameObject()->RefreshActive(now);
}

void GameObject::OnParentChanged() {
    ++world_->hierarchyVersion_;
    Transform* p = transform_->GetParent();
    if (p) {
        int s = p->gameObject()->scene_;
        // Carries the new parent's scene through the whole subtree; an object that becomes a root
        // keeps the scene it had.
        std::vector<GameObject*> stack{this};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->scene_ = s;
            for (Transform* c : g->transform_->children()) stack.push_back(c->gameObject());
        }
    }
    RefreshActive(p ? p->gameObject()->activeInHierarchy_ : true);
}

int GameObject::RootSiblingIndex() const {
    int i = 0;
    for (auto& go : world_->objects()) {
        if (go.get() == this) return i;
        if (!go->transform()->GetParent() && go->scene() == scene_) ++i;
    }
    return i;
}

}  // namespace engine
