/*
 * Lays out short strings with LayOutText and checks the lines and runs that come back: direction,
 * face, wrapping, alignment, markup, output scale and best fit. Request builds the input, LayOut
 * adds the shared fonts, and FindRun and LineText pick out what a test looks at. Where a box must
 * sit exactly on a wrapping boundary, its width comes from WidthOf, so the expectation follows the
 * font's own measurements. The last two tests go through caches instead and tell a hit from a miss
 * by the miss counter and by pointer identity.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/breaks.h"
#include "engine/text/font_library.h"
#include "engine/text/utf8.h"
#include "shared_text.h"

namespace engine {
namespace {

// The size of 40 matches WidthOf's default pixelSize. Tests that measure a box with WidthOf rely
// on the two staying equal.
LayoutRequest Request(std::string text, std::string language, float width, float height) {
    LayoutRequest request;
    request.text = std::move(text);
    request.language = std::move(language);
    request.fontSize = 40;
    request.boxWidth = width;
    request.boxHeight = height;
    return request;
}

TextLayout LayOut(const LayoutRequest& request) {
    return LayOutText(SharedText().Fonts(), request);
}

// Joins runs in stored order, which is left to right on the line. For a line with right-to-left
// runs that is not reading order, so compare it with source text only for left-to-right lines.
std::string LineText(const TextLine& line) {
    std::string text;
    for (const TextRun& run : line.runs)
        text += run.text;
    return text;
}

// Matches the whole text of a run, trailing spaces included, and returns the first match or
// nullptr. The pointer leads into the layout, so the layout must be a named object that outlives
// it.
const TextRun* FindRun(const TextLayout& layout, std::string_view text) {
    for (const TextLine& line : layout.lines) {
        for (const TextRun& run : line.runs) {
            if (run.text == text) return &run;
        }
    }
    return nullptr;
}

// Pixel width of text drawn in one face, for boxes that sit exactly at a boundary.
float WidthOf(Face face, std::string_view text, int pixelSize = 40) {
    // The false asks for the regular weight. The text is shaped left to right, so the result does
    // not suit Arabic.
    return static_cast<float>(
        SharedText().Fonts().Width({face, pixelSize, false}, Direction::LeftToRight, text));
}

TEST(TextLayout, ArabicLabelKeepsItsNumberInOrderAndPlacesRunsRightToLeft) {
    const TextLayout layout = LayOut(Request("السعر 120 ذهب", "Arabic", 1000, 200));
    ASSERT_EQ(layout.lines.size(), 1u);
    // The space before the number belongs to the Arabic run, while the space after it is in none
    // of the three runs looked up. The x checks therefore compare order only, and the loop at the
    // end covers adjacency.
    const TextRun* price = FindRun(layout, "السعر ");
    const TextRun* number = FindRun(layout, "120");
    const TextRun* gold = FindRun(layout, "ذهب");
    ASSERT_TRUE(price && number && gold) << LineText(layout.lines[0]);
    EXPECT_EQ(price->direction, Direction::RightToLeft);
    EXPECT_EQ(price->face, Face::Arabic);
    EXPECT_EQ(number->direction, Direction::LeftToRight);
    EXPECT_EQ(number->face, Face::Latin);
    EXPECT_EQ(gold->direction, Direction::RightToLeft);
    // Read from the right: price, number, gold.
    EXPECT_GT(price->x, number->x);
    EXPECT_GT(number->x, gold->x);
    // Runs touch: the line has no gaps and no overlaps.
    const TextLine& line = layout.lines[0];
    // Runs are stored by rising x even in a right-to-left line, so each is compared with the one
    // before it.
    for (std::size_t i = 1; i < line.runs.size(); ++i) {
        EXPECT_NEAR(line.runs[i].x, line.runs[i - 1].x + line.runs[i - 1].width, 0.001f);
    }
}

TEST(TextLayout, ArabicWordInALeftToRightLanguageIsStillShapedRightToLeft) {
    const TextLayout layout = LayOut(Request("Language: بالعربية", "English", 1000, 200));
    const TextRun* arabic = FindRun(layout, "بالعربية");
    // The colon and space stand between Latin and Arabic letters, so they take the paragraph's
    // direction and stay in the Latin run.
    const TextRun* latin = FindRun(layout, "Language: ");
    ASSERT_TRUE(arabic && latin);
    EXPECT_EQ(arabic->direction, Direction::RightToLeft);
    EXPECT_EQ(latin->direction, Direction::LeftToRight);
    EXPECT_LT(latin->x, arabic->x);
}

TEST(TextLayout, CjkWrapsBetweenCharactersAndNeverStartsALineWithClosingPunctuation) {
    // The box holds exactly the eight characters before "。", so "。" would start line two
    // unless the character before it moves down with it.
    const std::string text = "我们的公寓楼很大。房客很喜欢这里。";
    const float width = WidthOf(Face::CjkSimplified, "我们的公寓楼很大");
    const TextLayout layout = LayOut(Request(text, "Chinese", width, 1000));
    ASSERT_GE(layout.lines.size(), 2u);
    // Eight characters would fit, but no break is allowed before "。", so the last allowed break is
    // before "大" and line one keeps seven.
    EXPECT_EQ(LineText(layout.lines[0]), "我们的公寓楼很");
    // substr counts bytes: each of these two characters takes three in UTF-8, hence 6.
    EXPECT_EQ(LineText(layout.lines[1]).substr(0, 6), "大。");
    const std::vector<bool> breaks = BreakOpportunities(DecodeUtf8(text));
    // Holds the code points of the lines seen so far, so its size is the index in the text where
    // the next line starts. This works because the text has no spaces for wrapping to drop.
    std::u32string joined;
    for (const TextLine& line : layout.lines) {
        const std::u32string lineText = DecodeUtf8(LineText(line));
        ASSERT_FALSE(lineText.empty());
        ASSERT_LT(joined.size(), breaks.size());
        // The first line starts at index 0, which is not a wrapping decision, so it is exempt. The
        // assertions above keep the index inside breaks.
        EXPECT_TRUE(joined.empty() || breaks[joined.size()]) << "starts badly: " << LineText(line);
        EXPECT_LE(line.width, width + 0.01f) << LineText(line);
        joined += lineText;
    }
    EXPECT_EQ(EncodeUtf8(joined), text) << "no character lost or added";
}

TEST(TextLayout, LatinWrapsAtSpacesAndDropsTheSpaceAtTheBreak) {
    const float width = WidthOf(Face::Latin, "grand tower");
    const TextLayout layout = LayOut(Request("grand tower of", "English", width, 1000));
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(LineText(layout.lines[0]), "grand tower");
    EXPECT_EQ(LineText(layout.lines[1]), "of");
    // The first line fills the box exactly, so this also shows that the dropped space adds nothing
    // to the width.
    EXPECT_TRUE(layout.fits);
    // One pixel less and "tower" goes down too.
    const TextLayout narrower = LayOut(Request("grand tower of", "English", width - 1, 1000));
    ASSERT_EQ(narrower.lines.size(), 2u);
    EXPECT_EQ(LineText(narrower.lines[0]), "grand");
    EXPECT_EQ(LineText(narrower.lines[1]), "tower of");
}

TEST(TextLayout, OverlongWordOverflowsItsLineAndDoesNotFit) {
    const TextLayout layout = LayOut(Request("a extraordinarily b", "German", 60, 1000));
    // The long word has no break inside it, so it takes a line of its own and "a" and "b" end up
    // on either side.
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_EQ(LineText(layout.lines[1]), "extraordinarily");
    EXPECT_GT(layout.lines[1].width, 60);
    // The box is 1000 high, far more than three lines need, so the width alone makes this false.
    EXPECT_FALSE(layout.fits);
}

TEST(TextLayout, ExplicitNewlinesBreakEvenWithoutWrapping) {
    LayoutRequest request = Request("one\n\nthree", "English", 10, 1000);
    // With wrapping off, the width of 10 splits nothing and only the two newlines divide the text,
    // giving three lines.
    request.wrap = false;
    const TextLayout layout = LayOut(request);
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_EQ(LineText(layout.lines[0]), "one");
    // A blank line has no runs but still takes a full line height, as the y and height checks
    // below confirm. Code that reads the first run of a line must allow for this.
    EXPECT_TRUE(layout.lines[1].runs.empty());
    EXPECT_EQ(LineText(layout.lines[2]), "three");
    EXPECT_FLOAT_EQ(layout.lines[1].y, layout.lines[0].y + layout.lines[0].height);
    EXPECT_FLOAT_EQ(layout.lines[2].y, layout.lines[1].y + layout.lines[1].height);
    EXPECT_FLOAT_EQ(layout.height, 3 * layout.lines[0].height);
    EXPECT_FALSE(layout.fits) << "wider than the box";
}

TEST(TextLayout, EmptyTextHasNoLines) {
    // Markup without content leaves no text, which gives zero lines rather than one blank line.
    const TextLayout layout = LayOut(Request("<b></b>", "English", 100, 100));
    EXPECT_TRUE(layout.lines.empty());
    EXPECT_EQ(layout.height, 0);
    EXPECT_TRUE(layout.fits);
}

TEST(TextLayout, AlignsLinesAndTheBlockInTheBox) {
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        float xShare;
        float yShare;
    };
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 0, 0},
        {HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 1, 1},
    };
    for (const Case& c : cases) {
        // The two lines differ in width, so each needs its own x, while vertically they move as
        // one block.
        LayoutRequest request = Request("wide line\nshort", "English", 500, 300);
        request.horizontal = c.horizontal;
        request.vertical = c.vertical;
        const TextLayout layout = LayOut(request);
        ASSERT_EQ(layout.lines.size(), 2u);
        for (const TextLine& line : layout.lines) {
            EXPECT_NEAR(line.x, (500 - line.width) * c.xShare, 0.01f);
            EXPECT_NEAR(line.runs.front().x, line.x, 0.01f);
        }
        EXPECT_NEAR(layout.lines[0].y, (300 - layout.height) * c.yShare, 0.01f);
    }
}

TEST(TextLayout, RichTextStylesReachTheRunsWhichShareABaseline) {
    LayoutRequest request =
        Request("a <color=red>red</color> <b>bold</b> <size=20>small</size>", "English", 1000, 200);
    request.color = {10, 20, 30, 255};
    // Halves the output pixels but not the nominal sizes: 40 becomes 20 pixels and the tagged 20
    // becomes 10, while the run's size still reads 20.
    request.scale = 0.5f;
    const TextLayout layout = LayOut(request);
    ASSERT_EQ(layout.lines.size(), 1u);
    const TextRun* plain = FindRun(layout, "a ");
    const TextRun* red = FindRun(layout, "red");
    const TextRun* bold = FindRun(layout, "bold");
    const TextRun* small = FindRun(layout, "small");
    ASSERT_TRUE(plain && red && bold && small) << LineText(layout.lines[0]);
    EXPECT_EQ(plain->color.b, 30);
    EXPECT_EQ(red->color.r, 255);
    EXPECT_EQ(red->color.g, 0);
    EXPECT_TRUE(bold->bold);
    EXPECT_FALSE(red->bold);
    EXPECT_EQ(small->size, 20);
    EXPECT_EQ(small->pixelSize, 10);
    EXPECT_EQ(plain->pixelSize, 20);
    FontLibrary& fonts = SharedText().Fonts();
    // A run's y is in layout units and the ascent is already in output pixels, so only y is scaled
    // before they are added. A smaller run has a smaller ascent and must sit lower to reach the
    // same baseline.
    const auto baseline = [&](const TextRun* run) {
        return run->y * layout.scale + fonts.Metrics({run->face, run->pixelSize, run->bold}).ascent;
    };
    EXPECT_NEAR(baseline(small), baseline(plain), 0.01f);
    EXPECT_NEAR(baseline(bold), baseline(plain), 0.01f);
}

TEST(TextLayout, SizesAreMeasuredAtOutputPixels) {
    LayoutRequest request = Request("Tenant Tower", "English", 1000, 200);
    request.scale = 2;
    const TextLayout layout = LayOut(request);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_EQ(layout.lines[0].runs[0].pixelSize, 80);
    // Size 40 at scale 2 is measured at 80 pixels and divided back into layout units. Measuring at
    // 40 could give a slightly different width, since glyph advances need not scale exactly.
    EXPECT_FLOAT_EQ(layout.width, WidthOf(Face::Latin, "Tenant Tower", 80) / 2);
}

// Best fit must land on the boundary: its size fits, one size more does not.
TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
    struct Case {
        const char* name;
        const char* text;
        const char* language;
        bool wrap;
    };
    const Case cases[] = {
        {"latin wrapped", "Rent is paid every evening by each tenant in the tower.", "English",
         true},
        {"latin one line", "Rent is paid every evening.", "Portuguese", false},
        {"cjk wrapped", "房租每天晚上由塔里的每一位房客支付。", "Chinese", true},
        {"arabic wrapped", "يدفع كل مستأجر الإيجار كل مساء 120 ذهب", "Arabic", true},
    };
    for (const Case& c : cases) {
        LayoutRequest request = Request(c.text, c.language, 400, 150);
        request.wrap = c.wrap;
        request.bestFit = true;
        request.minSize = 8;
        request.maxSize = 90;
        const TextLayout fitted = LayOut(request);
        ASSERT_TRUE(fitted.fits) << c.name;
        // The result must lie strictly inside the range. At either end the limit, not the box,
        // could have decided the size.
        ASSERT_GT(fitted.fontSize, request.minSize) << c.name;
        ASSERT_LT(fitted.fontSize, request.maxSize) << c.name;
        // Turning best fit off makes the same request use fontSize as given, so the chosen size
        // and the next one up are checked by plain layout, independently of the search.
        request.bestFit = false;
        request.fontSize = fitted.fontSize;
        EXPECT_TRUE(LayOut(request).fits) << c.name << " at " << request.fontSize;
        request.fontSize = fitted.fontSize + 1;
        EXPECT_FALSE(LayOut(request).fits) << c.name << " at " << request.fontSize;
    }
}

TEST(TextLayout, BestFitStaysInsideItsRange) {
    LayoutRequest request = Request("Short", "English", 1000, 1000);
    request.bestFit = true;
    request.minSize = 12;
    request.maxSize = 30;
    EXPECT_EQ(LayOut(request).fontSize, 30) << "fits at the largest size";
    // Only the width shrinks, so the failure to fit comes from the width alone.
    request.boxWidth = 5;
    const TextLayout tooSmall = LayOut(request);
    EXPECT_EQ(tooSmall.fontSize, 12) << "nothing fits: the smallest size, overflowing";
    EXPECT_FALSE(tooSmall.fits);
}

TEST(TextLayoutCache, SameRequestIsLaidOutOnce) {
    TextSystem& text = SharedText();
    LayoutRequest request = Request("cached label", "English", 300, 100);
    // The shared cache may already have been used by other tests, so misses are counted from here.
    // The request itself must be one that no earlier test has made.
    const std::size_t misses = text.Layouts().Misses();
    const auto first = text.Layout(request);
    const auto second = text.Layout(request);
    // Compares pointers: the second call returns the same layout object, not an equal copy.
    EXPECT_EQ(first, second);
    EXPECT_EQ(text.Layouts().Misses(), misses + 1);
    // Colour is stored in the runs, so it has to be part of the cache key. Otherwise the old
    // layout would come back with the old colour.
    request.color.g = 7;
    const auto recoloured = text.Layout(request);
    EXPECT_NE(recoloured, first);
    EXPECT_EQ(recoloured->lines[0].runs[0].color.g, 7);
}

TEST(TextLayoutCache, EvictsTheLeastRecentlyUsedLayout) {
    TextLayoutCache cache(SharedText().Fonts(), 2);
    const LayoutRequest a = Request("a", "English", 100, 100);
    const LayoutRequest b = Request("b", "English", 100, 100);
    const LayoutRequest c = Request("c", "English", 100, 100);
    // Holding this pointer keeps the layout alive, so the later comparison cannot match a new
    // layout that happens to reuse the address.
    const auto kept = cache.Get(a);
    cache.Get(b);
    cache.Get(a);  // b is now the oldest
    cache.Get(c);
    EXPECT_EQ(cache.Size(), 2u);
    const std::size_t misses = cache.Misses();
    // Look up a before b: fetching b is a miss that inserts an entry and pushes another out of the
    // full cache.
    EXPECT_EQ(cache.Get(a), kept);
    EXPECT_EQ(cache.Misses(), misses);
    cache.Get(b);
    EXPECT_EQ(cache.Misses(), misses + 1);
}

}  // namespace
}  // namespace engine
