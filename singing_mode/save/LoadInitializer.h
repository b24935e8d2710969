// LoadInitializer: the singing scene's loader. When its object is created it readies the save
// record's key/value store; when it starts, before any other singing code touches the store, it
// recreates every saved egg and creature from its template: placed ones on the ground (an egg with
// its countdown caught up for the time the game was closed), the others in the inventory bar.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "singing_mode/items/ItemTemplates.h"

namespace singing {

class SaveLoadManager;

class LoadInitializer final : public engine::Behaviour {
public:
    inline static engine::Ref<LoadInitializer> Instance;

    engine::Ref<singing::SaveLoadManager> SaveLoadManager;
    std::vector<std::shared_ptr<const EggTemplate>> eggPrefabs;
    std::vector<std::shared_ptr<const CreatureTemplate>> zumbrelPrefabs;

    // The scene's save manager, or null.
    static singing::SaveLoadManager* Saves();

    void Awake() override;
    void Start() override;

private:
    void RestoreEggs();
    void RestoreZumbrels();
};

}  // namespace singing
