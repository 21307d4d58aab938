#include "engine/platform/memory.h"

#include <malloc.h>

namespace engine {

namespace {
// glibc's own starting threshold, kept fixed instead of growing with each freed block.
constexpr int kLargeBlockBytes = 128 * 1024;
}  // namespace

void ReturnLargeBlocksWhenFreed() {
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

}  // namespace engine
