// Gift cards and reward zones: the chain of free creatures paid by advertisements, a gift kept while
// the base is full, and a zone that asks once and rests with its countdown.
#include "engine/ui/Button.h"
#include "engine/render/TextMesh3D.h"
#include "foundation/targets/RewardTargets.h"
#include "tests/zumbrel_mode/ZumbrelModeFixture.h"
#include "zumbrel_mode/gifts/PresentsManager.h"
#include "zumbrel_mode/gifts/PresentsView.h"
#include "zumbrel_mode/gifts/RewardAction.h"

namespace zumbrel_test {
namespace {

using zumbrel::PresentsManager;
using zumbrel::PresentsView;
using zumbrel::RewardAction;

// The rewarded-ad service as the mode sees it: remembers what was asked for.
class AskedAds final : public engine::Behaviour, public services::IRewardedAd {
public:
    // Holds the ids in the order they were requested. Tests clear it between steps, so a
    // comparison covers the requests made since the last clear.
    std::vector<std::string> asked;
    void SetStealEgg(services::IEgg*) override {}
    void SetStealZumbrel(services::IUIEquipZone*) override {}
    void MyRewardAdvShow(const std::string& id) override { asked.push_back(id); }
};

class GiftsTest : public ZumbrelModeTest {
protected:
    // Sets the stage options and stores the lambda without running it. The pointers stay null and
    // `cards` stays empty until the lambda has run, so a test calls Build() before it touches
    // them.
    GiftsTest() {
        groundSlots = 2;
        upperSlots = 0;
        withBot = true;
        extraBuild = [this](engine::World& w) {
            w.CreateGameObject("Texts")->AddComponent<foundation::UTF_Zumbrel>()->SetCaptions(
                foundation::TextCatalog::LoadResource(foundation::UTF_Zumbrel::kCaptionsResource));
            ads = w.CreateGameObject("Ads")->AddComponent<AskedAds>();
            presents = w.CreateGameObject("Presents")->AddComponent<PresentsManager>();
            // The loop index ties three things together: the number in the reward id, the place in
            // `cards` and the place in `allPresents`. GetPresent(3) therefore concerns cards[3].
            // Odd cards give "fern" and even ones "pebble", so gifts 3, 5 and 7 are ferns.
            for (int i = 0; i < 8; ++i) {
                engine::GameObject* card = w.CreateGameObject("Card");
                auto* view = card->AddComponent<PresentsView>();
                view->rewardId = "freeZumbrel_" + std::to_string(i);
                view->zumbrel = Definition(i % 2 ? "fern" : "pebble");
                view->_button = card->AddComponent<engine::Button>();
                view->_lockedOverlay = w.CreateGameObject("Lock", card->transform());
                cards.push_back(view);
                presents->allPresents.emplace_back(view);
            }
            engine::GameObject* zoneObject = w.CreateGameObject("Zone");
            zone = zoneObject->AddComponent<RewardAction>();
            zone->rewardId = "StrengthReward";
            zone->titleText = w.CreateGameObject("Title", zoneObject->transform())->AddComponent<engine::TextMesh3D>();
            zone->timerText = w.CreateGameObject("Timer", zoneObject->transform())->AddComponent<engine::TextMesh3D>();
        };
    }

    // An empty slot reads as "", so a gift that did not arrive fails the comparison instead of
    // dereferencing null.
    std::string On(int slot) {
        ZumbrelInWorld* creature = Slot(base, slot)->zumbrelInWorld.Get();
        return creature ? creature->zumbrel->id : "";
    }

    AskedAds* ads = nullptr;
    PresentsManager* presents = nullptr;
    std::vector<PresentsView*> cards;
    RewardAction* zone = nullptr;
};

TEST_F(GiftsTest, EveryCardIsOpenAtStartAndAPaidGiftUsesItsCardAndOpensTheNext) {
    Build();
    for (PresentsView* card : cards) EXPECT_TRUE(card->isUnlock);
    cards[0]->Action();
    EXPECT_EQ(ads->asked, (std::vector<std::string>{"freeZumbrel_0"}));

    // Locked by hand because the cards start open; otherwise the unlocking done by gift 3 could
    // not be seen.
    cards[4]->isUnlock = false;
    // Called directly in place of a finished advertisement, since AskedAds records the request and
    // pays nothing out.
    presents->GetPresent(3);
    EXPECT_EQ(On(0), "fern");
    ads->asked.clear();
    cards[0]->_button->onClick.Invoke();  // the card's own button asks too
    EXPECT_EQ(ads->asked, (std::vector<std::string>{"freeZumbrel_0"}));
    EXPECT_FALSE(cards[3]->_button->interactable);
    EXPECT_TRUE(cards[4]->isUnlock);
    // Index 7 is the last of eight. Its fern takes the second ground slot, and with no upper slots
    // the base is now full.
    presents->GetPresent(7);  // the last card: nothing after it
    EXPECT_EQ(On(1), "fern");

    for (int outside : {-1, 8}) {
        // Cleared so that the warning for 8 cannot be matched by anything logged during the pass
        // for -1.
        tw.log().Clear();
        presents->GetPresent(outside);
        EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "Неверный id приза: " + std::to_string(outside)));
    }

    // The base is full: the card asks for nothing, and a gift paid now waits for a slot.
    ads->asked.clear();
    cards[5]->Action();
    EXPECT_TRUE(ads->asked.empty());
    presents->GetPresent(5);
    EXPECT_TRUE(cards[5]->_button->interactable) << "the card stays usable";
    Slot(base, 0)->ClearPoint(true);
    tw.Frames(1);
    presents->GetPresent(5);
    EXPECT_EQ(On(0), "fern");
    EXPECT_FALSE(cards[5]->_button->interactable);
}

TEST_F(GiftsTest, AZoneAsksOnceForTheRealPlayerAndRestsWithItsCountdown) {
    Build();
    // The trigger callback is called directly, so no walking is needed. The title still showing
    // afterwards proves that a bot does not start the countdown either.
    zone->OnTriggerStay(*bot->GetComponent<engine::CharacterController>());
    EXPECT_TRUE(ads->asked.empty()) << "a bot asks for nothing";
    EXPECT_TRUE(zone->titleText->gameObject()->activeSelf());
    EXPECT_FALSE(zone->timerText->gameObject()->activeSelf());

    auto& body = *player->GetComponent<engine::CharacterController>();
    zone->OnTriggerStay(body);
    zone->OnTriggerStay(body);
    EXPECT_EQ(ads->asked, (std::vector<std::string>{"StrengthReward"}));
    tw.Frames(1);
    // One frame into a 300 s rest leaves slightly under 300 s, which is shown in whole seconds
    // rounded down: 4 * 60 + 59 = 299.
    EXPECT_EQ(zone->timerText->text(), "Time left\n04:59");
    EXPECT_FALSE(zone->titleText->gameObject()->activeSelf());
    // One frame plus 299 s is still short of 300 s; the further 1.1 s goes past it.
    tw.Step(299);
    EXPECT_TRUE(zone->_isOnCooldown);
    tw.Step(1.1f);
    EXPECT_FALSE(zone->_isOnCooldown);
    EXPECT_TRUE(zone->titleText->gameObject()->activeSelf());
    EXPECT_FALSE(zone->timerText->gameObject()->activeSelf());
}

}  // namespace
}  // namespace zumbrel_test
