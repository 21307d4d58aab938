/*
 * Flattens the trees of the loaded scenes into one drawing sequence. Collect walks each tree depth
 * first and gives drawables six-part keys, with one running number shared by all the scenes; Of
 * sorts by key and copies out the pointers. The result is a reference to a member, so the next
 * rebuild overwrites what a caller holds.
 */
#include "engine/render/draw_order.h"

#include <algorithm>

#include "engine/render/world_drawable.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"

namespace engine {

const std::vector<WorldDrawable*>& DrawOrder::Of(World& world) {
    if (world_ == &world && version_ == world.StructureVersion()) return drawables_;
    world_ = &world;
    version_ = world.StructureVersion();
    sortables_.clear();
    int seq = 0;
    for (Scene* scene : world.Scenes()) {
        if (scene->IsLoaded()) Collect(scene->Root(), nullptr, seq);
    }
    std::stable_sort(sortables_.begin(), sortables_.end(),
                     [](const Sortable& a, const Sortable& b) { return a.key < b.key; });
    drawables_.clear();
    for (const Sortable& s : sortables_)
        drawables_.push_back(s.drawable);
    return drawables_;
}

// Tree order numbers every drawable; a sorting group sorts its subtree as one at its own place.
void DrawOrder::Collect(Node& node, const Group* group, int& seq) {
    if (!node.ActiveInHierarchy()) return;
    Group own{};
    if (auto* sg = node.GetComponent<SortingGroup>(); sg && sg->IsActiveAndEnabled()) {
        // An inner group replaces the outer one for its subtree, which then sorts at the inner
        // group's own layer and order.
        own = {sg->SortingLayer(), sg->SortingOrder(), seq};
        group = &own;
    }
    for (const auto& c : node.Components()) {
        auto* d = dynamic_cast<WorldDrawable*>(c.get());
        if (!d || !d->IsActiveAndEnabled()) continue;
        const int s = seq++;
        if (group) {
            sortables_.push_back(
                {{group->layer, group->order, group->seq, d->SortingLayer(), d->SortingOrder(), s},
                 d});
        } else {
            sortables_.push_back({{d->SortingLayer(), d->SortingOrder(), s, 0, 0, 0}, d});
        }
    }
    // Keeps group numbers distinct: a group node without drawables at 4 would otherwise share 4
    // with a group on its first child.
    ++seq;
    for (int i = 0; i < node.ChildCount(); ++i)
        Collect(*node.Child(i), group, seq);
}

}  // namespace engine
