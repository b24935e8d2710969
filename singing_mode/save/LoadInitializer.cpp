/*
 * Rebuilds the saved items in two passes, eggs first and creatures second. Each pass lets
 * SaveLoadManager append its stored records, finds the template with the record's Id, builds the
 * object, copies the saved fields into it while it is not yet awake, and then puts it on the
 * ground, into the bar or, without a bar, leaves it switched off. A record that cannot be built
 * stays in the list, so the next write of that list stores it again.
 */
#include "singing_mode/save/LoadInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "foundation/save/YG2.h"
#include "singing_mode/inventory/InventorySystem.h"
#include "singing_mode/items/Egg.h"
#include "singing_mode/items/ZumbrelSings.h"
#include "singing_mode/save/SaveLoadManager.h"

namespace singing {
namespace {

// A new object of `source` at `position`, not yet awake (the caller ends the build).
template <class T, class Template>
T* Build(engine::World& world, const std::shared_ptr<const Template>& source, const engine::Vector3& position) {
    // The prefab function takes the base template type, so the pointer is converted first; the
    // copy shares ownership.
    std::shared_ptr<const ItemTemplate> base = source;
    engine::GameObject* go = source->prefab ? source->prefab(world, base) : nullptr;
    if (!go) return nullptr;
    go->transform()->SetPositionAndRotation(position, engine::Quaternion{1, 0, 0, 0});
    return go->GetComponent<T>();
}

}  // namespace

// Goes through Instance, so the answer is null until Awake has run.
singing::SaveLoadManager* LoadInitializer::Saves() {
    LoadInitializer* loader = Instance.Get();
    return loader ? loader->SaveLoadManager.Get() : nullptr;
}

void LoadInitializer::Awake() {
    YG::YG2::saves.InitializeCache();
    Instance = this;
    // A manager that is already set wins over the one on this object. Inside the class the plain
    // name means the field, hence the namespace before the type.
    if (!SaveLoadManager) SaveLoadManager = GetComponent<singing::SaveLoadManager>();
}

void LoadInitializer::Start() {
    if (!SaveLoadManager) {
        engine::Log::Error("[LoadInitializer] No SaveLoadManager beside the loader; nothing is restored", this);
        return;
    }
    RestoreEggs();
    RestoreZumbrels();
}

void LoadInitializer::RestoreEggs() {
    singing::SaveLoadManager& saves = *SaveLoadManager;
    // LoadEggsData appends, so only records from here on are new. With 2 records already listed
    // and 3 stored, the loop builds indexes 2 to 4.
    size_t first = saves.EggsData.size();
    saves.LoadEggsData();
    const auto* clock = world().GetService<engine::Clock>();
    for (size_t i = first; i < saves.EggsData.size(); ++i) {
        EggData& record = saves.EggsData[i];
        std::shared_ptr<const EggTemplate> source;
        // The first template with the Id wins; empty slots in the list are skipped.
        for (const auto& t : eggPrefabs)
            if (t && t->data.Id == record.Id) {
                source = t;
                break;
            }
        if (!source) {
            engine::Log::Error("Загрузка не удалась, префаб яйца не найден в списке префабов!", this);
            continue;
        }
        // From here every path must reach EndBuild, the failing one below included.
        world().BeginBuild();
        Egg* egg = Build<Egg>(world(), source, record.Position);
        if (!egg) {
            world().EndBuild();
            continue;
        }
        // Only saved fields are copied; the kind and the opening price stay as the template gave
        // them.
        egg->Data.UniqueId = record.UniqueId;
        engine::Log::Info(record.UniqueId + "??", this);
        egg->Data.Rarity = record.Rarity;
        egg->Data.Variant = record.Variant;
        egg->Data.HasActiveTimer = record.HasActiveTimer;
        egg->Data.Position = record.Position;
        egg->Data.LastSaveTimeString = record.LastSaveTimeString;
        egg->Data.SpawnTimer = record.SpawnTimer;
        // The list keeps the template's kind and opening price too.
        record.EggType = egg->Data.EggType;
        record.OpenPrice = egg->Data.OpenPrice;
        world().EndBuild();
        if (record.HasSpawned) {
            // The time away is settled before ActivateTimer, so the countdown starts from the
            // caught-up value. The record then takes timer and stamp back together, which keeps
            // the list and the egg in agreement.
            if (clock) egg->GetOfflineTime(*clock);
            record.SpawnTimer = egg->Data.SpawnTimer;
            record.LastSaveTimeString = egg->Data.LastSaveTimeString;
            egg->ActivateTimer();
            egg->OnSpawnToGround();
        } else if (InventorySystem* bar = InventorySystem::Instance.Get()) {
            bar->RestoreEgg(*egg);
        } else {
            egg->gameObject()->SetActive(false);
        }
    }
}

void LoadInitializer::RestoreZumbrels() {
    singing::SaveLoadManager& saves = *SaveLoadManager;
    size_t first = saves.ZumbrelsData.size();
    saves.LoadZumbrelsData();
    for (size_t i = first; i < saves.ZumbrelsData.size(); ++i) {
        // Read only here: unlike an egg's record, a creature's takes nothing back from its
        // template or object.
        const ZumbrelData& record = saves.ZumbrelsData[i];
        std::shared_ptr<const CreatureTemplate> source;
        for (const auto& t : zumbrelPrefabs)
            if (t && t->data.Id == record.Id) {
                source = t;
                break;
            }
        if (!source) {
            engine::Log::Error("Загрузка не удалась, префаб зумбрила не найден в списке префабов!", this);
            continue;
        }
        world().BeginBuild();
        ZumbrelSings* creature = Build<ZumbrelSings>(world(), source, record.Position);
        if (!creature) {
            world().EndBuild();
            continue;
        }
        creature->Data.UniqueId = record.UniqueId;
        creature->Data.Rarity = record.Rarity;
        creature->Data.Variant = record.Variant;
        creature->Data.Income = record.Income;
        creature->Data.Size = record.Size;
        creature->Data.Position = record.Position;
        // Set before EndBuild, so the flag is already there when the creature wakes.
        creature->incomeHasBonus = true;  // a saved income carries its bonus
        creature->SetSize(record.Size);
        world().EndBuild();
        if (record.HasSpawned) {
            creature->OnSpawnToGround();
        } else if (InventorySystem* bar = InventorySystem::Instance.Get()) {
            // The creature is handed to the bar while still active and switched off afterwards.
            bar->AddItem(creature, 1, false);
            creature->gameObject()->SetActive(false);
        } else {
            creature->gameObject()->SetActive(false);
        }
    }
}

}  // namespace singing
