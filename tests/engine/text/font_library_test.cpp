/*
 * Finds the installed Noto font files and checks measuring, fallback and error reports with real
 * fonts. The discovery test opens what FindNotoFaces() returns and compares family names; the
 * library tests compare widths from different libraries, directions and weights. SDL_ttf must be
 * running before a font is opened, so tests without a TextSystem of their own call SharedText()
 * first. Tests that take files away build their own TextSystem, which leaves the shared one whole.
 */
#include "engine/text/font_library.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/text/font_discovery.h"
#include "engine/text/text_system.h"
#include "shared_text.h"

namespace engine {
namespace {

// A file that will not open gives a message in place of a name, so the caller's comparison fails
// with the path in its output.
std::string FamilyInFile(const FaceFile& file) {
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), 16, file.index);
    if (font == nullptr) return "(cannot open " + file.path + ")";
    std::string family = TTF_FontFaceFamilyName(font);
    // The name must be copied into the string before this, because SDL_ttf's pointer belongs to
    // the font.
    TTF_CloseFont(font);
    return family;
}

TEST(FontDiscovery, FindsEveryNotoFaceWithItsCollectionIndex) {
    SharedText();  // SDL_ttf running, to open the files found
    const FaceFiles files = FindNotoFaces();
    std::set<int> cjkIndexes;
    for (int i = 0; i < kFaceCount; ++i) {
        const Face face = static_cast<Face>(i);
        for (const FaceFile* file : {&files.regular[i], &files.bold[i]}) {
            // Stops the test, since opening an empty path could only repeat the same failure.
            ASSERT_FALSE(file->path.empty()) << FaceFamily(face);
            EXPECT_EQ(FamilyInFile(*file), FaceFamily(face)) << file->path << " #" << file->index;
        }
        EXPECT_NE(files.regular[i].path, files.bold[i].path) << FaceFamily(face);
        // The set drops duplicates, so two CJK faces with the same index would leave fewer than
        // four entries.
        if (face != Face::Latin && face != Face::Arabic) cjkIndexes.insert(files.regular[i].index);
    }
    EXPECT_EQ(cjkIndexes.size(), 4u) << "the CJK faces share one collection file";
}

TEST(FontLibrary, ArabicIsJoinedWhenShapedRightToLeft) {
    FontLibrary& fonts = SharedText().Fonts();
    const FontKey key{Face::Arabic, 40, false};
    const std::string word = "السعر";
    int isolated = 0;
    // A letter measured alone takes its isolated form, so the sum is the width the word would have
    // without joining.
    for (const char* letter : {"ا", "ل", "س", "ع", "ر"}) {
        isolated += fonts.Width(key, Direction::RightToLeft, letter);
    }
    const int joined = fonts.Width(key, Direction::RightToLeft, word);
    EXPECT_GT(joined, 0);
    // Integer arithmetic: with an isolated sum of 100 the bound is 90, so 89 passes and 90 fails.
    EXPECT_LT(joined, isolated * 9 / 10) << "joined letters are narrower than isolated ones";
}

TEST(FontLibrary, KeepsAtMostItsCapacityOpenAndResizedFontsMeasureLikeNewOnes) {
    FontLibrary& reference = SharedText().Fonts();  // also keeps SDL_ttf running
    FontLibrary small(FindNotoFaces(), 3);
    // Ten sizes (10 to 37) in two faces make 20 keys for a library that holds three fonts. The
    // second pass asks again for keys whose fonts had to give way in the first.
    for (int pass = 0; pass < 2; ++pass) {
        for (int size = 10; size < 40; size += 3) {
            for (Face face : {Face::Latin, Face::CjkJapanese}) {
                // The step of 3 is odd, so the weight alternates: 10 is bold, 13 regular, 16 bold.
                const FontKey key{face, size, size % 2 == 0};
                EXPECT_EQ(small.Width(key, Direction::LeftToRight, "Tower 塔 42"),
                          reference.Width(key, Direction::LeftToRight, "Tower 塔 42"))
                    << FaceFamily(face) << " " << size;
                EXPECT_EQ(small.Metrics(key).lineSkip, reference.Metrics(key).lineSkip);
            }
        }
    }
    EXPECT_LE(small.OpenFonts(), 3);
}

TEST(FontLibrary, MissingFaceIsReportedAndDrawsNothing) {
    FaceFiles files = FindNotoFaces();
    files.regular[static_cast<int>(Face::Arabic)] = {};
    files.bold[static_cast<int>(Face::Arabic)] = {};
    // Latin loses only its bold file, so its regular face is there to fall back on; Arabic above
    // loses both.
    files.bold[static_cast<int>(Face::Latin)] = {};
    // Capturing starts before the TextSystem exists because missing files are reported while it is
    // built.
    testing::internal::CaptureStderr();
    TextSystem text(files);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("\"Noto Sans Arabic\" not found"), std::string::npos) << report;
    EXPECT_NE(report.find("bold of font face \"Noto Sans\""), std::string::npos) << report;

    FontLibrary& fonts = text.Fonts();
    EXPECT_FALSE(fonts.HasFace(Face::Arabic));
    EXPECT_FALSE(fonts.Provides(Face::Arabic, U'ب'));
    EXPECT_EQ(fonts.Width({Face::Arabic, 30, false}, Direction::RightToLeft, "بك"), 0);
    EXPECT_EQ(fonts.RenderWhite({Face::Arabic, 30, false}, Direction::RightToLeft, "بك"), nullptr);
    // Bold without its file falls back to the regular face.
    EXPECT_GT(fonts.Width({Face::Latin, 30, true}, Direction::LeftToRight, "Bold"), 0);
    EXPECT_EQ(fonts.Width({Face::Latin, 30, true}, Direction::LeftToRight, "Bold"),
              fonts.Width({Face::Latin, 30, false}, Direction::LeftToRight, "Bold"));
}

TEST(FontLibrary, UnreadableFileIsReportedOnceAndTreatedAsMissing) {
    FaceFiles files = FindNotoFaces();
    // Only the regular file is broken. The bold Korean entry stays, yet the face must count as
    // missing.
    files.regular[static_cast<int>(Face::CjkKorean)] = {"/nonexistent/regular.ttc", 1};
    files.bold[static_cast<int>(Face::Latin)] = {"/nonexistent/bold.ttf", 0};
    TextSystem text(files);
    FontLibrary& fonts = text.Fonts();
    // Here capturing starts after construction: a path that cannot be read is noticed by the calls
    // below, when a font is needed.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(fonts.Provides(Face::CjkKorean, U'한'));
    EXPECT_FALSE(fonts.Provides(Face::CjkKorean, U'국'));
    const int bold = fonts.Width({Face::Latin, 30, true}, Direction::LeftToRight, "Bold");
    // Size 31 is a different key from size 30, so a failure remembered per size would report the
    // bold file twice.
    const int boldAgain = fonts.Width({Face::Latin, 31, true}, Direction::LeftToRight, "Bold");
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fonts.HasFace(Face::CjkKorean));
    EXPECT_EQ(bold, fonts.Width({Face::Latin, 30, false}, Direction::LeftToRight, "Bold"));
    EXPECT_GT(boldAgain, 0);
    const auto count = [&](std::string_view needle) {
        int found = 0;
        for (auto at = report.find(needle); at != std::string::npos;
             at = report.find(needle, at + 1)) {
            ++found;
        }
        return found;
    };
    EXPECT_EQ(count("from /nonexistent/regular.ttc:"), 1) << report;
    EXPECT_EQ(count("from /nonexistent/bold.ttf:"), 1) << report;
    EXPECT_EQ(count("bold text tries the regular face"), 1) << report;
}

}  // namespace
}  // namespace engine
