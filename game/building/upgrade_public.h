#pragma once
// UpgradePublic: the dining-hall upgrade panel, opened from the cafe's panel. It shows what
// turning the cafe into the dining hall takes, each price red while short of it, and a cover
// over the button while the upgrade would not go through.

#include "engine/i18n/change_notice.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/wiring.h"
#include "game/ui/panel_contents.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class UpgradePublic : public engine::Component, public PanelContents, public Wired {
public:
    void Refill() override;
    // Bound to the upgrade button: starts building the dining hall.
    void UpgradeBtn();
    void CheckWiring(WiringCheck& check) const override;

    engine::Ref<engine::Text> priceText, waterText, electricText;
    engine::Ref<engine::Node> buildBtn;  // the cover; the button proper is its parent
    float coin = 0;                      // the upgrade's coin price

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription changes_;
};

}  // namespace game
