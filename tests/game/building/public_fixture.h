#pragma once
// The building tests' main scene with the public building's keys prepared before it loads, and
// its parts reached by role: the building, its build-list entry, the finish-now panel, the
// dining-hall upgrade panel and the cafe panel.

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/building/build_public_ui.h"
#include "game/building/outside_build.h"
#include "game/building/public_build_detail.h"
#include "game/building/public_build_time.h"
#include "game/building/public_building.h"
#include "game/building/public_records.h"
#include "game/building/upgrade_public.h"
#include "game/clock/time_controll.h"
#include "tests/game/building/building_fixture.h"

namespace game::building_test {

inline constexpr const char* kShopPanel = "Canvas/BuildPublicPanel";

class PublicTest : public BuildingTest {
protected:
    // The public building's stored state before the scene loads, nothing under construction.
    void SetPublic(int level, int waiters = 0, std::vector<int> foods = {1, 1, 1}) {
        harness.Prefs().SetInt(keys::kBuildLevel.name, level);
        harness.Prefs().SetInt(keys::kIsBuilding.name, 0);
        harness.Prefs().SetInt(keys::kHasWaiterNum.name, waiters);
        harness.Saves().Save(keys::kFoodsLevel.name, foods);
    }
    // A construction of the next level began this many seconds ago.
    void BuildingSince(int seconds) {
        harness.Prefs().SetInt(keys::kIsBuilding.name, 1);
        const engine::Moment now = harness.Clock().Now();
        harness.Prefs().SetString(keys::kPublicBuildingTime.name,
                                  engine::FormatMoment({now.ms - seconds * 1000LL}));
    }
    // The game clock at hh:mm when the scene loads.
    void At(int hours, int minutes) {
        harness.Prefs().SetInt(keys::kGameTime.name, (hours * 60 + minutes) * 60);
    }

    int Level() { return harness.Prefs().GetInt(keys::kBuildLevel.name, 0); }
    int IsBuilding() { return harness.Prefs().GetInt(keys::kIsBuilding.name, -1); }
    int Waiters() { return harness.Prefs().GetInt(keys::kHasWaiterNum.name, -1); }
    std::vector<int> Foods() { return Stored(keys::kFoodsLevel.name); }

    OutsideBuild& Outside() { return *OutsideBuild::Instance(Scene()); }
    PublicBuilding& PublicEntry() { return *Canvas().allBuildUi->publicEntry; }
    PublicBuildDetail& PublicDetail() { return *PublicBuildDetail::Instance(Scene()); }
    PublicBuildTime& Countdown() { return *Outside().buildTime; }
    UpgradePublic& DiningPanel() {
        return *harness.Find("DiningUpgradePage/Bg/Board").GetComponent<UpgradePublic>();
    }
    BuildPublicUi& ShopPanel() { return *harness.Find(kShopPanel).GetComponent<BuildPublicUi>(); }
    // Which look the building shows: "Lot", "Construction", "Cafe" or "Dining"; "" for none.
    std::string Look() {
        std::string shown;
        for (const char* look : {"Lot", "Construction", "Cafe", "Dining"}) {
            if (harness.Find(std::string("World/PublicBuilding/") + look).ActiveSelf())
                shown += look;
        }
        return shown;
    }
    void OpenShopPanel() {
        Canvas().BuildPublicPanel(true);
        harness.StepFrames(40);
    }
};

}  // namespace game::building_test
