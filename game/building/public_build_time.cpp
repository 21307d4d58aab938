#include "game/building/public_build_time.h"

#include <algorithm>

#include "engine/platform/numbers.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/building/outside_build.h"
#include "game/building/public_records.h"
#include "game/core/game_manager.h"
#include "game/core/utils.h"

namespace game {

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.Get()) t->SetText(text);
}

void FillTo(const engine::Ref<engine::Image>& image, float done) {
    if (auto* fill = image.Get()) engine::FillTo(*fill, done, 0.5f).SetEase(engine::Ease::Linear);
}

}  // namespace

void PublicBuildTime::CheckWiring(WiringCheck& check) const {
    check.Need(buildingTimeText, "PublicBuildTime.buildingTimeText");
    check.Need(timeProgress, "PublicBuildTime.timeProgress");
    check.Need(timeSpeedUpUiText, "PublicBuildTime.timeSpeedUpUiText");
    check.Need(timeSpeedUpProgress, "PublicBuildTime.timeSpeedUpProgress");
    check.Need(progressText, "PublicBuildTime.progressText");
}

void PublicBuildTime::OnEnable() {
    Measure();
    timer = 0;  // the first tick a whole second from now
}

// The level under construction is the one above the stored level.
void PublicBuildTime::Measure() {
    const GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    const auto& minutes = hub->dataManager.publicBuilding.buildMinutes;
    publicBuildTime = minutes[std::min(PublicLevel(*this), kPublicTopLevel - 1)];
    const ConstructionTime t = PublicConstructionTime(*this, publicBuildTime);
    allTime = t.total;
    roomBuildTime = t.remaining;
}

void PublicBuildTime::Update() {
    // Real seconds, as a room's construction counts them: the build runs on the wall clock
    // whether the game is sped up or paused.
    timer += GetTime().UnscaledDeltaTime();
    if (timer >= 1) {
        timer = timer < 2 ? timer - 1 : 0;
        Tick();
    }
}

void PublicBuildTime::Tick() {
    roomBuildTime -= 1;
    if (roomBuildTime > 0) {
        ShowTime();
        return;
    }
    // The finish-now panel may have completed it already; then there is nothing left to do.
    if (!CompletePublicConstruction(*this)) return;
    if (OutsideBuild* building = OutsideBuild::Instance(GetScene())) building->ConstructionDone();
}

void PublicBuildTime::ShowTime() {
    const std::string left = Utils::UpdateTime(std::max(roomBuildTime, 0));
    SetLabel(buildingTimeText, left);
    SetLabel(timeSpeedUpUiText, left);
    const float r =
        allTime > 0 ? engine::RoundTo2(static_cast<double>(roomBuildTime) / allTime) : 0;
    const float done = 1 - r;
    FillTo(timeProgress, done);
    FillTo(timeSpeedUpProgress, done);
    SetLabel(progressText, engine::FormatShortest(100 * engine::RoundTo2(done)) + "%");
}

}  // namespace game
