#pragma once
// Pointer handlers: what an interface component inherits to receive pointer events from the
// event system. The event system looks for a handler on the node that was hit and then on its
// ancestors, nearest first; only enabled components on active nodes receive events.
//
//   class Knob : public Component, public PointerDownHandler, public DragHandler { ... };
//
// Pitfall: a handler must be a Component (the event system finds it through the node).

#include "engine/render/hit_area.h"

namespace engine {

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    // A press started over this element (or one of its children without a handler of its own).
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    // The press that started here ended, wherever the pointer is now; also sent when a drag
    // takes the press over.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    // Released over the element the press started on, without a drag in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    // The pointer moved past the drag threshold; event.position is where it is now.
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // Every frame the dragging pointer moved.
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    // The dragging pointer was released.
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    // The wheel turned over the element; event.scroll is in notches, up positive.
    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace engine
