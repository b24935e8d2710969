// Helpers shared by the physics tests: a world stepping whole fixed steps, static boxes, and a
// behaviour that writes down the contact messages its object hears.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/TestWorld.h"

namespace physics_test {

using namespace engine;

// Writes "<id>.<Message>:<other object>" into `log` (stays only when `stays` is set).
class ContactLog : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    bool stays = false;
    int stayCount = 0;
    void Add(const char* what, const Collider& other) {
        if (log) log->push_back(gameObject()->name + "." + what + ":" + other.gameObject()->name);
    }
    void OnTriggerEnter(Collider& other) override { Add("Enter", other); }
    void OnTriggerStay(Collider& other) override {
        ++stayCount;
        if (stays) Add("Stay", other);
    }
    void OnTriggerExit(Collider& other) override { Add("Exit", other); }
    void OnCollisionEnter(const Collision& c) override {
        Add("HitEnter", *c.collider);
        lastEnter = c;
    }
    void OnCollisionExit(const Collision& c) override { Add("HitExit", *c.collider); }
    Collision lastEnter;
};

// A world whose frames are exactly one fixed step (0.02 s).
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { tw->SetFrameSeconds(tw->time().fixedDeltaTime); }

    World& world() { return tw.world(); }
    PhysicsWorld& physics() { return tw->GetSystem<PhysicsWorld>(); }
    void Steps(int n) { tw.Frames(n); }

    BoxCollider* AddBox(const char* name, const Vector3& center, const Vector3& size,
                        const Quaternion& rotation = Quaternion{1, 0, 0, 0}, bool trigger = false) {
        GameObject* go = tw->CreateGameObject(name);
        go->transform()->SetPositionAndRotation(center, rotation);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    ContactLog* Listen(GameObject* go) {
        auto* l = go->AddComponent<ContactLog>();
        l->log = &log;
        return l;
    }

    testing_support::TestWorld tw;
    std::vector<std::string> log;
};

}  // namespace physics_test
