/*
 * Looks up builders by name and runs them, with both Instantiate forms ending in the free
 * function, which holds the creation batch.
 */
#include "engine/scene/templates.h"

#include "engine/scene/node.h"
#include "engine/time/world.h"

namespace engine {

void TemplateLibrary::Register(std::string name, Builder builder) {
    // Registering a name again replaces its earlier builder.
    builders_[std::move(name)] = std::move(builder);
}

bool TemplateLibrary::Has(std::string_view name) const {
    return builders_.contains(name);
}

Node* TemplateLibrary::Instantiate(std::string_view name, Node& parent) const {
    auto it = builders_.find(name);
    if (it == builders_.end()) return nullptr;
    return &engine::Instantiate(it->second, parent);
}

Node& Instantiate(const TemplateLibrary::Builder& builder, Node& parent) {
    // Must be constructed before the builder runs and outlive that call.
    World::CreationBatch batch(parent.GetWorld());
    return builder(parent);
}

}  // namespace engine
