#include "engine/i18n/string_arena.h"

#include <cstring>

namespace engine {

namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 20;
// Longer strings get a block of their own, so a block's tail is never wasted on one.
constexpr std::size_t kOwnBlockSize = kBlockSize / 16;

}  // namespace

std::string_view StringArena::Keep(std::string_view text) {
    if (text.empty()) return {};
    char* copy = Room(text.size());
    std::memcpy(copy, text.data(), text.size());
    return {copy, text.size()};
}

char* StringArena::Room(std::size_t size) {
    if (size > kOwnBlockSize) {
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        return blocks_.back().get();
    }
    if (size > freeSize_) {
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(kBlockSize));
        free_ = blocks_.back().get();
        freeSize_ = kBlockSize;
    }
    char* room = free_;
    free_ += size;
    freeSize_ -= size;
    return room;
}

}  // namespace engine
