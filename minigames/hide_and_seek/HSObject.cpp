/*
 * Keeps a character's list of props in reach up to date as its collider enters and leaves this
 * prop's trigger, and switches the highlight.
 */
#include "minigames/hide_and_seek/HSObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "hub_character/Player.h"
#include "minigames/hide_and_seek/MorphController.h"
#include "minigames/hide_and_seek/PlayerSeeker.h"

namespace minigames {

void HSObject::Start() {
    outlineState = false;
    // Switched off directly, because OutlineState(false) returns early once the field is false.
    if (engine::Outline* o = outline.Get()) o->SetEnabled(false);
}

void HSObject::OutlineState(bool state) {
    if (state == outlineState) return;
    outlineState = state;
    engine::Log::Info(std::string("Оутлайн будет: ") + (state ? "True" : "False"), this);
    if (engine::Outline* o = outline.Get()) o->SetEnabled(state);
}

void HSObject::OnTriggerEnter(engine::Collider& other) {
    hub::Player* player = PlayerSeeker::CharacterOf(other);
    if (!player) return;
    MorphController* morph = player->GetComponent<MorphController>();
    if (!morph) return;
    // Listed before MorphNPC runs, and once per entry, so a character entering with two colliders
    // is listed twice.
    morph->nearMorphObjects.emplace_back(this);
    if (!player->thisRealPlayer) morph->MorphNPC();
}

void HSObject::OnTriggerExit(engine::Collider& other) {
    hub::Player* player = PlayerSeeker::CharacterOf(other);
    if (!player) return;
    MorphController* morph = player->GetComponent<MorphController>();
    if (!morph) return;
    auto& list = morph->nearMorphObjects;
    auto it = std::find_if(list.begin(), list.end(), [this](const engine::Ref<HSObject>& p) { return p.Get() == this; });
    // Takes out one entry per exit, matching the one added on entry.
    if (it != list.end()) list.erase(it);
    // The outline belongs to the real player, so a bot leaving does not touch it.
    if (player->thisRealPlayer) OutlineState(false);
}

}  // namespace minigames
