// Rebirth: what a rebirth takes and gives, the requirements it looks at, the track's end, and the
// device seeing a rebirth as one write.
#include "engine/input/Input.h"
#include "engine/platform/Json.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/save/SaveJsonReader.h"
#include "scenes/prefabs/ItemPrefabs.h"
#include "tests/zumbrel_mode/ZumbrelModeFixture.h"
#include "zumbrel_mode/items/Item.h"
#include "zumbrel_mode/progression/Rebirth.h"

namespace zumbrel_test {
namespace {

using zumbrel::Rebirth;
using zumbrel::RebirthLevel;

// Every text of the record the store was given, in order.
class RecordingStore : public engine::MemoryPreferencesStore {
public:
    // Kept in writing order, because a later write replaces the stored value and would hide a bad
    // record before it.
    std::vector<std::string> records;
    bool SetString(std::string_view key, std::string_view value) override {
        if (key == "YG2_SavesData") records.emplace_back(value);
        // The value is still stored, so code that reads the preferences sees the same as without
        // the recording.
        return MemoryPreferencesStore::SetString(key, value);
    }
};

YG::SavesYG Parse(const std::string& text) {
    YG::SavesYG out;
    YG::SaveReadReport report;
    auto json = engine::json::Parse(text);
    // Text that does not parse leaves the default record instead of failing here; the caller's
    // comparisons have to catch it.
    if (json) YG::SaveJsonReader::Read(*json, out, report);
    return out;
}

class RebirthTest : public ZumbrelModeTest {
protected:
    RebirthTest() {
        withBot = true;
        // The panel copies the levels while the world is being built, so a test fills them before
        // it calls Build. Each Build also makes new objects and points rebirth and moneyText at
        // them, so pointers from an earlier world must not be kept.
        extraBuild = [this](engine::World& w) {
            engine::GameObject* panel = w.CreateGameObject("Panel");
            rebirth = panel->AddComponent<Rebirth>();
            rebirth->levels = levels;
            rebirth->playerBase = base;
            engine::GameObject* canvas = w.CreateGameObject("Canvas");
            canvas->AddComponent<engine::RectTransform>();
            scenes::prefabs::BuildItemHotbar(w, canvas->transform(), player);
            rebirth->_defaultBody = w.CreateGameObject("Default", panel->transform());
            rebirth->_finishBody = w.CreateGameObject("Finish", panel->transform());
            engine::GameObject* text = w.CreateGameObject("Money");
            moneyText = text->AddComponent<engine::Text>();
            // Hands the wallet a text the test can read, to compare the shown balance with the
            // stored one.
            wallet->_balanceView_money = moneyText;
        };
    }

    // With no creatures given the level asks for nothing, so its rebirth is allowed at once.
    RebirthLevel Level(int number, std::vector<ZumbrelPtr> need = {}) {
        RebirthLevel level;
        level.level = number;
        level.needZumbrels = std::move(need);
        return level;
    }

    std::vector<RebirthLevel> levels;
    zumbrel::ItemPtr spring = [] {
        auto item = std::make_shared<zumbrel::Item>();
        item->id = "spring_jump";
        return item;
    }();
    Rebirth* rebirth = nullptr;
    engine::Text* moneyText = nullptr;
};

TEST_F(RebirthTest, ARebirthEmptiesTheBaseAndTheCoinsAndPaysTheLevelsLastingRewards) {
    struct Case {
        const char* name;
        int addMoney;
        float multiplier;
        int lockSeconds;
        bool floor;
        std::vector<zumbrel::ItemPtr> items;
        int coins;  // after
        float multiplierAfter;
    };
    // Coins are emptied before the reward is paid, so 1,000,000 becomes 500 and not 1,000,500. The
    // multiplier is added to the present one, 1 + 2.5 = 3.5, but a value of 1 means no bonus and
    // leaves 1, not 2. The item list has a gap and a repeat: the null is skipped and the second
    // spring adds nothing.
    const Case cases[] = {
        {"coins, multiplier, lock, floor and items", 500, 2.5f, 15, true, {spring, nullptr, spring}, 500, 3.5f},
        {"nothing to give: the wallet shows the emptied coins at once", 0, 1, 0, false, {}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RebirthLevel first = Level(0, {catalogue[0]});
        first.addMoney = c.addMoney;
        first.multiplierMoney = c.multiplier;
        first.addLaserWallTime = c.lockSeconds;
        first.addNewFloor = c.floor;
        first.giveItem = c.items;
        // A second level follows, so that the rebirth moves on to it and does not end the track.
        levels = {first, Level(1)};
        YG::YG2::StartUp(tw.world());
        YG::PlayerData& data = YG::YG2::saves.playerData;
        Build();
        // Set after Build, so that these amounts are the ones the rebirth meets, whatever the
        // start-up left in the record.
        data.wallet.money = 1'000'000;
        data.wallet.diamonds = 7;
        data.wallet.wins = 3;
        data.multiplierMoney = 1;
        data.activeEvents = {{YG::WorldEventType::Rainbow, 42}};
        Place("pebble", base, 0);
        Place("fern", base, 1);
        Slot(base, 0)->SetMoney(40);
        // The pebble on slot 0 is the creature the level asks for; the fern is not needed, yet it
        // is removed with the rest.
        ASSERT_TRUE(rebirth->CanRebirth());

        rebirth->RebirthAction(false);
        EXPECT_EQ(data.wallet.money, c.coins);
        // In the second case no coins are added, so the view must be refreshed by the emptying
        // itself.
        EXPECT_EQ(moneyText->text(), "$" + std::to_string(c.coins));
        EXPECT_FALSE(Slot(base, 0)->HasZumbrel());
        EXPECT_FALSE(Slot(base, 1)->HasZumbrel());
        EXPECT_EQ(Slot(base, 0)->money, 40) << "the pile stays on its slot";
        EXPECT_FLOAT_EQ(data.multiplierMoney, c.multiplierAfter);
        // The lock is 60 s plus the level's seconds, 75 in the first case and 60 in the second.
        EXPECT_FLOAT_EQ(data.laserWallBlockTime, 60.0f + float(c.lockSeconds));
        EXPECT_EQ(data.unlock2Floor, c.floor);
        // Ground slots are numbered from 0, so this index is the first slot of the upper floor.
        EXPECT_EQ(Slot(base, groundSlots)->isUnlock, c.floor);
        // The bat every player owns, then the given item once, however often the level names it.
        std::vector<std::string> owned{"baseball_bat"};
        if (!c.items.empty()) owned.push_back("spring_jump");
        EXPECT_EQ(data.inventoryData.items, owned);
        EXPECT_EQ(data.level_zumbrel, 1);
        // Untouched: diamonds, wins, the collection and the events.
        EXPECT_EQ(data.wallet.diamonds, 7);
        EXPECT_EQ(data.wallet.wins, 3);
        EXPECT_EQ(data.collectedMemes, (std::vector<std::string>{"pebble", "fern"}));
        ASSERT_EQ(data.activeEvents.size(), 1u);
        EXPECT_EQ(data.activeEvents[0].eventType, YG::WorldEventType::Rainbow);
    }
}

TEST_F(RebirthTest, OnlyTheCreaturesOnTheOwnSlotsMeetTheRequirements) {
    // The null entry asks for nothing, and the repeated creature is there to show that copies are
    // not counted.
    levels = {Level(0, {catalogue[0], nullptr, catalogue[0]}), Level(1)};
    Build();
    ZumbrelInWorld* inHand = Free("pebble", {0, 0, 20});
    player->GetComponent<zumbrel::Carry>()->SetStealZumbrel(inHand);
    Place("pebble", botBase, 0);
    EXPECT_FALSE(rebirth->CanRebirth()) << "in the hand or on a bot's base it does not count";
    // False keeps the requirement test in force; true would skip it.
    rebirth->RebirthAction(false);
    EXPECT_EQ(YG::YG2::saves.playerData.level_zumbrel, 0) << "the button does nothing while unmet";

    Place("pebble", base, 2);
    EXPECT_TRUE(rebirth->CanRebirth()) << "one copy meets both requirements naming it";

    // The developer key rebirths without the test, even with nothing on the base.
    Slot(base, 2)->ClearPoint(true);
    tw.Frames(1);
    tw->GetSystem<engine::Input>().PressKey(engine::KeyCode::M);
    // The press is seen when the next frame runs, so the level is read after it.
    tw.Frames(1);
    EXPECT_EQ(YG::YG2::saves.playerData.level_zumbrel, 1);
}

TEST_F(RebirthTest, AfterTheLastLevelTheNextStartShowsTheFinish) {
    // The numbers differ from the positions in the list: the saved 4 has to find the second entry
    // by its number, since there is no fifth entry to index.
    levels = {Level(3), Level(4)};
    YG::SavesYG record;
    record.playerData.level_zumbrel = 4;
    Store(record);
    Build();
    ASSERT_NE(rebirth->CurrentLevel(), nullptr);
    EXPECT_EQ(rebirth->CurrentLevel()->level, 4);
    rebirth->RebirthAction(false);  // no requirements: met at once
    EXPECT_EQ(YG::YG2::saves.playerData.level_zumbrel, 5);
    // 5 is one past the last number and no level carries it, which is how a finished track is
    // stored.
    EXPECT_EQ(rebirth->CurrentLevel(), nullptr);
    // Lets the pause between two writes pass, so that the save below reaches the device and the
    // next start reads level 5.
    tw.Step(1);
    YG::YG2::SaveProgress();

    YG::YG2::StartUp(tw.world());
    Build();
    EXPECT_EQ(rebirth->CurrentLevel(), nullptr);
    EXPECT_TRUE(rebirth->_finishBody->activeSelf());
    EXPECT_FALSE(rebirth->_defaultBody->activeSelf());
    // Even with the requirements skipped, a finished track has no level to take, so the number
    // stays at 5.
    rebirth->RebirthAction(true);
    EXPECT_EQ(YG::YG2::saves.playerData.level_zumbrel, 5);
}

TEST_F(RebirthTest, EveryRecordWrittenAroundARebirthIsTheOneBeforeOrTheOneAfter) {
    auto store = std::make_shared<RecordingStore>();
    // Installed before Build, so that the saves made from there on pass through the recorder.
    tw->SetService<engine::PreferencesStore>(store);
    RebirthLevel first = Level(0);
    first.addMoney = 500;
    first.addNewFloor = true;
    first.giveItem = {spring};
    levels = {first, Level(1)};
    Build();
    YG::YG2::saves.playerData.wallet.money = 90'000;
    Place("pebble", base, 0);
    Place("fern", base, 1);
    tw.Step(1);
    // Puts the full base and the 90,000 coins on record first; clearing the list then leaves only
    // writes from the rebirth onwards.
    YG::YG2::SaveProgress();
    store->records.clear();
    tw.Step(1);  // each save of the rebirth could reach the device at once

    rebirth->RebirthAction(false);
    tw.Step(1);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(store->records.empty());
    for (const std::string& text : store->records) {
        YG::SavesYG written = Parse(text);
        // Level, coins, both slots and the upper floor have to agree with one side. A record with
        // level 1 but still 90,000 coins, or with empty slots but level 0, matches neither and
        // fails.
        bool before = written.playerData.level_zumbrel == 0 && written.playerData.wallet.money == 90'000 &&
                      written.baseData.zumbrelsId[0] == "pebble" && written.baseData.zumbrelsId[1] == "fern" &&
                      !written.playerData.unlock2Floor;
        bool after = written.playerData.level_zumbrel == 1 && written.playerData.wallet.money == 500 &&
                     written.baseData.zumbrelsId[0].empty() && written.baseData.zumbrelsId[1].empty() &&
                     written.playerData.unlock2Floor;
        EXPECT_TRUE(before || after) << text;
    }
    // Records that all show the old state would satisfy the loop, so the last one must also hold
    // the finished rebirth.
    EXPECT_EQ(Parse(store->records.back()).playerData.level_zumbrel, 1);
}

}  // namespace
}  // namespace zumbrel_test
