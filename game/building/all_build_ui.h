#pragma once
// AllBuildUi: the build list, one entry (BuildSelect) per room among its node's children.

#include "engine/scene/component.h"

namespace game {

class AllBuildUi : public engine::Component {
public:
    static AllBuildUi* Instance(const engine::Scene& scene);
    // Shows every entry's block for its room's state.
    void RefreshBuildState();
    // The node whose children are the entries (the scroll view's content).
    engine::Node& Entries() const;

    engine::Ref<engine::Node> entries;

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
