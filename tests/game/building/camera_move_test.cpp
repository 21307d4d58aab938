/*
 * Drives the main scene's camera with injected pointer, wheel and touch input and checks where it
 * ends up and how much it shows. The fixture loads the scene and keeps pointers to the camera
 * mover, its camera and the canvas. The input helpers inject a change and run one frame; Settle
 * then gives the view game time to arrive before a test measures it. The parameterised suites
 * reuse that fixture with tables of bounds, wheel turns, pinches of zero width and panels. The
 * numbers in the tables rest on the scene's starting view: position (0, 20, -10) and size 30.
 */
#include "game/building/camera_move.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "engine/input/input.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/ui/canvas_controll.h"
#include "tests/game/ui/main_scene_fixture.h"

namespace game {
namespace {

using engine::Vec2;
using testing_support::Harness;

// A point of the default 540 × 960 screen over open sky, right of the tower: no interface and
// no room under it.
constexpr Vec2 kSky{500, 700};

class CameraMoveTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes gtest skip the test body, so the tests use move and camera
    // without checking them again.
    void SetUp() override {
        engine::Scene& scene = testing_ui::LoadMain(harness);
        move = CameraMove::Instance(scene);
        ASSERT_NE(move, nullptr);
        camera = move->mainCam.Get();
        ASSERT_NE(camera, nullptr);
        canvas = CanvasControll::Instance(scene);
    }
    engine::Input& In() { return harness.Input(); }
    // The input frame is closed after the step. Closing it before would turn the events just
    // injected into an earlier frame's, and the scene would not see them as new.
    void Frame() {
        harness.StepFrames(1);
        In().BeginFrame();
    }
    // BeginFrame also comes before the injection, so the press opens a frame of its own even when
    // the test has injected something else just before, as ANewPressEndsThePinch does.
    void Press(Vec2 at) {
        In().BeginFrame();
        In().InjectPointerDown(at);
        Frame();
    }
    void MoveTo(Vec2 at) {
        In().InjectPointerMove(at);
        Frame();
    }
    void Release(Vec2 at) {
        In().InjectPointerUp(at);
        Frame();
    }
    // The ids 1 and 2 stay the same from call to call, so successive calls read as the same two
    // fingers moving and not as new touches.
    void Touches(Vec2 a, Vec2 b) {
        In().InjectTouches({{1, a}, {2, b}});
        Frame();
    }
    engine::Vec3 Position() { return camera->GetNode().Position(); }
    float Size() { return camera->OrthographicSize(); }
    // The default covers a whole panel glide: CameraGlideTest finds the view still under way after
    // 0.15 s and arrived after 0.35 s.
    void Settle(double seconds = 0.35) { harness.StepGameSeconds(seconds); }

    // Holds the loaded scene that the three pointers below point into.
    Harness harness;
    CameraMove* move = nullptr;
    engine::Camera* camera = nullptr;
    CanvasControll* canvas = nullptr;
};

// --- Drag ---

TEST_F(CameraMoveTest, DragMovesTheViewAgainstThePointer) {
    const engine::Vec3 start = Position();
    Press(kSky);
    // The press has to land off the interface: a drag that begins on it does not pan, and the
    // checks below would then fail for the wrong reason.
    ASSERT_FALSE(In().IsPointerOverUi());
    MoveTo({450, 680});
    MoveTo({400, 650});
    Settle(0.05);
    // The offset runs from the press point, not from the last move: 400 - 500 = -100 and 650 - 700
    // = -50.
    EXPECT_FLOAT_EQ(move->offset.x, -100);
    EXPECT_FLOAT_EQ(move->offset.y, -50);
    // 0.01 world units per pixel of a 1920-pixel-high screen; this one is 960 high.
    EXPECT_NEAR(Position().x, start.x + 2, 1e-4);
    // The factor here is 0.01 * 1920 / 960 = 0.02 and the sign turns, so -100 px gives +2 in x and
    // -50 px gives +1 in y.
    EXPECT_NEAR(Position().y, start.y + 1, 1e-4);
    EXPECT_FLOAT_EQ(Position().z, -10);
    Release({400, 650});
    Settle(0.05);
    EXPECT_NEAR(Position().x, start.x + 2, 1e-4) << "the view stays where the drag left it";
}

TEST_F(CameraMoveTest, ATapThatDoesNotMoveLeavesNoOffsetAndNoPan) {
    const engine::Vec3 start = Position();
    Press(kSky);
    Frame();
    Release(kSky);
    Settle(0.05);
    EXPECT_FLOAT_EQ(move->offset.x, 0);
    EXPECT_FLOAT_EQ(move->offset.y, 0);
    EXPECT_NEAR(Position().x, start.x, 1e-5);
    EXPECT_NEAR(Position().y, start.y, 1e-5);
}

// A drag towards one bound or a corner. An axis that is not dragged is expected to keep its start
// value, 0 in x or 20 in y.
struct EdgeCase {
    const char* edge;
    Vec2 pointer;  // how far the pointer travels
    float x, y;    // where the camera stops (the scene's bounds: x -14..8, y -1..56)
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of the struct;
// without it a failing case is printed as raw bytes.
void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.edge;
}

// WithParamInterface adds only GetParam. TestWithParam would bring in a second ::testing::Test
// base beside the one CameraMoveTest already has.
class CameraEdgeTest : public CameraMoveTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(CameraEdgeTest, DragStopsAtTheBoundWhileThePointerGoesOn) {
    const EdgeCase& p = GetParam();
    SCOPED_TRACE(p.edge);
    const engine::Vec3 start = Position();
    Press(kSky);
    MoveTo(kSky + p.pointer);
    // The second move is needed for yMax: at 0.02 units per pixel the first 1500 px lift the
    // target from 20 to 50, still below the bound of 56, and 3000 px ask for 80.
    MoveTo(kSky + p.pointer * 2);
    Settle(0.05);
    EXPECT_NEAR(Position().x, p.x, 1e-4);
    EXPECT_NEAR(Position().y, p.y, 1e-4);
    // The target is worked out from the press each frame: coming back undoes the clamp at once.
    MoveTo(kSky);
    Settle(0.05);
    EXPECT_NEAR(Position().x, start.x, 1e-4);
    EXPECT_NEAR(Position().y, start.y, 1e-4);
}

// The pointer's sign is opposite to the side reached, because the view moves against the pointer:
// +1500 px in x leads to xMin.
INSTANTIATE_TEST_SUITE_P(Edges, CameraEdgeTest,
                         ::testing::Values(EdgeCase{"xMin", {1500, 0}, -14, 20},
                                           EdgeCase{"xMax", {-1500, 0}, 8, 20},
                                           EdgeCase{"yMin", {0, 1500}, 0, -1},
                                           EdgeCase{"yMax", {0, -1500}, 0, 56},
                                           EdgeCase{"corner", {1500, -1500}, -14, 56}));

TEST_F(CameraMoveTest, ADragThatStartsOnTheInterfaceNeverMovesTheView) {
    const engine::Vec3 start = Position();
    const Vec2 button = testing_ui::ScreenPoint(harness, harness.Find("Canvas/Hud/Settings"));
    Press(button);
    ASSERT_TRUE(In().IsPointerOverUi());
    MoveTo(button + Vec2{-100, -150});
    MoveTo(kSky + Vec2{-300, -100});  // on to open sky, still held
    // The pointer is off the interface now and the view must still hold: what counts is where the
    // press began, not where the pointer is.
    ASSERT_FALSE(In().IsPointerOverUi());
    MoveTo(kSky + Vec2{-350, -150});
    Settle(0.05);
    EXPECT_NEAR(Position().x, start.x, 1e-5);
    EXPECT_NEAR(Position().y, start.y, 1e-5);
    Release(kSky);
    Settle(0.6);
    EXPECT_FALSE(canvas->IsPageOpen(PanelName::settings)) << "released elsewhere: no click";
}

// --- Zoom ---

struct WheelCase {
    float notches;  // up is positive: zooms in
    float size;
};
void PrintTo(const WheelCase& c, std::ostream* os) {
    *os << c.notches << " notches";
}

class CameraWheelTest : public CameraMoveTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(CameraWheelTest, WheelZoomsWithinTheSizeRange) {
    const WheelCase& p = GetParam();
    // The expected sizes in the table are worked out from 30.
    ASSERT_FLOAT_EQ(Size(), 30);
    In().InjectPointerMove(kSky);
    In().InjectWheel(p.notches);
    Frame();
    Settle(0.3);
    EXPECT_NEAR(Size(), p.size, 1e-3);
}

// One notch is a factor of 1.12: 30 / 1.12 is about 26.8 and 30 * 1.12 is 33.6. Twenty notches
// make a factor of about 9.6, which overshoots the range both ways and so tests the clamp.
INSTANTIATE_TEST_SUITE_P(Notches, CameraWheelTest,
                         ::testing::Values(WheelCase{1, 30 / 1.12f}, WheelCase{-1, 30 * 1.12f},
                                           WheelCase{20, CameraMove::kMinSize},
                                           WheelCase{-20, CameraMove::kMaxSize}));

TEST_F(CameraMoveTest, WheelOverTheInterfaceDoesNotZoom) {
    In().InjectPointerMove(testing_ui::ScreenPoint(harness, harness.Find("Canvas/Hud/Settings")));
    // The pointer rests on the button for a frame before the wheel turns, so the interface under
    // it is already known.
    Frame();
    In().InjectWheel(3);
    Frame();
    Settle(0.3);
    EXPECT_FLOAT_EQ(Size(), 30);
}

TEST_F(CameraMoveTest, SpreadingTwoFingersZoomsInToTheCloseUpAndSlowsTheDrag) {
    const engine::Vec3 start = Position();
    // Starts at the wide view's factor, so that the fall to 0.01 at the close-up can be seen.
    move->proportion = 0.02f;
    Touches({200, 480}, {300, 480});  // the pinch starts 100 px apart
    // The fingers stay 200 px apart for 60 frames, which gives the size time to reach its limit.
    for (int i = 0; i < 60; ++i)
        Touches({150, 480}, {350, 480});
    EXPECT_FLOAT_EQ(move->dragStartDistance, 100);
    EXPECT_FLOAT_EQ(move->dragDistance, 200);
    EXPECT_NEAR(Size(), CameraMove::kMinSize, 1e-3);
    EXPECT_FLOAT_EQ(move->proportion, 0.01f) << "at the close-up the drag factor falls back";
    EXPECT_NEAR(Position().x, start.x, 1e-5) << "pinching does not pan";
}

TEST_F(CameraMoveTest, PinchingInZoomsOutToTheWidestViewAndSpeedsTheDrag) {
    Touches({150, 480}, {350, 480});
    for (int i = 0; i < 60; ++i)
        Touches({200, 480}, {300, 480});
    EXPECT_NEAR(Size(), CameraMove::kMaxSize, 1e-3);
    EXPECT_FLOAT_EQ(move->proportion, 0.02f);
}

TEST_F(CameraMoveTest, ANewPressEndsThePinch) {
    Touches({200, 480}, {300, 480});
    Touches({150, 480}, {350, 480});
    ASSERT_TRUE(move->isDrag);
    // Lifts both fingers first, so the press that follows is a plain pointer press.
    In().InjectTouches({});
    Press(kSky);
    EXPECT_FALSE(move->isDrag);
}

// Two fingers at a start and a later position, with a distance of zero in at least one of them.
struct ZeroCase {
    const char* name;
    Vec2 startA, startB, nowA, nowB;
};
void PrintTo(const ZeroCase& c, std::ostream* os) {
    *os << c.name;
}

class CameraZeroPinchTest : public CameraMoveTest,
                            public ::testing::WithParamInterface<ZeroCase> {};

// A zoom by the ratio of the two distances would meet 100 / 0, 0 / 100 and 0 / 0 in these cases.
// An infinite or NaN size would stick, since later zooms build on it, hence the wheel turn at the
// end.
TEST_P(CameraZeroPinchTest, FingersOnOnePointNeverPoisonTheSize) {
    const ZeroCase& p = GetParam();
    SCOPED_TRACE(p.name);
    Touches(p.startA, p.startB);
    for (int i = 0; i < 20; ++i)
        Touches(p.nowA, p.nowB);
    Settle(0.3);
    EXPECT_TRUE(std::isfinite(Size()));
    EXPECT_GE(Size(), CameraMove::kMinSize);
    EXPECT_LE(Size(), CameraMove::kMaxSize);
    EXPECT_TRUE(std::isfinite(move->proportion));
    // The wheel still zooms from a sane size afterwards.
    In().InjectTouches({});
    In().InjectPointerMove(kSky);
    In().InjectWheel(-20);
    Frame();
    Settle(0.3);
    EXPECT_NEAR(Size(), CameraMove::kMaxSize, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Pinches, CameraZeroPinchTest,
    ::testing::Values(
        ZeroCase{"starts on one point", {250, 480}, {250, 480}, {200, 480}, {300, 480}},
        ZeroCase{"closes to one point", {200, 480}, {300, 480}, {250, 480}, {250, 480}},
        ZeroCase{"stays on one point", {250, 480}, {250, 480}, {250, 480}, {250, 480}}));

// --- Glides of the panels about a place ---

struct GlideCase {
    const char* name;
    // The panel's open and close call: true glides to the anchor, false glides back.
    void (CanvasControll::*panel)(bool);
    const char* anchor;
};
void PrintTo(const GlideCase& c, std::ostream* os) {
    *os << c.name;
}

class CameraGlideTest : public CameraMoveTest, public ::testing::WithParamInterface<GlideCase> {};

TEST_P(CameraGlideTest, GlidesToItsAnchorAtTheCloseUpAndBackToTheEarlierView) {
    const GlideCase& p = GetParam();
    SCOPED_TRACE(p.name);
    // The room panel has no room argument; it follows the selected room, which must match Room7 in
    // the table.
    GameManager::Instance(*harness.World().ActiveScene())->variable->SelectRoom(7);
    // A view unlike the scene's own start, so that returning to the default (0, 20) at size 30
    // would not pass for returning to the earlier view.
    camera->GetNode().SetPosition({3, 30, -10});
    camera->SetOrthographicSize(34);  // zoomed out
    CanvasControll& c = *canvas;
    (c.*p.panel)(true);
    Settle(0.15);
    EXPECT_GT(Size(), CameraMove::kMinSize) << "still on its way";
    Settle(0.2);
    const engine::Vec3 anchor = harness.Find(p.anchor).Position();
    EXPECT_NEAR(Position().x, anchor.x, 1e-4);
    EXPECT_NEAR(Position().y, anchor.y, 1e-4);
    EXPECT_NEAR(Position().z, anchor.z, 1e-4);
    EXPECT_NEAR(Size(), CameraMove::kMinSize, 1e-4);

    (c.*p.panel)(false);
    Settle();
    EXPECT_NEAR(Position().x, 3, 1e-4);
    EXPECT_NEAR(Position().y, 30, 1e-4);
    EXPECT_NEAR(Size(), 34, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, CameraGlideTest,
    ::testing::Values(
        GlideCase{"room", &CanvasControll::RoomPanel, "World/CameraAnchors/Rooms/Room7"},
        GlideCase{"water", &CanvasControll::WaterPanel, "World/CameraAnchors/Water"},
        GlideCase{"electric", &CanvasControll::ElectricPanel, "World/CameraAnchors/Electric"},
        GlideCase{"public", &CanvasControll::BuildPublicPanel, "World/CameraAnchors/Cafe"}));

TEST_F(CameraMoveTest, ASecondGlideBeforeGoingBackReturnsToTheLatestStart) {
    canvas->WaterPanel(true);
    Settle();
    const engine::Vec3 water = Position();
    // The water panel is not closed first, so this glide starts at the water anchor and that view
    // replaces the one saved before it.
    canvas->ElectricPanel(true);
    Settle();
    canvas->ElectricPanel(false);
    Settle();
    EXPECT_NEAR(Position().x, water.x, 1e-4);
    EXPECT_NEAR(Position().y, water.y, 1e-4);
    EXPECT_NEAR(Size(), CameraMove::kMinSize, 1e-4) << "the size saved was the close-up";
}

TEST_F(CameraMoveTest, MainViewIgnoresTheIndexAndAnUnknownTypeOnlyZooms) {
    engine::Node& node = camera->GetNode();
    node.SetPosition({5, 40, -10});
    // No place list needs to reach 99: for the main view the index is not used.
    move->MoveCamToBuild(node, true, "Main", Size(), 99);
    Settle();
    const engine::Vec3 main = harness.Find("World/CameraAnchors/Main").Position();
    EXPECT_NEAR(Position().x, main.x, 1e-4);
    EXPECT_NEAR(Position().y, main.y, 1e-4);

    // A type without an anchor must leave the position from the glide above alone while the size
    // still goes to the close-up.
    move->MoveCamToBuild(node, true, "Elsewhere", Size(), 0);
    Settle();
    EXPECT_NEAR(Position().x, main.x, 1e-4) << "no anchor: no move";
    EXPECT_NEAR(Size(), CameraMove::kMinSize, 1e-4);
}

}  // namespace
}  // namespace game
