#pragma once
// RoomClick: a tap area on a room or a facility. A tap released on it opens the panel that
// suits it, unless the pointer is over the interface or the tap was a drag.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/types.h"

namespace game {

class ConstManager;

class RoomClick : public engine::Component {
public:
    explicit RoomClick(RoomStates kind = RoomStates::Unbuild) : roomStates(kind) {}

    // The tap released on the area (the hit area calls it).
    void OnTap();
    // The tutorial's room button: opens the first room; the second call moves the guide on.
    void GuideEnterRoom();
    void GuideInvoke();

    int roomNumber = 0;
    RoomStates roomStates;
    int steps = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<ConstManager> variable;
};

}  // namespace game
