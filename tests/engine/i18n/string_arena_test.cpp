#include "engine/i18n/string_arena.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Enough kept strings to fill several blocks, with long ones in between that get blocks of
// their own: every view must still read its own text once the arena has moved.
TEST(StringArenaTest, KeptStringsStayWholeAcrossBlocksAndMoves) {
    StringArena arena;
    std::vector<std::string> texts;
    for (int i = 0; i < 5000; ++i) {
        const std::size_t size = i % 1000 == 999 ? 3'000'000 : 700 + i % 300;
        texts.push_back(std::string(size, static_cast<char>('a' + i % 26)) + std::to_string(i));
    }
    texts.push_back("");
    std::vector<std::string_view> kept;
    for (const std::string& text : texts)
        kept.push_back(arena.Keep(text));
    const StringArena moved = std::move(arena);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ASSERT_EQ(kept[i], texts[i]) << "string " << i;
        EXPECT_NE(kept[i].data(), texts[i].data()) << "string " << i << " is not a copy";
    }
}

}  // namespace
}  // namespace engine
