/*
 * Checks the hole mask in two ways: by asking which points it takes, and by drawing it and reading
 * pixels back. The hit tests need no scene, since they call HitTest directly with points in the
 * mask's own coordinates, and true means that the mask keeps the press. The drawing tests fill the
 * screen with opaque red, so a red value of 0 marks the hole and 255 the mask.
 */
#include "engine/ui/hole_mask.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas_pass.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

struct HitCase {
    const char* name;
    HoleShape shape;
    Vec2 point;
    bool taken;  // the mask takes the press (nothing below sees it)
};

class HoleMaskHitTest : public ::testing::TestWithParam<HitCase> {};

// A hole centred at (10, 20): a circle of radius 30, or a rectangle of half size 40 × 10.
TEST_P(HoleMaskHitTest, PressesPassOnlyThroughTheHole) {
    HoleMask mask;
    // For kNone neither setter runs, so that case tests a mask as it is constructed: open
    // everywhere.
    if (GetParam().shape == HoleShape::kCircle) mask.SetCircle({10, 20}, 30);
    if (GetParam().shape == HoleShape::kRect) mask.SetRectangle({10, 20}, {40, 10});
    EXPECT_EQ(mask.HitTest(GetParam().point), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HoleMaskHitTest,
    ::testing::Values(HitCase{"CircleCentre", HoleShape::kCircle, {10, 20}, false},
                      HitCase{"CircleJustInside", HoleShape::kCircle, {39, 20}, false},
                      HitCase{"CircleJustOutside", HoleShape::kCircle, {41, 20}, true},
                      HitCase{"CircleDiagonalOutside", HoleShape::kCircle, {32, 42}, true},
                      HitCase{"RectOnTheEdge", HoleShape::kRect, {50, 30}, false},
                      HitCase{"RectPastTheSide", HoleShape::kRect, {51, 20}, true},
                      HitCase{"RectAboveTheTop", HoleShape::kRect, {10, 31}, true},
                      HitCase{"OpenAnywhere", HoleShape::kNone, {500, -500}, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(HoleMask, APassAreaDecidesInsteadOfTheHole) {
    HoleMask mask;
    mask.SetCircle({0, 0}, 100);
    // The rectangle is given as corner and size, so it covers x -20 to 20 and y -10 to 10.
    mask.SetPassArea(Rect{-20, -10, 40, 20});  // the button inside the round hole
    EXPECT_FALSE(mask.HitTest({15, 5}));
    EXPECT_TRUE(mask.HitTest({50, 0})) << "inside the drawn hole but off the button";
    // Without a pass area the circle decides again, and 50 is within its radius of 100.
    mask.SetPassArea(std::nullopt);
    EXPECT_FALSE(mask.HitTest({50, 0}));
}

TEST(HoleMask, NamedValuesDriveTheHole) {
    HoleMask mask;
    mask.SetShape(HoleShape::kCircle);
    mask.SetVector(HoleMask::kCenter, {12, -4, 0});
    mask.SetFloat(HoleMask::kSlider, 25);
    EXPECT_EQ(mask.Center(), (Vec2{12, -4}));
    EXPECT_FLOAT_EQ(mask.Radius(), 25);
    // The point is 24 units above the centre, just within the radius of 25.
    EXPECT_FALSE(mask.HitTest({12, 20}));

    mask.SetShape(HoleShape::kRect);
    mask.SetFloat(HoleMask::kSliderX, 5);
    mask.SetFloat(HoleMask::kSliderY, 2);
    EXPECT_EQ(mask.HalfSize(), (Vec2{5, 2}));
    EXPECT_FLOAT_EQ(mask.GetFloat(HoleMask::kSliderY), 2);
    EXPECT_FLOAT_EQ(mask.GetFloat(HoleMask::kSlider), 25) << "switching shape keeps the radius";
    EXPECT_EQ(mask.GetVector(HoleMask::kCenter), (Vec3{12, -4, 0}));
    // The same point is now taken: the centre was kept, but 24 is far beyond the half height of 2.
    EXPECT_TRUE(mask.HitTest({12, 20}));
}

// Draws the mask (opaque red) over a black screen and reads pixels back.
class HoleMaskDrawTest : public UiFixture {
protected:
    HoleMaskDrawTest() : sprites(::testing::TempDir()) {
        std::string error;
        renderer = Renderer::CreateOffscreen(540, 960, sprites, error);
        EXPECT_TRUE(renderer) << error;
        InstallCanvasPass(*renderer);
        world.GetServices().renderer = renderer.get();
        Node& node = canvasNode->AddChild("Mask");
        node.SetRect(RectTransform::Stretch());
        mask = &node.AddComponent<HoleMask>();
        mask->SetColor({1, 0, 0, 1});
    }
    // Clears the shared pointer before the members go, as the renderer dies before the base
    // fixture's world.
    ~HoleMaskDrawTest() override { world.GetServices().renderer = nullptr; }

    // Red channel of a pixel (x right, y down from the top-left corner).
    int Red(int x, int y) {
        Uint32 pixel = 0;
        const SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(renderer->Sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        // ARGB8888 keeps red in bits 16 to 23.
        return static_cast<int>((pixel >> 16) & 0xff);
    }
    void Draw() {
        // The world is stepped first, then drawn, so the pixels show the mask as last set.
        Frame();
        renderer->Render(world);
    }

    SpriteLibrary sprites;
    // Declared after the sprites it was created with, so it is destroyed before them.
    std::unique_ptr<Renderer> renderer;
    HoleMask* mask = nullptr;
};

TEST_F(HoleMaskDrawTest, ARoundHoleIsClearAndEverythingElseDark) {
    mask->SetCircle({0, 0}, 100);  // 50 px around the screen centre (270, 480)
    Draw();
    EXPECT_EQ(Red(270, 480), 0);
    // Samples sit 3 px either side of the 50 px radius, which leaves room for a soft or rounded
    // edge.
    EXPECT_EQ(Red(270 + 47, 480), 0);
    EXPECT_EQ(Red(270, 480 - 47), 0);
    EXPECT_EQ(Red(270 + 53, 480), 255);
    // 38 px on both axes is about 53.7 px from the centre, so a square hole would fail here.
    EXPECT_EQ(Red(270 + 38, 480 + 38), 255) << "a corner of the circle's bounding square";
    EXPECT_EQ(Red(2, 2), 255);
    EXPECT_EQ(Red(537, 957), 255);
}

TEST_F(HoleMaskDrawTest, ARectangularHoleIsClearAndEverythingElseDark) {
    // Canvas y points up and pixel y down: the centre is at (270 + 50, 480 - 100) = (320, 380),
    // with half sizes of 25 and 10 px.
    mask->SetRectangle({100, 200}, {50, 20});  // pixels 295..345 × 370..390
    Draw();
    EXPECT_EQ(Red(320, 380), 0);
    EXPECT_EQ(Red(343, 388), 0);
    EXPECT_EQ(Red(348, 380), 255);
    EXPECT_EQ(Red(320, 393), 255);
    EXPECT_EQ(Red(2, 2), 255);
}

TEST_F(HoleMaskDrawTest, AHoleAtTheScreenEdgeAndAnOpenMask) {
    // The centre falls on pixel column 0, so only columns 0 to 50 of the hole are visible.
    mask->SetRectangle({-540, 0}, {100, 100});  // half off the left edge
    Draw();
    EXPECT_EQ(Red(10, 480), 0);
    EXPECT_EQ(Red(60, 480), 255);
    mask->Open();
    Draw();
    // This pixel was outside the previous hole, so 0 also shows that the old red frame is gone.
    EXPECT_EQ(Red(300, 300), 0) << "an open mask draws nothing";
}

}  // namespace
}  // namespace engine::testing
