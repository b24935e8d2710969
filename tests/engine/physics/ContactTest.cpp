/*
 * Checks which objects hear trigger and collision messages, in what order, and when. Zone and Ball
 * build the usual pair and attach a ContactLog to it through Listen; the logs write into one
 * shared vector, so a comparison covers the order across objects as well. A test places or moves
 * colliders, runs fixed steps so that contacts are found, compares the log with the expected lines
 * and clears it before the next phase. Colliders carried by a body or a controller report to their
 * own object and also to the carrier.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixtures.h"

using namespace engine;
using physics_test::ContactLog;
using physics_test::PhysicsTest;
using Lines = std::vector<std::string>;

namespace {

class ContactTest : public PhysicsTest {
protected:
    // A zone trigger from z = 4 to z = 6, two metres high.
    BoxCollider* Zone() {
        BoxCollider* zone = AddBox("zone", {0, 1, 5}, {2, 2, 2}, Quaternion{1, 0, 0, 0}, true);
        Listen(zone->gameObject());
        return zone;
    }
    // A kinematic ball that only code moves.
    SphereCollider* Ball(const char* name, const Vector3& at) {
        GameObject* go = tw->CreateGameObject(name);
        go->transform()->SetPosition(at);
        // The kinematic body is what lets the ball touch the zone, because two static colliders
        // produce no messages.
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto* s = go->AddComponent<SphereCollider>();
        s->SetRadius(0.3f);
        Listen(go);
        return s;
    }
};

}  // namespace

TEST_F(ContactTest, CarriedColliderEntersAndLeavesForItselfAndItsCarrier) {
    Zone();
    GameObject* player = tw->CreateGameObject("player");
    auto* cc = player->AddComponent<CharacterController>();
    cc->SetCenter({0, 1, 0});
    Listen(player);
    GameObject* held = tw->CreateGameObject("held", player->transform());
    held->transform()->SetLocalPosition({0, 1, 1.2f});
    held->AddComponent<SphereCollider>()->SetRadius(0.3f);
    ContactLog* heldLog = Listen(held);

    for (int i = 0; i < 100; ++i) {
        // The held sphere reaches 1.5 m ahead of the player and the capsule 0.5 m, so they enter
        // the zone at z = 4 when the player is near 2.5 and 3.5. Their rear sides pass z = 6 near
        // 5.1 and 6.5, which gives the order of the exits.
        cc->Move({0, 0, 0.1f});
        Steps(1);
    }
    Lines want = {
        "zone.Enter:held",   "held.Enter:zone",   "player.Enter:zone",  // the carried sphere arrives first
        "zone.Enter:player", "player.Enter:zone",                       // then the controller's capsule
        "zone.Exit:held",    "held.Exit:zone",    "player.Exit:zone",   //
        "zone.Exit:player",  "player.Exit:zone",
    };
    EXPECT_EQ(log, want);
    // The sphere is inside for about 2.6 m of travel at 0.1 m a step, roughly 26 steps, so 5 is a
    // loose lower bound.
    EXPECT_GT(heldLog->stayCount, 5);
}

TEST_F(ContactTest, ColliderOfABodyEntersForItselfAndTheBodysObject) {
    Zone();
    GameObject* cart = tw->CreateGameObject("cart");
    auto* body = cart->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    cart->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    Listen(cart);
    GameObject* sensor = tw->CreateGameObject("sensor", cart->transform());
    // The sensor trails the cart: its front is at -0.4 against the cart's 0.25, so it enters the
    // zone after the cart's box and also leaves after it.
    sensor->transform()->SetLocalPosition({0, 1, -0.5f});
    auto* s = sensor->AddComponent<SphereCollider>();
    s->SetRadius(0.1f);
    // Both the sensor and the zone are triggers, and the pair is still expected to report.
    s->SetIsTrigger(true);
    Listen(sensor);
    EXPECT_EQ(s->attachedRigidbody(), body);

    // At 5 m/s a step of 0.02 s covers 0.1 m, so 100 steps carry both colliders right through the
    // zone.
    body->SetVelocity({0, 0, 5});
    Steps(100);
    // The cart hears the zone twice on the way in and twice on the way out, once for its own box
    // and once for the sensor its body carries.
    Lines want = {
        "zone.Enter:cart", "cart.Enter:zone",                      //
        "zone.Enter:sensor", "sensor.Enter:zone", "cart.Enter:zone",  //
        "zone.Exit:cart", "cart.Exit:zone",                        //
        "zone.Exit:sensor", "sensor.Exit:zone", "cart.Exit:zone",
    };
    EXPECT_EQ(log, want);
}

TEST_F(ContactTest, PickedUpColliderJoinsItsCarrierAndLeavesItWhenDropped) {
    Zone();
    GameObject* creature = tw->CreateGameObject("creature");
    creature->transform()->SetPosition({0, 1, 5});
    GameObject* body = tw->CreateGameObject("body", creature->transform());
    auto* capsule = body->AddComponent<SphereCollider>();
    Listen(body);
    Steps(2);
    EXPECT_TRUE(log.empty());  // static in a static zone

    GameObject* hands = tw->CreateGameObject("hands");
    hands->transform()->SetPosition({0, 1, 5});
    // The hands have a body but no collider, so whatever they hear comes from a collider they
    // carry.
    auto* carrier = hands->AddComponent<Rigidbody>();
    carrier->SetIsKinematic(true);
    Listen(hands);
    // Nothing changes place here. The sphere already overlaps the zone, and the enter comes from
    // its joining a body, which turns a static pair into one that can touch.
    creature->transform()->SetParent(hands->transform());
    Steps(1);
    EXPECT_EQ(capsule->attachedRigidbody(), carrier);
    EXPECT_EQ(log, Lines({"zone.Enter:body", "body.Enter:zone", "hands.Enter:zone"}));
    log.clear();

    // Without the carrier the pair is static again, so the contact ends although the sphere still
    // overlaps the zone.
    creature->transform()->SetParent(nullptr);
    Steps(1);
    EXPECT_EQ(capsule->attachedRigidbody(), nullptr);
    // The hands heard the enter, so they hear the exit too.
    EXPECT_EQ(log, Lines({"zone.Exit:body", "body.Exit:zone", "hands.Exit:zone"}));
}

// The zone is static, so the outcome hangs on the other collider having a body; the rows show that
// its trigger flag makes no difference.
TEST_F(ContactTest, TouchingNeedsSomethingThatMoves) {
    struct Row {
        const char* name;
        bool kinematicBody;
        bool trigger;
        bool touches;
    } rows[] = {
        {"static box", false, false, false},
        {"static trigger", false, true, false},
        {"kinematic box", true, false, true},
        {"kinematic trigger", true, true, true},
    };
    Zone();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Destroying the previous row's box can leave an exit line in the log, which must not
        // count for this row.
        log.clear();
        BoxCollider* other = AddBox(r.name, {0, 1, 5}, {0.5f, 0.5f, 0.5f}, Quaternion{1, 0, 0, 0}, r.trigger);
        if (r.kinematicBody) other->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
        Steps(3);
        EXPECT_EQ(!log.empty(), r.touches);
        world().Destroy(other->gameObject());
        Steps(1);
    }
}

TEST_F(ContactTest, TakingAColliderAwaySendsTheExitsAtOnce) {
    enum class How { DisableCollider, DeactivateObject, DestroyObject };
    struct Row {
        const char* name;
        How how;
        Lines exits;
    } rows[] = {
        {"disable", How::DisableCollider, {"zone.Exit:ball", "ball.Exit:zone"}},
        {"deactivate", How::DeactivateObject, {"zone.Exit:ball"}},  // an inactive object hears nothing
        {"destroy", How::DestroyObject, {"zone.Exit:ball"}},
    };
    Zone();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        SphereCollider* ball = Ball("ball", {0, 1, 5});
        Steps(1);
        EXPECT_EQ(log, Lines({"zone.Enter:ball", "ball.Enter:zone"}));
        log.clear();
        switch (r.how) {
            case How::DisableCollider: ball->SetEnabled(false); break;
            case How::DeactivateObject: ball->gameObject()->SetActive(false); break;
            case How::DestroyObject: world().Destroy(ball->gameObject()); break;
        }
        // Two steps rather than one also show that the exit is not repeated and that no new enter
        // follows.
        Steps(2);
        EXPECT_EQ(log, r.exits);
        log.clear();
        // The ball has not moved, so enabling it again must start a fresh contact with both
        // enters.
        if (r.how == How::DisableCollider) {
            ball->SetEnabled(true);
            Steps(1);
            EXPECT_EQ(log, Lines({"zone.Enter:ball", "ball.Enter:zone"}));
            log.clear();
        }
        // The destroy row has already removed its ball; the other two still have one to clean up
        // before the next row creates its own.
        if (r.how != How::DestroyObject) world().Destroy(ball->gameObject());
        Steps(1);
        log.clear();
    }
}

TEST_F(ContactTest, HandlersMayDisableWhatTheyAreToldAbout) {
    class Bouncer : public Behaviour {
    public:
        void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
    };
    BoxCollider* zone = Zone();
    // Zone() has already added the ContactLog, so the zone carries two behaviours that receive the
    // same enter: one writes it down, the other disables the ball.
    zone->gameObject()->AddComponent<Bouncer>();
    Ball("a", {0, 1, 4.5f});
    Ball("b", {0, 1, 5.5f});
    Steps(3);
    // Each ball is turned away before hearing its own enter, so it hears no exit either.
    Lines want = {"zone.Enter:a", "zone.Exit:a", "zone.Enter:b", "zone.Exit:b"};
    EXPECT_EQ(log, want);
}

// Layer pairs have no order: the pair is ignored as (8, 9), read back as (9, 8) and released as
// (9, 8).
TEST_F(ContactTest, IgnoredLayerPairsDoNotTouch) {
    Zone()->gameObject()->layer = 8;
    SphereCollider* ball = Ball("ball", {0, 1, 5});
    ball->gameObject()->layer = 9;
    physics().IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(physics().GetIgnoreLayerCollision(9, 8));
    Steps(2);
    EXPECT_TRUE(log.empty());
    physics().IgnoreLayerCollision(9, 8, false);
    // The ball has overlapped the zone from the start, so lifting the ignore is enough to produce
    // the enters at the next step.
    Steps(1);
    EXPECT_EQ(log, Lines({"zone.Enter:ball", "ball.Enter:zone"}));
    // Changing an object's layer takes effect at the next step.
    log.clear();
    // The ball is still on layer 9 here, so this call does not affect it until the layer changes
    // on the next line.
    physics().IgnoreLayerCollision(8, 10);
    ball->gameObject()->layer = 10;
    Steps(1);
    EXPECT_EQ(log, Lines({"zone.Exit:ball", "ball.Exit:zone"}));
}

TEST_F(ContactTest, ABodyLandingHearsCollisionEnterWithTheContact) {
    AddBox("ground", {0, -0.5f, 0}, {20, 1, 20});
    Listen(world().Find("ground"));
    GameObject* go = tw->CreateGameObject("rock");
    go->transform()->SetPosition({0, 2, 0});
    auto* body = go->AddComponent<Rigidbody>();
    go->AddComponent<SphereCollider>()->SetRadius(0.5f);
    ContactLog* rock = Listen(go);
    // The rock's lower side starts 1.5 m above the ground, a fall of about 0.55 s or 28 steps. The
    // remaining steps let it come to rest, and the single pair of lines shows that resting sends
    // no further enters.
    Steps(60);
    EXPECT_EQ(log, Lines({"ground.HitEnter:rock", "rock.HitEnter:ground"}));
    // ContactLog keeps a copy of the last enter, so it can still be read long after the handler
    // ran. It is seen from the rock: the other side is the ground, which has no body, and the
    // normal points up towards the rock.
    const Collision& c = rock->lastEnter;
    EXPECT_EQ(c.gameObject()->name, "ground");
    EXPECT_EQ(c.thisCollider.Get(), go->GetComponent<SphereCollider>());
    EXPECT_EQ(c.rigidbody.Get(), nullptr);
    ASSERT_GE(c.contactCount, 1);
    EXPECT_NEAR(c.normal().y, 1.0f, 1e-3f);
    EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.06f);  // a step of 0.1 m may sink it in a little
    EXPECT_LE(c.GetContact(0).separation, 0.05f);
    // Falling from 1.5 m: about 5.4 m/s, the ground seen rising towards the rock.
    EXPECT_NEAR(c.relativeVelocity.y, 5.4f, 0.3f);
    EXPECT_NEAR(go->transform()->GetPosition().y, 0.5f, 0.02f);

    log.clear();
    body->AddForce({0, 8, 0}, ForceMode::VelocityChange);
    // At 8 m/s upwards the rock stays in the air for about 1.6 s, so 5 steps (0.1 s) see the exit
    // but no second landing.
    Steps(5);
    EXPECT_EQ(log, Lines({"ground.HitExit:rock", "rock.HitExit:ground"}));
}

TEST_F(ContactTest, SceneUnloadSendsNoExits) {
    // The scene builds its own zone without a ContactLog, so the ball is the one listener in this
    // test.
    tw->RegisterScene(0, "a", [](World& w) {
        GameObject* z = w.CreateGameObject("zone");
        z->transform()->SetPosition({0, 1, 5});
        auto* box = z->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
    });
    tw->RegisterScene(1, "b", [](World&) {});
    tw->OpenScene(0);
    SphereCollider* ball = Ball("ball", {0, 1, 5});
    // The ball must outlive the scene: it stays active and could hear an exit, so the empty log at
    // the end means that none was sent.
    world().DontDestroyOnLoad(ball->gameObject());
    Steps(1);
    EXPECT_EQ(log, Lines({"ball.Enter:zone"}));
    log.clear();
    tw->OpenScene(1);
    Steps(2);
    EXPECT_TRUE(log.empty());
}
