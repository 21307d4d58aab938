#pragma once
// Where text may be cut, from ICU's break iterators (Unicode's line-breaking and grapheme
// cluster rules) with two tailorings of our own on top of line breaking:
// - Korean is written with spaces between words and reads best broken only there, so Hangul
//   breaks like Latin letters: at spaces and hyphens, never between two syllables.
// - Fullwidth digits and letters ("ＡＢＣ１２３") are written like Latin: no break inside a word
//   of them.

#include <string_view>
#include <vector>

namespace engine {

// result[i] is true when a line may break before text[i] (result[0] is always false). A break
// after spaces lands on the first character after them; the spaces end the line before.
std::vector<bool> BreakOpportunities(std::u32string_view text);

// result[i] is true when text[i] starts a grapheme cluster, a character as a reader sees it
// (a letter with its marks, a Hangul syllable of jamo, CR LF); result[0] is true for any text.
std::vector<bool> GraphemeStarts(std::u32string_view text);

}  // namespace engine
