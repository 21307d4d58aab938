#pragma once
// Layout data of an interface node, measured in its canvas's reference units.

#include "engine/scene/math.h"

namespace engine {

// Anchors and pivot are fractions of the parent's rectangle (0,0 lower left, 1,1 upper right).
// The node's pivot sits at the anchor reference point (anchors interpolated by the pivot) plus
// anchoredPosition; its size is the anchors' span plus sizeDelta.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    // A rectangle that fills its parent, with optional margins (left, bottom, right, top).
    static RectTransform Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0) {
        RectTransform r;
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
        r.sizeDelta = {-(left + right), -(bottom + top)};
        return r;
    }
    // A fixed-size rectangle anchored at one point of the parent.
    static RectTransform At(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        RectTransform r;
        r.anchorMin = anchor;
        r.anchorMax = anchor;
        r.pivot = pivot;
        r.anchoredPosition = position;
        r.sizeDelta = size;
        return r;
    }
};

}  // namespace engine
