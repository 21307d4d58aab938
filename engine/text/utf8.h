#pragma once
// UTF-8 helpers: strings arrive and leave as UTF-8, the text system works on code points.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The code point at pos; pos moves past it. A malformed sequence reads as U+FFFD and moves one
// byte, so a bad string never stalls a loop. Pitfall: pos must be below text.size().
char32_t NextCodePoint(std::string_view text, std::size_t& pos);
// Every code point of text, malformed bytes as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
// Appends c as UTF-8.
void AppendUtf8(std::string& out, char32_t c);
// The code points as UTF-8.
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
