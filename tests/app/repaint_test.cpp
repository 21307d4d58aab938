// Drawing only what changed never leaves a stale picture: the main scene is drawn frame by
// frame by a renderer that repaints what changed, and by a second one that repaints everything
// every frame, and the two pictures must agree through the changes the game makes — dusk, a
// construction countdown, a furniture upgrade, a zoom and a pan.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/store/store_import.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/canvas_pass.h"
#include "game/building/room_state.h"
#include "game/clock/turn_night.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/scenes/main_scene.h"
#include "tests/harness/harness.h"

namespace app {
namespace {

using testing_support::Harness;
using testing_support::HarnessOptions;

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// One offscreen renderer with its own caches: sprites, text and the kept picture.
struct Screen {
    explicit Screen(Harness& harness)
        : sprites(DefaultContentRoot() / "sprites"), text(harness.Services().Text()->Fonts()) {
        std::string error;
        sprites.SetRasterTime(60);  // each raster in the frame that asks: both screens match
        renderer = engine::Renderer::CreateOffscreen(kWidth, kHeight, sprites, error);
        EXPECT_TRUE(renderer) << error;
        renderer->SetText(harness.Services().Text(), &text);
        engine::InstallCanvasPass(*renderer);
    }
    ~Screen() {
        text.Cache().Clear();  // its textures go with the renderer
    }
    std::vector<Uint32> Pixels() const {
        std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth) * kHeight);
        SDL_RenderReadPixels(renderer->Sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             kWidth * 4);
        return pixels;
    }

    engine::SpriteLibrary sprites;
    engine::TextRenderer text;
    std::unique_ptr<engine::Renderer> renderer;
};

// Where two pictures differ: how many pixels, and the first one. A copy stretched over more
// than the largest raster (the sky seen up close) is repainted in cropped pieces that may
// sample its gradient a level of colour apart; anything stale differs by far more.
struct Difference {
    int pixels = 0;
    int x = -1, y = -1;
};

constexpr int kSamplingSlack = 2;  // levels of a colour channel

int ChannelGap(Uint32 a, Uint32 b) {
    int gap = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int x = static_cast<int>((a >> shift) & 0xFF),
                  y = static_cast<int>((b >> shift) & 0xFF);
        gap = std::max(gap, std::abs(x - y));
    }
    return gap;
}

Difference Compare(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    Difference d;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ChannelGap(a[i], b[i]) <= kSamplingSlack) continue;
        if (d.pixels++ == 0) {
            d.x = static_cast<int>(i % kWidth);
            d.y = static_cast<int>(i / kWidth);
        }
    }
    return d;
}

class RepaintTest : public ::testing::Test {
protected:
    RepaintTest() : harness(HarnessOptions{.text = true}) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        std::ifstream in(TOWER_SOURCE_DIR "/tests/fixtures/occupied_tower.json");
        std::string error;
        EXPECT_TRUE(
            engine::ImportFixture(harness.Services().Store(), nlohmann::json::parse(in), error))
            << error;
        incremental = std::make_unique<Screen>(harness);
        whole = std::make_unique<Screen>(harness);
        harness.World().GetServices().renderer = incremental->renderer.get();
        harness.Input().SetScreenSize({kWidth, kHeight});
        harness.LoadScene(game::kMainSceneIndex);
        Frames(60);
    }
    ~RepaintTest() override {
        harness.World().GetServices().renderer = nullptr;
        whole.reset();
        incremental.reset();
    }

    // Steps and draws frames on both screens; the second repaints everything each time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            harness.Input().BeginFrame();
            harness.StepFrames(1);
            incremental->renderer->Render(harness.World());
            whole->renderer->RepaintAll();
            whole->renderer->Render(harness.World());
            repainted += incremental->renderer->LastRepaint().Area();
        }
    }
    Harness harness;
    std::unique_ptr<Screen> incremental, whole;
    long repainted = 0;  // pixels the incremental screen repainted
};

TEST_F(RepaintTest, AStillSceneRepaintsNothing) {
    harness.World().GetTime().SetTimeScale(0);  // the clock stops, as do the game's tweens
    Frames(5);
    repainted = 0;
    Frames(3);
    EXPECT_EQ(repainted, 0);
    const Difference d = Compare(incremental->Pixels(), whole->Pixels());
    EXPECT_EQ(d.pixels, 0) << "first at " << d.x << "," << d.y;
}

struct ChangeCase {
    const char* name;
    std::function<void(Harness&)> change;  // once, then frames run
    int frames;                            // frames to play after the change
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class RepaintChangeTest : public RepaintTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(RepaintChangeTest, TheRepaintedPictureIsTheWholePicture) {
    const ChangeCase& c = GetParam();
    repainted = 0;
    c.change(harness);
    for (int i = 0; i < c.frames; i += 10) {
        Frames(10);
        const Difference d = Compare(incremental->Pixels(), whole->Pixels());
        EXPECT_EQ(d.pixels, 0) << "frame " << i + 10 << ", first at " << d.x << "," << d.y;
    }
    EXPECT_GT(repainted, 0) << "the change was never drawn";
}

void PressKey(Harness& harness, engine::Key key) {
    harness.Input().BeginFrame();
    harness.Input().InjectKey(key, true);
    harness.StepFrames(1);
    harness.Input().BeginFrame();
    harness.Input().InjectKey(key, false);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RepaintChangeTest,
    ::testing::Values(
        // The shared tint greys every day-lit sprite over 15 s and the lanterns light up.
        ChangeCase{
            "Dusk",
            [](Harness& h) {
                game::TurnNight::Instance(*h.World().ActiveScene())->DayAndNight(true, false);
            },
            120},
        // Room 7 of the fixture is under construction: its countdown ticks every second.
        ChangeCase{"ConstructionCountdown", [](Harness&) {}, 150},
        // The bed of room 1 goes up a level: its sprite changes.
        ChangeCase{
            "FurnitureUpgrade",
            [](Harness& h) {
                game::ConstManager& resources =
                    *game::GameManager::Instance(*h.World().ActiveScene())->variable;
                resources.SetFurnitureLevel(0, 0, 4);
                h.Find("World/Tower/Rooms/1#101").GetComponent<game::RoomState>()->ShowFurniture();
            },
            20},
        ChangeCase{"ZoomIn", [](Harness& h) { PressKey(h, engine::Key::kPlus); }, 40},
        ChangeCase{"ZoomOut", [](Harness& h) { PressKey(h, engine::Key::kMinus); }, 40},
        ChangeCase{"Pan",
                   [](Harness& h) {
                       h.Input().BeginFrame();
                       h.Input().InjectKey(engine::Key::kLeft, true);
                   },
                   30}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace app
