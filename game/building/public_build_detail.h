#pragma once
// PublicBuildDetail: the finish-now panel of the public building's construction: the building
// under way, its countdown (kept by PublicBuildTime) and finishing at once for diamonds or for
// a watched advert. Finishing at once completes exactly as the countdown does; while shown, the
// diamond button follows the diamonds held.

#include "engine/i18n/change_notice.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/wiring.h"
#include "game/ui/panel_contents.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class OutsideBuild;

class PublicBuildDetail : public engine::Component, public PanelContents, public Wired {
public:
    static PublicBuildDetail* Instance(const engine::Scene& scene);

    // Fills the panel for the construction under way.
    void Refill() override;
    // Finishes the construction now; isAd: paid by a watched advert. Does nothing, charging
    // nothing, when no construction is under way (the countdown ended first).
    void SpeedUpBtn(bool isAd);
    void CheckWiring(WiringCheck& check) const override;

    engine::Ref<OutsideBuild> publicBuild;
    engine::Ref<engine::Button> diamondBtn;
    engine::Ref<engine::Text> diamondText;
    int diamondNum = 0;
    engine::Ref<engine::Text> buildTypeName;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowDiamondButton();

    engine::Subscription changes_;
};

}  // namespace game
