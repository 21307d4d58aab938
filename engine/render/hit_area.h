#pragma once
// HitArea: a tappable rectangle in the world (rooms, facilities, the angel). The interface's
// event system sends it presses that did not land on the interface: OnPointerDown when a press
// starts over it, OnPointerUpAsButton when that press is released over it again.
//
// Pitfalls:
// - A release after a drag still counts as up-as-button when it ends over the area; callers
//   that must tell a tap from a drag compare event.position with event.pressPosition.
// - Disabling the component (SetEnabled(false)) takes the area out of hit testing at once.

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class World;

// --- Pointer events (shared by world areas and interface handlers) ---

// One pointer event. Positions are screen pixels, origin bottom-left, y up.
struct PointerEvent {
    Vec2 position;       // the pointer now
    Vec2 pressPosition;  // where the current press started
    Vec2 delta;          // movement since the previous frame
    float scroll = 0;    // wheel notches this frame, up positive (scroll events only)
};

// --- World tap areas ---

class HitArea : public Component {
public:
    using Handler = std::function<void(const PointerEvent&)>;

    HitArea() = default;
    explicit HitArea(Rect area) : area_(area) {}

    // The rectangle in the node's local space (world units, y up); rotation and scale apply.
    Rect Area() const { return area_; }
    void SetArea(Rect area) { area_ = area; }
    // Whether a world point lies inside the area.
    bool Contains(Vec3 worldPoint) const;

    // Callbacks run by the event system (or a test calling the two dispatchers below).
    void SetOnPointerDown(Handler handler) { onDown_ = std::move(handler); }
    void SetOnPointerUpAsButton(Handler handler) { onUpAsButton_ = std::move(handler); }
    void PointerDown(const PointerEvent& event);
    void PointerUpAsButton(const PointerEvent& event);

private:
    Rect area_{-0.5f, -0.5f, 1, 1};
    Handler onDown_;
    Handler onUpAsButton_;
};

// The topmost enabled area under a screen point, seen through the main camera: the one whose
// node's world drawable sorts last (SortingGroup included, as the renderer draws), ties by tree
// order. nullptr without a camera or without an area there.
HitArea* TopHitArea(World& world, Vec2 screenPoint);

}  // namespace engine
