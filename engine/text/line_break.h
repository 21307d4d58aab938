#pragma once
// Where a line may end: after spaces in every script, and between Chinese and Japanese
// characters, which are written without spaces, except before closing punctuation ("。", "、",
// "）") and small kana, and after opening punctuation ("（", "「"). Korean breaks at spaces.

#include <string_view>
#include <vector>

namespace engine {

// Characters a line never starts with.
bool IsNoBreakBefore(char32_t c);
// Characters a line never ends with.
bool IsNoBreakAfter(char32_t c);

// result[i] is true when a line may break before text[i] (result[0] is always false). A break
// after spaces lands on the first character after them; the spaces end the line before.
std::vector<bool> BreakOpportunities(std::u32string_view text);

}  // namespace engine
