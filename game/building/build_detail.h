#pragma once
// BuildDetail: the finish-now panel of a room's construction: the time left, a progress bar,
// and finishing at once for diamonds (the price falls as the build goes on) or for a watched
// advert. While shown, the diamond button shows what finishing would charge at every tick and
// follows the diamonds held.

#include <string>

#include "engine/i18n/change_notice.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/wiring.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class BuildDetail : public engine::Component, public Wired {
public:
    static BuildDetail* Instance(const engine::Scene& scene);

    // Fills the panel for a room and opens it.
    void BuildCountDown(std::string roomName, int roomNumber);
    // Finishes the room now; isAd: paid by a watched advert (charges nothing).
    void SpeedFinishedBtn(bool isAd);
    void CheckWiring(WiringCheck& check) const override;

    engine::Ref<engine::Text> roomNumText, diamondPrice, buildTime, timeProgressText;
    engine::Ref<engine::Button> diamondBtn;
    int roomNum = 0;
    int roomBuildTime = 0;  // seconds left
    int allTime = 0;
    engine::Ref<engine::Image> timeProgress;
    float timer = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Tick();
    void ShowDiamondButton();

    engine::Subscription changes_;
};

}  // namespace game
