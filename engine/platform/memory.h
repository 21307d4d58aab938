#pragma once
// Process memory: how freed memory goes back to the system.

namespace engine {

// Large blocks (pixel buffers, rasters) are mapped on their own and unmapped when freed, so a
// freed raster does not stay resident. glibc otherwise raises its mapping threshold each time
// such a block is freed, and later ones, carved from the heap, stay resident after free.
// Process-wide; calling it again changes nothing.
void ReturnLargeBlocksWhenFreed();

}  // namespace engine
