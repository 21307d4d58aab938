#pragma once
// WaterManager: the water facility's room and panel (see facility_manager.h). Its upgrades set
// the player's water to the facility's total volume.

#include "game/building/facility_manager.h"

namespace game {

class WaterManager : public FacilityManager {
public:
    WaterManager() : FacilityManager(kWaterFacility) {}

    // Bound to the four unit icons.
    void SelectWater(int num) { Select(num); }
    // Bound to the upgrade button.
    void UpgradeWater() { Upgrade(); }
};

}  // namespace game
