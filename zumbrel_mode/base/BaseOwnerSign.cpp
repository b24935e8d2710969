/*
 * Compares the wanted name with the shown one every late update and calls SetText only on a
 * difference, so late nicknames still appear.
 */
#include "zumbrel_mode/base/BaseOwnerSign.h"

#include "engine/render/TextMesh3D.h"
#include "foundation/participant/Player_Zumbrel.h"

namespace zumbrel {

void BaseOwnerSign::LateUpdate() {
    engine::TextMesh3D* text = caption.Get();
    const Player_Zumbrel* who = owner.Get();
    if (!text) return;
    if (!who) return;
    const std::string& wanted = who->thisRealPlayer ? ownCaption : who->nickname;
    if (wanted == text->text()) return;
    text->SetText(wanted);
}

}  // namespace zumbrel
