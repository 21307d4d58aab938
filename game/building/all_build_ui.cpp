#include "game/building/all_build_ui.h"

#include "engine/scene/scene.h"
#include "game/building/build_select.h"
#include "game/building/public_building.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"

namespace game {

AllBuildUi* AllBuildUi::Instance(const engine::Scene& scene) {
    return scene.Instance<AllBuildUi>();
}

void AllBuildUi::Awake() {
    GetScene().RegisterInstance(*this);
}

void AllBuildUi::OnEnable() {
    GameManager* hub = GameManager::Instance(GetScene());
    if (ConstManager* resources = hub ? hub->variable.Get() : nullptr)
        changes_ = resources->OnChange([this] { RefreshBuildState(); });
}

void AllBuildUi::OnDisable() {
    changes_.Unsubscribe();
}

void AllBuildUi::CheckWiring(WiringCheck& check) const {
    if (entries.empty()) check.Missing("AllBuildUi.entries");
    check.NeedAll(entries, "AllBuildUi.entries");
    check.Need(publicEntry, "AllBuildUi.publicEntry");
}

BuildSelect* AllBuildUi::Entry(int room) const {
    return room >= 0 && room < static_cast<int>(entries.size()) ? entries[room].Get() : nullptr;
}

// An entry that completes its room while refreshing changes the rooms again; the refresh under
// way reaches the entries after it, so it does not start over.
void AllBuildUi::RefreshBuildState() {
    if (refreshing_) return;
    refreshing_ = true;
    if (PublicBuilding* entry = publicEntry.Get()) entry->Show();
    for (const auto& entry : entries) {
        if (BuildSelect* e = entry.Get()) e->SwitchState();
    }
    refreshing_ = false;
}

}  // namespace game
