#pragma once
// The pop-up page animation both page controllers share: the page's "Bg" darkens to half
// alpha while its board grows from 0 with a little overshoot, after a short delay, on real
// time (pages open while the game is paused).

#include "engine/tween/sequence.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

inline constexpr float kPageDelay = 0.1f;  // before every forward play and before the rewind ends
inline constexpr float kPageTime = 0.4f;

enum class PageRewind { kHidePage, kKeepPageShown };

// The page's sequence over its darkening image and its board, created paused and kept after
// completion. Playing it enables the page's canvas; rewinding to its start disables the canvas
// and, with kHidePage, hides the page.
engine::Sequence MakePageSequence(engine::Node& page, engine::Image& bg, engine::Node& board,
                                  PageRewind rewind);

}  // namespace game
