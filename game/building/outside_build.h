#pragma once
// OutsideBuild: the public building beside the tower. It shows the look of its level (the empty
// lot, the cafe, the dining hall) or of its construction, plays the completion effect, and opens
// and closes the shop at the clock's hours: waiters at work by day, closed doors at night or
// with nobody hired. Opening and closing also start the serving table afresh, one empty place
// per waiter.

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/ports.h"
#include "game/core/wiring.h"

namespace engine {
class Node;
class ParticleEmitter;
}  // namespace engine

namespace game {

class PublicBuildTime;

class OutsideBuild : public engine::Component, public ShopSchedule, public Wired {
public:
    // The scene's public building: the first one created.
    static OutsideBuild* Instance(const engine::Scene& scene);

    // Shows the look of the stored level, or the construction look while building.
    void BuildStateShow();
    // Shows the finished level's look and plays the completion effect.
    void BuildComplete();
    // Opens (07:00) or closes (23:00) the shop: doors, waiters, and a fresh serving table.
    void InitBuildInsideState(bool isOpen) override;
    // After a construction completed, whoever completed it: the new look with its effect, the
    // doors and waiters of the hour, the finish-now panel closed, the build list and the task
    // entries told.
    void ConstructionDone();
    // Shows or hides waiter `index` of the shop that stands (the cafe's or the dining hall's).
    void ShowWaiter(int index, bool isShown);
    void CheckWiring(WiringCheck& check) const override;

    int buildState = 0;                                                 // the level shown
    std::array<engine::Ref<engine::Node>, 2> buildStateSprite;          // [0] lot, [1] construction
    std::array<engine::Ref<engine::Node>, 3> building;                  // [1] cafe, [2] dining hall
    std::array<engine::Ref<engine::Node>, 2> buildCloseDoor;            // [0] cafe, [1] dining hall
    std::vector<engine::Ref<engine::Node>> waitersCafe, waitersDining;  // one per waiter slot
    engine::Ref<engine::ParticleEmitter> buildFinished;
    engine::Ref<PublicBuildTime> buildTime;  // the countdown on the construction look

protected:
    void Awake() override;
    void Start() override;

private:
    void HideLooks();
    // Doors and waiter figures for the shop being open or closed.
    void ShowStaff(bool isOpen);
};

}  // namespace game
