// The screenshot mode, run in-process as the command line would: the loading scene and the
// main scene by day and by night, in languages of three scripts. Set TOWER_SHOT_DIR to keep the
// pictures (they go to a temporary folder otherwise).

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include "app/game_app.h"
#include "app/options.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/store/store.h"
#include "game/core/save_keys.h"
#include "tests/app/png_reader.h"

namespace app {
namespace {

using testing_support::PngImage;
using testing_support::ReadPng;

// The main scene shows after about 4.9 s (1 s, 2.9 s of filling bar, then 1 s at 100 %); 9 s
// leaves margin.
constexpr double kMainSceneAt = 9;
constexpr int kDayGameTime = 10 * 3600;    // 10:00
constexpr int kNightGameTime = 22 * 3600;  // 22:00, well inside the night (19:30 to 06:00)

// Tries random names until create_directory reports that it made a new folder, so the result
// starts empty and belongs to the caller, who must delete it. A real failure, such as a missing
// parent, throws instead of looping.
std::filesystem::path MakeTempDir(const std::string& prefix) {
    std::random_device device;
    for (;;) {
        auto dir = std::filesystem::temp_directory_path() / (prefix + std::to_string(device()));
        if (std::filesystem::create_directory(dir)) return dir;
    }
}

struct Stats {
    std::size_t colours = 0;  // distinct RGB values
    double brightness = 0;    // mean luma, 0..255
};

// Walks the pixels in one pass, which relies on rows packed without padding, as ReadPng leaves
// them. The image must have an area, or the mean would divide by zero.
Stats Measure(const PngImage& image) {
    std::unordered_set<std::uint32_t> colours;
    double total = 0;
    Stats stats;
    const std::uint8_t* p = image.rgb.data();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x, p += 3) {
            // Packs a pixel into one 24-bit key, so 255,128,0 becomes 0xFF8000; its luma on the
            // next line is about 151.4.
            colours.insert((std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]);
            total += 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
        }
    }
    stats.colours = colours.size();
    stats.brightness = total / (static_cast<double>(image.width) * image.height);
    return stats;
}

// Each test gets one folder for pictures and as many save folders as it asks for. TearDown deletes
// every save folder, but the picture folder only when SetUp made it.
class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty variable counts as unset; otherwise the pictures would go to an empty path.
        if (const char* keep = std::getenv("TOWER_SHOT_DIR"); keep && *keep) {
            shots_ = keep;
            std::filesystem::create_directories(shots_);
        } else {
            shots_ = MakeTempDir("tower-shots-");
            ownShots_ = true;
        }
    }
    void TearDown() override {
        std::error_code ignored;
        for (const auto& dir : dataDirs_)
            std::filesystem::remove_all(dir, ignored);
        if (ownShots_) std::filesystem::remove_all(shots_, ignored);
    }

    // A fresh save folder, or one of a player who has answered the first-run question (which
    // stops the game's clock until answered) and saved at a given time of day.
    std::filesystem::path DataDir(std::optional<int> returningAt = {}) {
        auto dir = MakeTempDir("tower-shot-save-");
        // Noted before the store is opened, so the folder is removed even if opening fails.
        dataDirs_.push_back(dir);
        if (returningAt) {
            std::string error;
            // The store lives only inside this block. It has to be closed before Shoot starts a
            // game on the same folder, because a second opener is turned away while the first
            // holds it.
            auto store = engine::Store::Open(dir, error);
            EXPECT_TRUE(store) << error;
            if (store) {
                store->Prefs().SetInt(game::keys::kIsGuide.name, 1);
                store->Prefs().SetInt(game::keys::kGameTime.name, *returningAt);
                // Writes sit in memory until a commit, so this puts both values on disk for the
                // game that opens the folder next.
                store->Commit();
            }
        }
        return dir;
    }

    // Runs `tenant-tower --screenshot` in-process and reads the picture back.
    PngImage Shoot(const std::string& name, const std::string& language, double at,
                   const std::string& size, const std::filesystem::path& dataDir) {
        const std::filesystem::path file = shots_ / (name + ".png");
        // Clears a picture left by an earlier run in a kept folder, so the existence check below
        // proves that this run wrote one.
        std::filesystem::remove(file);
        // to_string gives six decimals, so 9 is passed as 9.000000. These strings are named
        // because argv borrows their characters until parsing is done.
        const std::string atText = std::to_string(at);
        const std::string fileText = file.string(), dirText = dataDir.string();
        const char* argv[] = {"tenant-tower",
                              "--screenshot",
                              fileText.c_str(),
                              "--at",
                              atText.c_str(),
                              "--size",
                              size.c_str(),
                              "--lang",
                              language.c_str(),
                              "--data-dir",
                              dirText.c_str(),
                              "--seed",
                              "7"};
        auto parsed = ParseOptions(static_cast<int>(std::size(argv)), argv);
        if (auto* error = std::get_if<ParseError>(&parsed)) {
            ADD_FAILURE() << error->message;
            // An empty image tells the callers that there are no pixels; they skip their
            // measurements, and the failure is already recorded.
            return {};
        }
        const int code = GameApp(std::get<Options>(parsed)).Run();
        EXPECT_EQ(code, 0) << name;
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
        std::string error;
        auto image = ReadPng(file, error);
        if (!image) {
            ADD_FAILURE() << name << ": " << error;
            return {};
        }
        return *image;
    }

    // Exactly the size asked for, and a real picture: many colours, no black or white sheet.
    void ExpectDrawn(const PngImage& image, const std::string& name, int width, int height) {
        EXPECT_EQ(image.width, width) << name;
        EXPECT_EQ(image.height, height) << name;
        // Measure cannot take an image without pixels, and the size checks above have already
        // failed by then.
        if (image.rgb.empty()) return;
        const Stats stats = Measure(image);
        EXPECT_GT(stats.colours, 500u) << name << " looks blank";
        EXPECT_GT(stats.brightness, 8) << name << " is nearly black";
        EXPECT_LT(stats.brightness, 245) << name << " is nearly white";
    }

    std::filesystem::path shots_;
    bool ownShots_ = false;
    std::vector<std::filesystem::path> dataDirs_;
};

// The reader the tests rely on, checked against the renderer's own pixels.
TEST_F(ScreenshotTest, PngReaderGivesBackTheRenderersPixels) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // This test draws straight through SDL, so the library can point at a folder that it never
    // creates.
    engine::SpriteLibrary sprites(shots_ / "no-sprites");
    std::string error;
    // At 97 pixels a row takes 291 bytes in RGB24, not a multiple of four, so a reader that
    // ignored the surface's pitch could shear the picture and be caught here.
    auto renderer = engine::Renderer::CreateOffscreen(97, 61, sprites, error);
    ASSERT_TRUE(renderer) << error;
    SDL_Renderer* sdl = renderer->Sdl();
    // A fixed seed draws the same sequence each run. Rectangles may reach past the right and
    // bottom edges, where SDL clips them.
    std::mt19937 random(3);
    for (int i = 0; i < 300; ++i) {
        SDL_SetRenderDrawColor(sdl, random() % 256, random() % 256, random() % 256, 255);
        const SDL_Rect r{static_cast<int>(random() % 97), static_cast<int>(random() % 61),
                         1 + static_cast<int>(random() % 20), 1 + static_cast<int>(random() % 9)};
        SDL_RenderFillRect(sdl, &r);
    }
    std::vector<std::uint32_t> expected(97 * 61);
    // The pixels are read before saving, as the reference for the file. The pitch is 97 * 4 = 388
    // bytes, one 32-bit value a pixel.
    ASSERT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, expected.data(), 97 * 4),
              0);
    const auto file = shots_ / "reader-check.png";
    ASSERT_TRUE(renderer->SavePng(file, error)) << error;
    auto image = ReadPng(file, error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->width, 97);
    ASSERT_EQ(image->height, 61);
    int wrong = 0;
    for (int i = 0; i < 97 * 61; ++i) {
        const std::uint32_t rgb = (std::uint32_t{image->rgb[i * 3]} << 16) |
                                  (std::uint32_t{image->rgb[i * 3 + 1]} << 8) |
                                  image->rgb[i * 3 + 2];
        // The mask drops alpha, which the reader does not return: 0xFF102030 is compared as
        // 0x102030.
        if (rgb != (expected[i] & 0xffffff)) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    // Removed by hand because TearDown leaves a folder named by TOWER_SHOT_DIR in place.
    std::filesystem::remove(file);
    std::string notPng;
    // A missing file must give no image and must also fill in the message, which starts out empty.
    EXPECT_FALSE(ReadPng(shots_ / "missing.png", notPng));
    EXPECT_FALSE(notPng.empty());
}

class LoadingShotTest : public ScreenshotTest, public ::testing::WithParamInterface<const char*> {};

// Two seconds falls well before the main scene, which shows after about 4.9 s. The save folder is
// new, and the language goes into the file name so that the pictures do not overwrite one another.
TEST_P(LoadingShotTest, ShowsTheLoadingSceneAtTwoSeconds) {
    const std::string language = GetParam();
    const PngImage image = Shoot("loading-" + language, language, 2, "540x960", DataDir());
    ExpectDrawn(image, "loading " + language, 540, 960);
}

INSTANTIATE_TEST_SUITE_P(Languages, LoadingShotTest,
                         ::testing::Values("English", "Arabic", "Japanese"));

class MainShotTest : public ScreenshotTest, public ::testing::WithParamInterface<const char*> {};

// Takes three pictures at the same moment of the run, each on its own save folder: an empty one,
// then one saved at 10:00 and one at 22:00. Only the saved state differs between them, so it
// accounts for the differences checked below.
TEST_P(MainShotTest, ShowsTheFirstRunQuestionThenTheTowerByDayAndDarkerByNight) {
    const std::string language = GetParam();
    const PngImage first =
        Shoot("main-first-" + language, language, kMainSceneAt, "540x960", DataDir());
    const PngImage day =
        Shoot("main-day-" + language, language, kMainSceneAt, "540x960", DataDir(kDayGameTime));
    const PngImage night =
        Shoot("main-night-" + language, language, kMainSceneAt, "540x960", DataDir(kNightGameTime));
    ExpectDrawn(first, "first run " + language, 540, 960);
    ExpectDrawn(day, "day " + language, 540, 960);
    ExpectDrawn(night, "night " + language, 540, 960);
    // A failed shot is empty and already reported; going on would measure an image without pixels.
    if (first.rgb.empty() || day.rgb.empty() || night.rgb.empty()) return;
    EXPECT_NE(first.rgb, day.rgb) << "the first-run question is not on screen";
    const Stats d = Measure(day), n = Measure(night);
    // Night has to be at least a tenth darker on average: with a day mean of 120, the night mean
    // must stay below 108.
    EXPECT_LT(n.brightness, d.brightness * 0.9)
        << "night " << n.brightness << " against day " << d.brightness;
}

INSTANTIATE_TEST_SUITE_P(Languages, MainShotTest, ::testing::Values("English", "Arabic", "Korean"));

// Uses the width of the other shots with 240 more rows, so a layout that kept to 540x960 would
// leave bare strips.
TEST_F(ScreenshotTest, TallPhoneScreenIsFilledToTheEdges) {
    const PngImage image =
        Shoot("main-tall-English", "English", kMainSceneAt, "540x1200", DataDir());
    ExpectDrawn(image, "tall", 540, 1200);
    // The bands below are cut with iterator arithmetic that needs at least 120 rows of pixels.
    if (image.rgb.empty()) return;
    // The top and bottom bands must be drawn too, not left as an empty letterbox.
    PngImage top = image, bottom = image;
    const int band = 120;
    // The height has to shrink along with the pixels, because Measure trusts it to know how far to
    // walk. A band holds 120 * 540 * 3 = 194400 bytes.
    top.height = bottom.height = band;
    top.rgb.assign(image.rgb.begin(), image.rgb.begin() + band * image.width * 3);
    bottom.rgb.assign(image.rgb.end() - band * image.width * 3, image.rgb.end());
    // The threshold is lower than the 500 for a whole picture; a band is only a tenth of this one.
    EXPECT_GT(Measure(top).colours, 50u) << "top band";
    EXPECT_GT(Measure(bottom).colours, 50u) << "bottom band";
}

}  // namespace
}  // namespace app
