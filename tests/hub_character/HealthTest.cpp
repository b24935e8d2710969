/*
 * Drives a character's Health through hits, heals, death and fire, and reads the outcome from the
 * health value, the slider, the fire icon, the attacker's Death trigger and the player's position.
 * Each test calls BuildWorld first, because the pointers it fills are null until then. Delayed
 * effects, such as the bar hiding or the icon fading, are checked by stepping world time past
 * their delay. Two fakes take the place of the killer round and of a mob and record the calls they
 * get.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/DamageNumberSpawner.h"
#include "engine/render/TextMesh3D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "hub_character/BuffObject.h"
#include "hub_character/Entity.h"
#include "hub_character/Health.h"
#include "hub_character/Neighbours.h"
#include "hub_character/Player.h"
#include "scenes/prefabs/HubHealthBar.h"
#include "tests/hub_character/HubCharacterFixture.h"

using namespace engine;

namespace {

class FakeKillerRound : public Behaviour, public hub::IKillerRound {
public:
    int defeats = 0;
    // Left empty until a test assigns it, which gives the case of a round without a popup for
    // free.
    Ref<DamageNumberSpawner> popup;
    void Defeat() override { ++defeats; }
    DamageNumberSpawner* DamagePopup() const override { return popup.Get(); }
};

class FakeMob : public Behaviour, public hub::IEnemy {
public:
    // Damages in call order, so one comparison checks both the amounts and the number of hits.
    std::vector<float> hurts;
    void HurtDamage(float damage) override { hurts.push_back(damage); }
    void Death(hub::Player*) override {}
};

// The real player with a health bar, a fire icon and flames, a bot that attacks it, and a
// checkpoint the respawn goes to.
class HealthTest : public hub_test::HubCharacterFixture {
protected:
    // BuildStage has to come first: it fills the rig whose root carries the bar, the icon and the
    // particles added here. The icon serves both as the fire icon and as the whole buff list.
    void BuildWorld() {
        BuildStage();
        tw->BeginBuild();
        GameObject* bar = tw->CreateGameObject("HealthBar", rig.root->transform());
        GameObject* iconObject = tw->CreateGameObject("FireIcon", bar->transform());
        GameObject* picture = tw->CreateGameObject("Picture", iconObject->transform());
        GameObject* checkpoint = tw->CreateGameObject("Checkpoint");
        checkpoint->transform()->SetPosition({-5, 0, 7});
        health = rig.root->GetComponent<hub::Health>();
        entity = rig.root->GetComponent<hub::Entity>();
        health->_healthSlider = bar->AddComponent<Slider>();
        icon = iconObject->AddComponent<hub::BuffObject>();
        icon->image = picture->AddComponent<Image>();
        health->_fireHealthObject = icon;
        health->_allBuffsObjects = {icon};
        health->_fireParticle = rig.root->AddComponent<ParticleSystem>();
        rig.player->checkpoint = checkpoint->transform();
        tw->EndBuild();
        health->Start();  // the bar set on the character, as the scenes set it before the start
        attacker = scenes::prefabs::BuildHubBot(tw.world(), {3, 0, 3});
        tw.Frames(2);
    }
    bool BarShown() const { return health->_healthSlider->gameObject()->activeSelf(); }
    bool DeathTriggered() const { return attacker->animator->GetTrigger(Animator::StringToHash("Death")); }
    // Fire ticks so far (the health is never refilled in the fire runs).
    int FireTicks() const { return static_cast<int>((health->maxHealth - health->currentHealth) / 7.5f + 0.5f); }

    hub::Health* health = nullptr;
    hub::Entity* entity = nullptr;
    hub::BuffObject* icon = nullptr;
    hub::Player* attacker = nullptr;
};

}  // namespace

TEST_F(HealthTest, HitsTakeTheirDamageAZeroHitTakesTenAndHealsStopAtTheMaximum) {
    BuildWorld();
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(health->currentHealth, 100);
    struct Case {
        float hit, heal, expected;
    };
    // The cases build on each other, and each hits before it heals: 100 - 10 = 90, 90 - 25 = 65,
    // 65 - 10 + 5 = 60, and 60 - 10 + 500 is cut to 100. Reordering them changes the expected
    // values.
    for (const Case& c : {Case{0, 0, 90}, Case{25, 0, 65}, Case{10, 5, 60}, Case{0, 500, 100}}) {
        // No attacker is passed, and no case brings the health down to zero, so the death path
        // stays out of this test.
        health->HurtDamage(c.hit, nullptr);
        health->Heal(c.heal);
        EXPECT_EQ(health->currentHealth, c.expected) << "hit " << c.hit << " heal " << c.heal;
        // The slider holds the health itself and not a fraction of the maximum, so the same number
        // is expected.
        EXPECT_EQ(health->_healthSlider->value(), c.expected);
    }
    EXPECT_TRUE(BarShown());
    tw.Step(2.5f);
    EXPECT_FALSE(BarShown());  // hidden 2 s after the last hurt
}

TEST_F(HealthTest, AKillingHitRespawnsOnceAtFullHealthWithTheFireOutAndMarksTheAttacker) {
    BuildWorld();
    // onFire is the input that says the character stands in fire; isFire is the burning state that
    // follows from it. The assert below makes sure there is a burn for the death to put out.
    entity->onFire = true;
    tw.Step(1.0f);
    ASSERT_TRUE(entity->isFire);
    // Set directly, so that a hit of 30 kills however much the fire has already taken.
    health->currentHealth = 5;
    health->HurtDamage(30, attacker);
    // No frame passes between the hit and these checks, so the mark on the attacker, the move to
    // the checkpoint, the refill and the end of the fire must all be done when HurtDamage returns.
    EXPECT_TRUE(DeathTriggered());
    EXPECT_EQ(Position(), (Vector3{-5, 0, 7}));
    EXPECT_EQ(health->currentHealth, 100);
    EXPECT_FALSE(entity->isFire);
    EXPECT_FALSE(entity->onFire);
    EXPECT_EQ(health->accumulatedFireDamage, 0);
    EXPECT_FALSE(health->_fireParticle->isPlaying());
    EXPECT_FALSE(rig.state->isDeath);
    tw.Step(1.5f);
    EXPECT_FALSE(icon->gameObject()->activeSelf());  // faded out
    EXPECT_FALSE(entity->isFire);                    // nothing burns on after the death
}

// The first fire tick lands in the first frame and takes more than the 5 health left, so one frame
// is enough to kill. The full health and the checkpoint position prove the death, while the
// attacker standing nearby gets no mark for it.
TEST_F(HealthTest, DeathByFireSetsNoDeathTrigger) {
    BuildWorld();
    health->currentHealth = 5;
    entity->onFire = true;
    tw.Frames(1);
    EXPECT_EQ(health->currentHealth, 100);
    EXPECT_EQ(Position(), (Vector3{-5, 0, 7}));
    EXPECT_FALSE(DeathTriggered());
}

TEST_F(HealthTest, ThreeSecondsInFireTickAboutEverySecondBurnSixSecondsThenTheIconAndBarGo) {
    BuildWorld();
    tw.Step(1.5f);  // the last fire tick is well in the past
    // Ticks and the end of the burn are measured from this moment, not from the start of the
    // world.
    const double entered = tw->time().time;
    std::vector<double> ticks;
    float last = health->currentHealth;
    double burnEnd = 0;
    for (int frame = 0; frame < 60 * 7; ++frame) {
        // True for the first 180 frames, 3 s at 60 frames a second. The burn goes on without it
        // until about 6 s, and the loop runs to 7 s to see it end.
        entity->onFire = frame < 60 * 3;
        // Read before the frame and compared with isFire after it, so burnEnd gets the time of the
        // frame in which the burning stops.
        const bool burning = entity->isFire;
        tw.Frames(1);
        const double t = tw->time().time - entered;
        if (health->currentHealth < last) ticks.push_back(t);
        last = health->currentHealth;
        if (frame == 0) {
            EXPECT_TRUE(icon->isShow);
            EXPECT_TRUE(health->_fireParticle->isPlaying());
        }
        if (burning && !entity->isFire) burnEnd = t;
    }
    // Ticks at about 0, 1, ... 5 s; the store runs out right at 6 s, so a last tick may land on that
    // very frame.
    ASSERT_GE(ticks.size(), 6u);
    ASSERT_LE(ticks.size(), 7u);
    for (size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], double(i), 0.15) << "tick " << i;
    EXPECT_NEAR(burnEnd, 6, 0.1);
    EXPECT_TRUE(BarShown());
    tw.Step(0.6f);  // the icon has faded out (1 s after the end)
    EXPECT_FALSE(icon->isShow);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    EXPECT_EQ(icon->canvasGroup->alpha, 0);
    // The icon goes before the bar: about 7.6 s after entering, the icon is off and the bar still
    // up; 2 s later the bar is hidden too.
    EXPECT_TRUE(BarShown());
    tw.Step(2.0f);
    EXPECT_FALSE(BarShown());
}

// The first lethal hit leads to Defeat on the round and leaves isDeath set, with no respawn to
// clear it. The second one finds isDeath set: it still refills the health to 100 but reports no
// defeat and sets no trigger.
TEST_F(HealthTest, AKillerModeRealPlayerAlreadyDefeatedTakesNoSecondDeath) {
    BuildWorld();
    tw->BeginBuild();
    // Nothing is handed a pointer to the round; being present in the world is enough for it to
    // receive Defeat.
    auto* round = tw->CreateGameObject("Round")->AddComponent<FakeKillerRound>();
    tw->EndBuild();
    entity->thisKiller = true;
    health->currentHealth = 5;
    health->HurtDamage(30, attacker);
    EXPECT_EQ(round->defeats, 1);
    EXPECT_TRUE(rig.state->isDeath);
    EXPECT_TRUE(rig.player->animator->GetBool("isDeath"));
    health->currentHealth = 5;
    // The first death set this trigger. Without the reset, the check after the second hit would
    // see the old mark.
    attacker->animator->ResetTrigger("Death");
    health->HurtDamage(30, attacker);
    EXPECT_EQ(round->defeats, 1);
    EXPECT_FALSE(DeathTriggered());
    EXPECT_EQ(health->currentHealth, 100);
}

TEST_F(HealthTest, AHurtMobShowsItsDamageOnlyWhereTheKillerRoundHasThePopup) {
    BuildWorld();
    tw->BeginBuild();
    GameObject* mobObject = tw->CreateGameObject("Mob");
    mobObject->transform()->SetPosition({4, 0, -2});
    auto* mob = mobObject->AddComponent<FakeMob>();
    auto* mobEntity = mobObject->AddComponent<hub::Entity>();
    mobEntity->enemy = mob;
    auto* mobHealth = mobObject->AddComponent<hub::Health>();
    // The mob is wired by hand and gets no slider, so its hurts have to work without a bar.
    mobHealth->entity = mobEntity;
    mobHealth->_enemy = mob;
    tw->EndBuild();
    tw.Frames(1);
    auto numbers = [&] { return tw->FindObjectsOfType<DamageNumber>(); };

    mobHealth->HurtDamage(12, rig.player);
    EXPECT_TRUE(numbers().empty()) << "no killer round here";
    tw->BeginBuild();
    auto* round = tw->CreateGameObject("Round")->AddComponent<FakeKillerRound>();
    tw->EndBuild();
    mobHealth->HurtDamage(12, rig.player);
    EXPECT_TRUE(numbers().empty()) << "a round without the popup";
    // The mob was hurt both times, so a missing round or popup affects the number shown and not
    // the damage.
    EXPECT_EQ(mob->hurts, (std::vector<float>{12, 12}));

    round->popup = scenes::prefabs::BuildDamagePopup(tw.world());
    mobHealth->HurtDamage(7.5f, rig.player);
    health->HurtDamage(20, attacker);  // a character, not a mob: no number
    ASSERT_EQ(numbers().size(), 1u);
    DamageNumber* number = numbers().front();
    // A value with a fraction shows that the text isn't rounded to a whole number.
    EXPECT_EQ(number->text.Get()->text(), "7.5");
    const Vector3 at = number->transform()->GetPosition();
    // The mob stands at x = 4, z = -2; half a metre of tolerance leaves room for a small sideways
    // offset.
    EXPECT_NEAR(at.x, 4, 0.5f);
    EXPECT_NEAR(at.z, -2, 0.5f);
    EXPECT_GT(at.y, 1) << "over the mob's head";
    tw.Step(1.0f);
    EXPECT_TRUE(numbers().empty()) << "gone within a second";
}
