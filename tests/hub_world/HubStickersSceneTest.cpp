// The sticker page of the real hub (build index 2): buying a sticker rebuilds the list, and the
// rebuilt list keeps its seven places and names, the bought sticker moved up among the owned.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/save/YG2.h"
#include "hub_world/stickers/StickerManager.h"
#include "hub_world/stickers/StickerPoint.h"
#include "hub_world/stickers/StickerView.h"
#include "scenes/GameScenes.h"
#include "tests/support/TestWorld.h"

namespace {

// The live entries of the page: name -> (sticker id, centre).
struct Entry {
    int sticker;
    engine::Vector2 at;
};
// Keyed by object name and not by sticker, so that a place can be followed across a rebuild even
// when another sticker moves into it.
std::map<std::string, Entry> Entries(const hub::StickerManager& manager) {
    std::map<std::string, Entry> out;
    for (engine::Transform* child : manager._container->children()) {
        engine::GameObject* go = child->gameObject();
        // After a rebuild the old entries can still hang under the container, waiting to be
        // destroyed. They may carry the same names as the new ones and would overwrite them in the
        // map.
        if (go->isDestroying()) continue;
        engine::Vector3 corners[4];
        go->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        // Corners 0 and 2 are diagonal opposites, so their average is the centre of the entry.
        out[go->name] = {go->GetComponent<hub::StickerView>()->sticker.id,
                         {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f}};
    }
    return out;
}

TEST(HubStickersSceneTest, BuyingAStickerRebuildsTheListInItsOwnPlaces) {
    testing_support::TestWorld tw;
    scenes::RegisterGameScenes(tw.world());
    ASSERT_TRUE(tw->OpenScene(2));
    tw.Step(0.5f);
    hub::StickerManager* manager = hub::StickerManager::instance.Get();
    ASSERT_TRUE(manager);
    hub::StickerPoint* spot = nullptr;
    // Picks the sticker point by its id, since the order in which the scene returns its points is
    // not something to rely on.
    for (hub::StickerPoint* p : tw->FindObjectsOfType<hub::StickerPoint>(true))
        if (p->pointId == 0) spot = p;
    ASSERT_TRUE(spot);
    spot->Action();
    tw.Frames(1);
    const std::map<std::string, Entry> before = Entries(*manager);
    ASSERT_EQ(before.size(), 7u);
    ASSERT_EQ(before.at("Sticker4").sticker, 3) << "the free ones first, then by id";

    // Sets enough coins for the purchase, whatever the record held.
    YG::YG2::saves.playerData.balance = 1000;
    // Fires the button's own click event, so the purchase runs through the handler wired to the
    // entry.
    tw->Find("Sticker4")->GetComponent<engine::Button>()->onClick.Invoke();
    tw.Frames(1);
    EXPECT_EQ(YG::YG2::saves.playerData.buyStickers, (std::vector<int32_t>{3}));
    const std::map<std::string, Entry> after = Entries(*manager);
    ASSERT_EQ(after.size(), 7u);
    // Matches old and new entries by name: the sticker shown in a place may change, but the place
    // itself may shift by no more than half a unit. The count is asserted first because at()
    // throws on a missing name.
    for (const auto& [name, entry] : before) {
        SCOPED_TRACE(name);
        ASSERT_EQ(after.count(name), 1u);
        EXPECT_NEAR(after.at(name).at.x, entry.at.x, 0.5f);
        EXPECT_NEAR(after.at(name).at.y, entry.at.y, 0.5f);
    }
    // Sticker 3 has moved from the fourth name to the third, and sticker 2, which is not owned,
    // has slid down to the fourth.
    EXPECT_EQ(after.at("Sticker3").sticker, 3) << "the bought sticker moves up among the owned";
    EXPECT_EQ(after.at("Sticker4").sticker, 2);
}

}  // namespace
