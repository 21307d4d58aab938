#pragma once
// A returning player's tower, written into the store before the main scene loads.

#include <array>
#include <vector>

#include "game/core/save_keys.h"
#include "game/core/types.h"
#include "tests/game/tenants/tenant_record.h"
#include "tests/harness/harness.h"

namespace game {

// The first-run question answered and the first-release upgrade done.
inline void StoreReturningPlayer(testing_support::Harness& harness) {
    harness.Prefs().SetInt(keys::kIsGuide.name, 1);
    harness.Prefs().SetInt(keys::kNewIn.name, 1);
    harness.Prefs().SetInt(keys::kVersion1_1.name, 1);
}

// Room 0 occupied by a tenant whose furniture pays `rent` (12 or 40) per hour, or built and
// empty for 0; rooms 1 and 2 built and empty.
inline void StoreTower(testing_support::Harness& harness, int rent) {
    std::vector<int> states(24, 0);
    states[0] = rent > 0 ? 4 : 3;
    states[1] = states[2] = 3;
    harness.Saves().Save(keys::kRoomUnlockList.name, states);
    if (rent > 0)
        harness.Saves().Save(keys::kRoomDetail.Name(0),
                             testing_tenants::RecordOf({0, HumanJob::Gourmet}));
    // 40 = bed 1 (7) + toilet 3 (23) + kitchen 2 (10); 12 = bed 1 + toilet 1.
    const std::array<int, kFurnitureKinds> room0 =
        rent == 40 ? std::array<int, kFurnitureKinds>{1, 0, 3, 0, 2, 0}
                   : std::array<int, kFurnitureKinds>{1, 0, 1, 0, 0, 0};
    for (int k = 0; k < kFurnitureKinds; ++k) {
        std::vector<int> list(24, 0);
        list[0] = room0[k];
        if (k == 0 || k == 2) list[1] = list[2] = 1;
        harness.Saves().Save(keys::kFurnitureLevelLists[k].name, list);
    }
}

}  // namespace game
