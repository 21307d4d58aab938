/*
 * Checks tweens that lead a node through a list of points at constant speed and report each
 * waypoint they reach. Walk starts such a path and stores every reported index with the unscaled
 * time of its frame; the tests then step the world and compare the reports. The L-shaped path
 * covers 7 units in 7 s, so its legs end on whole seconds, which 0.25 s frames hit exactly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Reached waypoints as (index, time of the frame that reported it).
using Reports = std::vector<std::pair<int, float>>;

class PathTest : public TweenTest {
protected:
    // An L of 3 then 4 units: at speed 1 per second over 7 s.
    const std::vector<Vec3> ell{{0, 0, 0}, {3, 0, 0}, {3, 4, 0}};

    Tween Walk(Node& node, std::vector<Vec3> points, float duration, bool local = false) {
        // Linear ease replaces the default, so the time played is proportional to the distance
        // covered.
        return Path(node, std::move(points), duration, local)
            .SetEase(Ease::Linear)
            .OnWaypoint([this](int i) {
                reports.emplace_back(i, static_cast<float>(world.GetTime().UnscaledNow()));
            });
    }

    Reports reports;
};

TEST_F(PathTest, AMoverStartingOnPointZeroReportsItAtItsFirstUpdate) {
    Node& node = AddNode();
    Walk(node, ell, 7);
    Run(8, 0.25f);
    // Point 0 needs no travel, yet its report waits for the first update at 0.25 s; the corner
    // follows after 3 units and the end after 7.
    EXPECT_THAT(reports, ElementsAre(std::pair{0, 0.25f}, std::pair{1, 3.f}, std::pair{2, 7.f}));
}

TEST_F(PathTest, AMoverStartingAwayReportsPointZeroWhenTheFirstLegEnds) {
    Node& node = AddNode();
    node.SetPosition({-3, 0, 0});  // 3 units before point 0
    // The way from the node to point 0 counts as a leg, so 3 + 3 units share the 6 s.
    Walk(node, {{0, 0, 0}, {3, 0, 0}}, 6);
    Run(7, 0.25f);
    EXPECT_THAT(reports, ElementsAre(std::pair{0, 3.f}, std::pair{1, 6.f}));
}

TEST_F(PathTest, SpeedIsConstantSoLegTimeFollowsLegLength) {
    Node& node = AddNode();
    Walk(node, ell, 7);
    Run(5, 0.25f);  // 2 units into the 4-unit second leg
    EXPECT_NEAR(node.Position().x, 3, 1e-4f);
    EXPECT_NEAR(node.Position().y, 2, 1e-4f);
    Run(3, 0.25f);
    EXPECT_EQ(node.Position(), Vec3(3, 4, 0));
}

TEST_F(PathTest, LocalPathsMoveInTheParentsSpace) {
    Node& parent = AddNode("Parent");
    parent.SetLocalPosition({100, 50, 0});
    Node& child = parent.AddChild("Child");
    Walk(child, ell, 7, true);
    Run(7, 0.25f);
    EXPECT_EQ(child.LocalPosition(), Vec3(3, 4, 0));
    // The parent's offset is added to the local end: 100 + 3 and 50 + 4.
    EXPECT_EQ(child.Position(), Vec3(103, 54, 0));
}

TEST_F(PathTest, ALeapOverSeveralPointsReportsThemAllInOrder) {
    Node& node = AddNode();
    Walk(node, ell, 0.2f);
    // One frame outlasts the whole 0.2 s path, so all three reports carry the same time.
    world.Step(0.25);
    EXPECT_THAT(reports,
                ElementsAre(std::pair{0, 0.25f}, std::pair{1, 0.25f}, std::pair{2, 0.25f}));
}

struct PathLoopCase {
    const char* name;
    LoopType type;
    std::vector<int> indexes;
};

class PathLoopTest : public PathTest, public ::testing::WithParamInterface<PathLoopCase> {};

TEST_P(PathLoopTest, LoopsReportThePointsTheyPass) {
    Node& node = AddNode();
    Walk(node, ell, 7).SetLoops(2, GetParam().type);
    // Two loops of 7 s end at 14 s, so this run covers both.
    Run(15, 0.25f);
    std::vector<int> indexes;
    for (const auto& report : reports)
        indexes.push_back(report.first);
    EXPECT_EQ(indexes, GetParam().indexes);
}

// Restart reports point 0 again when the second run begins there, while Yoyo turns round at point
// 2 without reporting it twice.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PathLoopTest,
    ::testing::Values(PathLoopCase{"Restart", LoopType::Restart, {0, 1, 2, 0, 1, 2}},
                      PathLoopCase{"Yoyo", LoopType::Yoyo, {0, 1, 2, 1, 0}}),
    NameOfCase{});

TEST_F(PathTest, AWaypointHandlerMayDestroyTheMover) {
    Node& node = AddNode();
    bool completed = false;
    Path(node, ell, 7, false)
        .SetEase(Ease::Linear)
        .OnWaypoint([&](int i) {
            reports.emplace_back(i, 0.f);
            // The node dies while its own tween is reporting, so the tween must stop there,
            // without writing to the node again or reaching OnComplete.
            if (i == 1) DestroyImmediate(node);
        })
        .OnComplete([&] { completed = true; });
    Run(8, 0.25f);
    EXPECT_THAT(reports, ElementsAre(std::pair{0, 0.f}, std::pair{1, 0.f}));
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
