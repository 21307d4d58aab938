#pragma once
// Which SDL renderer a window gets: kAuto takes the accelerated one unless it is itself a
// software rasteriser (see Renderer::OpenWindow); the others force one.

namespace engine {

enum class RendererChoice { kAuto, kSoftware, kAccelerated };

}  // namespace engine
