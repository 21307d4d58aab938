/*
 * Checks the node tree of a scene: lookup by path, sibling order, inherited visibility, world and
 * interface placement, and building from templates. The fixture activates an empty scene first, so
 * nodes are added to a live scene and results are read back directly, without stepping a frame.
 * Expected positions are worked out by hand from the parent chain.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/time/world.h"

namespace engine {
namespace {

// The tolerance absorbs float rounding, such as that left by a 90 degree turn.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class NodeTest : public ::testing::Test {
protected:
    // The scene belongs to world, so world must be declared before the reference that is bound to
    // it.
    NodeTest() : scene(world.CreateScene("Main")) { world.ActivateScene(scene); }
    World world;
    Scene& scene;
};

// Paths are relative to the node searched, and an empty path gives that node itself. Path leaves
// out the scene root, so its result can be passed to scene.Find.
TEST_F(NodeTest, FindWalksChildNamesAndSiblingIndexesFollowOrder) {
    Node& page = scene.Root().AddChild("SettingsPage");
    Node& bg = page.AddChild("Bg");
    Node& board = bg.AddChild("Board");
    Node& other = page.AddChild("Other");
    EXPECT_EQ(page.Find("Bg/Board"), &board);
    EXPECT_EQ(scene.Find("SettingsPage/Bg/Board"), &board);
    EXPECT_EQ(page.Find("Bg/Missing"), nullptr);
    EXPECT_EQ(page.Find(""), &page);
    EXPECT_EQ(bg.SiblingIndex(), 0);
    EXPECT_EQ(other.SiblingIndex(), 1);
    other.SetAsFirstSibling();
    EXPECT_EQ(page.Child(0), &other);
    EXPECT_EQ(bg.SiblingIndex(), 1);
    EXPECT_EQ(board.Path(), "SettingsPage/Bg/Board");
}

TEST_F(NodeTest, ActiveInHierarchyNeedsEveryAncestor) {
    Node& a = scene.Root().AddChild("A");
    Node& b = a.AddChild("B");
    Node& c = b.AddChild("C");
    c.SetActive(false);
    a.SetActive(false);
    a.SetActive(true);
    EXPECT_TRUE(b.ActiveInHierarchy());
    EXPECT_FALSE(c.ActiveInHierarchy()) << "its own flag stays off";
    b.SetActive(false);
    c.SetActive(true);
    EXPECT_TRUE(c.ActiveSelf());
    EXPECT_FALSE(c.ActiveInHierarchy());
}

// The order is scale, rotate, translate: (1, 0) doubles to (2, 0), turns to (0, 2) and moves by
// (10, 0) to (10, 2).
TEST_F(NodeTest, WorldPositionComposesTranslationRotationAndScale) {
    Node& parent = scene.Root().AddChild("Parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2, 1});
    Node& child = parent.AddChild("Child");
    child.SetLocalPosition({1, 0, 0});
    ExpectNear(child.Position(), {10, 2, 0});
    ExpectNear(parent.InverseTransformPoint({10, 2, 0}), {1, 0, 0});
    child.SetPosition({6, 0, -10});
    ExpectNear(child.Position(), {6, 0, -10});
    EXPECT_FLOAT_EQ(child.Rotation(), 90);
}

// The item starts at world (5 + 1, 5 + 1) = (6, 6). Under b at (-3, 1) that needs the local
// position (6 + 3, 6 - 1) = (9, 5). Passing false keeps those local numbers instead, so the item
// moves in the world.
TEST_F(NodeTest, SetParentKeepsWorldPlacementUnlessAsked) {
    Node& a = scene.Root().AddChild("A");
    a.SetLocalPosition({5, 5, 0});
    Node& b = scene.Root().AddChild("B");
    b.SetLocalPosition({-3, 1, 0});
    Node& item = a.AddChild("Item");
    item.SetLocalPosition({1, 1, 0});
    item.SetParent(b);
    ExpectNear(item.Position(), {6, 6, 0});
    ExpectNear(item.LocalPosition(), {9, 5, 0});
    item.SetParent(a, false);
    ExpectNear(item.LocalPosition(), {9, 5, 0});
}

TEST_F(NodeTest, ReparentingUnderAHiddenNodeDisablesTheSubtree) {
    Node& hidden = scene.Root().AddChild("Hidden");
    hidden.SetActive(false);
    Node& item = scene.Root().AddChild("Item");
    item.SetParent(hidden);
    EXPECT_FALSE(item.ActiveInHierarchy());
}

TEST_F(NodeTest, InterfaceRectsFollowAnchorsAndPivot) {
    Node& canvas = scene.Root().AddChild("Canvas");
    canvas.SetRect(RectTransform::At({0.5f, 0.5f}, {0, 0}, {1080, 1920}));
    Node& bg = canvas.AddChild("Bg");
    bg.SetRect(RectTransform::Stretch());
    EXPECT_EQ(bg.RectSize(), (Vec2{1080, 1920}));

    Node& bar = bg.AddChild("TopBar");
    bar.SetRect(RectTransform::At({0.5f, 1}, {0, -50}, {1000, 100}, {0.5f, 1}));
    // Pivot at the bar's top edge, 50 below the canvas's top edge (960 above its centre).
    ExpectNear(bar.LocalPosition(), {0, 910, 0});
    // Corner 0 is bottom left and corner 2 top right. With the pivot on the top edge, the 100 high
    // bar hangs from 910 down to 810.
    const auto corners = bar.WorldCorners();
    ExpectNear(corners[0], {-500, 810, 0});
    ExpectNear(corners[2], {500, 910, 0});

    bar.SetLocalPosition({0, 900, 0});  // a local move is an anchored move
    // The anchor is at 960, so a local y of 900 reads back as 900 - 960 = -60.
    EXPECT_EQ(bar.AnchoredPosition(), (Vec2{0, -60}));

    Node& inset = bg.AddChild("Inset");
    // The margins run left, bottom, right, top: 1080 - 40 - 40 = 1000 wide and 1920 - 20 - 100 =
    // 1800 high. The larger top margin pushes the centre down by (100 - 20) / 2 = 40.
    inset.SetRect(RectTransform::Stretch(40, 20, 40, 100));
    EXPECT_EQ(inset.RectSize(), (Vec2{1000, 1800}));
    ExpectNear(inset.LocalPosition(), {0, -40, 0});
}

TEST_F(NodeTest, TemplatesBuildUnderTheParentByName) {
    TemplateLibrary templates;
    // The builder attaches its node to the parent itself and returns it; Instantiate hands that
    // node back, or null for an unregistered name.
    templates.Register("opnion", [](Node& parent) -> Node& {
        Node& entry = parent.AddChild("opnion(Clone)");
        entry.AddChild("Text");
        return entry;
    });
    Node& content = scene.Root().AddChild("Content");
    Node* entry = templates.Instantiate("opnion", content);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Parent(), &content);
    EXPECT_NE(entry->Find("Text"), nullptr);
    EXPECT_EQ(templates.Instantiate("missing", content), nullptr);
}

}  // namespace
}  // namespace engine
