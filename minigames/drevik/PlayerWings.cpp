/*
 * Changes the worn wing and keeps the saved id, the model and the climbing strength in step with
 * it. Awake registers this object with ClimbSteps, and EquipWing does each change in a fixed
 * order.
 */
#include "minigames/drevik/PlayerWings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "foundation/participant/ClimbSteps.h"
#include "foundation/participant/PlayerController_Zumbrel.h"
#include "foundation/save/YG2.h"

namespace minigames {

void PlayerWings::Awake() {
    if (!_playerController) _playerController = GetComponent<zumbrel::PlayerController_Zumbrel>();
    if (zumbrel::ClimbSteps* climb = GetComponent<zumbrel::ClimbSteps>()) climb->AttachWings(this);
}

void PlayerWings::EquipWing(const WingPtr& next) {
    // Set first because WingMultiplier reads this field, so the new value is in place when
    // SetWingStrength is called. With an empty wing the saved id stays as it was.
    wing = next;
    if (wing) {
        YG::YG2::saves.playerData.currentWing = wing->id;
        YG::YG2::SaveProgress();
    }
    if (engine::GameObject* shown = currentWing.Get()) world().Destroy(shown);
    currentWing.Reset();
    if (!wing) return;
    if (wing->worldPrefab) {
        // Without an attachment point the model hangs on this object's own transform.
        engine::Transform* point = wingAttachmentPoint ? wingAttachmentPoint.Get() : transform();
        if (engine::GameObject* model = world().Instantiate(wing->worldPrefab, point)) {
            model->transform()->SetLocalPosition({0, 0, 0});
            model->transform()->SetLocalRotation(engine::Quaternion{1, 0, 0, 0});
            currentWing = model;
        }
    }
    if (zumbrel::PlayerController_Zumbrel* controller = _playerController.Get()) controller->SetWingStrength();
}

}  // namespace minigames
