/*
 * Applies and takes back the effects of held items through the copy's `owner`. Start calls
 * SafeEnable for the first application, OnDisable calls Disable, and OnEnable calls Enable, which
 * does something only for SpringCombo. Each effect is a switch on the player or its combat
 * component, so what SafeEnable turns on, Disable has to turn off. A missing owner makes each of
 * these steps do nothing.
 */
#include "zumbrel_mode/items/ItemWorld.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "zumbrel_mode/combat/Combat_Zumbrel.h"

namespace zumbrel {

// ---- ItemWorld -------------------------------------------------------------------------------------

void ItemWorld::OnEnable() {
    engine::Log::Info("Объект был включен/активирован: " + name(), this);
    Enable();
}

void ItemWorld::OnDisable() {
    engine::Log::Info("Объект был отключен/деактивирован: " + name(), this);
    Disable();
}

// Start runs once in a component's life, after OnEnable, which gives the inventory time to set
// `owner` on a fresh copy. Later activations go through Enable alone.
void ItemWorld::Start() { SafeEnable(); }

// ---- BaseballBat -----------------------------------------------------------------------------------

void BaseballBat::SafeEnable() {
    if (Player_Zumbrel* p = owner.Get())
        if (Combat_Zumbrel* combat = p->combat.Get()) combat->ShowButtonAttack(true);
}

void BaseballBat::Disable() {
    if (Player_Zumbrel* p = owner.Get())
        if (Combat_Zumbrel* combat = p->combat.Get()) combat->ShowButtonAttack(false);
}

void BaseballBat::Update() {
    Player_Zumbrel* p = owner.Get();
    // Only the real player's bat listens to the mouse; a copy held by another participant must not
    // attack on this player's click.
    if (!p || !p->thisRealPlayer) return;
    const engine::Input& input = world().GetSystem<engine::Input>();
    // Limited to the desktop, where no tap on the attack button is needed; elsewhere that button
    // is the way to attack.
    if (input.isDesktop && input.GetKeyDown(engine::KeyCode::Mouse0))
        if (Combat_Zumbrel* combat = p->combat.Get()) combat->Attack();
}

// ---- springs ---------------------------------------------------------------------------------------

void SpringJump::SafeEnable() {
    if (Player_Zumbrel* p = owner.Get()) p->SetX2Jump(true);
}

void SpringJump::Disable() {
    if (Player_Zumbrel* p = owner.Get()) p->SetX2Jump(false);
}

void SpringSpeed::SafeEnable() {
    if (Player_Zumbrel* p = owner.Get()) p->SetX2Speed(true);
}

void SpringSpeed::Disable() {
    if (Player_Zumbrel* p = owner.Get()) p->SetX2Speed(false);
}

// On a fresh copy this can run before `owner` is set and then does nothing; Start applies the
// effect instead. On a re-activation it restores what Disable switched off.
void SpringCombo::Enable() { SafeEnable(); }

void SpringCombo::SafeEnable() {
    if (Player_Zumbrel* p = owner.Get()) {
        p->SetX2Jump(true);
        p->SetX2Speed(true);
    }
}

void SpringCombo::Disable() {
    if (Player_Zumbrel* p = owner.Get()) {
        p->SetX2Jump(false);
        p->SetX2Speed(false);
    }
}

// ---- kinds -----------------------------------------------------------------------------------------

ItemWorld* AddItemKind(engine::GameObject* root, std::string_view kind) {
    // The strings are those of `kKinds` in ItemCatalog.cpp; a new kind needs an entry in both
    // places.
    if (kind == "BaseballBat") return root->AddComponent<BaseballBat>();
    if (kind == "SpringJump") return root->AddComponent<SpringJump>();
    if (kind == "SpringSpeed") return root->AddComponent<SpringSpeed>();
    if (kind == "SpringCombo") return root->AddComponent<SpringCombo>();
    engine::Log::Error("[Items] unknown item kind \"" + std::string(kind) + "\"");
    return nullptr;
}

}  // namespace zumbrel
