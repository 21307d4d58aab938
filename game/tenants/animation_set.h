#pragma once
// AnimationSet: names what a pose object shows (its activity kind). When the pose's animation
// has played, the clip's end message reaches SetAnima, which moves the tenant on to its next
// pose. Looks worn outside the room carry a kind of Cafe and above, whose ends move nobody.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/types.h"

namespace game {

class HumanMove;

class AnimationSet : public engine::Component {
public:
    // The message a pose clip sends when it ends.
    static constexpr std::string_view kEndMessage = "SetAnima";

    explicit AnimationSet(AnimaType type = AnimaType::Stand) : animaType(type) {}

    // Moves a resident at home on to its next pose.
    void SetAnima();
    bool OnMessage(std::string_view method) override;

    engine::Ref<HumanMove> move;  // found when needed: the slot above the pose set
    AnimaType animaType;
};

}  // namespace game
