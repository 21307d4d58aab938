#pragma once
// DrawOrder: the world's drawables in the order they are drawn (see WorldDrawable), found by a
// walk of every loaded scene's tree that is made again only when the world's structure changed
// (World::StructureVersion), so a steady frame walks no tree.

#include <cstdint>
#include <tuple>
#include <vector>

namespace engine {

class Node;
class World;
class WorldDrawable;

class DrawOrder {
public:
    // The drawables of world, lowest first; valid until the world's structure changes.
    const std::vector<WorldDrawable*>& Of(World& world);

private:
    struct Sortable {
        std::tuple<int, int, int, int, int, int> key;
        WorldDrawable* drawable;
    };
    struct Group {
        int layer, order, seq;
    };
    void Collect(Node& node, const Group* group, int& seq);

    const World* world_ = nullptr;
    std::uint64_t version_ = 0;
    std::vector<Sortable> sortables_;
    std::vector<WorldDrawable*> drawables_;
};

}  // namespace engine
