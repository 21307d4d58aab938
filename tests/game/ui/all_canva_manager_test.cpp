/*
 * Opens and closes a hand-built settings page through AllCanvaManager and checks its node, canvas,
 * backdrop alpha and content scale. The fixture wires the manager to the page and sets the time
 * scale to 0, so an animation that ran on game time would never finish here. One test takes the
 * page through open, close and open again; the other closes it without opening it first.
 */
#include "game/ui/all_canva_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/time/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/harness/harness.h"

namespace game {
namespace {

// A settings page as authored: hidden, "Bg" transparent, "Bg/Content" at scale 0.
class AllCanvaManagerTest : public ::testing::Test {
protected:
    AllCanvaManagerTest() {
        engine::Scene& scene = harness.World().CreateScene("Pages");
        engine::Node& root = scene.Root();
        page = &root.AddChild("SettingsPage");
        canvas = &page->AddComponent<engine::Canvas>();
        engine::Node& bgNode = page->AddChild("Bg");
        bg = &bgNode.AddComponent<engine::Image>();
        bg->SetColor({0, 0, 0, 0});
        content = &bgNode.AddChild("Content");
        content->SetLocalScale({0, 0, 1});
        page->SetActive(false);
        // The manager gets its references before the scene is activated, so nothing it does from
        // activation on can meet them unset.
        manager = &root.AddChild("Manager").AddComponent<AllCanvaManager>();
        manager->settingsPage = page;
        manager->settingsBg = bg;
        manager->settingsContent = content;
        harness.World().ActivateScene(scene);
        harness.World().GetTime().SetTimeScale(0);  // pages run on real time
    }

    // Owns the world that the pointers below lead into; they own nothing.
    testing_support::Harness harness;
    engine::Node* page = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Image* bg = nullptr;
    engine::Node* content = nullptr;
    AllCanvaManager* manager = nullptr;
};

TEST_F(AllCanvaManagerTest, OpensOnRealTimeAndClosesWithThePageLeftShown) {
    manager->OpenSettingsPage(true);
    EXPECT_TRUE(page->ActiveSelf());
    harness.StepRealSeconds(0.05);
    EXPECT_FLOAT_EQ(content->LocalScale().x, 0) << "the page waits its delay first";
    harness.StepRealSeconds(1);
    EXPECT_TRUE(canvas->Enabled());
    EXPECT_NEAR(bg->Alpha(), 0.5f, 1e-4);
    EXPECT_NEAR(content->LocalScale().x, 1, 1e-4);

    manager->OpenSettingsPage(false);
    harness.StepRealSeconds(1);
    EXPECT_NEAR(content->LocalScale().x, 0, 1e-4);
    EXPECT_NEAR(bg->Alpha(), 0, 1e-4);
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_TRUE(page->ActiveSelf()) << "unlike the main pages, this one stays active";

    manager->OpenSettingsPage(true);
    harness.StepRealSeconds(1);
    EXPECT_TRUE(canvas->Enabled()) << "the kept sequence plays again";
    EXPECT_NEAR(content->LocalScale().x, 1, 1e-4);
}

// A close that ran its usual course would leave the page active, as the test above shows; here it
// must stay hidden.
TEST_F(AllCanvaManagerTest, ClosingAPageNeverOpenedLeavesItAsAuthored) {
    manager->OpenSettingsPage(false);
    harness.StepRealSeconds(1);
    EXPECT_FALSE(page->ActiveSelf());
    EXPECT_FLOAT_EQ(content->LocalScale().x, 0);
}

}  // namespace
}  // namespace game
