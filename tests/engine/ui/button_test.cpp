/*
 * Drives a button with simulated presses and releases and reads back the click count, the tint,
 * the scale and the result of Click(). The fixture puts one 200 × 100 button at the canvas centre
 * and attaches a counting listener, so a test starts with zero clicks. Pointer positions are
 * canvas units from that centre, which makes (90, 40) a point inside the button and (0, 60) one
 * just above it.
 */
#include "engine/ui/button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/hit_area.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class ButtonTest : public UiFixture {
protected:
    ButtonTest() : node(AddBox("Button", {0, 0}, {200, 100})), button(node.AddComponent<Button>()) {
        button.AddListener([this] { ++clicks; });
    }
    Color Tint() const { return node.GetComponent<Image>()->GetColor(); }

    // Must stay declared before button: members initialise in declaration order, and the button is
    // added to this node.
    Node& node;
    Button& button;
    int clicks = 0;
};

struct ClickCase {
    const char* name;
    Vec2 press;
    Vec2 release;
    bool interactable;
    int clicks;
};

class ButtonClickTest : public ButtonTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClickTest, ClicksOnlyOnAReleaseInsideAfterAPressInside) {
    button.SetInteractable(GetParam().interactable);
    Press(GetParam().press);
    EXPECT_EQ(clicks, 0) << "a press alone never clicks";
    Release(GetParam().release);
    EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonClickTest,
                         ::testing::Values(ClickCase{"InsideThenInside", {0, 0}, {90, 40}, true, 1},
                                           ClickCase{"InsideThenOutside", {0, 0}, {0, 60}, true, 0},
                                           ClickCase{"OutsideThenInside", {0, 60}, {0, 0}, true, 0},
                                           ClickCase{"NotInteractable", {0, 0}, {0, 0}, false, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ButtonTest, ANonInteractableButtonSwallowsThePress) {
    AddCamera();
    // The area surrounds the world origin, which lies under the button, so a press the button let
    // through would be counted.
    auto& area = scene.Root().AddChild("Room").AddComponent<HitArea>(Rect{-4, -4, 8, 8});
    int worldPresses = 0;
    area.SetOnPointerDown([&](const PointerEvent&) { ++worldPresses; });
    button.SetInteractable(false);

    Press({0, 0});
    EXPECT_TRUE(input.IsPointerOverUi());
    EXPECT_FALSE(button.IsPressed());
    Release({0, 0});
    EXPECT_EQ(worldPresses, 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, LooksFollowTheState) {
    node.GetComponent<Image>()->SetColor({1, 0.5f, 0, 1});  // the base colour, set from outside
    Press({0, 0});
    EXPECT_TRUE(button.IsPressed());
    const Color pressed = Tint();
    EXPECT_LT(pressed.r, 1.f);
    // The base has g / r = 0.5, and the ratio survives only if the tint scales red and green
    // equally.
    EXPECT_FLOAT_EQ(pressed.g / pressed.r, 0.5f) << "the tint multiplies the base colour";
    Release({0, 0});
    // The comparison is exact, so a press may leave no trace of the tint in the base colour.
    EXPECT_EQ(Tint(), (Color{1, 0.5f, 0, 1}));

    button.SetInteractable(false);
    EXPECT_FLOAT_EQ(Tint().a, 0.5f);
    EXPECT_LT(Tint().r, 1.f);
    button.SetInteractable(true);
    EXPECT_EQ(Tint(), (Color{1, 0.5f, 0, 1}));
}

TEST_F(ButtonTest, PressShrinksAndSpringsBackOnRealTime) {
    world.GetTime().SetTimeScale(0);  // the first-run question waits at time scale 0
    // A resting scale other than 1 shows that the press multiplies the node's own scale instead of
    // replacing it.
    node.SetLocalScale({2, 2, 1});
    Press({0, 0});
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_NEAR(node.LocalScale().x, 2 * Button::kPressedScale, 1e-3);
    Release({0, 0});
    EXPECT_LT(node.LocalScale().x, 2.f) << "springs back over a few frames, not at once";
    for (int i = 0; i < 30; ++i)
        Frame();
    // Exact equality means the spring has to land on the resting scale, not just come close to it.
    EXPECT_EQ(node.LocalScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClickRunsTheListenersInOrderUnlessItCannotBePressed) {
    std::vector<std::string> order;
    // Drops the fixture's counting listener so that only the two below run.
    button.RemoveAllListeners();
    button.AddListener([&] { order.push_back("first"); });
    button.AddListener([&] {
        order.push_back("second");
        button.RemoveAllListeners();  // a listener may clear the list while it runs
    });
    EXPECT_TRUE(button.Click());
    EXPECT_TRUE(button.Click()) << "with no listeners left the click still happens";
    // Two clicks but one entry each: the second click found the list already emptied by the first.
    EXPECT_THAT(order, ElementsAre("first", "second"));

    button.AddListener([&] { order.push_back("again"); });
    button.SetInteractable(false);
    EXPECT_FALSE(button.Click());
    // Made interactable again so that the next refusal can come only from the inactive node.
    button.SetInteractable(true);
    node.SetActive(false);
    EXPECT_FALSE(button.Click());
    EXPECT_THAT(order, ElementsAre("first", "second"));
}

}  // namespace
}  // namespace engine::testing
