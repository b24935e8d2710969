/*
 * Steps particle systems by frames of 1/8 s and checks how many particles live, where they are,
 * and what the play state reports. Make builds a system with no emission of its own and a long
 * lifetime, so the counts come from what each test adds. Time-driven emission needs frames to run,
 * while Emit, Stop and Clear show their effect at once.
 */
#include "engine/animation/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() { tw->SetFrameSeconds(0.125f); }

    // A system that emits nothing by itself until the test sets it up, then plays.
    ParticleSystem* Make(const char* name = "fx", Transform* parent = nullptr) {
        // The fields are set between BeginBuild and EndBuild so that they are in place before the
        // system starts playing by itself.
        tw->BeginBuild();
        auto* p = tw->CreateGameObject(name, parent)->AddComponent<ParticleSystem>();
        p->rateOverTime = 0;
        p->randomSeed = 7;
        // Ten seconds outlasts the frames these tests run, so no particle expires unless a test
        // shortens this.
        p->startLifetime = {10, 10};
        tw->EndBuild();
        return p;
    }

    testing_support::TestWorld tw;
};

}  // namespace

TEST_F(ParticleSystemTest, RateAndBurstsEmitAtTheirTimesEachCycle) {
    ParticleSystem* p = Make();
    p->rateOverTime = 8;
    p->duration = 1;
    // The second burst emits 3 particles twice, 0.25 s apart. A burst due exactly at a frame's end
    // belongs to the next frame: frame 4 ends at 0.5 with 9 particles, and frame 5 makes it 9 + 1
    // + 3 = 13. Frame 9 opens the next cycle, so the burst of 5 repeats: 19 + 1 + 5 = 25.
    p->bursts = {{0, 5}, {0.5f, 3, 2, 0.25f}};
    struct Step {
        int frames;
        int count;
    };
    // Per frame of 1/8 s the rate adds one; bursts add 5 at 0, 3 at 0.5 and 3 at 0.75.
    for (Step s : {Step{1, 6}, Step{3, 9}, Step{1, 13}, Step{2, 18}, Step{1, 19}, Step{1, 25}}) {
        tw.Frames(s.frames);
        EXPECT_EQ(p->particleCount(), s.count) << "after frame " << tw->time().frameCount;
    }
}

TEST_F(ParticleSystemTest, OneCycleSystemStopsEmittingThenPlayingOnceItsParticlesDie) {
    ParticleSystem* p = Make();
    p->loop = false;
    p->duration = 1;
    p->startLifetime = {0.5f, 0.5f};
    p->bursts = {{0.875f, 4}};
    tw.Frames(8);
    EXPECT_EQ(p->particleCount(), 4);
    // The eighth frame ends the single cycle, so emission is over, but the system counts as
    // playing until its four particles reach 0.5 s, four frames later.
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->isPlaying());
    tw.Frames(4);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isStopped());
}

TEST_F(ParticleSystemTest, StopPauseAndClearReachChildren) {
    ParticleSystem* parent = Make("parent");
    ParticleSystem* child = Make("child", parent->transform());
    parent->Emit(3);
    child->Emit(2);
    parent->Stop();
    // After an explicit Stop isPlaying is false even though particles remain; IsAlive is what
    // still reports them.
    EXPECT_FALSE(child->isPlaying());
    EXPECT_FALSE(child->isEmitting());
    EXPECT_EQ(child->particleCount(), 2);  // stopping emission lets live particles play out
    EXPECT_TRUE(child->IsAlive());

    parent->Play();
    parent->Pause();
    EXPECT_TRUE(child->isPaused());
    // A copy, so that it keeps the paused position while the particle itself moves on later.
    Vector3 before = child->particles()[0].position;
    tw.Frames(2);
    EXPECT_EQ(child->particles()[0].position, before);
    parent->Play();
    tw.Frames(1);
    EXPECT_NE(child->particles()[0].position, before);

    // Passing false limits the call to the parent; the calls without it reach the child as well.
    parent->Clear(false);
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 2);
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesFlyFallAndFadeInTheirSpace) {
    ParticleSystem* world = Make("world");
    world->simulationSpace = ParticleSystemSimulationSpace::World;
    world->shape = ParticleShape::Cone;
    world->shapeRadius = 0;
    // Zero radius and angle leave one path along z, so 2 units per second for 0.5 s gives z = 1.
    world->shapeAngle = 0;
    world->startSpeed = {2, 2};
    world->startLifetime = {1, 1};
    world->gravityModifier = 1;
    world->endAlphaMultiplier = 0;
    world->endSizeMultiplier = 3;
    world->transform()->SetPosition({10, 0, 0});
    world->Emit(1);
    world->transform()->SetPosition({0, 0, 0});  // world-space particles stay behind
    tw.Frames(4);
    const Particle& q = world->particles()[0];
    EXPECT_NEAR(q.position.x, 10.0f, 1e-5f);
    EXPECT_NEAR(q.position.z, 1.0f, 1e-5f);
    EXPECT_LT(q.position.y, -0.5f);  // about 9.81 * (1+2+3+4) / 64
    // Four frames are half of the 1 s life: alpha is halfway from 1 to 0 and size halfway from 1
    // to 3.
    EXPECT_NEAR(q.color.a, 0.5f, 1e-5f);
    EXPECT_NEAR(q.size, 2.0f, 1e-5f);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmissionAndTheSeedRepeats) {
    ParticleSystem* a = Make("a");
    ParticleSystem* b = Make("b");
    for (ParticleSystem* p : {a, b}) {
        p->maxParticles = 5;
        p->shape = ParticleShape::Sphere;
        p->Emit(20);
    }
    EXPECT_EQ(a->particleCount(), 5);
    // Both systems carry the seed from Make, so the random points on their spheres must agree
    // particle by particle.
    EXPECT_EQ(a->particles()[3].position, b->particles()[3].position);
}

TEST_F(ParticleSystemTest, PlaysOnAwakeAndDeactivationClears) {
    tw->BeginBuild();
    auto* p = tw->CreateGameObject("fx")->AddComponent<ParticleSystem>();
    tw->EndBuild();
    EXPECT_TRUE(p->isPlaying());
    tw.Frames(4);
    EXPECT_EQ(p->particleCount(), 5);  // the default 10 per second, one frame lagging the first
    p->gameObject()->SetActive(false);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isStopped());
    // Activation starts playback again without a call to Play.
    p->gameObject()->SetActive(true);
    EXPECT_TRUE(p->isPlaying());
}
