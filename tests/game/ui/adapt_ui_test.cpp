#include "game/ui/adapt_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "game/ui/canvas_controll.h"
#include "tests/game/ui/main_scene_fixture.h"

namespace game {
namespace {

using testing_support::Harness;

struct RatioCase {
    float width, height;
    float ratio;
    bool tall;
};
void PrintTo(const RatioCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class AspectRatioTest : public ::testing::TestWithParam<RatioCase> {};

TEST_P(AspectRatioTest, HeightOverWidthToTwoDecimals) {
    const RatioCase& p = GetParam();
    const float ratio = AdaptUi::AspectRatio(p.width, p.height);
    EXPECT_FLOAT_EQ(ratio, p.ratio);
    EXPECT_EQ(ratio >= 2.0f, p.tall);
}

INSTANTIATE_TEST_SUITE_P(Screens, AspectRatioTest,
                         ::testing::Values(RatioCase{1080, 1920, 1.78f, false},  // the reference
                                           RatioCase{1080, 2150, 1.99f, false},
                                           RatioCase{1080, 2155, 2.0f, true},  // 1.995 rounds up
                                           RatioCase{1080, 2160, 2.0f, true},
                                           RatioCase{1080, 2400, 2.22f, true},  // 9:20
                                           RatioCase{720, 1600, 2.22f, true},
                                           RatioCase{1920, 1080, 0.56f, false}));  // wide

// The main scene drawn to a surface of a given size, so the screen is that size.
class AdaptUiSceneTest : public ::testing::TestWithParam<RatioCase> {
protected:
    void SetUp() override {
        const RatioCase& p = GetParam();
        std::string error;
        renderer_ =
            engine::Renderer::CreateOffscreen(static_cast<int>(p.width), static_cast<int>(p.height),
                                              harness.Services().Sprites(), error);
        ASSERT_NE(renderer_, nullptr) << error;
        harness.World().GetServices().renderer = renderer_.get();
        harness.Input().SetScreenSize({p.width, p.height});
    }
    void TearDown() override {
        harness.World().GetServices().renderer = nullptr;
        renderer_.reset();
    }

    Harness harness;
    std::unique_ptr<engine::Renderer> renderer_;
};

TEST_P(AdaptUiSceneTest, TallScreensMatchEveryPageByWidth) {
    const RatioCase& p = GetParam();
    engine::Scene& scene = testing_ui::LoadMain(harness);
    CanvasControll& controller = *CanvasControll::Instance(scene);
    const float authored = 1;  // the pages match by height as built
    auto* main = harness.Find("Canvas").GetComponent<AdaptUi>();
    EXPECT_FLOAT_EQ(main->aspectRatio, p.ratio);
    EXPECT_FLOAT_EQ(harness.Find("Canvas").GetComponent<engine::Canvas>()->Match(),
                    p.tall ? 0.f : authored);
    for (int i = 0; i < kPanelCount; ++i) {
        const auto page = static_cast<PanelName>(i);
        engine::Node& node = *controller.pages[i];
        SCOPED_TRACE(node.Name());
        auto* adapt = node.GetComponent<AdaptUi>();
        ASSERT_NE(adapt, nullptr);
        EXPECT_EQ(adapt->panelName, page) << "each page is tagged with its own name";
        // A page measures the screen the first time it shows.
        controller.PagePanel(page, true);
        harness.StepFrames(1);
        EXPECT_FLOAT_EQ(adapt->aspectRatio, p.ratio);
        EXPECT_FLOAT_EQ(node.GetComponent<engine::Canvas>()->Match(), p.tall ? 0.f : authored);
        controller.PagePanel(page, false);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, AdaptUiSceneTest,
                         ::testing::Values(RatioCase{1080, 1920, 1.78f, false},
                                           RatioCase{1080, 2400, 2.22f, true},
                                           RatioCase{1080, 2155, 2.0f, true},
                                           RatioCase{1920, 1080, 0.56f, false}));

}  // namespace
}  // namespace game
