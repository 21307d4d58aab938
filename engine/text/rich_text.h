#pragma once
// Rich text: the tags labels and the typewriter use, parsed into styled spans.
//
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=red> ... </color>
//   <b> ... </b>
//   <size=N> ... </size>          N in reference units, 1 to 1000
//
// Tags nest; each closing tag ends the innermost open tag of its kind. A tag that is unknown,
// malformed or closes nothing is shown as plain text, exactly as written.

#include <SDL2/SDL_pixels.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct RichSpan {
    std::string text;                // UTF-8; may hold "\n"
    std::optional<SDL_Color> color;  // empty: the label's colour
    std::optional<int> size;         // empty: the label's size
    bool bold = false;
};

// The spans of a rich string, neighbours of one style merged; tags still open at the end apply
// to the end.
std::vector<RichSpan> ParseRichText(std::string_view rich);

// The visible text alone.
std::string PlainText(std::string_view rich);
// Number of visible characters as a reader counts them, a letter and its marks as one
// (grapheme clusters): what a typewriter steps through.
int VisibleLength(std::string_view rich);
// rich with every tag kept but only its first count visible characters (grapheme clusters, so
// no letter is shown without its marks); it closes nothing the source did not close, so a
// prefix parses with the styles of the full text.
std::string VisiblePrefix(std::string_view rich, int count);

// A colour tag's value: "#RRGGBB", "#RRGGBBAA" or a name (red, green, blue, yellow, orange,
// white, black, grey, cyan, purple); empty when it is none of them.
std::optional<SDL_Color> ParseColor(std::string_view value);

}  // namespace engine
