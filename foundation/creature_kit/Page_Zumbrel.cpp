/*
 * Opening and closing set the companions and the panel's own object to opposite active states.
 */
#include "foundation/creature_kit/Page_Zumbrel.h"

#include "engine/core/GameObject.h"

namespace foundation {

void Page_Zumbrel::Open() {
    CloseAndOpenOtherObjects(false);
    gameObject()->SetActive(true);
}

void Page_Zumbrel::Close() {
    CloseAndOpenOtherObjects(true);
    gameObject()->SetActive(false);
}

// The value is the companions' state, not the panel's, so Open passes false and Close passes true.
void Page_Zumbrel::CloseAndOpenOtherObjects(bool value) {
    for (const auto& companion : _closeAndOpenObject)
        if (engine::GameObject* object = companion.Get()) object->SetActive(value);
}

}  // namespace foundation
