/*
 * Writes small SVG files, and in one test a JSON manifest, into a temporary folder and checks what
 * a SpriteLibrary opened on that folder reports through Info. The tests write their files first
 * and construct the library afterwards. They cover sizes read from the root tag, the 64 by 64
 * fallback, and manifest entries whose values have the wrong JSON type.
 */
#include "engine/render/sprite_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

class SpriteLibraryTest : public ::testing::Test {
protected:
    SpriteLibraryTest() {
        // The test name in the path keeps tests of one run out of each other's folders.
        dir =
            std::filesystem::temp_directory_path() /
            ("tower-sprites-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    ~SpriteLibraryTest() override { std::filesystem::remove_all(dir); }

    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the caller goes on.
        std::ofstream(dir / name) << text;
    }
    void Svg(const std::string& name, const std::string& rootAttributes) {
        // The inner rect has its own width and height of 1, so a size search that ran past the
        // root tag would yield 1 by 1 instead of the fallback.
        Write(name + ".svg", "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" " +
                                 rootAttributes + "><rect width=\"1\" height=\"1\"/></svg>");
    }

    std::filesystem::path dir;
};

TEST_F(SpriteLibraryTest, SizeComesFromTheRootTagOnly) {
    Svg("plain", "width=\"256\" height=\"160\"");
    // Here stroke-width comes first, so a plain search for "width" would find 3; spaces around the
    // equals sign and a px suffix must also be accepted.
    Svg("pixels", "stroke-width=\"3\" width = \"40px\" height=\"20.5px\"");
    Svg("nosize", "viewBox=\"0 0 10 10\"");
    Svg("dot", "width=\".\" height=\"10\"");
    Svg("huge", "width=\"1000000000000000000000000000000000000000000000\" height=\"10\"");
    Svg("zero", "width=\"0\" height=\"10\"");
    SpriteLibrary sprites(dir);
    // In dot, huge and zero the height of 10 is valid, yet 64 by 64 is expected: one unusable side
    // discards both.
    const struct {
        const char* name;
        Vec2 size;
    } cases[] = {{"plain", {256, 160}}, {"pixels", {40, 20.5f}}, {"nosize", {64, 64}},
                 {"dot", {64, 64}},     {"huge", {64, 64}},      {"zero", {64, 64}}};
    for (const auto& c : cases) {
        const SpriteInfo* info = sprites.Info(c.name);
        ASSERT_NE(info, nullptr) << c.name;
        EXPECT_FLOAT_EQ(info->size.x, c.size.x) << c.name;
        EXPECT_FLOAT_EQ(info->size.y, c.size.y) << c.name;
    }
    EXPECT_EQ(sprites.Info("missing"), nullptr);
}

TEST_F(SpriteLibraryTest, AManifestEntryOfTheWrongTypeIsSkippedNotFatal) {
    Svg("good", "width=\"10\" height=\"10\"");
    Svg("odd", "width=\"10\" height=\"10\"");
    Write("sprites.json", R"({"sprites": [
        {"name": "good", "pivot": [0.5, 0.1], "border": [1, 2, 3, 4]},
        {"name": "odd", "pivot": ["x", 0.1], "border": [1, 2, 3, null]},
        {"name": 7, "pivot": [0, 0]},
        "stray"
    ]})");
    SpriteLibrary sprites(dir);
    const SpriteInfo* good = sprites.Info("good");
    ASSERT_NE(good, nullptr);
    EXPECT_FLOAT_EQ(good->pivot.y, 0.1f);
    EXPECT_TRUE(good->sliced);
    EXPECT_FLOAT_EQ(good->border[3], 4);
    const SpriteInfo* odd = sprites.Info("odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_FLOAT_EQ(odd->pivot.x, 0.5f) << "a bad pivot keeps the default";
    // One null among the four border values rejects the whole border, so the sprite is not sliced.
    EXPECT_FALSE(odd->sliced);
}

}  // namespace
}  // namespace engine
