/*
 * Keeps the saved list of finds and hands out the reward, while the figures read that same list to
 * show or hide themselves. A find is appended, saved, applied to the figures and only then weighed
 * against the reward threshold.
 */
#include "hub_world/memes/MemeManager.h"

#include "engine/core/World.h"
#include "foundation/kit/NotificationManager.h"
#include "foundation/save/YG2.h"
#include "foundation/targets/RewardTargets.h"
#include "foundation/texts/UTF.h"
#include "hub_world/memes/Meme.h"

namespace hub {

std::string MemeManager::FoundText(const std::string& memeName, int count) {
    static const foundation::LanguageDirectory kPrefix{"Вы нашли: ", "You have found:", "Buldunuz mu: "};
    return foundation::UTF::ReadLanguageDirectory(kPrefix) + memeName + " " + std::to_string(count) + "/ " +
           std::to_string(kShownTotal);
}

void MemeManager::CheckAll() {
    for (const auto& m : meme)
        if (Meme* figure = m.Get()) figure->Check();
}

void MemeManager::AddMeme(int id) {
    std::vector<int32_t>& found = YG::YG2::saves.playerData.memes;
    // This must come before CheckAll, because each figure looks for its id in this list.
    found.push_back(id);
    YG::YG2::SaveProgress();
    CheckAll();
    // Integer division rounds down: with 9 figures the reward starts at 4 records.
    if (found.size() >= meme.size() / 2) {
        foundation::NotificationManager::SetNotification(foundation::UTF::ReadLanguageDirectory(_notificationMessage),
                                                         notificationIcon, foundation::MessageType::Default);
        if (auto* clothes = services::FindInScene<services::IClothManager>(world())) clothes->AddCloth(clothesId, true);
    }
}

}  // namespace hub
