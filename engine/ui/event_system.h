#pragma once
// EventSystem: turns the raw pointer into interface and world events, once per frame in the
// world's input phase (before any Update), so game code sees this frame's clicks.
//
// Each frame the pointer moves, is pressed, held or released, or the wheel turns, it raycasts
// the pointer through every canvas (RaycastAll), records the result in Input::SetPointerOverUi,
// and dispatches to the pointer handlers (pointer_handlers.h) found on the topmost hit node or
// its nearest ancestor that has one. Pitfall: with the pointer at rest the flag keeps its last
// value, so read it only on a press, a release or a wheel turn.
//   press    PointerDown on the topmost target; a press that hits no interface goes to the
//            world instead: the topmost HitArea under the pointer gets PointerDown
//   move     once the pointer is more than DragThreshold() from the press, the nearest drag
//            handler above the press target takes over: the press gets PointerUp (no click
//            will follow), the drag handler BeginDrag, then Drag on every move
//   release  EndDrag after a drag; otherwise PointerUp on the pressed target and PointerClick
//            when the release lands on the same click handler; the pressed HitArea gets
//            PointerUpAsButton when the release is over it again
//   wheel    Scroll on the nearest scroll handler under the pointer
//   Escape   the OnBack hook
//
// It is a component: Install() puts one on the persistent scene; any EventSystem component
// hooks itself into the input phase when it wakes. With several, only Of(world) runs.
// Pitfall: it reads world.GetServices().input and does nothing while that is null.

#include <functional>

#include "engine/render/hit_area.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class Input;
class Node;
class World;

class EventSystem : public Component {
public:
    // The world's event system, created on the persistent scene if there is none yet.
    static EventSystem& Install(World& world);
    // The world's event system; nullptr when none was installed.
    static EventSystem* Of(World& world);

    // Called when Escape (or the phone's back key) is pressed; the game closes its top panel.
    void SetOnBack(std::function<void()> onBack) { onBack_ = std::move(onBack); }
    // Pixels the pointer must move from its press before a drag starts: 10 on a 540 px wide
    // screen, in proportion on others.
    float DragThreshold() const;
    bool IsDragging() const { return dragging_; }

    // One frame of pointer handling; the input phase runs it.
    void Process();

protected:
    void Awake() override;

private:
    void ProcessPointer(Input& input, Vec2 position);
    void Press(Node* top, const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Release(Node* top, const PointerEvent& event);
    void Scroll(Node* top, const PointerEvent& event);
    void ResetPress();

    std::function<void()> onBack_;
    bool pressActive_ = false;
    bool dragging_ = false;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
    Ref<Component> upTarget_;     // receives PointerUp
    Ref<Component> clickTarget_;  // receives PointerClick
    Ref<Component> dragTarget_;   // candidate, then active drag handler
    Ref<HitArea> pressedArea_;    // world press
};

}  // namespace engine
