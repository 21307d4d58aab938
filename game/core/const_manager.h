#pragma once
// ConstManager: the keeper of the player's resources and building progress: coins, diamonds,
// water and electricity (mirrors of the preference store), the state of every room, the six
// furniture levels of every room, the levels of the selected room and the hourly rent of the
// occupied rooms. Every change of a resource goes through SetCoin or SetValue.

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

namespace game {

class FurnitureInformation;

class ConstManager : public engine::Component {
public:
    // Adds value (negative to spend) to the stored coins, clamped at 0; the bar shows "0.0".
    void SetCoin(float value);
    // For "Diamond", "Water" or "Electric": adds value when isSet, else only re-reads the stored
    // count; clamps at 0, refreshes the field and label and stores it. Any other key is only
    // stored.
    void SetValue(int value, std::string_view valueType, bool isSet);
    // Recomputes currentRent from the occupied rooms' furniture.
    void CalculateRent();
    // Copies the selected room's six levels into furnitureLevelList and refreshes the room
    // panel's level labels and icons.
    void LoadFurnitureLevel();
    // Writes furnitureLevelList[num] into kind num's list at roomNum and saves that list.
    void SetFurnitureLevel(int num);
    // The level list of a furniture kind (0..5, FurnitureTypes order); asserts the kind.
    std::vector<int>& LevelList(int kind);
    // The rent one room's furniture pays per game hour, summed as the payout sums it. The rent
    // tables are content (the hub's dataManager); without a hub nothing pays.
    float RoomRent(int room) const;
    // New game, the first-release upgrade step and loading; runs at creation.
    void InitData();

    int diamondNum = 0;
    int waterNum = 0;
    int electricNum = 0;
    engine::Ref<engine::Text> coinText, diamondText, waterText, electricText;
    float coin = 0;
    float currentRent = 0;
    std::vector<int> roomUnlock = std::vector<int>(16, 0);  // first release: only read
    std::vector<int> roomUnlockList;
    std::vector<int> bedLevelAll = std::vector<int>(16, 0),
                     toiletLevelAll = std::vector<int>(16, 0),
                     decorateLevelAll = std::vector<int>(16, 0),
                     tableLevelAll = std::vector<int>(16, 0),
                     kitchenLevelAll = std::vector<int>(16, 0),
                     bathRoomLevelAll = std::vector<int>(16, 0);
    std::vector<int> bedLevelAllList, toiletLevelList, decorateLevelList, tableLevelAllList,
        kitchenLevelAllList, bathRoomLevelList;
    std::vector<int> furnitureLevel = std::vector<int>(6, 0);  // only its length is used
    std::vector<int> furnitureLevelList;  // the selected room's levels in its first six entries
    int roomNum = 0;                      // the selected room

protected:
    void Awake() override;

private:
    void SeedNewGame();
    void UpgradeFirstRelease();
    void LoadLists();
    void PadLists();
    void SaveLists();
    int StoredInt(std::string_view key) const;

    engine::Ref<FurnitureInformation> funiture;
    int countNum = 0;
};

}  // namespace game
