/*
 * Gives a new scene its root node, which shares the scene's name.
 */
#include "engine/scene/scene.h"

namespace engine {

Scene::Scene(World& world, std::string name, int buildIndex)
    : world_(&world), name_(std::move(name)), buildIndex_(buildIndex) {
    // Reads name_ because the parameter has been moved from.
    root_ = std::make_shared<Node>(*this, name_);
}

Scene::~Scene() = default;

}  // namespace engine
