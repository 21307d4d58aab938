#pragma once
// One text system for the whole test program: asking fontconfig and opening fonts is slow.

#include "engine/text/text_system.h"

namespace engine {

TextSystem& SharedText();

}  // namespace engine
