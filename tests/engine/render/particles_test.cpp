/*
 * Steps particle effects with fixed time steps and checks counts, lifetimes and motion. The first
 * half drives a ParticleSystem directly: settings go in, Play() starts it, and each Update()
 * emits, ages and removes particles. The second half puts the same settings in a ParticleEmitter
 * on a node and lets world.Step() drive it, which adds the node's position, visibility and
 * lifetime and the world's time scale.
 */
#include "engine/render/particles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"

namespace engine {
namespace {

// A one-shot burst of coins: 12 at once, living 0.5 to 1 s, flying up in a 60 degree cone.
ParticleSettings Coins(std::uint64_t seed = 7) {
    ParticleSettings s;
    s.duration = 1;
    s.bursts = {{0, 12}};
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 1;
    s.speedMin = 2;
    s.speedMax = 4;
    s.spread = 60;
    s.seed = seed;
    return s;
}

void Simulate(ParticleSystem& system, float seconds, float step = 0.05f,
              const ParticleOrigin& origin = {}) {
    // The small margin absorbs rounding in the summed steps, which could otherwise let one extra
    // step through; 1 s at 0.1 gives ten steps.
    for (float t = 0; t < seconds - 1e-4f; t += step)
        system.Update(step, origin);
}

TEST(ParticleSystem, ABurstEmitsItsCountAndEachLivesItsLifetime) {
    ParticleSystem system(Coins());
    system.Play();
    // The burst is due at time 0, so the first short step must emit all of it, long before the
    // shortest lifetime of 0.5 s can remove a particle.
    system.Update(0.01f, {});
    ASSERT_EQ(system.Count(), 12);
    // Start at the opposite ends of the allowed range, so the final comparison shows that
    // lifetimes really vary within the burst.
    float shortest = 1, longest = 0;
    for (const Particle& p : system.Particles()) {
        shortest = std::min(shortest, p.lifetime);
        longest = std::max(longest, p.lifetime);
        EXPECT_GE(p.lifetime, 0.5f);
        EXPECT_LE(p.lifetime, 1.f);
        // Velocity direction in degrees, where 90 is straight up. A cone of 60 reaches 30 to
        // either side, so 60 to 120; the extra 0.01 is for rounding.
        const float angle = std::atan2(p.velocity.y, p.velocity.x) * 180 / 3.14159265f;
        EXPECT_NEAR(angle, 90, 30.01) << "inside the cone";
        EXPECT_GE(p.velocity.Length(), 2 - 1e-4);
        EXPECT_LE(p.velocity.Length(), 4 + 1e-4);
    }
    // Each particle is gone exactly once its age reaches its lifetime.
    for (float age = 0.01f; age < 1.2f; age += 0.01f) {
        int alive = 0;
        for (const Particle& p : system.Particles())
            alive += p.age < p.lifetime;
        // A particle still listed at or past its lifetime would make alive smaller than the count.
        // The loop runs to 1.2 s, past the longest lifetime and the cycle of 1 s.
        EXPECT_EQ(alive, system.Count());
        system.Update(0.01f, {});
    }
    EXPECT_EQ(system.Count(), 0);
    EXPECT_FALSE(system.IsPlaying()) << "a one-shot is over once its cycle ended and all died";
    EXPECT_LT(shortest, longest);
}

TEST(ParticleSystem, TheSameSeedRepeatsARunAndAnotherSeedDoesNot) {
    auto positions = [](std::uint64_t seed) {
        ParticleSystem system(Coins(seed));
        system.Play();
        // 0.3 s is less than the shortest lifetime, so both runs compare all twelve particles.
        // Equal seeds and equal steps must give exactly equal floats.
        Simulate(system, 0.3f);
        std::vector<float> xs;
        for (const Particle& p : system.Particles())
            xs.push_back(p.position.x);
        return xs;
    };
    EXPECT_EQ(positions(7), positions(7));
    EXPECT_NE(positions(7), positions(8));
}

TEST(ParticleSystem, ARateEmitsOverTheCycleAndALoopRepeatsItsBursts) {
    ParticleSettings s;
    s.duration = 1;
    s.loop = true;
    s.rate = 20;
    s.bursts = {{0.5f, 3}};
    // Outlives the 2 s of the test, and the limit of 1000 is out of reach, so the count is simply
    // everything emitted: 20 from the rate plus a burst of 3 is 23 per cycle, 46 after two.
    s.lifetimeMin = s.lifetimeMax = 10;
    s.maxParticles = 1000;
    ParticleSystem system(s);
    system.Play();
    Simulate(system, 1.f, 0.1f);
    EXPECT_EQ(system.Count(), 23);
    Simulate(system, 1.f, 0.1f);
    EXPECT_EQ(system.Count(), 46);
    EXPECT_TRUE(system.IsEmitting());
}

TEST(ParticleSystem, NeverMoreThanMaxParticles) {
    ParticleSettings s = Coins();
    // Below the burst of 12, so the limit has to cut a single burst short.
    s.maxParticles = 5;
    ParticleSystem system(s);
    system.Play();
    system.Update(0.1f, {});
    EXPECT_EQ(system.Count(), 5);
}

TEST(ParticleSystem, StopLetsLiveParticlesFinishAndClearRemovesThem) {
    ParticleSettings s;
    s.loop = true;
    s.rate = 10;
    s.lifetimeMin = s.lifetimeMax = 1;
    ParticleSystem system(s);
    system.Play();
    Simulate(system, 0.5f, 0.1f);
    const int before = system.Count();
    system.Stop();
    // Only 0.6 s have passed, so no particle has reached its 1 s and the count can change only
    // through new emission.
    system.Update(0.1f, {});
    EXPECT_EQ(system.Count(), before) << "nothing new, nothing lost";
    EXPECT_TRUE(system.IsPlaying());
    Simulate(system, 1, 0.1f);
    EXPECT_EQ(system.Count(), 0);
    EXPECT_FALSE(system.IsPlaying());

    system.Play();
    Simulate(system, 0.5f, 0.1f);
    // The opposite of Stop(): the live particles go at once, but emission carries on.
    system.Clear();
    EXPECT_EQ(system.Count(), 0);
    EXPECT_TRUE(system.IsEmitting());
}

TEST(ParticleSystem, GravityAndColourOverLife) {
    ParticleSettings s;
    s.bursts = {{0, 1}};
    s.gravity = {0, -10};
    s.lifetimeMin = s.lifetimeMax = 2;
    s.sizeStart = 2;
    s.sizeEnd = 0;
    s.colorEnd = {1, 1, 1, 0};
    ParticleSystem system(s);
    system.Play();
    // A tiny step emits the particle, so the next second is almost exactly its age. Gravity of -10
    // then gives a speed of -10 and a height of -10 / 2 = -5. With a lifetime of 2 s it is
    // halfway, so size falls from 2 to 1 and alpha to 0.5.
    system.Update(0.001f, {});
    Simulate(system, 1.f, 0.001f);
    const Particle& p = system.Particles().at(0);
    EXPECT_NEAR(p.velocity.y, -10, 0.05);
    EXPECT_NEAR(p.position.y, -5, 0.05);
    EXPECT_NEAR(system.ColorOf(p).a, 0.5f, 0.01) << "halfway through its life";
    EXPECT_NEAR(system.SizeOf(p), 1, 0.01);
}

// --- The world component ---

class ParticleEmitterTest : public ::testing::Test {
protected:
    // The scene is active before any emitter is added, so the tests need no activation of their
    // own.
    ParticleEmitterTest() : scene(world.CreateScene("Main")) { world.ActivateScene(scene); }
    World world;
    Scene& scene;
};

TEST_F(ParticleEmitterTest, LocalParticlesMoveWithTheNodeAndWorldOnesStayBehind) {
    ParticleSettings s = Coins();
    // Without speed a particle stays where it was emitted, so its position shows only which space
    // it is stored in.
    s.speedMin = s.speedMax = 0;
    s.lifetimeMin = s.lifetimeMax = 5;
    Node& local = scene.Root().AddChild("Local");
    s.space = ParticleSpace::kLocal;
    auto& localFx = local.AddComponent<ParticleEmitter>(s);
    Node& trail = scene.Root().AddChild("Trail");
    s.space = ParticleSpace::kWorld;
    auto& trailFx = trail.AddComponent<ParticleEmitter>(s);
    // Both nodes move after the emitter is added but before the first step, so the world-space
    // burst must appear at x 3, not 0.
    local.SetPosition({3, 0, 0});
    trail.SetPosition({3, 0, 0});
    world.Step(0.1);  // both play on enable and burst at the emitter
    local.SetPosition({10, 0, 0});
    trail.SetPosition({10, 0, 0});
    world.Step(0.1);
    EXPECT_EQ(localFx.System().Particles().at(0).position, (Vec2{0, 0})) << "node space";
    EXPECT_EQ(trailFx.System().Particles().at(0).position, (Vec2{3, 0})) << "where it was emitted";
}

TEST_F(ParticleEmitterTest, ATemporaryEffectDestroysItsNodeWhenDone) {
    ParticleSettings s = Coins();
    s.destroyWhenDone = true;
    Node& fx = scene.Root().AddChild("MoneyFly");
    fx.AddComponent<ParticleEmitter>(s);
    // Turns false once the node is destroyed; the plain reference fx must not be used after that.
    const Ref<Node> ref(fx);
    for (int i = 0; i < 10 && ref; ++i)
        world.Step(0.1);
    EXPECT_TRUE(ref) << "still emitting or alive after 1 s";
    for (int i = 0; i < 10 && ref; ++i)
        world.Step(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(ParticleEmitterTest, HidingStopsAndShowingReplays) {
    Node& node = scene.Root().AddChild("Switch");
    auto& fx = node.AddComponent<ParticleEmitter>(Coins());
    world.Step(0.1);
    EXPECT_EQ(fx.ParticleCount(), 12);
    // Hiding must end the effect, and showing must start it afresh: the count is 12 again, not 24.
    node.SetActive(false);
    EXPECT_FALSE(fx.IsPlaying());
    node.SetActive(true);
    world.Step(0.1);
    EXPECT_EQ(fx.ParticleCount(), 12);

    ParticleSettings manual = Coins();
    manual.playOnEnable = false;
    auto& quiet = scene.Root().AddChild("Quiet").AddComponent<ParticleEmitter>(manual);
    world.Step(0.1);
    EXPECT_FALSE(quiet.IsPlaying());
    quiet.Play();
    world.Step(0.1);
    EXPECT_EQ(quiet.ParticleCount(), 12);
}

TEST_F(ParticleEmitterTest, AnIdleEffectLeavesTheFrameLoopUntilItPlaysAgain) {
    ParticleSettings manual = Coins();
    manual.playOnEnable = false;
    std::vector<ParticleEmitter*> idle;
    for (int i = 0; i < 20; ++i)
        idle.push_back(&scene.Root().AddChild("Idle").AddComponent<ParticleEmitter>(manual));
    world.Step(0.1);
    // Counts what is registered for the late pass; twenty idle emitters must leave nothing there.
    EXPECT_EQ(world.PassSize(UpdatePass::kLate), 0u) << "nothing to step";

    idle[3]->Play();
    // Checked before any step, so Play() itself has to register the emitter again.
    EXPECT_EQ(world.PassSize(UpdatePass::kLate), 1u);
    world.Step(0.1);
    EXPECT_EQ(idle[3]->ParticleCount(), 12);
    // With the step above this makes ten, or 1 s in all, and the effect still plays. The eleventh
    // step ends it and takes it out of the pass.
    for (int i = 0; i < 9; ++i)
        world.Step(0.1);
    EXPECT_TRUE(idle[3]->IsPlaying()) << "the longest particle lives 1 s";
    world.Step(0.1);
    EXPECT_FALSE(idle[3]->IsPlaying());
    EXPECT_EQ(world.PassSize(UpdatePass::kLate), 0u) << "left once the last particle died";

    idle[3]->Play();
    world.Step(0.1);
    EXPECT_EQ(idle[3]->ParticleCount(), 12) << "played again from the start";
}

TEST_F(ParticleEmitterTest, ScaledTimeStopsTheEffectAtTimeScaleZero) {
    ParticleSettings s = Coins();
    // A fixed speed and no spread give every particle the same steady motion, so an unscaled step
    // of 0.1 s would visibly shift the first one.
    s.speedMin = s.speedMax = 1;
    s.direction = 0;
    s.spread = 0;
    Node& node = scene.Root().AddChild("Fx");
    auto& fx = node.AddComponent<ParticleEmitter>(s);
    world.Step(0.1);
    const Vec2 before = fx.System().Particles().at(0).position;
    world.GetTime().SetTimeScale(0);
    world.Step(0.1);
    EXPECT_EQ(fx.System().Particles().at(0).position, before);
}

}  // namespace
}  // namespace engine
