// ZumbrelInWorld: a creature in the world, made from its definition's world template. It is free
// on the market (for 30 s, then it vanishes in a puff and the market makes a new one at its spot),
// held in a participant's hands, or on a slot of a base. One action serves all three, for the real
// player through the prompt and for bots directly: it buys a free creature, sells the actor's own
// slotted creature for half its price, or lifts another participant's slotted creature to carry it
// home.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "zumbrel_mode/creatures/Zumbrel.h"
#include "zumbrel_mode/kit/Interaction_Zumbrel.h"

namespace zumbrel {

class Player_Zumbrel;
class ZumbrelHeadInfo;
class ZumbrelPoint;

class ZumbrelInWorld final : public Interaction_Zumbrel {
public:
    static constexpr float DESPAWN_SECONDS = 30;  // a free creature's time on the market

    ZumbrelPtr zumbrel;
    ZumbrelState state = ZumbrelState::Buy;  // Buy: free, on no slot; Sell: belongs to a slot
    bool isSteal = false;                     // lifted into a participant's hands
    engine::Ref<Player_Zumbrel> owner;        // none for a market creature
    engine::Ref<ZumbrelPoint> zumbrelPoint;   // its slot; kept while a thief holds it
    engine::Ref<ZumbrelHeadInfo> _zumbrelHeadInfo;
    bool isInitialized = false;
    float despawnTimer = DESPAWN_SECONDS;  // seconds left on the market
    bool hasDespawnTimer = false;
    engine::Vector3 spawnPosition{0, 0, 0};  // where the replacement of a despawn appears
    bool isStaticBuy = false;
    bool isBeingCarried = false;

    float timeLeft() const { return despawnTimer; }

    // A creature with no slot is free (30 s despawn clock); with a slot it belongs there. The
    // owner is replaced only when one is given.
    void Init(ZumbrelPtr definition, Player_Zumbrel* newOwner, ZumbrelPoint* point, bool staticBuy);
    // Buy, sell or steal for `player`.
    void Action(Player_Zumbrel* player) override;
    // Chooses the prompt's title (buy, sell or steal) before the base shows it.
    void PlayerEnterToTrigger() override;
    // Not while the creature is in someone's hands, and buying or stealing only with free hands.
    bool OffersActionTo(const Player_Zumbrel& player) const override;
    void Buy(Player_Zumbrel* player);
    // Lifts the creature off its slot (true) or puts it back there (false).
    void Steal(bool value);
    // Moves the creature onto `point`, clearing its old slot without destroying it.
    void ConnectedToZumbrelPoint(ZumbrelPoint* point);
    void ZumbrelHeadInfoState(bool visible);
    void DespawnZumbrel();
    void RespawnZumbrel();

    // Every enabled creature of the running scene, in the order they came on (the tutorial's
    // search runs over it, not over the whole scene).
    static const std::vector<ZumbrelInWorld*>& Active() noexcept { return active_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    inline static std::vector<ZumbrelInWorld*> active_;
};

}  // namespace zumbrel
