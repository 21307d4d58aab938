#pragma once
// AllBuildUi: the build list, the public building's entry (PublicBuilding) and one entry
// (BuildSelect) per room in building order. It refills
// whenever it is asked to show, and while shown it refreshes when the coins or the rooms
// change, so no entry offers a build that would fail.

#include <vector>

#include "engine/i18n/change_notice.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/wiring.h"
#include "game/ui/panel_contents.h"

namespace game {

class BuildSelect;
class PublicBuilding;

class AllBuildUi : public engine::Component, public PanelContents, public Wired {
public:
    static AllBuildUi* Instance(const engine::Scene& scene);
    // Shows every entry's block for its room's state.
    void RefreshBuildState();
    void Refill() override { RefreshBuildState(); }
    void CheckWiring(WiringCheck& check) const override;
    // The entry of a room, or null.
    BuildSelect* Entry(int room) const;

    std::vector<engine::Ref<BuildSelect>> entries;  // by room
    engine::Ref<PublicBuilding> publicEntry;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription changes_;
    bool refreshing_ = false;
};

}  // namespace game
