#pragma once
// AllCanvaManager: opens and closes one settings page with the pop-up page animation. Its
// board is "Bg/Content"; after closing, the page stays active with its canvas disabled.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/sequence.h"

namespace engine {
class Node;
}

namespace game {

class AllCanvaManager : public engine::Component {
public:
    void OpenSettingsPage(bool isOpen);

    engine::Ref<engine::Node> settingsPage;

private:
    engine::Sequence anim_;
};

}  // namespace game
