/*
 * Moves a content node behind a viewport in response to drags, the wheel, scrollbars and leftover
 * flick velocity. Drag, wheel and glide each work out a wanted anchored position, correct it with
 * ClampOffset and apply it through MoveContentTo. LateUpdate ties this together: it glides when no
 * drag is on, measures the drag's velocity against previous_, then refreshes the scrollbars.
 * Bounds are compared in viewport space, while positions are the content's anchored position, so
 * the two must share the same units.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/screen_point.h"
#include "engine/ui/scrollbar.h"

namespace engine {

namespace {

constexpr float kStopSpeed = 1;           // canvas units per second: slower glides stop
constexpr float kVelocitySmoothing = 10;  // how fast the flick velocity follows the drag

// Returns a reference, so the per-axis loops can assign through it.
float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

Rect BoundsOf(Vec2 low, Vec2 high) {
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

Node* ScrollRect::Viewport() const {
    if (Node* viewport = viewport_.Get()) return viewport;
    return &GetNode();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    LinkScrollbar(bar, 1);
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    LinkScrollbar(bar, 0);
}

void ScrollRect::LinkScrollbar(Scrollbar* bar, int axis) {
    scrollbars_[axis] = bar;
    if (!bar) return;
    // The listener holds a Ref, so a bar that outlives the scroll view does nothing. The way back,
    // in UpdateScrollbars, sets the bar without notifying, so the two don't trigger each other.
    bar->AddListener([self = Ref<ScrollRect>(this), axis](float value) {
        if (ScrollRect* scroll = self.Get()) scroll->SetNormalizedPosition(axis, value);
    });
    UpdateScrollbars();
}

Rect ScrollRect::ViewBounds() const {
    return Viewport()->LocalRect();
}

// The content's rectangle in viewport space; along an axis where it is shorter than the view it
// counts as long as the view, grown around its pivot, so it stays put instead of sliding.
Rect ScrollRect::ContentBounds() const {
    const Node* content = content_.Get();
    const Node* viewport = Viewport();
    // Inverted extremes, so the first corner sets both.
    Vec2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
    for (const Vec3& corner : content->WorldCorners()) {
        const Vec2 p = viewport->InverseTransformPoint(corner).XY();
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const Rect view = ViewBounds();
    const Vec2 pivot = content->Rect().pivot;
    for (int axis = 0; axis < 2; ++axis) {
        const float size = At(high, axis) - At(low, axis);
        const float viewSize = axis == 0 ? view.width : view.height;
        const float excess = viewSize - size;
        if (excess <= 0) continue;
        // Example: a view from 0 to 100 and content from 60 to 100 with pivot 1 give an excess of
        // 60 and a centre of 80 - 30 = 50, so the bounds become 0 to 100 and match the view.
        const float centre =
            (At(low, axis) + At(high, axis)) / 2 - excess * (At(pivot, axis) - 0.5f);
        At(low, axis) = centre - viewSize / 2;
        At(high, axis) = centre + viewSize / 2;
    }
    return BoundsOf(low, high);
}

// How far the content must move back to stay inside the view after moving it by delta.
Vec2 ScrollRect::ClampOffset(Vec2 delta) const {
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    Vec2 offset;
    const bool enabled[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        const float low = At(content.Min(), axis) + At(delta, axis);
        const float high = At(content.Max(), axis) + At(delta, axis);
        const float toLow = At(view.Min(), axis) - low;    // negative: a gap at the low edge
        const float toHigh = At(view.Max(), axis) - high;  // positive: a gap at the high edge
        // ContentBounds is at least as long as the view, so only one edge can show a gap. With a
        // view of 0 to 100 and content of 0 to 300, a delta of 20 leaves a gap of 20 at the low
        // edge and returns -20. The tolerance ignores rounding noise.
        if (toLow < -1e-3f) {
            At(offset, axis) = toLow;
        } else if (toHigh > 1e-3f) {
            At(offset, axis) = toHigh;
        }
    }
    return offset;
}

void ScrollRect::MoveContentTo(Vec2 position) {
    Node* content = content_.Get();
    const Vec2 current = content->AnchoredPosition();
    // An axis that is switched off keeps its present position, whatever the caller asked for.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) content->SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!content_) return;
    // Measured in the viewport's space, which stays still while the content moves under the
    // pointer.
    const auto pointer = ScreenToLocal(*Viewport(), event.position);
    if (!pointer) return;
    dragging_ = true;
    velocity_ = {};
    pointerStart_ = *pointer;
    contentStart_ = content_->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !content_) return;
    const auto pointer = ScreenToLocal(*Viewport(), event.position);
    if (!pointer) return;
    // Counted from the drag's start rather than added up frame by frame, so after pulling 20 units
    // past an end the pointer must come back 20 before the content moves again.
    Vec2 position = contentStart_ + (*pointer - pointerStart_);
    position = position + ClampOffset(position - content_->AnchoredPosition());
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(const PointerEvent& /*event*/) {
    // The velocity is kept, for Glide to use from the next LateUpdate.
    dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    if (!content_) return;
    // Wheel up shows what lies above: the content moves down. A list that only scrolls
    // sideways takes the wheel as sideways.
    Vec2 delta{0, -event.scroll};
    if (horizontal_ && !vertical_) delta = {-event.scroll, 0};
    Vec2 position = content_->AnchoredPosition() + delta * scrollSensitivity_;
    position = position + ClampOffset(position - content_->AnchoredPosition());
    MoveContentTo(position);
}

void ScrollRect::OnDisable() {
    // Disabled components receive no pointer events, so the end of the drag would never arrive to
    // clear this.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    if (!content_) return;
    const float dt = GetTime().UnscaledDeltaTime();
    if (!dragging_) Glide(dt);
    const Vec2 position = content_->AnchoredPosition();
    if (dragging_ && inertia_ && dt > 0) {
        // Uses the movement after clamping, so pulling against an end counts as standing still.
        const Vec2 frameVelocity = (position - previous_) * (1 / dt);
        // Moves part of the way to this frame's speed: at dt 0.02 the share is 0.2, so 0 goes to
        // 100 when the frame ran at 500. Holding the pointer still therefore fades the flick out.
        // The cap of 1 prevents overshoot on long frames.
        velocity_ =
            velocity_ + (frameVelocity - velocity_) * std::min(1.f, dt * kVelocitySmoothing);
    }
    previous_ = position;
    UpdateScrollbars();
}

// After a release: the flick glides on, slowing down, and the content is held inside the view.
void ScrollRect::Glide(float dt) {
    Vec2 position = content_->AnchoredPosition();
    if (inertia_ && velocity_ != Vec2{}) {
        // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed
        // of 1000 is 135 after one second.
        velocity_ = velocity_ * std::pow(decelerationRate_, dt);
        if (std::abs(velocity_.x) < kStopSpeed) velocity_.x = 0;
        if (std::abs(velocity_.y) < kStopSpeed) velocity_.y = 0;
        position = position + velocity_ * dt;
    } else {
        velocity_ = {};
    }
    // Runs even without velocity, so content that was resized or moved elsewhere is pulled back
    // into view.
    const Vec2 offset = ClampOffset(position - content_->AnchoredPosition());
    // Hitting an end stops the glide on that axis only.
    if (offset.x != 0) velocity_.x = 0;
    if (offset.y != 0) velocity_.y = 0;
    MoveContentTo(position + offset);
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!content_) return 0;
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    const float hidden = axis == 0 ? content.width - view.width : content.height - view.height;
    const float viewLow = At(view.Min(), axis);
    const float contentLow = At(content.Min(), axis);
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0) return viewLow > contentLow ? 1.f : 0.f;
    return (viewLow - contentLow) / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    if (!content_) return;
    value = std::clamp(value, 0.f, 1.f);
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    const float hidden =
        std::max(0.f, axis == 0 ? content.width - view.width : content.height - view.height);
    // The inverse of NormalizedPosition: for a view of 0 to 100 and content of -150 to 150, 200
    // units are hidden and the value is 0.75; asking for 1 puts the low edge at -200, a shift of
    // -50.
    const float shift = At(view.Min(), axis) - value * hidden - At(content.Min(), axis);
    if (std::abs(shift) < 1e-3f) return;
    Vec2 position = content_->AnchoredPosition();
    At(position, axis) += shift;
    // Set directly rather than through MoveContentTo, so code can also position an axis that is
    // closed to dragging.
    content_->SetAnchoredPosition(position);
    At(velocity_, axis) = 0;
    // Keeps the jump from being measured as drag speed in the next LateUpdate.
    previous_ = content_->AnchoredPosition();
    UpdateScrollbars();
}

void ScrollRect::UpdateScrollbars() {
    if (!content_) return;
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    const Vec2 offset = ClampOffset({});
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = scrollbars_[axis].Get();
        if (!bar) continue;
        const float viewSize = axis == 0 ? view.width : view.height;
        const float contentSize = axis == 0 ? content.width : content.height;
        // The handle shows the visible share, less any part of the view left uncovered: 100 of 300
        // gives a third, and a gap of 10 makes it 90 / 300 = 0.3.
        if (contentSize > 0) bar->SetSize((viewSize - std::abs(At(offset, axis))) / contentSize);
        bar->SetValueWithoutNotify(NormalizedPosition(axis));
    }
}

}  // namespace engine
