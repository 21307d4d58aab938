/*
 * Finds the topmost area at a screen point by walking the trees in draw order and keeping a
 * running best, with no sorting. TopHitArea converts the point to world space, then Visit tests
 * enabled areas depth first and ranks hits by KeyOf. One Search goes through all the loaded
 * scenes, so tree numbers keep rising from scene to scene.
 */
#include "engine/render/hit_area.h"

#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/world_drawable.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"

namespace engine {

namespace {

// The draw order key the renderer gives a node's drawable: group first, then the drawable's own
// layer and order, then tree order. Larger draws later, that is on top.
using SortKey = std::tuple<int, int, int, int, int, int>;

struct Group {
    int layer, order, seq;
};

struct Search {
    Vec3 point;
    int seq = 0;
    HitArea* best = nullptr;
    SortKey bestKey{};
};

// The node's first active drawable stands for it. With none, layer and order stay 0, so the area
// ranks among drawables at layer 0, order 0.
SortKey KeyOf(const Node& node, const Group* group, int seq) {
    int layer = 0, order = 0;
    for (const auto& c : node.Components()) {
        auto* d = dynamic_cast<WorldDrawable*>(c.get());
        if (d && d->IsActiveAndEnabled()) {
            layer = d->SortingLayer();
            order = d->SortingOrder();
            break;
        }
    }
    if (group) return {group->layer, group->order, group->seq, layer, order, seq};
    return {layer, order, seq, 0, 0, 0};
}

void Visit(Node& node, const Group* group, Search& search) {
    if (!node.ActiveInHierarchy()) return;
    const int seq = search.seq++;
    Group own{};
    if (auto* sg = node.GetComponent<SortingGroup>(); sg && sg->IsActiveAndEnabled()) {
        own = {sg->SortingLayer(), sg->SortingOrder(), seq};
        group = &own;
    }
    for (auto* area : node.GetComponents<HitArea>()) {
        if (!area->IsActiveAndEnabled() || !area->Contains(search.point)) continue;
        const SortKey key = KeyOf(node, group, seq);
        // Keys tie only between areas on one node, and >= lets the later component win. The check
        // for no best comes first because a negative layer sorts below the zeros bestKey starts
        // with.
        if (!search.best || key >= search.bestKey) {
            search.best = area;
            search.bestKey = key;
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i)
        Visit(*node.Child(i), group, search);
}

}  // namespace

bool HitArea::Contains(Vec3 worldPoint) const {
    const Vec3 local = GetNode().InverseTransformPoint(worldPoint);
    return area_.Contains(local.XY());
}

void HitArea::PointerDown(const PointerEvent& event) {
    if (onDown_) onDown_(event);
}

void HitArea::PointerUpAsButton(const PointerEvent& event) {
    if (onUpAsButton_) onUpAsButton_(event);
}

HitArea* TopHitArea(World& world, Vec2 screenPoint) {
    Camera* camera = Camera::Main(world);
    if (!camera) return nullptr;
    Search search;
    search.point = camera->ScreenToWorld(screenPoint);
    for (Scene* scene : world.Scenes()) {
        if (scene->IsLoaded()) Visit(scene->Root(), nullptr, search);
    }
    return search.best;
}

}  // namespace engine
