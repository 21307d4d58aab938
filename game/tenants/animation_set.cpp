/*
 * Answers a pose clip's end message by calling SetTarget on the HumanMove above, for kinds below
 * Cafe and only while that tenant's state is RoomMove.
 */
#include "game/tenants/animation_set.h"

#include "engine/scene/node.h"
#include "game/tenants/human_move.h"

namespace game {

void AnimationSet::SetAnima() {
    if (animaType >= AnimaType::Cafe) return;
    if (!move) move = GetNode().GetComponentInParent<HumanMove>();
    HumanMove* home = move.Get();
    if (home && home->humanState == HumanState::RoomMove) home->SetTarget();
}

bool AnimationSet::OnMessage(std::string_view method) {
    if (method != kEndMessage) return false;
    SetAnima();
    return true;
}

}  // namespace game
