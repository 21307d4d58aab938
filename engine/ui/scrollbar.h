#pragma once
// Scrollbar: a track with a handle that shows and sets a value 0..1. A scroll view drives it
// (the handle's length follows the visible share of the content) and follows it (SetValue
// scrolls the view, so a tween of the value scrolls the list); dragging the handle sets it.
//
// Layout: the handle is a child node built to stretch over its parent (the sliding area, often
// the scrollbar's own node); the scrollbar moves the handle's anchors along its axis.
// Pitfall: SetValue notifies the listeners only when the value changes.

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

// Where the value 0 sits: 0 left, 0 right, 0 bottom (1 top, the vertical lists), 0 top.
enum class ScrollbarDirection { kLeftToRight, kRightToLeft, kBottomToTop, kTopToBottom };

class Scrollbar : public Component, public BeginDragHandler, public DragHandler {
public:
    // --- Value ---
    float Value() const { return value_; }
    // Clamps to 0..1, moves the handle and tells the listeners when the value changed.
    void SetValue(float value);
    // As SetValue, telling nobody (the scroll view reporting its own position).
    void SetValueWithoutNotify(float value);
    // Runs with the new value after every change made by SetValue or a drag.
    void AddListener(std::function<void(float)> listener);
    void RemoveAllListeners() { listeners_.clear(); }

    // --- Look ---
    // The handle's share of the track, 0..1.
    float Size() const { return size_; }
    void SetSize(float size);
    ScrollbarDirection Direction() const { return direction_; }
    void SetDirection(ScrollbarDirection direction);
    Node* Handle() const { return handle_.Get(); }
    void SetHandle(Node* handle);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    bool Vertical() const;
    bool Reversed() const;
    void PlaceHandle();
    std::optional<float> PointerAlongTrack(Vec2 screenPoint) const;

    float value_ = 0;
    float size_ = 0.2f;
    ScrollbarDirection direction_ = ScrollbarDirection::kBottomToTop;
    Ref<Node> handle_;
    std::vector<std::function<void(float)>> listeners_;
    float grabOffset_ = 0;  // pointer minus handle centre along the track, at the drag start
};

}  // namespace engine
