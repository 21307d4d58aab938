#pragma once
// Text layout: a rich string in a box, cut into lines of runs that each have one face, style
// and direction, measured with SDL_ttf at output pixels.
//
// Boxes and positions are in reference units (the 1080 × 1920 canvas), y down from the box's
// top-left corner; `scale` is the output's pixels per reference unit, so text is always
// rasterised at the size it is shown.

#include <SDL2/SDL_pixels.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/text/face.h"

namespace engine {

class FontLibrary;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct LayoutRequest {
    std::string text;                     // rich text (see rich_text.h); "\n" breaks lines
    std::string language = "English";     // language key: faces and paragraph direction
    int fontSize = 32;                    // reference units; ignored when bestFit is on
    SDL_Color color{255, 255, 255, 255};  // of text no colour tag covers
    bool bold = false;                    // all text bold, as if inside <b>
    HorizontalAlign horizontal = HorizontalAlign::Left;  // per line
    VerticalAlign vertical = VerticalAlign::Top;         // of the block of lines
    float boxWidth = 0;                                  // reference units
    float boxHeight = 0;
    bool wrap = true;      // break lines to the box width
    bool bestFit = false;  // the largest size in [minSize, maxSize] that fits
    int minSize = 10;
    int maxSize = 40;
    float lineSpacing = 1;  // multiplies the line height
    float scale = 1;        // output pixels per reference unit

    friend bool operator==(const LayoutRequest& a, const LayoutRequest& b);
};

// Hash of every field of a request, for caches keyed by it.
std::size_t HashRequest(const LayoutRequest& request);

struct TextRun {
    std::string text;  // UTF-8 in logical order; SDL_ttf shapes it in `direction`
    Face face = Face::Latin;
    int size = 0;       // reference units
    int pixelSize = 0;  // the size it is rasterised at
    bool bold = false;
    SDL_Color color{255, 255, 255, 255};
    Direction direction = Direction::LeftToRight;
    float x = 0;  // top-left corner of its rendered texture in the box, reference units
    float y = 0;
    float width = 0;   // advance
    float height = 0;  // of the rendered texture
};

struct TextLine {
    std::vector<TextRun> runs;  // in visual order, left to right
    float x = 0;                // left edge after alignment
    float y = 0;                // top
    float width = 0;
    float height = 0;  // line height, spacing included
};

struct TextLayout {
    int fontSize = 0;  // the size used (best fit's choice)
    float scale = 1;   // copied from the request
    std::vector<TextLine> lines;
    float width = 0;   // widest line
    float height = 0;  // all lines
    bool fits = true;  // every line within the box width and all within its height
};

// Lays the request out. Best fit tries sizes until the largest fitting one is found (when even
// minSize does not fit, minSize is used and fits is false); without it the text may overflow.
// Pitfall: uncached and measures every candidate line; use TextLayoutCache per frame.
TextLayout LayOutText(FontLibrary& fonts, const LayoutRequest& request);

}  // namespace engine
