#pragma once
// Camera: the one orthographic camera that shows the world. Its node's position is the centre
// of the view; OrthographicSize() is half the view's height in world units, so zooming and
// panning are camera changes only.

#include "engine/render/pixel_space.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class World;

class Camera : public Component {
public:
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    Color Background() const { return background_; }
    void SetBackground(Color c) { background_ = c; }

    // The scene's main camera (the first one woken); nullptr when there is none.
    static Camera* Main(World& world);

    // Conversions with screen pixels (origin bottom-left, y up, as the input reports them).
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    // The world as drawn on a screen of that size.
    PixelSpace WorldSpace(Vec2 screenSize) const;

protected:
    void Awake() override;

private:
    float orthographicSize_ = 20;
    Color background_ = Color::FromBytes(120, 190, 235);
};

// The drawing surface's size in pixels, or the default window size when nothing draws.
Vec2 ScreenSize(const World& world);

}  // namespace engine
