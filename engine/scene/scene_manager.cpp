/*
 * Builds scenes from registered builders and swaps them in for the loaded ones. Load does both
 * steps at once, while LoadAsync only records a request that Update later builds and, once
 * allowed, activates. A scene is built beside the old ones, which are unloaded just before it is
 * activated.
 */
#include "engine/scene/scene_manager.h"

#include <cassert>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/time/world.h"

namespace engine {

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    // Registering an index again replaces its entry.
    entries_[buildIndex] = {std::move(name), std::move(builder)};
}

Scene& SceneManager::Build(int buildIndex) {
    auto it = entries_.find(buildIndex);
    assert(it != entries_.end() && "no scene registered under that build index");
    Scene& scene = world_.CreateScene(it->second.name, buildIndex);
    it->second.builder(scene);
    return scene;
}

void SceneManager::Replace(Scene& next) {
    const std::vector<Scene*> scenes = world_.Scenes();  // unloading changes the list
    for (Scene* scene : scenes) {
        if (scene != &next && scene != &world_.PersistentScene()) world_.UnloadScene(*scene);
    }
    // Set before activation, so code run by ActivateScene finds the new scene as the active one.
    world_.SetActiveScene(&next);
    world_.ActivateScene(next);
}

Scene& SceneManager::Load(int buildIndex) {
    Scene& scene = Build(buildIndex);
    Replace(scene);
    return scene;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(int buildIndex) {
    // One request is tracked at a time; a new call takes the place of the pending one.
    pending_ = std::make_shared<SceneLoad>();
    pending_->buildIndex_ = buildIndex;
    return pending_;
}

void SceneManager::Update() {
    if (!pending_) return;
    // The scene pointer marks the build as done, so waiting for permission over several updates
    // does not build twice.
    if (!pending_->scene_) {
        pending_->scene_ = &Build(pending_->buildIndex_);
        pending_->progress_ = 0.9f;
    }
    if (!pending_->allowActivation_) return;
    // Emptying pending_ first lets code run during Replace queue another load without this one
    // overwriting it.
    auto load = std::move(pending_);
    Replace(*load->scene_);
    load->progress_ = 1;
    load->done_ = true;
}

}  // namespace engine
