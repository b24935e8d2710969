/*
 * Checks that a vehicle pickup stores its unlock at once and that a vehicle's key works only after
 * that unlock. The locked stage clears the three unlock flags, writes that record out and lets it
 * age. The tests then place pickups and call Action directly, without walking the player into
 * them, and either read the record back from the preferences store or tap keys and look at the
 * controller type.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/Json.h"
#include "engine/platform/PreferencesStore.h"
#include "foundation/save/SaveJsonReader.h"
#include "foundation/save/YG2Initializer.h"
#include "foundation/wallets/SessionData.h"
#include "hub_character/pickups/VehiclePickups.h"
#include "hub_character/vehicles/Bicycle.h"
#include "hub_character/vehicles/Parachute.h"
#include "hub_character/vehicles/PogoStick.h"
#include "tests/hub_character/HubCharacterFixture.h"

using namespace engine;

namespace {

class VehiclePickupsTest : public hub_test::HubCharacterFixture {
protected:
    // A stored record without the three vehicles, 1 s old so the next save writes at once.
    void BuildLockedStage() {
        // The loader and the session get a frame of their own before the flags are cleared, so
        // nothing they do to the save in that frame can undo the clearing.
        tw->BeginBuild();
        tw->CreateGameObject("Loader")->AddComponent<YG::YG2Initializer>();
        tw->CreateGameObject("Session")->AddComponent<foundation::SessionData>();
        tw->EndBuild();
        tw.Frames(1);
        auto& d = YG::YG2::saves.playerData;
        d.pogoStickEquiped = d.bicycleEquiped = d.parachuteEquiped = false;
        BuildStage();
        YG::YG2::SaveProgress();
        YG::YG2::FlushPendingSave();
        tw.Step(1);
    }
    template <class T>
    T* Place(int id) {
        tw->BeginBuild();
        T* pickup = tw->CreateGameObject("Pickup")->AddComponent<T>();
        // The id is set inside the build block so that the pickup has it before its first frame.
        // References to vehicles are left to the caller.
        pickup->id = id;
        tw->EndBuild();
        tw.Frames(1);
        return pickup;
    }
    // Reads the stored text instead of the save in memory, so a change that was never written does
    // not show. A missing key, broken JSON and a record the reader rejects all give nullopt.
    std::optional<YG::SavesYG> OnDevice() {
        const PreferencesStore* store = tw->GetService<PreferencesStore>();
        if (!store->HasKey("YG2_SavesData")) return std::nullopt;
        auto json = json::Parse(store->GetString("YG2_SavesData"));
        YG::SavesYG out;
        YG::SaveReadReport report;
        if (!json || !YG::SaveJsonReader::Read(*json, out, report)) return std::nullopt;
        return out;
    }
};

}  // namespace

// Each pickup's first write already carries its id and its unlocks, so nothing is lost when the
// app is closed right after it.
TEST_F(VehiclePickupsTest, TheFirstRecordWrittenHoldsTheIdAndTheUnlock) {
    BuildLockedStage();
    auto* pogo = Place<hub::PogoStickPickup>(1);
    pogo->_pogoStick = rig.pogo;
    pogo->_parachute = rig.umbrella;
    pogo->Action();
    auto stored = OnDevice();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->hideTriggers.triggers, (std::vector<int32_t>{1}));
    EXPECT_TRUE(stored->playerData.pogoStickEquiped);
    // The pogo stick's pickup unlocks the umbrella as well, but not the bicycle.
    EXPECT_TRUE(stored->playerData.parachuteEquiped);
    EXPECT_FALSE(stored->playerData.bicycleEquiped);
    EXPECT_TRUE(rig.umbrella->_parachuteInterface == nullptr || rig.umbrella->_parachuteInterface->activeSelf());

    // Another second passes before each further pickup, so that its save is also written at once.
    tw.Step(1);
    auto* bike = Place<hub::BicyclePickup>(2);
    bike->_bicycle = rig.bicycle;
    bike->Action();
    stored = OnDevice();
    EXPECT_EQ(stored->hideTriggers.triggers, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(stored->playerData.bicycleEquiped);

    // The first pickup has already unlocked the umbrella; without clearing the flag the last check
    // would pass even if this pickup did nothing.
    YG::YG2::saves.playerData.parachuteEquiped = false;
    tw.Step(1);
    auto* umbrella = Place<hub::ParachutePickup>(3);
    umbrella->Action();
    stored = OnDevice();
    EXPECT_EQ(stored->hideTriggers.triggers, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(stored->playerData.parachuteEquiped);
}

TEST_F(VehiclePickupsTest, LockedVehiclesRefuseTheirTogglesUntilPickedUp) {
    BuildLockedStage();
    Tap(KeyCode::H);
    Tap(KeyCode::B);
    EXPECT_EQ(type(), hub::ControllerType::Default);
    auto* pogo = Place<hub::PogoStickPickup>(1);
    pogo->Action();
    Tap(KeyCode::H);
    EXPECT_EQ(type(), hub::ControllerType::PogoStick);
    // The bicycle is still locked, so its key leaves the player on the pogo stick.
    Tap(KeyCode::B);
    EXPECT_EQ(type(), hub::ControllerType::PogoStick);
}
