// ZumbrelPoint: one slot of a base. It holds at most one creature; while the creature sits on it
// (connected) it earns that creature's income every second into the slot's coin pile, shown over
// the slot as "$" and a short number, and collected by the real player stepping on the slot's pad.
// The real player's slots save themselves into the record's BaseData under their `id`.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh3D;
}

namespace zumbrel {

class Base_Zumbrel;
class ZumbrelInWorld;

class ZumbrelPoint final : public engine::Behaviour {
public:
    static constexpr float INCOME_INTERVAL = 1;  // seconds

    bool isUnlock = true;  // a locked slot is never offered as free
    int id = 0;            // index into the BaseData arrays (0..17 on the real player's base)
    int money = 0;         // coins earned here and not collected yet
    engine::Ref<Base_Zumbrel> mainBase;
    // The creature held; a creature lifted by a thief stays referenced here until it is placed
    // elsewhere or put back.
    engine::Ref<ZumbrelInWorld> zumbrelInWorld;
    bool zumbrelConnected = false;  // the creature sits on the slot (false while it is lifted)
    engine::Ref<engine::TextMesh3D> _balanceView;  // the pile over the slot
    float _timer = 0;                        // income clock, seconds
    float _interval = INCOME_INTERVAL;
    // The saved entry of this slot names a creature the restore could not bring back (gone from
    // the catalogue, or the slot is locked): while the slot stays empty its entry is left as it is.
    bool keepSavedEntry = false;

    // The slot holds a creature (sitting on it or lifted off by a thief).
    bool HasZumbrel() const;

    // Places a creature; connected, it sits on the slot, earns and (on the real player's base) is
    // saved and written to the device.
    void SetZumbrel(ZumbrelInWorld* creature, bool isConnected);
    // Empties the slot, destroying the creature's object when asked; the pile stays.
    void ClearPoint(bool destroyZumbrel);
    void ClearPointSafe() { ClearPoint(false); }
    // Destroys the held creature's object and forgets it, without saving.
    void SafeDestroyZumbrel();
    void SetMoney(int value);
    // Pays the pile into the coin wallet and empties it.
    void CollectAmount();
    // The label shows "$" and the short number while the pile is above 0.
    void UpdateBalanceViewVisibility();
    // Writes the slot into the record's BaseData (memory only); nothing in the competition or on
    // a bot's base.
    void Save();

    bool IsRealPlayerSlot() const;

    void Start() override { UpdateBalanceViewVisibility(); }
    void Update() override;

private:
    // Destroys the held creature's object (or logs `whenGone`) and forgets it.
    void DestroyHeld(const char* whenGone);

    bool idWarned_ = false;
};

}  // namespace zumbrel
