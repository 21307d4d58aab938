/*
 * Steps a World through scene changes and checks the outcome in a log shared with the Recorder
 * components. One test holds a background load short of activation, then releases it; the other
 * takes a node out of its scene before the next load. Ref<Node> handles show whether a node
 * outlived the scene it was built in.
 */
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>

#include "engine/time/world.h"
#include "tests/engine/scene/recorder.h"

namespace engine {
namespace {

using testing::Log;
using testing::Recorder;

TEST(SceneManagerTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    Log log;  // outlives the world: components write to it while the world shuts down
    World world;
    SceneManager& scenes = world.GetSceneManager();
    scenes.Register(0, "Loading", [&](Scene& s) {
        s.Root().AddChild("Logo").AddComponent<Recorder>(log, "loading");
    });
    scenes.Register(
        1, "Main", [&](Scene& s) { s.Root().AddChild("Hub").AddComponent<Recorder>(log, "main"); });
    Scene& loading = scenes.Load(0);
    Ref<Node> logo(loading.Find("Logo"));
    world.Step(0.1);

    auto load = scenes.LoadAsync(1);
    // Set before the next Step, so no frame can activate the scene before the hold is in force.
    load->SetAllowActivation(false);
    EXPECT_FLOAT_EQ(load->Progress(), 0);
    // Progress is read after several frames, so 0.9 has to be where the load waits.
    for (int i = 0; i < 5; ++i)
        world.Step(0.1);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(std::count(log.begin(), log.end(), "main:Awake"), 0) << "held back: not awake";
    EXPECT_TRUE(logo);

    load->SetAllowActivation(true);
    world.Step(0.1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1);
    EXPECT_FALSE(logo) << "the loading scene is gone";
    ASSERT_NE(world.ActiveScene(), nullptr);
    EXPECT_EQ(world.ActiveScene()->Name(), "Main");
    EXPECT_EQ(world.ActiveScene()->BuildIndex(), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "loading:OnDestroy"), 1);
    world.Step(0.1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "main:Start"), 1);
}

TEST(SceneManagerTest, PersistentNodesSurviveASceneChange) {
    Log log;  // outlives the world: components write to it while the world shuts down
    World world;
    SceneManager& scenes = world.GetSceneManager();
    scenes.Register(0, "A", [&](Scene& s) {
        Node& ads = s.Root().AddChild("Ads");
        ads.AddComponent<Recorder>(log, "ads");
    });
    scenes.Register(1, "B", [](Scene&) {});
    Scene& a = scenes.Load(0);
    Node* ads = a.Find("Ads");
    // Has to come before Load(1), which makes B the active scene without a Step in between.
    world.DontDestroyOnLoad(*ads);
    Ref<Node> adsRef(ads);
    scenes.Load(1);
    EXPECT_TRUE(adsRef);
    EXPECT_EQ(world.ActiveScene()->Name(), "B");
    EXPECT_EQ(std::count(log.begin(), log.end(), "ads:OnDestroy"), 0);
}

}  // namespace
}  // namespace engine
