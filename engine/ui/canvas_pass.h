#pragma once
// The interface's drawing and hit testing: every screen canvas over the world, in sort order,
// each drawn depth first (children over parents; see CanvasPlan).

#include <vector>

#include "engine/scene/math.h"

namespace engine {

class Canvas;
struct DrawContext;
class Graphic;
class Node;
class Renderer;
class World;

// A node of a screen canvas as the pass visits it: its root canvas, and the rectangle in pixels
// (origin top-left) that the masks above it clip it to; the whole screen when none does.
struct DrawnNode {
    Node* node = nullptr;
    Canvas* canvas = nullptr;
    Rect clip;
};

// Adds the screen-canvas pass to a renderer.
void InstallCanvasPass(Renderer& renderer);
// Root screen canvases in draw order (lowest first).
std::vector<Canvas*> ScreenCanvases(World& world);
// Every node the pass visits, in drawing order: canvases lowest first, each node before its
// children, later siblings over earlier ones. For checks of what the player sees.
std::vector<DrawnNode> DrawnNodes(World& world);
// Every raycast target under a pointer position (pixels, origin top-left), topmost first.
std::vector<Graphic*> RaycastAll(World& world, Vec2 screenPoint);
// The pointer position (pixels, origin top-left) over the centre of a node's rectangle:
// through its canvas for an interface node, through the main camera for a world node.
Vec2 PointerPositionOf(World& world, Node& node);

}  // namespace engine
