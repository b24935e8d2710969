/*
 * Checks that taking a present puts its egg in the bar and in the saved egg list, switches off
 * that present's button and unlocks the present after it. The fixture builds a chain of seven
 * presents in which view, button and egg share one index, with only the first unlocked. The tests
 * then call GetPresent by index and read the result from the bar, the save data and the views.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "foundation/creature_kit/PresentsView_Drevik.h"
#include "singing_mode/kit/PresentsManager_SingsZumbrel.h"
#include "tests/singing_mode/SingingFixture.h"

namespace singing_test {
namespace {

class PresentsTest : public SingingFixture {
protected:
    void SetUp() override {
        SingingFixture::SetUp();
        tw->BeginBuild();
        presents = tw->CreateGameObject("Presents")->AddComponent<PresentsManager_SingsZumbrel>();
        for (int k = 0; k < 7; ++k) {
            engine::GameObject* go = tw->CreateGameObject("Present" + std::to_string(k + 1));
            auto* button = go->AddComponent<engine::Button>();
            auto* view = go->AddComponent<foundation::PresentsView_Drevik>();
            view->_button = button;
            view->isUnlock = k == 0;
            views.push_back(view);
            presents->allPresents.emplace_back(view);
            // Egg ids run one ahead of the index: present 0 gives id 1 and present 6 gives id 7,
            // which is how the tests tell the eggs apart.
            presents->eggs[size_t(k)] = MakeEgg(k + 1, EggType(k), 100, 50, 8, creature);
        }
        tw->EndBuild();
        tw.Frames(1);
    }
    PresentsManager_SingsZumbrel* presents = nullptr;
    std::vector<foundation::PresentsView_Drevik*> views;
};

TEST_F(PresentsTest, APresentGivesItsEggUsesItsButtonAndUnlocksTheNext) {
    presents->GetPresent(0);
    ASSERT_EQ(bar->GetSlots().size(), 1u);
    auto* egg = dynamic_cast<Egg*>(bar->GetSlots()[0]->GetItem());
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->Data.Id, 1);
    ASSERT_EQ(saves->EggsData.size(), 1u);
    EXPECT_FALSE(views[0]->_button->interactable);
    EXPECT_TRUE(views[1]->isUnlock);

    // View 6 is still locked here, yet its egg is given: the call does not depend on isUnlock. It
    // is also the end of the chain, so there is no next view to unlock.
    presents->GetPresent(6);
    EXPECT_EQ(dynamic_cast<Egg*>(bar->GetSlots()[1]->GetItem())->Data.Id, 7);
    EXPECT_FALSE(views[6]->_button->interactable);
    EXPECT_EQ(saves->EggsData.size(), 2u);
}

TEST_F(PresentsTest, APresentBeyondTheChainIsLoggedAndMarksNothing) {
    // Only the list of views shrinks. The egg at index 4 stays, so that call still fills a slot
    // although no view can be marked.
    presents->allPresents.resize(3);
    presents->GetPresent(4);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Present 4 is not in the chain of 3"));
    for (auto* view : views) EXPECT_TRUE(view->_button->interactable);
    presents->GetPresent(-1);
    EXPECT_EQ(bar->GetSlots().size(), 1u) << "present 4 still gave its egg; -1 gives none";
}

}  // namespace
}  // namespace singing_test
