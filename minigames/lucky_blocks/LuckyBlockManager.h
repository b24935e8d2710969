// LuckyBlockManager: the scene's lucky-block spawner and the found-creatures counter. It keeps
// every active zone at its target number of blocks (refilling a zone each time one of its blocks
// breaks), records each creature a broken block reveals in the saved collection and pays its coins.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace minigames {

class LuckyBlockInWorld;
class LuckyBlockZone;

class LuckyBlockManager : public engine::Behaviour {
public:
    static constexpr int kMinCoins = 15;  // coins a found creature pays, both ends included
    static constexpr int kMaxCoins = 49;

    inline static engine::Ref<LuckyBlockManager> Instance;

    std::vector<engine::Ref<LuckyBlockZone>> zones;
    int maxAttemptsMultiplier = 6;  // placement attempts per wanted block
    bool debugLogs = true;
    int allZumbrelsCount = 0;
    engine::Ref<engine::Text> _findZumbrelDisplay;

    // Fills `zone` up to its target count.
    void EnsureSpawned(LuckyBlockZone* zone);
    // Places up to `n` blocks in the zone; returns the attempts used.
    int Spawn(LuckyBlockZone* zone, int n);
    void OnBlockDestroyed(LuckyBlockInWorld* block);
    // A revealed creature: into the collection (once, saved) and its coins paid.
    void OnZumbrelSpawned(engine::GameObject* zumbrel);
    void UpdateCounter();
    // The live blocks of a zone.
    const std::vector<engine::Ref<LuckyBlockInWorld>>& Blocks(const LuckyBlockZone* zone);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool TrySpawnOne(LuckyBlockZone& zone);
    void Debug(const std::string& line) const;
    void DebugWarning(const std::string& line) const;

    std::unordered_map<const LuckyBlockZone*, std::vector<engine::Ref<LuckyBlockInWorld>>> _inZone;
};

}  // namespace minigames
