#pragma once
// Bidirectional text, as much as the game needs: one paragraph direction per language, Arabic
// right to left, digit sequences and Latin words left to right in their own order, neutral
// characters taking the direction of their surroundings, no explicit embeddings.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/face.h"

namespace engine {

enum class BidiClass {
    Left,     // letters of left-to-right scripts, CJK included
    Right,    // Arabic letters
    Number,   // digits
    Neutral,  // spaces, punctuation, symbols, controls
};

// The class of a character before its neighbours are looked at.
BidiClass BidiClassOf(char32_t c);

// The level of every character of one paragraph (no line breaks in it): even levels run left to
// right, odd levels right to left. A left-to-right paragraph uses 0 (Latin), 1 (Arabic) and 2
// (digits after Arabic); a right-to-left one 1 (Arabic) and 2 (Latin words and digits). Signs,
// separators between digits and percent or currency signs beside them count as the number.
std::vector<std::uint8_t> ResolveLevels(std::u32string_view paragraph, Direction base);

// The direction a level runs in.
inline Direction LevelDirection(std::uint8_t level) {
    return level % 2 ? Direction::RightToLeft : Direction::LeftToRight;
}

// The visual order of items with these levels: indices from left to right. Runs are reordered,
// not characters: SDL_ttf shapes each right-to-left run itself.
std::vector<std::size_t> VisualOrder(std::span<const std::uint8_t> levels);

}  // namespace engine
