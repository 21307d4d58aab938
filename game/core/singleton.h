#pragma once
// Singleton<T>: a component of which a scene keeps one instance. A second one destroys its own
// node when it wakes and leaves the first in place. The instance belongs to the scene, so two
// scenes (or two tests) never share one.

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance(const engine::Scene& scene) { return scene.Instance<T>(); }
    static bool IsInitialized(const engine::Scene& scene) { return Instance(scene) != nullptr; }

protected:
    void Awake() override {
        if (!GetScene().RegisterInstance(static_cast<T&>(*this))) engine::Destroy(GetNode());
    }
};

}  // namespace game
