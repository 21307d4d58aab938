#pragma once
// GuideTip: the first-run question — follow the guided tour, or skip it for 200 coins. It is
// shown once per install, with the game paused until it is answered.

#include "engine/scene/component.h"

namespace game {

class GuideTip : public engine::Component {
public:
    void OnBtnEnterClick();
    void OnBtnSkipClick();
    void Show();
    void Hide();
};

}  // namespace game
