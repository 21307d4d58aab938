#pragma once
// ScrollRect: a scroll view. A viewport node (with a RectMask, so the content is clipped to it)
// shows part of a larger content node, its child; the player drags the content, flicks it
// (it glides on and slows down: the velocity keeps kDecelerationRate of itself per second) or
// turns the wheel. The content never leaves the viewport's edges: dragging past the end stops
// at the end, and content shorter than the viewport does not move at all.
//
// The position is also a normalized value per axis, 0..1 (vertical: 1 top, 0 bottom;
// horizontal: 0 left, 1 right), which game code, tweens and scrollbars set.
//
// Building one: the ScrollRect sits on the scroll view's node, which also needs a raycast
// target covering it (an Image, transparent if need be) so presses between items still drag.
// Pitfalls:
// - The content must be a direct child of the viewport.
// - It moves on real time, so lists scroll while the game's time scale is 0.

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class Scrollbar;

class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    static constexpr float kDecelerationRate = 0.135f;

    // --- Set-up ---
    Node* Content() const { return content_.Get(); }
    void SetContent(Node* content) { content_ = content; }
    // The visible window; the ScrollRect's own node unless set.
    Node* Viewport() const;
    void SetViewport(Node* viewport) { viewport_ = viewport; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    // Canvas units the content moves per wheel notch.
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float units) { scrollSensitivity_ = units; }
    // Links a scrollbar both ways; pass each once.
    void SetVerticalScrollbar(Scrollbar* bar);
    void SetHorizontalScrollbar(Scrollbar* bar);

    // --- Position ---
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    // Canvas units per second of the glide after a flick.
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    Vec2 ClampOffset(Vec2 delta) const;
    void MoveContentTo(Vec2 anchoredPosition);
    void Glide(float dt);
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    void LinkScrollbar(Scrollbar* bar, int axis);
    void UpdateScrollbars();

    Ref<Node> content_;
    Ref<Node> viewport_;
    Ref<Scrollbar> scrollbars_[2];  // horizontal, vertical
    bool horizontal_ = false;
    bool vertical_ = true;
    bool inertia_ = true;
    float decelerationRate_ = kDecelerationRate;
    float scrollSensitivity_ = 80;
    bool dragging_ = false;
    Vec2 pointerStart_;  // viewport space
    Vec2 contentStart_;  // content's anchored position at the drag start
    Vec2 previous_;      // content's anchored position at the last LateUpdate
    Vec2 velocity_;
};

}  // namespace engine
