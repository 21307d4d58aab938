/*
 * Turns a rich text and a box into placed runs. The text becomes paragraphs with a style per
 * character, each paragraph is cut into measured lines, the lines are stacked from the top, and a
 * last step aligns them in the box. Work is done in pixels, because faces are measured at whole
 * pixel sizes, and turned into reference units at the very end. Best fit repeats the whole chain
 * at several sizes and goes by whether the result fits.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <utility>

#include "engine/text/bidi.h"
#include "engine/text/breaks.h"
#include "engine/text/font_library.h"
#include "engine/text/rich_text.h"
#include "engine/text/script.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

constexpr float kFitSlack = 0.01f;  // pixels; absorbs float noise in box sizes

// The size is in reference units and is passed on to the run; pixelSize is the same size scaled
// and rounded, the one fonts are asked for.
struct Style {
    SDL_Color color;
    int size = 0;
    int pixelSize = 0;
    bool bold = false;
};

// Both members grow together and keep the same length, because line building reads them with one
// index.
struct Paragraph {
    std::u32string text;
    std::vector<int> styles;  // index into StyledText::styles, per code point
};

struct StyledText {
    std::vector<Style> styles;
    std::vector<Paragraph> paragraphs;
};

// A stretch of a line with one face, level and style. Its start counts from the line, not the
// paragraph, to match the visual order, which is also found per line.
struct RunDraft {
    std::string text;
    Face face = Face::Latin;
    int style = 0;
    std::uint8_t level = 0;
    std::size_t begin = 0;  // its first character, as an index into the line
    int width = 0;          // pixels
};

struct LineDraft {
    std::vector<RunDraft> runs;      // logical order
    std::vector<std::size_t> order;  // indices into runs, left to right
    int width = 0;                   // pixels
};

bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Rounds to the nearest pixel but never below 1: size 15 at scale 1.5 is 22.5 and gives 23, and
// size 1 at scale 0.3 still gives 1.
int PixelSize(int size, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

// Each span adds one style. Only text outside a size tag takes baseSize, so best fit shrinks that
// text while a tagged 40 stays 40 at every attempt.
StyledText StyleText(const LayoutRequest& request, int baseSize) {
    StyledText out;
    const std::vector<RichSpan> spans = ParseRichText(request.text);
    // Without visible characters there is no paragraph and so no line, whereas a lone newline
    // gives two empty paragraphs.
    if (spans.empty()) return out;
    out.paragraphs.emplace_back();
    for (const RichSpan& span : spans) {
        const int size = span.size.value_or(baseSize);
        out.styles.push_back({span.color.value_or(request.color), size,
                              PixelSize(size, request.scale), span.bold || request.bold});
        const int style = static_cast<int>(out.styles.size()) - 1;
        for (char32_t c : DecodeUtf8(span.text)) {
            if (c == '\n') {
                out.paragraphs.emplace_back();
            } else if (c != '\r') {
                // Carriage returns are dropped, so "\r\n" ends one line, not two.
                out.paragraphs.back().text.push_back(c);
                out.paragraphs.back().styles.push_back(style);
            }
        }
    }
    return out;
}

// Cuts one paragraph into lines: faces, levels and break opportunities are found once, then
// lines grow from break to break while they fit.
class ParagraphBreaker {
public:
    // Styles and paragraph are kept by reference and must outlive the breaker. Faces are assigned
    // over the whole paragraph, so a character keeps its face wherever the line is cut, even one
    // borrowed from a neighbour on another line.
    ParagraphBreaker(FontLibrary& fonts, const LayoutRequest& request,
                     const std::vector<Style>& styles, const Paragraph& paragraph)
        : fonts_(fonts),
          styles_(styles),
          paragraph_(paragraph),
          faces_(AssignFaces(paragraph.text, request.language,
                             [&fonts](Face face, char32_t c) { return fonts.Provides(face, c); })),
          bidi_(paragraph.text, FacesForLanguage(request.language).base),
          breaks_(BreakOpportunities(paragraph.text)) {}

    // Fills each line greedily. With a maxWidth of 100 and words that end at 40, 90 and 130
    // pixels, the first line takes two words and the third starts the next line.
    std::vector<LineDraft> Lines(bool wrap, float maxWidth) {
        const std::size_t n = paragraph_.text.size();
        std::vector<LineDraft> lines;
        // An empty paragraph still yields a line, without runs, so a blank line keeps its height.
        if (n == 0 || !wrap) {
            lines.push_back(Build(0, n));
            return lines;
        }
        for (std::size_t start = 0; start < n;) {
            // The first piece is taken whatever its width. A word wider than the box therefore
            // stays whole on its own line, and start moves forward on every pass.
            std::size_t end = NextBreak(start);
            LineDraft line = Build(start, end);
            while (end < n && line.width <= maxWidth) {
                const std::size_t next = NextBreak(end);
                // Measured again from the start of the line, not added up: spaces that were
                // trailing now count, and neighbouring pieces can join into one run.
                LineDraft longer = Build(start, next);
                if (longer.width > maxWidth) break;
                line = std::move(longer);
                end = next;
            }
            lines.push_back(std::move(line));
            start = end;
        }
        return lines;
    }

private:
    // Begins one past from, so it never returns the position it was given; when no break is left
    // it returns the end of the paragraph.
    std::size_t NextBreak(std::size_t from) const {
        std::size_t i = from + 1;
        while (i < breaks_.size() && !breaks_[i])
            ++i;
        return std::min(i, breaks_.size());
    }

    // The line holding [begin, end) without its trailing spaces, in runs of one face, level and
    // style, each measured.
    LineDraft Build(std::size_t begin, std::size_t end) {
        const std::u32string& text = paragraph_.text;
        // Trailing spaces are cut before measuring, so they neither push a line past the box nor
        // shift its alignment. A line of spaces alone ends up without runs.
        while (end > begin && IsSpace(text[end - 1]))
            --end;
        // Levels and order cover just the trimmed line, which is why they are indexed from begin.
        const BidiLine bidi = bidi_.Line(begin, end);
        LineDraft line;
        for (std::size_t i = begin; i < end; ++i) {
            const int style = paragraph_.styles[i];
            const std::uint8_t level = bidi.levels[i - begin];
            const bool startsRun = line.runs.empty() || line.runs.back().face != faces_[i] ||
                                   line.runs.back().level != level ||
                                   line.runs.back().style != style;
            if (startsRun) line.runs.push_back({"", faces_[i], style, level, i - begin, 0});
            AppendUtf8(line.runs.back().text, text[i]);
        }
        line.order = RunOrder(line.runs, bidi.order);
        for (RunDraft& run : line.runs) {
            const Style& style = styles_[run.style];
            // A run is measured in one piece, as it will be drawn, since letters in it may join or
            // kern.
            run.width = fonts_.Width({run.face, style.pixelSize, style.bold},
                                     LevelDirection(run.level), run.text);
            line.width += run.width;
        }
        return line;
    }

    // Runs from left to right. A run has one level, so its characters stay together when the
    // line is reordered; any one of them tells where the run goes.
    static std::vector<std::size_t> RunOrder(const std::vector<RunDraft>& runs,
                                             const std::vector<std::size_t>& characterOrder) {
        // Turns the order around, from which character stands at a position to which position a
        // character has. With the order 2, 3, 0, 1 and runs starting at 0 and 2, those starts
        // stand at positions 2 and 0, so the second run comes first.
        std::vector<std::size_t> visualPosition(characterOrder.size());
        for (std::size_t position = 0; position < characterOrder.size(); ++position) {
            visualPosition[characterOrder[position]] = position;
        }
        std::vector<std::size_t> order(runs.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return visualPosition[runs[a].begin] < visualPosition[runs[b].begin];
        });
        return order;
    }

    FontLibrary& fonts_;
    const std::vector<Style>& styles_;
    const Paragraph& paragraph_;
    std::vector<Face> faces_;
    BidiParagraph bidi_;
    std::vector<bool> breaks_;
};

// Places lines one under another, all in pixels until the end.
class LinePlacer {
public:
    LinePlacer(FontLibrary& fonts, const LayoutRequest& request, const std::vector<Style>& styles,
               int basePixelSize)
        : fonts_(fonts),
          request_(request),
          styles_(styles),
          primary_(FacesForLanguage(request.language).primary),
          basePixelSize_(basePixelSize) {}

    // The largest run sets the line's size. The base size counts only for a line without runs, so
    // a line wholly in small text is not held up to the label's size.
    TextLine Place(const LineDraft& draft, float top) {
        int pixelSize = draft.runs.empty() ? basePixelSize_ : 0;
        for (const RunDraft& run : draft.runs) {
            pixelSize = std::max(pixelSize, styles_[run.style].pixelSize);
        }
        const FontMetrics metrics = LineMetrics(draft, pixelSize);
        TextLine line;
        line.y = top;
        line.width = static_cast<float>(draft.width);
        // Spacing stretches the height but not the ascent, so the added room falls below the text.
        line.height = static_cast<float>(metrics.lineSkip) * request_.lineSpacing;
        float x = 0;
        for (std::size_t index : draft.order) {
            line.runs.push_back(Placed(draft.runs[index], x, top + metrics.ascent));
            x += line.runs.back().width;
        }
        return line;
    }

private:
    // Lines take their height and baseline from the language's primary face, so a line of
    // Latin text with one CJK or Arabic word is as tall as its neighbours.
    FontMetrics LineMetrics(const LineDraft& draft, int pixelSize) {
        FontMetrics metrics = fonts_.Metrics({primary_, pixelSize, false});
        // A lineSkip of 0 is read as a face without metrics. The first run's face is tried next,
        // then figures made from the pixel size, so that a line does not collapse to no height.
        if (metrics.lineSkip == 0 && !draft.runs.empty()) {
            metrics = fonts_.Metrics({draft.runs.front().face, pixelSize, false});
        }
        if (metrics.lineSkip == 0) metrics = {pixelSize, 0, pixelSize, pixelSize};
        return metrics;
    }

    TextRun Placed(const RunDraft& draft, float x, float baseline) {
        const Style& style = styles_[draft.style];
        const FontMetrics metrics = fonts_.Metrics({draft.face, style.pixelSize, style.bold});
        TextRun run;
        run.text = draft.text;
        run.face = draft.face;
        run.size = style.size;
        run.pixelSize = style.pixelSize;
        run.bold = style.bold;
        run.color = style.color;
        run.direction = LevelDirection(draft.level);
        run.x = x;
        // The run's top is its own ascent above the shared baseline: a baseline at 20 and an
        // ascent of 12 give 8. Runs of different faces and sizes thus stand on one line.
        run.y = baseline - static_cast<float>(metrics.ascent);
        run.width = static_cast<float>(draft.width);
        run.height = static_cast<float>(metrics.height);
        return run;
    }

    FontLibrary& fonts_;
    const LayoutRequest& request_;
    const std::vector<Style>& styles_;
    Face primary_;
    int basePixelSize_;
};

// The part of the free space that goes before the text.
float Share(HorizontalAlign align) {
    return align == HorizontalAlign::Left ? 0.f : align == HorizontalAlign::Center ? 0.5f : 1.f;
}

float Share(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0.f : align == VerticalAlign::Middle ? 0.5f : 1.f;
}

// Aligns the lines in the box and turns pixels into reference units.
void Finish(TextLayout& layout, const LayoutRequest& request) {
    const float boxWidth = request.boxWidth * request.scale;
    const float boxHeight = request.boxHeight * request.scale;
    float height = 0;
    float width = 0;
    for (const TextLine& line : layout.lines) {
        height += line.height;
        width = std::max(width, line.width);
    }
    // Width counts as well as height, so one unbreakable word that is too wide is enough to send
    // best fit to a smaller size.
    layout.fits = width <= boxWidth + kFitSlack && height <= boxHeight + kFitSlack;
    // Goes negative when the text is taller than the box: 140 pixels in 100 set to Middle start at
    // -20 and spill equally above and below.
    const float top = (boxHeight - height) * Share(request.vertical);
    const float toUnits = 1 / request.scale;
    for (TextLine& line : layout.lines) {
        line.x = (boxWidth - line.width) * Share(request.horizontal);
        line.y += top;
        for (TextRun& run : line.runs) {
            // A run's x is relative to its line and its y already includes the line's top, so x
            // gains the line's offset and y only the block's. This has to come before line.x is
            // converted, while both are still in pixels.
            run.x = (run.x + line.x) * toUnits;
            run.y = (run.y + top) * toUnits;
            run.width *= toUnits;
            run.height *= toUnits;
        }
        line.x *= toUnits;
        line.y *= toUnits;
        line.width *= toUnits;
        line.height *= toUnits;
    }
    layout.width = width * toUnits;
    layout.height = height * toUnits;
}

// Does one full layout at a given base size. Paragraphs share one running top, so their lines
// stack without extra space between them.
TextLayout LayOutAtSize(FontLibrary& fonts, const LayoutRequest& request, int size) {
    TextLayout layout;
    layout.fontSize = size;
    layout.scale = request.scale;
    const StyledText styled = StyleText(request, size);
    // The same slack as in the fit test, so a line accepted here is not judged too wide there.
    const float maxWidth = request.boxWidth * request.scale + kFitSlack;
    LinePlacer placer(fonts, request, styled.styles, PixelSize(size, request.scale));
    float top = 0;
    for (const Paragraph& paragraph : styled.paragraphs) {
        ParagraphBreaker breaker(fonts, request, styled.styles, paragraph);
        for (const LineDraft& draft : breaker.Lines(request.wrap, maxWidth)) {
            layout.lines.push_back(placer.Place(draft, top));
            top += layout.lines.back().height;
        }
    }
    Finish(layout, request);
    return layout;
}

// The largest size in [minSize, maxSize] that fits; most labels fit at their largest size, so
// that is tried first, then the range is halved.
TextLayout BestFit(FontLibrary& fonts, const LayoutRequest& request) {
    assert(request.minSize >= 1 && request.minSize <= request.maxSize);
    TextLayout largest = LayOutAtSize(fonts, request, request.maxSize);
    if (largest.fits) return largest;
    TextLayout best = LayOutAtSize(fonts, request, request.minSize);
    // Even the smallest size may overflow; it is returned all the same, with fits left false for
    // the caller to see.
    if (!best.fits) return best;
    int low = request.minSize;   // fits
    int high = request.maxSize;  // does not
    // Throughout, low fits, high does not, and best is the layout at low. From 10 to 20 with 13 as
    // the largest fit, it tries 15, 12, 13 and 14, then returns 13.
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        TextLayout candidate = LayOutAtSize(fonts, request, middle);
        if (candidate.fits) {
            low = middle;
            best = std::move(candidate);
        } else {
            high = middle;
        }
    }
    return best;
}

// The shifted seed makes the order of values matter, so a swapped width and height do not simply
// cancel out.
void HashInto(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2);
}

}  // namespace

// Floats are compared exactly. A field added to the request belongs here and in HashRequest, or
// two requests that differ only in it would pass as equal.
bool operator==(const LayoutRequest& a, const LayoutRequest& b) {
    return a.text == b.text && a.language == b.language && a.fontSize == b.fontSize &&
           SameColor(a.color, b.color) && a.bold == b.bold && a.horizontal == b.horizontal &&
           a.vertical == b.vertical && a.boxWidth == b.boxWidth && a.boxHeight == b.boxHeight &&
           a.wrap == b.wrap && a.bestFit == b.bestFit && a.minSize == b.minSize &&
           a.maxSize == b.maxSize && a.lineSpacing == b.lineSpacing && a.scale == b.scale;
}

// Covers the fields that equality compares, since equal requests must hash alike.
std::size_t HashRequest(const LayoutRequest& r) {
    std::size_t seed = std::hash<std::string>{}(r.text);
    // -0 equals 0, so both hash alike.
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value + 0.f); };
    // One byte per channel, red highest: 255, 128, 0, 255 becomes 0xFF8000FF.
    const std::uint32_t color = std::uint32_t{r.color.r} << 24 | std::uint32_t{r.color.g} << 16 |
                                std::uint32_t{r.color.b} << 8 | r.color.a;
    for (std::size_t value :
         {std::hash<std::string>{}(r.language), std::size_t(r.fontSize), std::size_t(color),
          std::size_t(r.bold), std::size_t(r.horizontal), std::size_t(r.vertical),
          std::size_t(bits(r.boxWidth)), std::size_t(bits(r.boxHeight)), std::size_t(r.wrap),
          std::size_t(r.bestFit), std::size_t(r.minSize), std::size_t(r.maxSize),
          std::size_t(bits(r.lineSpacing)), std::size_t(bits(r.scale))}) {
        HashInto(seed, value);
    }
    return seed;
}

// The scale must be positive because the layout is divided by it at the end. With bestFit on,
// fontSize is not used; the size comes from minSize and maxSize.
TextLayout LayOutText(FontLibrary& fonts, const LayoutRequest& request) {
    assert(request.scale > 0);
    if (request.bestFit) return BestFit(fonts, request);
    return LayOutAtSize(fonts, request, request.fontSize);
}

}  // namespace engine
