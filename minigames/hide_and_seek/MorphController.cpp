/*
 * Keeps track of the nearest prop and swaps the character's body for a copy of that prop's shape
 * and back. Update prunes nearMorphObjects, picks the nearest prop and moves the outline to it;
 * the key, the button and MorphNPC then act on that choice. While a disguise is on there is no
 * nearest prop, which is why the next button press ends in NullMorph.
 */
#include "minigames/hide_and_seek/MorphController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "hub_character/Player.h"
#include "minigames/hide_and_seek/HSObject.h"

namespace minigames {

void MorphController::Awake() {
    if (!_player) _player = GetComponent<hub::Player>();
}

// Without a Player the character counts as neither seeker nor real player: it still tracks props,
// but draws no outline and reads no key.
bool MorphController::IsSeeker() const {
    const hub::Player* p = _player.Get();
    return p && p->isSeeker;
}

bool MorphController::IsRealPlayer() const {
    const hub::Player* p = _player.Get();
    return p && p->thisRealPlayer;
}

void MorphController::Highlight(HSObject* prop, bool state) const {
    if (prop && IsRealPlayer()) prop->OutlineState(state);
}

void MorphController::Update() {
    if (IsSeeker()) return;
    if (IsRealPlayer() && world().GetSystem<engine::Input>().GetKeyDown(engine::KeyCode::F)) _ButtonSetMorph();

    // Props that went away leave the list.
    std::erase_if(nearMorphObjects, [](const engine::Ref<HSObject>& prop) { return !prop; });
    // The dead references have to be gone by now, because the loop uses each prop without a null
    // check.
    if (!nearMorphObjects.empty() && !isMorphObject) {
        const engine::Vector3 at = transform()->GetPosition();
        HSObject* nearest = nullptr;
        float best = 0;
        for (const engine::Ref<HSObject>& ref : nearMorphObjects) {
            HSObject* prop = ref.Get();
            const float d = glm::distance(at, prop->transform()->GetPosition());
            // The strict comparison keeps the earlier entry on a tie, so two equally distant props
            // don't make the outline flicker.
            if (!nearest || d < best) {
                nearest = prop;
                best = d;
            }
        }
        // The outline is touched only when the choice changes. If the old prop has been destroyed,
        // its reference yields null and Highlight ignores it.
        if (nearest != _currentNearestObject.Get()) {
            Highlight(_currentNearestObject.Get(), false);
            _currentNearestObject = nearest;
            Highlight(nearest, true);
        }
    } else if (_currentNearestObject) {
        Highlight(_currentNearestObject.Get(), false);
        _currentNearestObject = {};
    }
}

void MorphController::_ButtonSetMorph() {
    if (IsSeeker()) return;
    if (HSObject* prop = _currentNearestObject.Get()) {
        SetMorphObject(prop->morphObject);
    } else {
        NullMorph();
    }
}

// Unlike the button this never toggles: a disguised bot walking into another prop keeps its shape.
void MorphController::MorphNPC() {
    if (isMorphObject || IsSeeker()) return;
    if (HSObject* prop = _currentNearestObject.Get()) SetMorphObject(prop->morphObject);
}

void MorphController::NullMorph() {
    if (!isMorphObject) return;
    isMorphObject = false;
    if (engine::GameObject* body = _defaultObject.Get()) body->SetActive(true);
    if (engine::GameObject* copy = _morphObject.Get()) world().Destroy(copy);
    _morphObject = {};
}

void MorphController::SetMorphObject(const engine::Prefab& morphObject) {
    // Read before NullMorph clears the flag; otherwise a disguised character would go straight
    // into a new disguise instead of back to its body.
    const bool wasDisguised = isMorphObject;
    NullMorph();
    hub::Player* player = _player.Get();
    if (wasDisguised || !_currentNearestObject || !morphObject) {
        // A toggle off, or nothing to turn into: the character's own body and label.
        isMorphObject = false;
        if (engine::GameObject* body = _defaultObject.Get()) body->SetActive(true);
        if (player) player->SetStateNickname(true);
        if (engine::GameObject* copy = _morphObject.Get()) world().Destroy(copy);
        _morphObject = {};
        return;
    }
    if (player) player->SetStateNickname(false);
    if (engine::GameObject* body = _defaultObject.Get()) body->SetActive(false);
    // Without a morph point the copy hangs on the character itself.
    engine::Transform* point = _morphPoint ? _morphPoint.Get() : transform();
    engine::GameObject* copy = world().Instantiate(morphObject, point->GetPosition(), engine::Quaternion{1, 0, 0, 0});
    if (copy) {
        // Parented first, then the local pose is zeroed, so the copy sits exactly on the point and
        // turns with it.
        copy->transform()->SetParent(point, true);
        copy->transform()->SetLocalRotation(engine::Quaternion{1, 0, 0, 0});
        copy->transform()->SetLocalPosition(engine::Vector3{0});
    }
    _morphObject = copy;
    // Set even when no copy was created, since the body is hidden by now and NullMorph brings it
    // back only while this flag is on.
    isMorphObject = true;
    if (IsRealPlayer() && copy) engine::Log::Info(fmt::format("[HS] The player hides as {}", copy->name), this);
}

}  // namespace minigames
