#pragma once
// ConstManager: the keeper of the player's resources and building progress: coins, diamonds,
// water and electricity (mirrors of the preference store), the state of every room, the six
// furniture levels of every room, the selected room with its levels, and the hourly rent of
// the occupied rooms. It is the one writer of these records: every change of a resource goes
// through SetCoin, SetValue, SetAmount or Spend, every room state through SetRoomState, every level
// through SetFurnitureLevel. After each change it tells its subscribers (OnChange), so views
// refresh when what they show may have changed instead of polling.

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/i18n/change_notice.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/price.h"
#include "game/core/stored_value.h"
#include "game/core/types.h"
#include "game/core/wiring.h"

namespace engine {
class Text;
}

namespace game {

class FurnitureInformation;

class ConstManager : public engine::Component, public Wired {
public:
    // Holds the change notice while it lives, then tells once if anything changed: a player
    // action's writes reach the views as one change.
    class ChangeBatch {
    public:
        explicit ChangeBatch(ConstManager& owner);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch&) = delete;
        ChangeBatch& operator=(const ChangeBatch&) = delete;

    private:
        ConstManager& owner_;
    };

    // --- Resources ---
    // Adds value (negative to spend) to the stored coins, clamped at 0; the bar shows "0.0".
    void SetCoin(float value);
    // For "Diamond", "Water" or "Electric": adds value when isSet, else only re-reads the stored
    // count; clamps at 0, refreshes the field and label and stores it. Any other key is only
    // stored.
    void SetValue(int value, const PrefKey<int>& valueType, bool isSet);
    // Stores a new amount of "Water" or "Electric" (a facility's volume after an upgrade) and
    // refreshes it as SetValue does; clamped at 0.
    void SetAmount(int amount, const PrefKey<int>& valueType);
    // Which resources held now fall short of a price.
    Shortfall ShortOf(const Price& price) const;
    // Takes a price (a player action checked it first).
    void Spend(const Price& price);

    // --- Rooms ---
    // The stored state of a room (0 never touched .. 4 occupied); 0 past the list.
    int RoomStateOf(int room) const;
    // Writes a room's state and saves the list.
    void SetRoomState(int room, RoomStates state);
    // The level of a furniture kind in a room; 0 past the list.
    int FurnitureLevelOf(int room, int kind) const;
    // Writes a room's level of a kind and saves that kind's list (and the selected room's copy).
    void SetFurnitureLevel(int room, int kind, int level);
    // Marks a room built (state 3, bed and toilet at level 1), but only while it is under
    // construction: whoever comes second (the list, the room's countdown, finish-now, a double
    // tap) must not reset upgrades bought since. True when it wrote.
    bool CompleteConstruction(int room);
    // Makes a room the selected one (the room panel's, the build list's, the tutorial's).
    void SelectRoom(int room);

    // --- Derived values ---
    // Recomputes currentRent from the occupied rooms' furniture.
    void CalculateRent();
    // Copies the selected room's six levels into furnitureLevelList and refreshes the room
    // panel's level labels and icons.
    void LoadFurnitureLevel();
    // The level list of a furniture kind (0..5, FurnitureTypes order); asserts the kind.
    const std::vector<int>& LevelList(int kind) const;
    // The rent one room's furniture pays per game hour, summed as the payout sums it. The rent
    // tables are content (the hub's dataManager); without a hub nothing pays.
    float RoomRent(int room) const;

    // Told after any resource, room state, level or the selected room changed.
    [[nodiscard]] engine::Subscription OnChange(std::function<void()> listener);

    // New game, the first-release upgrade step and loading; runs at creation.
    void InitData();
    void CheckWiring(WiringCheck& check) const override;

    int diamondNum = 0;
    int waterNum = 0;
    int electricNum = 0;
    engine::Ref<engine::Text> coinText, diamondText, waterText, electricText;
    float coin = 0;
    float currentRent = 0;
    std::vector<int> roomUnlock;  // first release: only read by the upgrade step
    std::vector<int> roomUnlockList;
    std::vector<int> bedLevelAll, toiletLevelAll, decorateLevelAll, tableLevelAll, kitchenLevelAll,
        bathRoomLevelAll;  // first release: only read by the upgrade step
    std::vector<int> bedLevelAllList, toiletLevelList, decorateLevelList, tableLevelAllList,
        kitchenLevelAllList, bathRoomLevelList;
    std::vector<int> furnitureLevel = std::vector<int>(6, 0);  // only its length is used
    std::vector<int> furnitureLevelList;  // the selected room's levels in its first six entries
    int roomNum = 0;                      // the selected room: written through SelectRoom

protected:
    void Awake() override;

private:
    static std::vector<int> ConstManager::*ListOf(int kind);
    // The room states and the six level lists: every list with an entry per room.
    std::array<std::vector<int>*, 1 + kFurnitureKinds> PerRoomLists();
    bool HoldsAGame() const;
    void SeedNewGame();
    void UpgradeFirstRelease();
    void LoadLists();
    void PadLists();
    void SaveLists();
    void Tell();

    engine::Ref<FurnitureInformation> funiture;
    int countNum = 0;
    engine::ChangeNotice changed_;
    int batchDepth_ = 0;
    bool pendingNotice_ = false;
};

}  // namespace game
