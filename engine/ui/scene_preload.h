#pragma once
// PreloadScene: makes ahead what a scene that is built but not shown yet will draw first: it
// notes every sprite texture of its world (through its camera) and of its screen canvases, for
// the sprite library to rasterise a few at a time over the next frames
// (SpriteLibrary::SetDeferring), and renders its labels' text, translations included, at once.
// A loading screen calls it once the scene is built, then PreloadStep every frame until it
// says done, so the scene's first frame finds its textures made instead of freezing to make
// them.
// Pitfall: it sees the scene as built, its localized labels filled in; what the scene's
// components change when they wake and start is made when it is first drawn.

namespace engine {

class Scene;
class World;

// Makes ahead with the scene's world's renderer; nothing without one (headless).
void PreloadScene(Scene& scene);
// Rasterises a frame's share (a few milliseconds) of the noted textures; true while some are
// left. False at once without a renderer.
bool PreloadStep(World& world);

}  // namespace engine
