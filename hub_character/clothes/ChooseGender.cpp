/*
 * Asks for a gender at scene start while the save holds None or Unisex, and passes the choice to
 * ClothManager, which stores it and dresses the player.
 */
#include "hub_character/clothes/ChooseGender.h"

#include "foundation/kit/PageManager.h"
#include "foundation/save/YG2.h"
#include "hub_character/Neighbours.h"
#include "hub_character/clothes/ClothManager.h"
#include "services/telemetry/AnalyticsManager.h"

namespace hub {

void ChooseGender::Start() {
    const YG::Gender saved = YG::YG2::saves.playerData.gender;
    if (saved == YG::Gender::None || saved == YG::Gender::Unisex) foundation::PageManager::OpenPageByName(kPage);
}

void ChooseGender::SetGender(int genderId) {
    if (ClothManager* clothes = ClothManager::instance.Get()) clothes->ChangeGender(genderId);
    if (services::AnalyticsManager* analytics = services::AnalyticsManager::Instance().Get())
        analytics->SendEvent("SelectGender");
    foundation::PageManager::CloseAllPages();
    // Comes after CloseAllPages, so that call cannot close a page the reward may open here.
    if (IDailyReward* reward = FindNeighbour<IDailyReward>(world())) reward->Initialization();
}

}  // namespace hub
