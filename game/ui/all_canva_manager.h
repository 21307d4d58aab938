#pragma once
// AllCanvaManager: opens and closes one settings page with the pop-up page animation. Its
// board is "Bg/Content"; after closing, the page stays active with its canvas disabled.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/sequence.h"
#include "game/core/wiring.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

class AllCanvaManager : public engine::Component, public Wired {
public:
    void OpenSettingsPage(bool isOpen);
    void CheckWiring(WiringCheck& check) const override;

    engine::Ref<engine::Node> settingsPage;
    engine::Ref<engine::Image> settingsBg;      // the page's "Bg"
    engine::Ref<engine::Node> settingsContent;  // the page's "Bg/Content"

private:
    engine::Sequence anim_;
};

}  // namespace game
