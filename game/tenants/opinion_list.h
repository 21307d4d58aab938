#pragma once
// OpinionList: the satisfaction page's list of recorded opinions. Entries arrive at the end of
// the list's content node (oldest first); the list stacks them from the top down and sizes the
// content to them, so the scroll view and its bar span every entry and scrolling to the bottom
// shows the newest. A note stands in for the list while it is empty.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/wiring.h"

namespace engine {
class Node;
}

namespace game {

class OpinionList : public engine::Component, public Wired {
public:
    // Stacks the entries now (it also does so after every frame while the list is shown).
    void Stack();
    void CheckWiring(WiringCheck& check) const override;

    float padding = 0;  // above the first entry and below the last
    float spacing = 0;  // between entries
    engine::Ref<engine::Node> emptyNote;

protected:
    void LateUpdate() override { Stack(); }
};

}  // namespace game
