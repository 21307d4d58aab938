#pragma once
// WorldDrawable: anything drawn in the world through the camera, ordered by sorting layer and
// order (lowest first). A SortingGroup on an ancestor sorts its whole subtree as one unit at the
// group's layer and order; inside, each drawable's own layer and order apply. Ties follow the
// tree order.

#include "engine/scene/component.h"

namespace engine {

struct DrawContext;

class WorldDrawable : public Component {
public:
    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) {
        sortingLayer_ = layer;
        TouchStructure();
    }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        sortingOrder_ = order;
        TouchStructure();
    }

    // Records what it draws into ctx.list (one item, begun by the caller).
    virtual void Draw(const DrawContext& ctx) = 0;

private:
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

class SortingGroup : public Component {
public:
    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) {
        sortingLayer_ = layer;
        TouchStructure();
    }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        sortingOrder_ = order;
        TouchStructure();
    }

private:
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine
