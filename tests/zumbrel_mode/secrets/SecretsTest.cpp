// Secrets: one at a time at a hidden point, replaced every 600 s with a countdown on the sign,
// offered for an ad when the real player touches it, and what its earned reward gives.
#include "engine/render/TextMesh3D.h"
#include "foundation/targets/RewardTargets.h"
#include "foundation/targets/TargetRef.h"
#include "tests/zumbrel_mode/ZumbrelModeFixture.h"
#include "zumbrel_mode/progression/WorldEventManager.h"
#include "zumbrel_mode/secrets/Secret.h"
#include "zumbrel_mode/secrets/SecretManager.h"

namespace zumbrel_test {
namespace {

using zumbrel::Secret;
using zumbrel::SecretManager;

// The rewarded-ad service as the secrets see it: what was asked for, the remembered secret, and
// whether its ad is still on screen.
class SecretAds final : public engine::Behaviour, public services::IRewardedAd {
public:
    std::vector<std::string> asked;
    // Reads as empty once the secret is destroyed, which the test of the late reward relies on.
    services::TargetRef<services::ISecret> remembered;
    // Set by hand in a test. A secret counts as pending only while this is true and it is also the
    // remembered one, so another secret is never reported as pending.
    bool onScreen = false;
    void SetStealEgg(services::IEgg*) override {}
    void SetStealZumbrel(services::IUIEquipZone*) override {}
    void SetSecret(services::ISecret* s) override { remembered = s; }
    bool IsSecretPending(const services::ISecret& s) const override { return onScreen && remembered.Get() == &s; }
    void MyRewardAdvShow(const std::string& id) override { asked.push_back(id); }
};

// Wraps a secret of the given kind in a prefab function. The set-up is captured by value, because
// the prefab runs long after this call has returned, once for each secret made from it.
template <class Kind>
engine::Prefab SecretTemplate(std::function<void(Kind&)> setUp = {}) {
    return [setUp](engine::World& w) {
        engine::GameObject* go = w.CreateGameObject("Secret");
        auto* kind = go->AddComponent<Kind>();
        // Calling an empty std::function throws, so a template without a set-up has to skip this.
        if (setUp) setUp(*kind);
        return go;
    };
}

class SecretsTest : public ZumbrelModeTest {
protected:
    SecretsTest() {
        groundSlots = 1;
        upperSlots = 0;
        withBot = true;
        extraBuild = [this](engine::World& w) {
            ads = w.CreateGameObject("Ads")->AddComponent<SecretAds>();
            events = w.CreateGameObject("Events")->AddComponent<zumbrel::WorldEventManager>();
            zumbrel::WorldEventData rainbow;
            rainbow.type = YG::WorldEventType::Rainbow;
            rainbow.eventDurationMinutes = 5;
            events->eventPresets = {rainbow};
            manager = w.CreateGameObject("Secrets")->AddComponent<SecretManager>();
            // Copied when the hook runs, so a test must change the templates before Build().
            manager->secretPrefabs = templates;
            for (Vector3 at : {Vector3{10, 0, 30}, Vector3{-10, 0, 30}}) {
                engine::GameObject* point = w.CreateGameObject("Hidden point");
                point->transform()->SetPosition(at);
                manager->spawnPoints.emplace_back(point->transform());
            }
            manager->timerText = w.CreateGameObject("Sign")->AddComponent<engine::TextMesh3D>();
            manager->_prefix = {"Секрет через ", "Next secret in ", "Sonraki sır "};
            manager->_end = {"с", "s", "sn"};
        };
    }

    // Null when no secret stands, for example after a pick-up or without templates.
    Secret* Current() { return manager->currentSecret.Get(); }
    // Calls the trigger directly with the character's controller, so no walking or physics is
    // needed. A secret must be standing, since the pointer isn't checked.
    void Touch(Player_Zumbrel* who) { Current()->OnTriggerEnter(*who->GetComponent<engine::CharacterController>()); }
    std::string Sign() { return manager->timerText->text(); }

    std::vector<engine::Prefab> templates = {SecretTemplate<zumbrel::SecretRainbow>()};
    SecretAds* ads = nullptr;
    zumbrel::WorldEventManager* events = nullptr;
    SecretManager* manager = nullptr;
};

TEST_F(SecretsTest, OneSecretStandsFromTheStartAndTheSignCountsDownToItsReplacement) {
    Build();
    ASSERT_TRUE(Current());
    Vector3 at = Current()->transform()->GetPosition();
    // The point is drawn from the two, so either position is right.
    EXPECT_TRUE(at == Vector3(10, 0, 30) || at == Vector3(-10, 0, 30));
    EXPECT_EQ(Sign(), "Next secret in 600 s");
    Secret* first = Current();
    tw.Step(599.5f);
    // Half a second is left, and the sign rounds it up to 1.
    EXPECT_EQ(Sign(), "Next secret in 1 s");
    EXPECT_EQ(Current(), first);
    // 599.5 + 0.6 = 600.1 s, just past the replacement time.
    tw.Step(0.6f);
    ASSERT_TRUE(Current());
    EXPECT_NE(Current(), first) << "replaced after 600 s";
    // The old secret must be gone, not merely forgotten by the manager.
    EXPECT_EQ(tw->FindObjectsOfType<Secret>().size(), 1u);
}

TEST_F(SecretsTest, TheRealPlayerIsOfferedOneAdForTwoTouchesAndABotNone) {
    Build();
    Touch(bot);
    EXPECT_TRUE(ads->asked.empty());
    EXPECT_FALSE(Current()->isPickedUp);
    Touch(player);
    Touch(player);
    // The second touch adds no request, so the list holds a single entry.
    EXPECT_EQ(ads->asked, (std::vector<std::string>{"secret_reward"}));
    EXPECT_EQ(ads->remembered.Get(), static_cast<services::ISecret*>(Current()));
}

TEST_F(SecretsTest, TheEarnedRewardAppliesTheEffectAndTheSecretVanishes) {
    Build();
    Touch(player);
    // Stands for the ad service reporting a watched ad; a touch alone gives no reward.
    Current()->CompletePickUp();
    tw.Frames(1);
    EXPECT_FALSE(Current());
    EXPECT_EQ(events->GetCurrentEvent(), YG::WorldEventType::Rainbow);
}

TEST_F(SecretsTest, ACreatureSecretGoesOnTheBaseAndAFullBaseAsksForNoAd) {
    templates = {SecretTemplate<zumbrel::SecretMeme>([this](zumbrel::SecretMeme& s) { s.zumbrel = Definition("fern"); })};
    Build();
    Touch(player);
    ASSERT_EQ(ads->asked.size(), 1u);
    // Fills the only slot of the base, which the second half of this test depends on.
    Current()->CompletePickUp();
    ASSERT_TRUE(Slot(base, 0)->zumbrelInWorld);
    EXPECT_EQ(Slot(base, 0)->zumbrelInWorld->zumbrel->id, "fern");

    tw.Step(601);  // the next one, with the only slot taken
    ASSERT_TRUE(Current());
    Touch(player);
    EXPECT_EQ(ads->asked.size(), 1u) << "no ad for a creature with nowhere to go";
    EXPECT_FALSE(Current()->isPickedUp);
}

TEST_F(SecretsTest, AReplacementWaitsForTheAdOnScreenAndALateRewardFindsNoSecret) {
    Build();
    Secret* first = Current();
    Touch(player);
    ads->onScreen = true;
    // 610 s is well past the 600 s limit, so only the pending ad can be holding the replacement
    // back.
    tw.Step(610);
    EXPECT_EQ(Current(), first) << "its ad is still on screen";
    ads->onScreen = false;
    // No further 600 s wait is needed: the overdue replacement comes as soon as the ad is off the
    // screen.
    tw.Frames(2);
    EXPECT_NE(Current(), first);
    EXPECT_FALSE(ads->remembered.Get()) << "the remembered secret is gone; a late reward completes nothing";
}

TEST_F(SecretsTest, NoTemplatesStopTheSecretsWithAWarning) {
    templates.clear();
    Build();
    EXPECT_FALSE(Current());
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "No secret prefabs or spawn points assigned!"));
}

}  // namespace
}  // namespace zumbrel_test
