// Carry: the hands of a participant (real player or bot), on the participant's object. A bought
// or stolen creature rides on the hand point; the carrier walks at 0.75 of its speed and the real
// player's prompt is hidden meanwhile. A push empties the hands (a stolen creature goes back to
// its slot).
//
// Hands whose creature was destroyed by something else (a despawn, a merge) count as empty: they
// can take the next creature at once and the carrier walks at full speed again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace zumbrel {

class Player_Zumbrel;
class ZumbrelInWorld;

class Carry final : public engine::Behaviour {
public:
    engine::Ref<ZumbrelInWorld> stealZumbrelInWorld;  // the creature in the hands, or none
    bool isCarry = false;                             // the hands are busy
    engine::Ref<engine::Transform> _handPoint;        // where the creature rides
    engine::Ref<Player_Zumbrel> _player;

    // The hands hold a creature that still exists.
    bool IsCarrying() const;

    // Puts a creature into the hands, or empties them with none. Busy hands refuse a different
    // creature; a creature already held is put down first (a stolen one back on its slot).
    void SetStealZumbrel(ZumbrelInWorld* creature);
    // Lets go of the held creature without putting it anywhere: it is about to be destroyed (a
    // merge takes it from its slot while it rides here).
    void Forget();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyCarryLook(bool carrying);

    engine::EventConnection knockedDown_ = 0;
};

}  // namespace zumbrel
