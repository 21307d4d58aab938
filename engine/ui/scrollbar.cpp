/*
 * Keeps a value in 0..1 and a handle's place on its track in step. Changes of value, size,
 * direction or handle go through PlaceHandle, which writes the handle's anchors. A drag runs the
 * other way: a screen point becomes a position in the handle's parent, then a value given to
 * SetValue, so listeners hear drags too. OnDrag subtracts the grip that OnBeginDrag stored.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/screen_point.h"

namespace engine {

namespace {

float Along(Vec2 v, bool vertical) {
    return vertical ? v.y : v.x;
}

}  // namespace

void Scrollbar::SetValue(float value) {
    const float previous = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping, so setting 1.5 on a bar already at 1 notifies nobody.
    if (value_ == previous) return;
    const auto listeners = listeners_;  // a listener may change the list
    for (const auto& listener : listeners)
        listener(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    value_ = std::clamp(value, 0.f, 1.f);
    PlaceHandle();
}

void Scrollbar::AddListener(std::function<void(float)> listener) {
    listeners_.push_back(std::move(listener));
}

void Scrollbar::SetSize(float size) {
    size_ = std::clamp(size, 0.f, 1.f);
    PlaceHandle();
}

void Scrollbar::SetDirection(ScrollbarDirection direction) {
    direction_ = direction;
    PlaceHandle();
}

void Scrollbar::SetHandle(Node* handle) {
    handle_ = handle;
    PlaceHandle();
}

bool Scrollbar::Vertical() const {
    return direction_ == ScrollbarDirection::kBottomToTop ||
           direction_ == ScrollbarDirection::kTopToBottom;
}

bool Scrollbar::Reversed() const {
    return direction_ == ScrollbarDirection::kRightToLeft ||
           direction_ == ScrollbarDirection::kTopToBottom;
}

void Scrollbar::PlaceHandle() {
    Node* handle = handle_.Get();
    if (!handle || !handle->HasRect()) return;
    const float t = Reversed() ? 1 - value_ : value_;
    // The handle covers size_ of the track, leaving 1 - size_ to move in: value 0.25 reversed
    // gives t 0.75, and with size 0.2 the anchors run from 0.6 to 0.8.
    const float low = t * (1 - size_);
    RectTransform rect = handle->Rect();
    if (Vertical()) {
        rect.anchorMin = {0, low};
        rect.anchorMax = {1, low + size_};
    } else {
        rect.anchorMin = {low, 0};
        rect.anchorMax = {low + size_, 1};
    }
    handle->SetRect(rect);
}

std::optional<float> Scrollbar::PointerAlongTrack(Vec2 screenPoint) const {
    const Node* handle = handle_.Get();
    if (!handle || !handle->Parent()) return std::nullopt;
    const auto local = ScreenToLocal(*handle->Parent(), screenPoint);
    if (!local) return std::nullopt;
    return Along(*local, Vertical());
}

void Scrollbar::OnBeginDrag(const PointerEvent& event) {
    grabOffset_ = 0;
    const auto pointer = PointerAlongTrack(event.position);
    if (!pointer) return;
    // A pointer result implies that the handle and its parent exist, so neither is checked again.
    const Rect handleRect = handle_->LocalRect();
    const Vec3 centre = handle_->LocalPosition() + Vec3(handleRect.Center());
    const float offset = *pointer - Along(centre.XY(), Vertical());
    // Grabbing the handle keeps the grip; grabbing the track moves the handle to the pointer.
    if (std::abs(offset) <= Along({handleRect.width, handleRect.height}, Vertical()) / 2)
        grabOffset_ = offset;
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    const auto pointer = PointerAlongTrack(event.position);
    if (!pointer) return;
    const Rect area = handle_->Parent()->LocalRect();
    const float length = Along({area.width, area.height}, Vertical());
    const float handleLength = length * size_;
    const float travel = length - handleLength;
    // A handle as long as its track has nowhere to go, and the division below needs a positive
    // travel.
    if (travel <= 0) return;
    const float start = Along(area.Min(), Vertical()) + handleLength / 2;
    // For an area from -50 to 50 and size 0.2, travel is 80 and start -40, so a pointer at 0
    // without grip gives 0.5. Past the ends, SetValue clamps.
    const float t = (*pointer - grabOffset_ - start) / travel;
    SetValue(Reversed() ? 1 - t : t);
}

}  // namespace engine
