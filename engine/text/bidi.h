#pragma once
// Bidirectional text: FriBidi's Unicode bidirectional algorithm, with one tailoring of our own.
// A number keeps the plus or minus sign that starts it and the percent or currency signs that
// touch it, so "+25%" or "-3" inside Arabic reads as one number, as in every other language,
// instead of showing its signs on the far sides of the digits.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/face.h"

namespace engine {

// One line of a paragraph, resolved: even levels run left to right, odd ones right to left.
struct BidiLine {
    std::vector<std::uint8_t> levels;  // per character of the line
    std::vector<std::size_t> order;    // the line's characters from left to right, by index
};

// One paragraph (no line breaks in it) in the paragraph direction of its language; explicit
// embeddings, isolates and bracket pairs included.
class BidiParagraph {
public:
    BidiParagraph(std::u32string_view text, Direction base);

    // Characters [begin, end) laid out as one line; spaces at its end take the paragraph's
    // level. The order is of characters, not glyphs: SDL_ttf shapes each right-to-left run
    // itself, marks and mirrored brackets included.
    BidiLine Line(std::size_t begin, std::size_t end) const;

private:
    std::vector<std::uint32_t> types_;  // bidi class of each character, tailored
    std::vector<std::int8_t> levels_;
    Direction base_;
};

// The direction a level runs in.
inline Direction LevelDirection(std::uint8_t level) {
    return level % 2 ? Direction::RightToLeft : Direction::LeftToRight;
}

}  // namespace engine
