#pragma once
// ElectricManager: the electricity facility's room and panel (see facility_manager.h). Its
// upgrades set the player's electricity to the facility's total volume.

#include "game/building/facility_manager.h"

namespace game {

class ElectricManager : public FacilityManager {
public:
    ElectricManager() : FacilityManager(kElectricFacility) {}

    // Bound to the four unit icons.
    void SelectElectric(int num) { Select(num); }
    // Bound to the upgrade button.
    void UpgradeElectric() { Upgrade(); }
};

}  // namespace game
