#include "zumbrel_mode/kit/StealRules.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"

namespace zumbrel {
namespace {

// Remembers the scene that was told it lacks its rules, so the warning comes once per scene.
struct MissingRulesNotice final : engine::WorldSystem {
    using WorldSystem::WorldSystem;
    void OnSceneBuilt(int) override { given = false; }
    bool given = false;
};

}  // namespace

bool StealRules::IsCompetition() {
    if (StealRules* rules = instance.Get()) return rules->isCompetition;
    if (engine::World* world = engine::World::Current()) {
        auto& notice = world->GetSystem<MissingRulesNotice>();
        if (!notice.given) {
            notice.given = true;
            engine::Log::Warning("[StealRules] The scene holds no StealRules; it plays by the normal rules");
        }
    }
    return false;
}

}  // namespace zumbrel
