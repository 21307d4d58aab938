#include "game/building/all_build_ui.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/building/build_select.h"

namespace game {

AllBuildUi* AllBuildUi::Instance(const engine::Scene& scene) {
    return scene.Instance<AllBuildUi>();
}

void AllBuildUi::Awake() {
    GetScene().RegisterInstance(*this);
}

void AllBuildUi::OnEnable() {
    RefreshBuildState();
}

engine::Node& AllBuildUi::Entries() const {
    return entries ? *entries : GetNode();
}

void AllBuildUi::RefreshBuildState() {
    engine::Node& list = Entries();
    for (int i = 0; i < list.ChildCount(); ++i) {
        if (auto* entry = list.Child(i)->GetComponent<BuildSelect>()) entry->SwitchState();
    }
}

}  // namespace game
