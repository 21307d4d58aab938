#pragma once
// RectMask: clips drawing and presses of everything under its node to the node's rectangle
// (scroll view viewports).

#include "engine/scene/component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
