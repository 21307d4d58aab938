/*
 * Checks how a list turns drags, wheel steps, flicks, normalized values and a scrollbar into the
 * position of its content. Build must run first in each test, because it creates the view and
 * content that the helpers read. The anchored y of the content is the common measure: it grows as
 * the list scrolls down and stays between 0 and the content height minus the 400 units of the
 * viewport. The normalized position runs the other way, from 1 at the top to 0 at the bottom.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scrollbar.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

// A 400 × 400 vertical list at the canvas centre (its top edge at y = 200) whose content hangs
// from the top; with 1000 units of content it scrolls from anchored y 0 (top) to 600 (bottom).
class ScrollRectTest : public UiFixture {
protected:
    void Build(float contentHeight, bool inertia = false) {
        view = &AddBox("List", {0, 0}, {400, 400});
        view->AddComponent<RectMask>();
        scroll = &view->AddComponent<ScrollRect>();
        content = &view->AddChild("Content");
        // Anchor and pivot are both at the top centre, so an anchored y of 0 puts the top edges
        // together whatever the content height.
        content->SetRect(RectTransform::At({0.5f, 1}, {0, 0}, {400, contentHeight}, {0.5f, 1}));
        scroll->SetContent(content);
        scroll->SetInertia(inertia);
    }
    float ContentY() const { return content->AnchoredPosition().y; }

    Node* view = nullptr;
    Node* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, ADragOnAButtonInTheListScrollsAndDoesNotClick) {
    Build(1000);
    Node& item = content->AddChild("Item");
    // The item's centre is 100 units below the top edge at 200, so the drag below starts on the
    // button.
    item.SetRect(RectTransform::At({0.5f, 1}, {0, -100}, {300, 100}));
    item.AddComponent<Image>();
    int clicks = 0;
    item.AddComponent<Button>().AddListener([&] { ++clicks; });

    Drag({0, 100}, {0, 300});
    EXPECT_EQ(clicks, 0);
    // The drag starts once the finger is 20 units (10 px) past the threshold point, at y 140.
    EXPECT_FLOAT_EQ(ContentY(), 160);
    EXPECT_EQ(item.LocalScale(), (Vec3{1, 1, 1})) << "the press was handed over to the drag";
}

TEST_F(ScrollRectTest, DraggingPastTheEndStopsAtTheEnd) {
    Build(1000);
    // The finger travels 2000 units for a range of 600, so the content must be held at the end.
    Drag({0, -150}, {0, 1850}, 100);
    EXPECT_FLOAT_EQ(ContentY(), 600);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    Drag({0, 150}, {0, -1850}, 100);
    EXPECT_FLOAT_EQ(ContentY(), 0);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, ContentShorterThanTheViewportDoesNotMove) {
    // Inertia is on so that a leftover glide would show up too; 300 units in a 400 unit view leave
    // no range to scroll.
    Build(300, /*inertia=*/true);
    Drag({0, 0}, {0, 150});
    EXPECT_FLOAT_EQ(ContentY(), 0);
    Drag({0, 0}, {0, -150});
    EXPECT_FLOAT_EQ(ContentY(), 0);
    MoveTo({0, 0});
    input.InjectWheel(-3);
    Frame();
    EXPECT_FLOAT_EQ(ContentY(), 0);
}

struct WheelCase {
    float notches;
    float expectedY;
};

class WheelTest : public ScrollRectTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelTest, TheWheelScrollsBySensitivityWithinTheEnds) {
    Build(1000);
    scroll->SetScrollSensitivity(80);
    MoveTo({0, 0});
    input.InjectWheel(GetParam().notches);
    Frame();
    EXPECT_FLOAT_EQ(ContentY(), GetParam().expectedY);
}

// Wheel down (negative) shows what lies below: the content moves up.
INSTANTIATE_TEST_SUITE_P(Notches, WheelTest,
                         ::testing::Values(WheelCase{-1, 80}, WheelCase{-2.5f, 200},
                                           WheelCase{-10, 600}, WheelCase{1, 0}));

TEST_F(ScrollRectTest, AFlickGlidesOnAndSlowsDownOnRealTime) {
    // The content is long enough that the glide cannot reach the end, which would stop it early
    // and spoil the speed ratio.
    Build(20000, /*inertia=*/true);
    // With game time stopped, the glide can advance only on real time.
    world.GetTime().SetTimeScale(0);
    Press({0, -150});
    for (int i = 1; i <= 8; ++i)
        MoveTo({0, -150 + i * 40.f});
    Release({0, 170});
    const float released = ContentY();
    const float speed = scroll->Velocity().y;
    // An assertion that stops the test, since the ratio below divides by this speed.
    ASSERT_GT(speed, 100) << "a flick leaves the content moving";
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_GT(ContentY(), released);
    EXPECT_NEAR(scroll->Velocity().y / speed, ScrollRect::kDecelerationRate, 0.01)
        << "one second keeps the deceleration rate of the speed";
    for (int i = 0; i < 600; ++i)
        Frame();
    // Decay by a constant rate never reaches zero by itself, so exact zero requires a cut-off for
    // low speeds.
    EXPECT_EQ(scroll->Velocity(), (Vec2{0, 0})) << "slow glides come to rest";
}

TEST_F(ScrollRectTest, AGlideStopsAtTheEnd) {
    Build(1000, /*inertia=*/true);
    Press({0, -150});
    // The finger covers at most 480 units, less than the range of 600, so only the glide can bring
    // the content to the end.
    for (int i = 1; i <= 8; ++i)
        MoveTo({0, -150 + i * 60.f});
    Release({0, 330});
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_FLOAT_EQ(ContentY(), 600);
    EXPECT_EQ(scroll->Velocity(), (Vec2{0, 0}));
}

struct NormalizedCase {
    float value;
    float expectedY;
};

class NormalizedTest : public ScrollRectTest,
                       public ::testing::WithParamInterface<NormalizedCase> {};

TEST_P(NormalizedTest, NormalizedPositionPlacesTheContent) {
    Build(1000);
    scroll->SetVerticalNormalizedPosition(GetParam().value);
    EXPECT_FLOAT_EQ(ContentY(), GetParam().expectedY);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), std::clamp(GetParam().value, 0.f, 1.f));
}

INSTANTIATE_TEST_SUITE_P(Values, NormalizedTest,
                         ::testing::Values(NormalizedCase{1, 0}, NormalizedCase{0, 600},
                                           NormalizedCase{0.25f, 450}, NormalizedCase{-1, 600},
                                           NormalizedCase{2, 0}));

class ScrollbarTest : public ScrollRectTest {
protected:
    void AddBar() {
        // The bar spans x 240 to 260, beside the list that ends at 200, so a drag on one never
        // starts on the other.
        Node& barNode = AddBox("Bar", {250, 0}, {20, 400});
        bar = &barNode.AddComponent<Scrollbar>();
        handle = &AddBox(barNode, "Handle", {0, 0}, {0, 0});
        handle->SetRect(RectTransform::Stretch());
        bar->SetHandle(handle);
        bar->SetDirection(ScrollbarDirection::kBottomToTop);
        scroll->SetVerticalScrollbar(bar);
    }
    Scrollbar* bar = nullptr;
    Node* handle = nullptr;
};

TEST_F(ScrollbarTest, TheBarShowsTheVisibleShareAndPosition) {
    Build(1000);
    AddBar();
    Frame();
    // The visible share is 400 / 1000. The handle then fills 0.4 of the track, and at value 1 its
    // lower anchor is 1 - 0.4 = 0.6.
    EXPECT_FLOAT_EQ(bar->Size(), 0.4f);
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    EXPECT_FLOAT_EQ(handle->Rect().anchorMin.y, 0.6f);
    EXPECT_FLOAT_EQ(handle->Rect().anchorMax.y, 1);

    Drag({0, -150}, {0, 150});  // the drag begins at -110: 260 units
    // 260 of the 600 units are scrolled, and the value falls from 1 by that share.
    EXPECT_NEAR(bar->Value(), 1 - 260.f / 600, 1e-5);
}

TEST_F(ScrollbarTest, SettingTheBarScrollsTheList) {
    Build(1000);
    AddBar();
    int changes = 0;
    bar->AddListener([&](float) { ++changes; });
    bar->SetValue(0);  // what a tween of the bar's value does each frame
    // No frame runs in between: the bar moves the content directly when its value is set.
    EXPECT_FLOAT_EQ(ContentY(), 600);
    EXPECT_FLOAT_EQ(handle->Rect().anchorMin.y, 0);
    // Clamped to 0, which the bar already holds, so the count stays at one.
    bar->SetValue(-3);
    EXPECT_EQ(changes, 1) << "a value that does not change tells nobody";
}

TEST_F(ScrollbarTest, DraggingTheHandleMovesTheList) {
    Build(1000);
    AddBar();
    Frame();
    // The handle covers the top 40 % of the track, y 40..200: its centre is at 120.
    Drag({250, 120}, {250, 0});
    // The drag begins at y 80 holding the handle 40 units below its centre, so the centre ends
    // at 40: (40 - (-200) - 80) / (400 - 160).
    EXPECT_NEAR(bar->Value(), 2.f / 3, 1e-5);
    // A value of 2/3 leaves a third of the range above the view: (1 - 2/3) × 600 = 200.
    EXPECT_NEAR(ContentY(), 200, 1e-3);
}

}  // namespace
}  // namespace engine::testing
