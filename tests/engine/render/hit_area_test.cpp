/*
 * Builds small worlds and asks TopHitArea which area lies under a screen point. The parameterised
 * fixture puts a camera and two overlapping areas in a scene, varies their sprite and group
 * orders, activates the scene and compares the winner's node name. The last test keeps one area
 * and changes the point, the camera position and the enabled state, to check the way from screen
 * to world and back to the area.
 */
#include "engine/render/hit_area.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_drawable.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"

namespace engine {
namespace {

// Two overlapping areas A (built first) and B over the world origin, which the camera shows at
// the screen centre (270, 480).
struct OrderCase {
    const char* name;
    int orderA, orderB;  // sorting order of each area's sprite; 99: no sprite at all
    int groupA, groupB;  // sorting order of a SortingGroup above each; 99: none
    const char* expectedTop;
};

class TopHitAreaTest : public ::testing::TestWithParam<OrderCase> {
protected:
    TopHitAreaTest() : scene(world.CreateScene("Main")) {
        scene.Root().AddChild("Camera").AddComponent<Camera>();
    }
    // Puts the optional group node between the root and the area's node, so the group governs the
    // sprite below it. The area's own node keeps the plain name, which the test compares with
    // expectedTop.
    HitArea& Add(const std::string& name, int order, int group) {
        Node* parent = &scene.Root();
        if (group != 99) {
            parent = &parent->AddChild(name + "Group");
            parent->AddComponent<SortingGroup>().SetSortingOrder(group);
        }
        Node& node = parent->AddChild(name);
        if (order != 99) node.AddComponent<SpriteRenderer>().SetSortingOrder(order);
        return node.AddComponent<HitArea>(Rect{-1, -1, 2, 2});
    }

    // Must stay declared before scene, whose initialiser calls CreateScene on it.
    World world;
    Scene& scene;
};

TEST_P(TopHitAreaTest, TheAreaDrawnOnTopWins) {
    const OrderCase& c = GetParam();
    Add("A", c.orderA, c.groupA);
    Add("B", c.orderB, c.groupB);
    world.ActivateScene(scene);
    HitArea* top = TopHitArea(world, {270, 480});
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetNode().Name(), c.expectedTop);
}

// The numbers are orderA, orderB, groupA, groupB. In the last case A's sprite has order 50 against
// 0, yet B wins because its group's 20 beats 10: orders inside a group do not compete with those
// outside.
INSTANTIATE_TEST_SUITE_P(Cases, TopHitAreaTest,
                         ::testing::Values(OrderCase{"HigherOrderFirstInTree", 5, 2, 99, 99, "A"},
                                           OrderCase{"HigherOrderLastInTree", 2, 5, 99, 99, "B"},
                                           OrderCase{"TiesGoByTreeOrder", 3, 3, 99, 99, "B"},
                                           OrderCase{"NoSpritesGoByTreeOrder", 99, 99, 99, 99, "B"},
                                           OrderCase{"AGroupSortsItsWholeSubtree", 50, 0, 10, 20,
                                                     "B"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(TopHitArea, MissesDisabledAreasAndWorksThroughTheCamera) {
    World world;
    Scene& scene = world.CreateScene("Main");
    Node& cameraNode = scene.Root().AddChild("Camera");
    cameraNode.AddComponent<Camera>();
    Node& room = scene.Root().AddChild("Room");
    room.SetPosition({5, 0, 0});
    room.SetLocalScale({2, 1, 1});
    auto& area = room.AddComponent<HitArea>(Rect{-1, -1, 2, 2});  // world x 3..7
    world.ActivateScene(scene);

    // One world unit is 24 pixels here. World x 6.5 is inside only because the node's scale of 2
    // widens the area; unscaled it would end at 6. The next point, 7.5, is past the scaled edge.
    EXPECT_EQ(TopHitArea(world, {270 + 6.5f * 24, 480}), &area) << "scaled with its node";
    EXPECT_EQ(TopHitArea(world, {270 + 7.5f * 24, 480}), nullptr);
    cameraNode.SetPosition({5, 0, 0});  // panning moves what lies under the pointer
    // The same point showed world x 0 before the move and now shows x 5, the middle of the area.
    EXPECT_EQ(TopHitArea(world, {270, 480}), &area);
    area.SetEnabled(false);
    EXPECT_EQ(TopHitArea(world, {270, 480}), nullptr);
}

}  // namespace
}  // namespace engine
