/*
 * Checks small helpers that format seconds as clock text, count seconds between two moments, query
 * the world's services and keep one component of a kind per scene. The time helpers are checked
 * purely by value. The service and singleton tests share a fixture with a bare world, where the
 * service test first sees the answers given without services and then plugs in its own.
 */
#include "game/core/utils.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/input/input.h"
#include "engine/platform/network.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"
#include "game/core/singleton.h"

namespace game {
namespace {

struct TimeCase {
    int seconds;
    const char* text;
};

class UpdateTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(UpdateTimeTest, WritesHoursMinutesSecondsWithTwoDigitsAtLeast) {
    EXPECT_EQ(Utils::UpdateTime(GetParam().seconds), GetParam().text);
}

// Hours do not wrap at a day: 90061 is 25 * 3600 + 60 + 1, giving 25:01:01. They may also grow
// past two digits, as 360000 shows.
INSTANTIATE_TEST_SUITE_P(Table, UpdateTimeTest,
                         ::testing::Values(TimeCase{0, "00:00:00"}, TimeCase{59, "00:00:59"},
                                           TimeCase{3725, "01:02:05"}, TimeCase{35999, "09:59:59"},
                                           TimeCase{36000, "10:00:00"}, TimeCase{90061, "25:01:01"},
                                           TimeCase{360000, "100:00:00"}));

TEST(GetSubSecondsTest, CountsFromTheStoredMomentTruncatedAndCapped) {
    const engine::Moment stored{1'000'000'000'000};
    const engine::Moment now{stored.ms + 1900};
    EXPECT_EQ(Utils::GetSubSeconds(now, stored), 1);
    EXPECT_EQ(Utils::GetSubSeconds(stored, stored), 0);
    // A hundred years of 365 days are 3,153,600,000 seconds, more than INT_MAX (2,147,483,647).
    // The LL suffix keeps the product itself from overflowing int.
    const engine::Moment farFuture{stored.ms + 100LL * 365 * 24 * 3600 * 1000};
    EXPECT_EQ(Utils::GetSubSeconds(farFuture, stored), INT_MAX) << "a clock decades off is capped";
}

TEST(GetSubSecondsTest, AStoredMomentAfterNowCountsAsNoTime) {
    const engine::Moment now{1'000'000'000'000};
    const engine::Moment stored{now.ms + 30LL * 24 * 3600 * 1000};  // the clock went back 30 days
    EXPECT_EQ(Utils::GetSubSeconds(now, stored), 0);
    EXPECT_EQ(Utils::GetSubSeconds(engine::Moment{now.ms - 1}, now), 0);
}

class ContextTest : public ::testing::Test {
protected:
    ContextTest() : scene(world.CreateScene("Main")) {
        world.ActivateScene(scene);
        probe = &scene.Root().AddChild("Probe").AddComponent<engine::Component>();
    }
    // Must stay declared before scene: members are initialised in declaration order, and scene is
    // bound to what world.CreateScene returns.
    engine::World world;
    engine::Scene& scene;
    engine::Component* probe = nullptr;
};

TEST_F(ContextTest, PointerAndNetworkTestsReadTheServicesAndSayNoWithoutThem) {
    EXPECT_FALSE(Utils::IsPointerOverInterface(*probe));
    EXPECT_FALSE(Utils::IsNetworkReachability(*probe));
    engine::Input input;
    engine::FakeNetwork network(true);
    world.GetServices().input = &input;
    world.GetServices().network = &network;
    input.SetPointerOverUi(true);
    EXPECT_TRUE(Utils::IsPointerOverInterface(*probe));
    EXPECT_TRUE(Utils::IsNetworkReachability(*probe));
    network.SetReachable(false);
    EXPECT_FALSE(Utils::IsNetworkReachability(*probe));
}

struct Manager : Singleton<Manager> {};

TEST_F(ContextTest, SecondSingletonDestroysItsOwnNodeAndKeepsTheFirst) {
    EXPECT_FALSE(Manager::IsInitialized(scene));
    auto& first = scene.Root().AddChild("First").AddComponent<Manager>();
    // A Ref tests false once its node is destroyed, so it can be checked after the step, when a
    // plain reference would dangle.
    engine::Ref<engine::Node> secondNode(scene.Root().AddChild("Second"));
    secondNode->AddComponent<Manager>();
    world.Step(0.02);
    EXPECT_EQ(Manager::Instance(scene), &first);
    EXPECT_FALSE(secondNode) << "the duplicate took its whole node with it";
    engine::DestroyImmediate(first.GetNode());
    EXPECT_FALSE(Manager::IsInitialized(scene));
}

}  // namespace
}  // namespace game
