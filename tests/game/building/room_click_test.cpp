/*
 * Drives pointer input and direct calls against the loaded tower and checks which panel opens. A
 * simulated tap travels from a screen position through the hit test to RoomClick, which selects
 * the room and opens a panel; OpenPanels() then lists what is open, so a comparison catches an
 * extra panel as well as a missing one. Other tests call RoomClick directly to reach the interface
 * guard and the tutorial steps without the hit test. Stored values are seeded before Load(), and
 * the table tests restart the harness between cases.
 */
#include "game/building/room_click.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/hit_area.h"
#include "game/core/ports.h"
#include "tests/game/building/building_fixture.h"

namespace game::building_test {
namespace {

// A panel missing from this list can open unnoticed: OpenPanels() looks only at these names and at
// the numbered pages.
constexpr const char* kNamedPanels[] = {"RoomPanel", "WaterPanel", "ElectricPanel",
                                        "BuildPublicPanel"};

// The tutorial's step runner, recording what it is told.
class RecordingGuide : public engine::Component, public GuideSteps {
public:
    void NextStep(std::string_view eventName) override { events.emplace_back(eventName); }
    void Hide() override { ++hides; }

    std::vector<std::string> events;
    int hides = 0;
};

class RoomClickTest : public BuildingTest {
protected:
    // Every panel and page that is open, by name.
    std::vector<std::string> OpenPanels() {
        std::vector<std::string> open;
        for (const char* name : kNamedPanels) {
            if (harness.Find(std::string("Canvas/") + name).ActiveSelf()) open.emplace_back(name);
        }
        for (int page = 0; page < kPanelCount; ++page) {
            if (Canvas().IsPageOpen(static_cast<PanelName>(page)))
                open.push_back("page " + std::to_string(page));
        }
        return open;
    }
    engine::Vec2 OnScreenAt(engine::Vec3 point) {
        return engine::Camera::Main(harness.World())->WorldToScreen(point);
    }
    engine::Vec2 OnScreen(engine::Node& node) { return OnScreenAt(node.Position()); }
    // A press at `from`, one frame holding it at `to`, and the release there.
    void PressMoveRelease(engine::Vec2 from, engine::Vec2 to) {
        // BeginFrame() precedes each injected event and a frame is stepped after it, so press,
        // move and release fall in three separate frames. With `from` equal to `to` this is a
        // plain tap.
        engine::Input& input = harness.Input();
        input.BeginFrame();
        input.InjectPointerDown(from);
        harness.StepFrames(1);
        input.BeginFrame();
        input.InjectPointerMove(to);
        harness.StepFrames(1);
        input.BeginFrame();
        input.InjectPointerUp(to);
        harness.StepFrames(1);
        input.BeginFrame();
    }
    RoomClick& Area(int room, const char* look) {
        return *RoomNode(room).Require(look).GetComponent<RoomClick>();
    }
    // A tap area of a facility kind beside the tower, where no room is.
    RoomClick& FacilityArea(RoomStates kind) {
        engine::Node& node = Scene().Find("World")->AddChild("TestArea");
        node.SetLocalPosition({14, 20});
        node.AddComponent<engine::HitArea>(engine::Rect{-1, -1, 2, 2});
        auto& click = node.AddComponent<RoomClick>(kind);
        click.roomNumber = 7;
        harness.StepFrames(1);
        return click;
    }
    std::string PageName(PanelName page) {
        // Must spell a page as OpenPanels() does, or the comparisons fail.
        return "page " + std::to_string(static_cast<int>(page));
    }
};

TEST_F(RoomClickTest, TappingABuiltRoomOpensItsPanelWithItsName) {
    struct Case {
        int room;
        const char* look;
    };
    const Case cases[] = {{0, "Occupied"}, {1, "Empty"}, {2, "Construction"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        Seed({4, 3, 2, 0});
        StartedAgo(2, 5);
        Load();
        // Room 9 is selected first so that the tap itself has to bring the selection to c.room;
        // room 0 might otherwise pass by being selected from the start.
        Resources().SelectRoom(9);
        // Low in the room, clear of the countdown plate over a construction.
        const engine::Vec3 room = RoomNode(c.room).Require(c.look).Position();
        const engine::Vec2 at = OnScreenAt({room.x, room.y - 1.5f, room.z});
        PressMoveRelease(at, at);
        EXPECT_EQ(OpenPanels(), std::vector<std::string>{"RoomPanel"});
        EXPECT_EQ(Hub().roomText->GetText(), RoomNode(c.room).Name());
        EXPECT_EQ(Resources().roomNum, c.room);
        harness.Restart();
    }
}

TEST_F(RoomClickTest, AnUnbuiltRoomOpensTheBuildListAndALockedOneNothing) {
    // Room 1 may be built but is not yet, so room 2 behind it is locked. The locked one is tapped
    // first, while no page is open to cover the rooms.
    Seed({3, 1, 0});
    Load();
    harness.Tap(RoomPath(2) + "/Locked");
    EXPECT_EQ(OpenPanels(), std::vector<std::string>{});
    harness.Tap(RoomPath(1) + "/Unbuilt");
    EXPECT_EQ(OpenPanels(), std::vector<std::string>{PageName(PanelName::allBuild)});
}

TEST_F(RoomClickTest, FacilityAreasOpenTheirOwnPanels) {
    struct Case {
        RoomStates kind;
        std::string panel;
    };
    const Case cases[] = {
        {RoomStates::Electric, "ElectricPanel"},
        {RoomStates::Water, "WaterPanel"},
        {RoomStates::Cafe, "BuildPublicPanel"},
        {RoomStates::Dining, "BuildPublicPanel"},
        {RoomStates::UnbuildOutsideBuild, PageName(PanelName::allBuild)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        Seed({3});
        Load();
        RoomClick& area = FacilityArea(c.kind);
        harness.Tap("World/TestArea");
        EXPECT_EQ(OpenPanels(), std::vector<std::string>{c.panel});
        EXPECT_EQ(area.roomNumber, 7) << "a facility area is no room: its number is its own";
        harness.Restart();
    }
}

TEST_F(RoomClickTest, ATapThatMovedEvenOnePixelIsADragAndOpensNothing) {
    struct Case {
        engine::Vec2 moved;
        bool opens;
    };
    // Half a pixel still opens and a whole one does not, so the limit lies above 0.5 and at most
    // at 1. Both axes and both signs are tried, since a test of the signed difference would miss
    // drags in the negative direction.
    const Case cases[] = {
        {{0, 0}, true},   {{0.5f, 0}, true}, {{0, -0.5f}, true}, {{1, 0}, false},
        {{-1, 0}, false}, {{0, 1}, false},   {{0, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.moved.x << ", " << c.moved.y);
        Seed({3});
        Load();
        const engine::Vec2 at = OnScreen(RoomNode(0));
        PressMoveRelease(at, at + c.moved);
        EXPECT_EQ(Canvas().GetNode().Require("RoomPanel").ActiveSelf(), c.opens);
        harness.Restart();
    }
}

TEST_F(RoomClickTest, ATapOverTheInterfaceIsNotForTheRoom) {
    Seed({3});
    Load();
    RoomClick& area = Area(0, "Empty");
    harness.Input().SetPointerOverUi(true);
    // Called directly, because the guard under test sits in OnTap() itself; the second call shows
    // that the same area opens once the pointer is off the interface.
    area.OnTap();
    EXPECT_EQ(OpenPanels(), std::vector<std::string>{});
    harness.Input().SetPointerOverUi(false);
    area.OnTap();
    EXPECT_EQ(OpenPanels(), std::vector<std::string>{"RoomPanel"});
}

TEST_F(RoomClickTest, AnOpenPageKeepsTapsOffTheRoomsBehindIt) {
    Seed({3});
    Load();
    Canvas().SettingPanel(true);
    harness.StepFrames(40);
    harness.Tap(RoomPath(0) + "/Empty");
    EXPECT_EQ(OpenPanels(), std::vector<std::string>{PageName(PanelName::settings)});
}

TEST_F(RoomClickTest, TheGuidesRoomButtonOpensTheFirstRoomThenMovesTheGuideOn) {
    Seed({3, 3, 3});
    Load();
    auto& guide = Scene().Root().AddChild("Guide").AddComponent<RecordingGuide>();
    Canvas().noviceGuide = &guide;
    // Starts from another room and name, so that the change to room 0 and 1#101 can be seen.
    Resources().SelectRoom(2);
    Hub().roomText->SetText("1#201");
    RoomClick& button = Area(2, "Empty");  // any area serves as the tutorial's button

    button.GuideEnterRoom();
    EXPECT_EQ(Hub().roomText->GetText(), "1#101");
    EXPECT_EQ(Resources().roomNum, 0);
    EXPECT_TRUE(Canvas().leadTalk->ActiveSelf());
    EXPECT_EQ(OpenPanels(), std::vector<std::string>{"RoomPanel"});
    // Two seconds outlast the one-second delay of the second call, so a step wrongly scheduled by
    // the first would have arrived.
    harness.StepGameSeconds(2);
    EXPECT_EQ(guide.hides, 0);
    EXPECT_TRUE(guide.events.empty()) << "the first call only opens the room";
    EXPECT_EQ(button.steps, 1);

    button.GuideEnterRoom();
    EXPECT_EQ(guide.hides, 1);
    // 0.9 and then 0.2 seconds bracket the delay: nothing yet at 0.9, exactly one event by 1.1.
    harness.StepGameSeconds(0.9);
    EXPECT_TRUE(guide.events.empty()) << "the guide moves on a second later";
    harness.StepGameSeconds(0.2);
    EXPECT_EQ(guide.events, std::vector<std::string>{"ClickUpgradeRoom"});
}

TEST_F(RoomClickTest, GuideInvokeSendsTheUpgradeStepAndNeedsNoGuide) {
    Seed({3});
    Load();
    RoomClick& button = Area(0, "Empty");
    button.GuideInvoke();  // no step runner wired: nothing to tell
    auto& guide = Scene().Root().AddChild("Guide").AddComponent<RecordingGuide>();
    Canvas().noviceGuide = &guide;
    button.GuideInvoke();
    // One event from two calls, with no time stepped: the call without a guide is dropped, not
    // kept for later, and this step is sent at once.
    EXPECT_EQ(guide.events, std::vector<std::string>{"ClickUpgradeRoom"});
}

}  // namespace
}  // namespace game::building_test
