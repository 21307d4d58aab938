#pragma once
// StringArena: keeps copies of many small strings in a few large blocks.
//
// Translation tables hold millions of short texts; one allocation each would cost more time
// and memory than the texts themselves. A kept string never moves, so its view stays valid
// for as long as the arena lives, moves included. Nothing is freed before the arena is.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class StringArena {
public:
    // A copy of `text` that lives as long as the arena.
    std::string_view Keep(std::string_view text);

private:
    char* Room(std::size_t size);

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;  // the rest of the newest shared block
    std::size_t freeSize_ = 0;
};

}  // namespace engine
