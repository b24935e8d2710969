// A small singing-mode world for tests: a fresh save record, the mode's layers, its loader with
// the save manager, the inventory bar, the wallet and the captions, and templates built with the
// scene's own prefabs.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/save/YG2.h"
#include "foundation/save/YG2Initializer.h"
#include "foundation/texts/TextCatalog.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "scenes/SingingPrefabs.h"
#include "singing_mode/displays/TextDisplayEvents.h"
#include "singing_mode/inventory/InventorySlot.h"
#include "singing_mode/inventory/InventorySystem.h"
#include "singing_mode/items/Egg.h"
#include "singing_mode/items/ZumbrelSings.h"
#include "singing_mode/kit/SingingLayers.h"
#include "singing_mode/kit/ValueSystem_SingsZumbrel.h"
#include "singing_mode/save/LoadInitializer.h"
#include "singing_mode/save/SaveLoadManager.h"
#include "tests/support/TestWorld.h"

namespace singing_test {

using namespace singing;

// Base for the singing-mode tests. A derived fixture that adds its own objects calls this SetUp
// first, because tw, bar, saves and the templates it relies on are filled in here.
class SingingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The save state is static and so shared by the tests in one process; starting it on this
        // test's world comes before the first component that reads it.
        YG::YG2::StartUp(tw.world());
        SingingLayers::NameLayers();
        tw->BeginBuild();
        tw->CreateGameObject("YG2Initializer")->AddComponent<YG::YG2Initializer>();
        engine::GameObject* loaderObject = tw->CreateGameObject("LoadInitializer");
        saves = loaderObject->AddComponent<SaveLoadManager>();
        loader = loaderObject->AddComponent<LoadInitializer>();
        // The field carries the name of its type. The loader is wired to its manager inside the
        // build bracket, ahead of the frame that starts it.
        loader->SaveLoadManager = saves;
        engine::GameObject* barObject = tw->CreateGameObject("Bar");
        bar = barObject->AddComponent<InventorySystem>();
        engine::GameObject* stash = tw->CreateGameObject("Stash");
        // Stashed items wait 50 units below the origin, away from the spots near it where tests
        // put eggs and creatures.
        stash->transform()->SetPosition({0, -50, 0});
        bar->spawnPoint = stash->transform();
        wallet = tw->CreateGameObject("Wallet")->AddComponent<ValueSystem_SingsZumbrel>();
        auto* texts = tw->CreateGameObject("UTF_Zumbrel")->AddComponent<foundation::UTF_Zumbrel>();
        texts->SetCaptions(foundation::TextCatalog::LoadResource(foundation::UTF_Zumbrel::kCaptionsResource));
        tw->EndBuild();
        // Expected sums in the tests rest on these numbers: income 10 and price 100 for the
        // creature, then price 100, opening price 50 and an 8 s timer for the egg. The creature is
        // made first because the egg's hatch table holds it.
        creature = MakeCreature(1, 10, 100);
        egg = MakeEgg(1, EggType::Common, 100, 50, 8, creature);
        // The loader starts (on an empty store) before a test acts.
        tw.Frames(1);
    }

    static std::shared_ptr<CreatureTemplate> MakeCreature(int id, int income, int price) {
        auto t = std::make_shared<CreatureTemplate>();
        t->itemName = "Humbloon";
        t->data.Id = id;
        t->data.Income = income;
        t->price = price;
        t->prefab = scenes::MakeSingingCreaturePrefab();
        return t;
    }
    static std::shared_ptr<EggTemplate> MakeEgg(int id, EggType type, int price, int openPrice, float timer,
                                                std::shared_ptr<CreatureTemplate> hatchInto) {
        auto t = std::make_shared<EggTemplate>();
        t->itemName = "Egg";
        t->price = price;
        t->data.Id = id;
        t->data.EggType = type;
        t->data.OpenPrice = openPrice;
        t->data.SpawnTimer = timer;
        auto table = std::make_shared<SpawnerConfig>();
        // With one entry the outcome of hatching is fixed, so tests can count on the creature. A
        // null hatchInto leaves the table empty instead of holding a null entry.
        if (hatchInto) table->items.push_back({hatchInto, 1});
        t->hatchTable = table;
        t->prefab = scenes::MakeSingingEggPrefab();
        return t;
    }

    // T is named by the caller and Template is deduced, as in Spawn<Egg>(egg). The position is set
    // after the prefab has built the object.
    template <class T, class Template>
    T* Spawn(const std::shared_ptr<Template>& t, const engine::Vector3& at = {0, 0, 0}) {
        std::shared_ptr<const ItemTemplate> base = t;
        engine::GameObject* go = t->prefab(tw.world(), base);
        go->transform()->SetPosition(at);
        return go->GetComponent<T>();
    }
    // An egg lying placed at `at` with `timer` seconds to go, its record saved.
    Egg* PlacedEgg(float timer, const engine::Vector3& at = {0, 0, 3}) {
        Egg* e = Spawn<Egg>(egg, at);
        // The timer goes into the egg's own data, so the shared template keeps its 8 s for eggs
        // spawned later.
        e->Data.SpawnTimer = timer;
        e->OnSpawnToGround();
        // The record is filed after the egg is put on the ground and before its countdown is
        // activated.
        saves->AddEggData(e->Data);
        saves->SaveEggsData();
        e->ActivateTimer();
        return e;
    }
    // The next start of the scene: a new loader and bar over the stored entries (the old ones go).
    void Reload() {
        // Kept aside because the new bar starts without a slot prefab, and some tests have set
        // one.
        auto slotPrefab = bar->slotPrefab;
        tw->Destroy(loader->gameObject());
        tw->Destroy(bar->gameObject());
        // Destroy marks an object and the removal comes later, so the old bar can still be asked
        // for its slots here. The frame below lets the old objects go before new ones are built.
        for (auto* slot : bar->GetSlots()) tw->Destroy(slot->gameObject());
        // The true argument takes in inactive objects too, so items held by the bar go along with
        // those lying in the scene.
        for (auto* e : tw->FindObjectsOfType<Egg>(true)) tw->Destroy(e->gameObject());
        for (auto* z : tw->FindObjectsOfType<ZumbrelSings>(true)) tw->Destroy(z->gameObject());
        tw.Frames(1);
        tw->BeginBuild();
        engine::GameObject* barObject = tw->CreateGameObject("Bar");
        bar = barObject->AddComponent<InventorySystem>();
        bar->slotPrefab = slotPrefab;
        engine::GameObject* loaderObject = tw->CreateGameObject("LoadInitializer");
        // saves, bar and loader point to new objects from here on. A test must fetch slots, eggs
        // and creatures again after Reload, since pointers taken before it are stale.
        saves = loaderObject->AddComponent<SaveLoadManager>();
        loader = loaderObject->AddComponent<LoadInitializer>();
        loader->SaveLoadManager = saves;
        // The first loader met an empty store and needed no templates. This one needs them to
        // rebuild eggs and creatures from the records, and gets them before the frame that starts
        // it.
        loader->eggPrefabs = {egg};
        loader->zumbrelPrefabs = {creature};
        tw->EndBuild();
        tw.Frames(1);
    }

    // The world owns the scene objects and the raw pointers below borrow from it. Being declared
    // first, it is also destroyed last, after the templates.
    testing_support::TestWorld tw;
    SaveLoadManager* saves = nullptr;
    LoadInitializer* loader = nullptr;
    InventorySystem* bar = nullptr;
    ValueSystem_SingsZumbrel* wallet = nullptr;
    std::shared_ptr<CreatureTemplate> creature;
    std::shared_ptr<EggTemplate> egg;
};

}  // namespace singing_test
