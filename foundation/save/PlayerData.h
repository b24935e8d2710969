// The player's balances, flags and lists of every mode: the largest nested record of the save.
// Field names are the stored JSON keys and their order is the order in the saved text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/save/SaveRecords.h"

namespace YG {

struct PlayerData {
    Gender gender = Gender::None;
    int32_t balance = 500;  // hub coins
    int32_t diamond = 15;   // hub diamonds
    int32_t winCount_HideAndSeek = 0;
    int32_t winCount = 0;  // coloured-platforms wins
    bool parachuteEquiped = true;
    bool bicycleEquiped = true;
    bool pogoStickEquiped = true;
    bool boxDestroy = false;           // first hub tutorial finished
    bool competitionPageOpen = false;  // the steal competition has been started once
    float bestTimePogo1 = 0;           // best course times, seconds
    float bestTimeBicycle1 = 0;
    float bestUmbrella = 0;
    int64_t lastRewardTime = 0;
    int32_t currentDay = 0;  // daily reward day
    std::array<bool, 7> rewardGiveDays{};
    std::array<int32_t, 4> cards{};
    std::array<bool, 3> pogoLvls{};
    std::array<bool, 3> bicycleLvls{};
    std::array<bool, 3> umbrellaLvls{};
    std::vector<int32_t> memes;
    std::vector<std::string> collectedMemes;  // creature ids in the collection index
    bool pogoPro = false;
    bool pogoCheater = false;
    bool bicyclePro = false;
    bool bicycleCheater = false;
    bool umbrellaPro = false;
    bool umbrellaCheater = false;
    PlayerCloth playerCloth;
    PetsStorage petsStorage;
    std::vector<ColorWorldData> colorsData;
    bool trainingEnd1 = true;
    bool trainingEnd2 = true;
    std::vector<int32_t> buyStickers;
    std::vector<StickerPointData> stickers;
    bool saveComplete = false;               // the Zumbrel mode's first-run tutorial is done
    std::vector<std::string> pvpUnlockMeme;  // creature ids won on the unlock track
    Wallet wallet;
    InventoryData inventoryData;
    int32_t level_zumbrel = 0;        // rebirth level
    float laserWallBlockTime = 60;    // seconds of one base lock
    float multiplierMoney = 0;
    bool unlock2Floor = false;
    float laserWallTime = 0;          // seconds left of the base lock
    std::string LastExitTimeKey;      // date-time text of the last base-lock check
    std::vector<ActiveEventData> activeEvents;
    std::vector<WorldEventType> eventQueue;
    float lastEventSaveTime = 0;
    int32_t balanceSingsZumbrel = 2500;
    int32_t drevikBalance = 0;
    int32_t winDrevikBalance = 0;
    std::string currentWing;
    std::vector<std::string> purchasedWings;
    std::vector<std::string> collectedZumbrels;
    std::vector<std::string> gamesDownload;  // cross-promotion ids already rewarded

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("gender", self.gender);
        v("balance", self.balance);
        v("diamond", self.diamond);
        v("winCount_HideAndSeek", self.winCount_HideAndSeek);
        v("winCount", self.winCount);
        v("parachuteEquiped", self.parachuteEquiped);
        v("bicycleEquiped", self.bicycleEquiped);
        v("pogoStickEquiped", self.pogoStickEquiped);
        v("boxDestroy", self.boxDestroy);
        v("competitionPageOpen", self.competitionPageOpen);
        v("bestTimePogo1", self.bestTimePogo1);
        v("bestTimeBicycle1", self.bestTimeBicycle1);
        v("bestUmbrella", self.bestUmbrella);
        v("lastRewardTime", self.lastRewardTime);
        v("currentDay", self.currentDay);
        v("rewardGiveDays", self.rewardGiveDays);
        v("cards", self.cards);
        v("pogoLvls", self.pogoLvls);
        v("bicycleLvls", self.bicycleLvls);
        v("umbrellaLvls", self.umbrellaLvls);
        v("memes", self.memes);
        v("collectedMemes", self.collectedMemes);
        v("pogoPro", self.pogoPro);
        v("pogoCheater", self.pogoCheater);
        v("bicyclePro", self.bicyclePro);
        v("bicycleCheater", self.bicycleCheater);
        v("umbrellaPro", self.umbrellaPro);
        v("umbrellaCheater", self.umbrellaCheater);
        v("playerCloth", self.playerCloth);
        v("petsStorage", self.petsStorage);
        v("colorsData", self.colorsData);
        v("trainingEnd1", self.trainingEnd1);
        v("trainingEnd2", self.trainingEnd2);
        v("buyStickers", self.buyStickers);
        v("stickers", self.stickers);
        v("saveComplete", self.saveComplete);
        v("pvpUnlockMeme", self.pvpUnlockMeme);
        v("wallet", self.wallet);
        v("inventoryData", self.inventoryData);
        v("level_zumbrel", self.level_zumbrel);
        v("laserWallBlockTime", self.laserWallBlockTime);
        v("multiplierMoney", self.multiplierMoney);
        v("unlock2Floor", self.unlock2Floor);
        v("laserWallTime", self.laserWallTime);
        v("LastExitTimeKey", self.LastExitTimeKey);
        v("activeEvents", self.activeEvents);
        v("eventQueue", self.eventQueue);
        v("lastEventSaveTime", self.lastEventSaveTime);
        v("balanceSingsZumbrel", self.balanceSingsZumbrel);
        v("drevikBalance", self.drevikBalance);
        v("winDrevikBalance", self.winDrevikBalance);
        v("currentWing", self.currentWing);
        v("purchasedWings", self.purchasedWings);
        v("collectedZumbrels", self.collectedZumbrels);
        v("gamesDownload", self.gamesDownload);
    }
};

}  // namespace YG
