#pragma once
// Scene: one tree of nodes under a root, with the scene's single instances.
//
// While a scene is being built its components are only constructed; Activate() (done by the
// world or the scene manager) then runs Awake and OnEnable on all of them in creation order, so
// every field a builder wires is set before any Awake runs.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace engine {

class World;

class Scene {
public:
    Scene(World& world, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }  // -1 for scenes not registered by index
    World& GetWorld() const { return *world_; }
    Node& Root() const { return *root_; }
    Node* Find(std::string_view path) const { return root_->Find(path); }
    bool IsLoaded() const { return loaded_; }

    // The scene's single instance of T: the first one registered, until it is destroyed.
    template <class T>
    T* Instance() const {
        auto it = instances_.find(typeid(T));
        if (it == instances_.end()) return nullptr;
        return static_cast<T*>(it->second.Get());
    }
    // Records c as the instance of T unless a live one exists; true when c became it.
    template <class T>
    bool RegisterInstance(T& c) {
        auto& slot = instances_[typeid(T)];
        if (slot.Get()) return false;
        slot.Reset(&c);
        return true;
    }

private:
    friend class World;
    friend class Node;

    World* world_;
    std::string name_;
    int buildIndex_;
    std::shared_ptr<Node> root_;
    bool loaded_ = false;
    std::vector<Ref<Component>> pendingAwake_;
    std::map<std::type_index, Ref<Component>> instances_;
};

}  // namespace engine
