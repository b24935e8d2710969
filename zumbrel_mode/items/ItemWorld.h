// ItemWorld: the part of a hand-held item's object that applies its effect while the item is in
// the player's hand, and the four kinds of item the game has. The inventory makes a copy of the
// item's template under the hand, sets `owner`, and the copy's first frame applies the effect
// (SafeEnable); removing the copy from the hand (a new selection, deselection) takes it back
// (Disable). A copy switched off and on again without a new selection re-applies only the twin
// coil's effect (Enable).
//
//   BaseballBat  shows the owner's attack button; on a desktop the left mouse button attacks
//   SpringJump   jump strength doubled
//   SpringSpeed  move speed doubled
//   SpringCombo  both
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace zumbrel {

class Player_Zumbrel;

class ItemWorld : public engine::Behaviour {
public:
    engine::Ref<Player_Zumbrel> owner;  // set by the inventory right after the copy is made

    // The effect on a re-activation; only acts once `owner` is set.
    virtual void Enable() {}
    // The effect taken back.
    virtual void Disable() {}
    // The effect on the copy's first frame.
    virtual void SafeEnable() {}

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

class BaseballBat final : public ItemWorld {
public:
    void SafeEnable() override;
    void Disable() override;
    void Update() override;
};

class SpringJump final : public ItemWorld {
public:
    void SafeEnable() override;
    void Disable() override;
};

class SpringSpeed final : public ItemWorld {
public:
    void SafeEnable() override;
    void Disable() override;
};

class SpringCombo final : public ItemWorld {
public:
    void Enable() override;
    void SafeEnable() override;
    void Disable() override;
};

// Adds the ItemWorld of `kind` ("BaseballBat", ...) to a template's root; nullptr (with an
// error) for a kind the game does not know.
ItemWorld* AddItemKind(engine::GameObject* root, std::string_view kind);

}  // namespace zumbrel
