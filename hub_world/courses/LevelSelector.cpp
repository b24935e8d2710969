/*
 * Shows and runs a course page through the table `levels` points to, whose member pointers pick
 * the saved flags, so the same code serves each course. Start and a purchase both redraw the page
 * from the save data.
 */
#include "hub_world/courses/LevelSelector.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "foundation/kit/UISound.h"
#include "foundation/save/YG2.h"
#include "foundation/wallets/ValueSystem.h"

namespace hub {

using YG::PlayerData;

const CourseLevels LevelSelector::kPogo{&PlayerData::pogoPro, &PlayerData::pogoCheater, {4, 8, 9}};
const CourseLevels LevelSelector::kBicycle{&PlayerData::bicyclePro, &PlayerData::bicycleCheater, {5, 10, 11}};
const CourseLevels LevelSelector::kUmbrella{&PlayerData::umbrellaPro, &PlayerData::umbrellaCheater, {12, 13, 14}};

namespace {

// Applies only the bought look; a level not yet bought keeps the colour and price set in the
// scene.
void ShowBought(bool bought, engine::Image* image, engine::GameObject* price, const engine::Color& color) {
    if (!bought) return;
    if (image) image->color = color;
    if (price) price->SetActive(false);
}

}  // namespace

void LevelSelector::UpdateView() {
    const PlayerData& data = YG::YG2::saves.playerData;
    ShowBought(data.*(levels->pro), _proMainImage.Get(), _proPrice.Get(), buyColor);
    ShowBought(data.*(levels->cheater), _cheaterMainImage.Get(), _cheaterPrice.Get(), buyColor);
}

void LevelSelector::StartNoob() { world().LoadScene(levels->scenes[0]); }

// `level` indexes the scenes, 1 for pro and 2 for cheater: a bought pro level of kPogo loads scene
// 8.
void LevelSelector::StartBought(bool PlayerData::*flag, int price, foundation::ValueType type, int level) {
    PlayerData& data = YG::YG2::saves.playerData;
    if (data.*flag) {
        world().LoadScene(levels->scenes[static_cast<size_t>(level)]);
        return;
    }
    // Payment comes before the flag, so a refused one leaves the flag and the page unchanged.
    if (!foundation::ValueSystem::SubstractionBalance(price, type)) return;
    data.*flag = true;
    YG::YG2::SaveProgress();
    if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlayBuy(false);
    UpdateView();
}

}  // namespace hub
