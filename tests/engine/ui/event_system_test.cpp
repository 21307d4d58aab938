/*
 * Follows pointer, wheel and key input from injection to the component or world area that receives
 * it. Test components append tagged strings to one shared log, while world areas write to a
 * separate one, so a test can compare the exact order of events and see which side got the press.
 * Canvas positions are two units per screen pixel, whereas drag thresholds and event positions are
 * in pixels. A press goes first to the interface and reaches the world only if nothing there takes
 * it.
 */
#include "engine/ui/event_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/hit_area.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/hole_mask.h"
#include "engine/ui/pointer_handlers.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Log = std::vector<std::string>;

// Writes every pointer event it gets, tagged with its name.
struct Listener : Component,
                  PointerDownHandler,
                  PointerUpHandler,
                  PointerClickHandler,
                  BeginDragHandler,
                  DragHandler,
                  EndDragHandler,
                  ScrollHandler {
    // The log is held by reference, so several listeners can write into one list and their
    // relative order is kept.
    Listener(Log& l, std::string t) : log(l), tag(std::move(t)) {}
    void OnPointerDown(const PointerEvent&) override { Write("down"); }
    void OnPointerUp(const PointerEvent&) override { Write("up"); }
    void OnPointerClick(const PointerEvent&) override { Write("click"); }
    void OnBeginDrag(const PointerEvent&) override { Write("begin"); }
    void OnDrag(const PointerEvent& e) override {
        // Only the latest delta is kept; a test that reads it must know which move came last.
        lastDelta = e.delta;
        Write("drag");
    }
    void OnEndDrag(const PointerEvent&) override { Write("end"); }
    // std::to_string prints six decimals, so a wheel step of -2 is logged as "scroll -2.000000";
    // expectations build their text the same way.
    void OnScroll(const PointerEvent& e) override { Write("scroll " + std::to_string(e.scroll)); }
    void Write(const std::string& what) { log.push_back(tag + ":" + what); }

    Log& log;
    std::string tag;
    Vec2 lastDelta;
};

// A button-like target: presses and clicks, no dragging.
struct Clicker : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler {
    Clicker(Log& l, std::string t) : log(l), tag(std::move(t)) {}
    void OnPointerDown(const PointerEvent&) override { log.push_back(tag + ":down"); }
    void OnPointerUp(const PointerEvent&) override { log.push_back(tag + ":up"); }
    void OnPointerClick(const PointerEvent&) override { log.push_back(tag + ":click"); }
    Log& log;
    std::string tag;
};

// Records the presses a world area gets, with where the release was relative to the press.
struct AreaLog {
    Log entries;
    Vec2 releaseOffset;

    // The callbacks capture this object by pointer, so it must stay in place while the area can
    // still fire; the tag is copied into each of them.
    void Watch(HitArea& area, const std::string& tag) {
        area.SetOnPointerDown(
            [this, tag](const PointerEvent&) { entries.push_back(tag + ":down"); });
        area.SetOnPointerUpAsButton([this, tag](const PointerEvent& e) {
            entries.push_back(tag + ":upAsButton");
            // Both positions are in screen pixels, so a move of 2 canvas units gives an offset of
            // 1.
            releaseOffset = e.position - e.pressPosition;
        });
    }
};

class EventSystemTest : public UiFixture {
protected:
    Listener& Listen(Node& node, const std::string& tag) {
        return node.AddComponent<Listener>(log, tag);
    }
    // A one-unit world area at the world origin, which lies under the canvas centre.
    HitArea& AddWorldArea(const std::string& name = "Room") {
        // A camera is added only when the world has none, so a test may add several areas.
        if (!Camera::Main(world)) AddCamera();
        Node& node = scene.Root().AddChild(name);
        // The area reaches two world units each way from the origin. At 50 canvas units per world
        // unit that covers -100 to 100 on the canvas.
        auto& area = node.AddComponent<HitArea>(Rect{-2, -2, 4, 4});
        areas.Watch(area, name);
        return area;
    }
    void Tap(Vec2 canvasPoint) {
        Press(canvasPoint);
        Release(canvasPoint);
    }

    Log log;
    AreaLog areas;
};

TEST_F(EventSystemTest, InterfaceOverAWorldAreaTakesThePress) {
    AddWorldArea();
    Listen(AddBox("Panel", {0, 0}, {100, 100}), "panel");

    Press({0, 0});
    EXPECT_TRUE(input.IsPointerOverUi());
    Release({0, 0});
    EXPECT_THAT(log, ElementsAre("panel:down", "panel:up", "panel:click"));
    EXPECT_THAT(areas.entries, IsEmpty()) << "the world must not see a press the interface took";
}

TEST_F(EventSystemTest, PressesBesideTheInterfaceReachTheWorld) {
    AddWorldArea();
    // The panel spans x 250 to 350, so the press at the centre misses it and the mere presence of
    // interface elsewhere must not block the world.
    AddBox("Panel", {300, 0}, {100, 100});

    Press({0, 0});
    EXPECT_FALSE(input.IsPointerOverUi());
    Release({0, 0});
    EXPECT_THAT(areas.entries, ElementsAre("Room:down", "Room:upAsButton"));
}

TEST_F(EventSystemTest, PointerOverUiFollowsThePointerWithoutPresses) {
    // The panel has no handler, yet it still counts as interface under the pointer.
    AddBox("Panel", {0, 0}, {100, 100});
    MoveTo({10, 10});
    EXPECT_TRUE(input.IsPointerOverUi());
    MoveTo({200, 200});
    EXPECT_FALSE(input.IsPointerOverUi());
}

TEST_F(EventSystemTest, TheNearestAncestorWithAHandlerReceivesTheEvents) {
    Node& panel = AddBox("Panel", {0, 0}, {200, 200});
    Listen(panel, "panel");
    Node& icon = AddBox(panel, "Icon", {0, 0}, {50, 50});  // no handler of its own
    // The badge is the topmost hit, so the search starts there, passes the disabled listener and
    // the bare icon, and ends at the panel.
    Listener& disabled = Listen(AddBox(icon, "Badge", {0, 0}, {20, 20}), "badge");
    disabled.SetEnabled(false);

    Tap({0, 0});
    EXPECT_THAT(log, ElementsAre("panel:down", "panel:up", "panel:click"))
        << "a disabled handler is skipped for the next one up";
}

// A spans x -150 to -50 and B spans 50 to 150, so the release lands squarely on B, which still
// hears nothing.
TEST_F(EventSystemTest, ReleaseOnAnotherClickTargetDoesNotClick) {
    AddBox("A", {-100, 0}, {100, 100}).AddComponent<Clicker>(log, "a");
    AddBox("B", {100, 0}, {100, 100}).AddComponent<Clicker>(log, "b");

    Press({-100, 0});
    Release({100, 0});
    EXPECT_THAT(log, ElementsAre("a:down", "a:up")) << "up goes to the pressed target, no click";
}

struct ThresholdCase {
    float pixels;  // how far the pointer moves before the release
    bool drags;
};

class DragThresholdTest : public EventSystemTest,
                          public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(DragThresholdTest, ADragStartsOnlyPastTheThreshold) {
    // The knob reaches 100 units each way, so even the longest move, 40 px or 80 units, ends on
    // it. A missing click is therefore due to the drag and not to leaving the target.
    Listen(AddBox("Knob", {0, 0}, {200, 200}), "knob");
    Press({0, 0});
    MoveTo({GetParam().pixels * 2, 0});  // two canvas units per pixel
    Release({GetParam().pixels * 2, 0});
    if (GetParam().drags) {
        // The start of a drag ends the press first, hence "up" before "begin". The move that
        // crosses the threshold sends no "drag", and the release adds "end" but no click.
        EXPECT_THAT(log, ElementsAre("knob:down", "knob:up", "knob:begin", "knob:end"));
    } else {
        EXPECT_THAT(log, ElementsAre("knob:down", "knob:up", "knob:click"));
    }
}

INSTANTIATE_TEST_SUITE_P(Pixels, DragThresholdTest,
                         ::testing::Values(ThresholdCase{9.5f, false}, ThresholdCase{10, false},
                                           ThresholdCase{10.5f, true}, ThresholdCase{40, true}));

TEST_F(EventSystemTest, DragGoesToTheNearestDragHandlerAboveThePress) {
    Node& list = AddBox("List", {0, 0}, {400, 400});
    Listener& listener = Listen(list, "list");
    AddBox(list, "Item", {0, 0}, {100, 100}).AddComponent<Clicker>(log, "item");

    Press({0, 0});
    // 30 units are 15 px, past the threshold: the item loses its press and the list begins the
    // drag.
    MoveTo({0, 30});
    // This second move is the first to send "drag": (50 - 30) / 2 = 10 px.
    MoveTo({0, 50});
    Release({0, 50});
    EXPECT_THAT(log, ElementsAre("item:down", "item:up", "list:begin", "list:drag", "list:end"));
    EXPECT_EQ(listener.lastDelta, (Vec2{0, 10})) << "deltas are screen pixels since last frame";
}

TEST_F(EventSystemTest, TheThresholdScalesWithTheScreenWidth) {
    // No renderer is set yet, and the threshold is then 10 px.
    EXPECT_FLOAT_EQ(events->DragThreshold(), 10);
    SpriteLibrary sprites(::testing::TempDir());
    std::string error;
    auto renderer = Renderer::CreateOffscreen(1080, 1920, sprites, error);
    ASSERT_TRUE(renderer) << error;
    world.GetServices().renderer = renderer.get();
    // At 1080 px wide the threshold is 20, twice the value used without a renderer.
    EXPECT_FLOAT_EQ(events->DragThreshold(), 20);
    // The services keep a raw pointer, so it is cleared before the local renderer is destroyed.
    world.GetServices().renderer = nullptr;
}

TEST_F(EventSystemTest, TheWheelGoesToTheScrollHandlerUnderThePointer) {
    Listen(AddBox("List", {0, 0}, {100, 100}), "list");
    MoveTo({0, 0});
    input.InjectWheel(-2);
    Frame();
    // The list ends at 50 units from the centre, so the second wheel step has no receiver and
    // leaves no entry.
    MoveTo({300, 300});
    input.InjectWheel(1);
    Frame();
    EXPECT_THAT(log, ElementsAre("list:scroll " + std::to_string(-2.f)));
}

TEST_F(EventSystemTest, EscapeRunsTheBackHook) {
    int backs = 0;
    events->SetOnBack([&] { ++backs; });
    input.InjectKey(Key::kEscape, true);
    Frame();
    // The key is never released, so a second call here would mean that the hook reacts to the held
    // state.
    Frame();  // held, not pressed again
    EXPECT_EQ(backs, 1);
}

TEST_F(EventSystemTest, InstallIsIdempotentAndOfFindsTheSystem) {
    EXPECT_EQ(&EventSystem::Install(world), events);
    EXPECT_EQ(EventSystem::Of(world), events);
    // A world without an installed system gives null, not a system made on demand.
    World other;
    EXPECT_EQ(EventSystem::Of(other), nullptr);
}

TEST_F(EventSystemTest, AHandlerDestroyedDuringThePressGetsNothingMore) {
    Node& box = AddBox("Box", {0, 0}, {100, 100});
    Listen(box, "box");
    Press({0, 0});
    // The system must forget its pressed target here, or the release would call into a destroyed
    // component.
    DestroyImmediate(box);
    Release({0, 0});
    EXPECT_THAT(log, ElementsAre("box:down"));
}

// --- World taps ---

TEST_F(EventSystemTest, AWorldTapReportsWhereThePressStarted) {
    AddWorldArea();
    Tap({0, 0});
    EXPECT_THAT(areas.entries, ElementsAre("Room:down", "Room:upAsButton"));
    EXPECT_EQ(areas.releaseOffset, (Vec2{0, 0}));

    // Clears only the entries; the offset is overwritten by the next release on the area.
    areas.entries.clear();
    Press({0, 0});
    MoveTo({2, 0});  // one pixel: the camera's drag, which the room tap code rejects
    Release({2, 0});
    EXPECT_THAT(areas.entries, ElementsAre("Room:down", "Room:upAsButton"));
    EXPECT_EQ(areas.releaseOffset, (Vec2{1, 0}));
}

TEST_F(EventSystemTest, AWorldPressReleasedElsewhereIsNoTap) {
    AddWorldArea();
    Press({0, 0});
    Release({400, 0});  // 200 px = 8 world units away, off the area
    // The reverse order: this press starts off the area, so the release on it must not count as a
    // tap either.
    Press({400, 0});
    Release({0, 0});
    EXPECT_THAT(areas.entries, ElementsAre("Room:down"));
}

TEST_F(EventSystemTest, ADisabledWorldAreaTakesNoTaps) {
    HitArea& angel = AddWorldArea("Angel");
    angel.SetEnabled(false);
    Tap({0, 0});
    angel.SetEnabled(true);
    Tap({0, 0});
    // One pair of entries for two taps: the tap on the disabled area left nothing, and enabling it
    // was enough to restore it.
    EXPECT_THAT(areas.entries, ElementsAre("Angel:down", "Angel:upAsButton"));
}

// --- The tutorial mask over the interface and the world ---

struct MaskCase {
    const char* name;
    Vec2 press;
    bool open;
    const char* expectedTarget;  // which of "button", "world", "" (swallowed) gets the tap
};

class MaskPressTest : public EventSystemTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskPressTest, OnlyTheHoleLetsPressesThrough) {
    AddWorldArea();
    // The button spans x 150 to 250, clear of the world area, which ends at 100, so no tap can
    // reach both.
    Listen(AddBox("Button", {200, 0}, {100, 100}), "button");
    Node& maskNode = canvasNode->AddChild("Mask");
    maskNode.SetRect(RectTransform::Stretch());
    auto& mask = maskNode.AddComponent<HoleMask>();
    if (GetParam().open) {
        mask.Open();
    } else {
        // The hole is wider than the button. The point (245, 45) is about 64 units from its centre
        // and on the button, while (270, 0) is 70 units away, inside the hole but off the button.
        mask.SetCircle({200, 0}, 80);
    }

    Tap(GetParam().press);
    const std::string expected = GetParam().expectedTarget;
    // Both logs are checked in each case, so an empty target name requires that neither the button
    // nor the world got anything.
    EXPECT_EQ(!log.empty(), expected == "button");
    EXPECT_EQ(!areas.entries.empty(), expected == "world");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaskPressTest,
    ::testing::Values(MaskCase{"InsideTheHoleOnTheButton", {200, 0}, false, "button"},
                      MaskCase{"InsideTheHoleNearTheButtonCorner", {245, 45}, false, "button"},
                      MaskCase{"InsideTheHoleBesideTheButton", {270, 0}, false, ""},
                      MaskCase{"OutsideTheHole", {0, 0}, false, ""},
                      MaskCase{"OpenMaskButton", {200, 0}, true, "button"},
                      MaskCase{"OpenMaskWorld", {0, 0}, true, "world"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine::testing
