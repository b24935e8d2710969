// LuckyBlockZone: an area of lucky blocks. Its spawn box is where new blocks land (on the ground
// under a random point of the box), its weighted kinds decide what lands, and its roots decide
// whether it is infected: while at least 70 % of its roots are up and unbroken its blocks wear the
// infected look and refuse every hit.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "minigames/lucky_blocks/LuckyBlockData.h"

namespace minigames {

class RootInWorld;

class LuckyBlockZone : public engine::Behaviour {
public:
    static constexpr double kInfectedShare = 0.7;  // share of roots up that infects the zone

    struct Entry {
        LuckyBlockDataPtr data;
        float weight = 1;
    };

    engine::Ref<engine::BoxCollider> _spawnZone;  // the zone's own box collider when unset
    int targetCount = 10;                         // blocks the zone keeps
    std::vector<Entry> entries;
    uint32_t groundLayer = 0;       // layers that count as ground
    float raycastDownDistance = 50;
    float checkRadius = 0.6f;       // free-space radius around a new block
    uint32_t overlapMask = 0xFFFFFFFFu;  // layers that can occupy a place
    float groundOffset = 0;         // lift of a block's bottom above the ground
    bool _alwaysActive = true;      // fills without players inside
    int _playersInside = 0;
    std::vector<engine::Ref<RootInWorld>> rootsInZone;
    bool _isInfected = false;
    engine::Event<LuckyBlockZone*, bool> OnInfectedStateChanged;

    engine::BoxCollider* SpawnZone() const { return _spawnZone.Get(); }
    bool IsActive() const { return _alwaysActive || _playersInside > 0; }
    bool IsOverInfected() const { return _isInfected; }

    // The sum of the usable weights (entries with data and a weight above 0).
    static float TotalWeight(const std::vector<Entry>& entries);
    // The kind for a draw r in [0, total]; none when nothing is usable. r equal to the total gives
    // the last usable entry.
    static LuckyBlockDataPtr PickKind(const std::vector<Entry>& entries, float r);
    // A weighted draw from `entries`.
    LuckyBlockDataPtr RollData() const;

    // Recomputes the infection from the roots and, when it changed, tells and restyles the blocks.
    void UpdateInfection();
    void AddRoot(RootInWorld* root);
    void RemoveRoot(RootInWorld* root);

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void ApplyLook(bool infected);
};

}  // namespace minigames
