#pragma once
// Every key of the two stores, once: its type, the default a missing value reads as, the values
// it may take (see stored_value.h for how they are checked) and the one component that writes
// it. Preference store: ints, floats and moments. Save store: lists, arrays and records (JSON).
// A dynamic key is a stem followed by a decimal number ("roomDetail12").

#include <array>
#include <limits>
#include <string_view>
#include <vector>

#include "game/core/stored_value.h"
#include "game/core/types.h"

namespace game {

struct RoomDetail;
bool IsValidRoomDetail(const RoomDetail& detail);

namespace keys {

// Upper bound of the counts and amounts: far above anything the game reaches, low enough that
// adding a price or a reward to it cannot overflow an int.
inline constexpr int kMaxCount = 1'000'000'000;
inline constexpr float kMaxCoin = std::numeric_limits<float>::max();

inline constexpr ValueRule<int> kFlag{0, 0, 1};           // 0 or 1, missing 0
inline constexpr ValueRule<int> kCount{0, 0, kMaxCount};  // missing 0, never negative

// --- Preference store: resources and progress (written by ConstManager) ---
inline constexpr PrefKey<float> kCoin{"Coin", {0.f, 0.f, kMaxCoin}};  // finite, never negative
inline constexpr PrefKey<int> kDiamond{"Diamond", kCount};
inline constexpr PrefKey<int> kWater{"Water", kCount};           // a new game adds 30
inline constexpr PrefKey<int> kElectric{"Electric", kCount};     // a new game adds 40
inline constexpr PrefKey<int> kNewIn{"NewIn", kFlag};            // 1 once a game was seeded
inline constexpr PrefKey<int> kVersion1_1{"Version1_1", kFlag};  // 1 once upgraded

// --- Preference store: clock and timers ---
// Game seconds since midnight (TimeControll). 86400 reads as midnight, and so does anything past
// it: the clock wraps there.
inline constexpr int kDaySeconds = 86400;
inline constexpr PrefKey<int> kGameTime{"GameTime", {36000, 0, kDaySeconds, OutOfRange::Clamp}};
inline constexpr MomentKey kOfflineTime{"offlineTime"};                // missing: now
inline constexpr MomentFamily kBuildTime{"BuildTime"};                 // + room; missing: now
inline constexpr MomentKey kPublicBuildingTime{"PublicBuildingTime"};  // missing: now
inline constexpr PrefKey<float> kSpeedUpFillAmount{"SpeedUpFillAmount", {1.f, 0.f, 1.f}};
inline constexpr MomentKey kDiamondTime{"DiamondTime"};  // missing: never claimed
inline constexpr PrefFamily<int> kEventCountTimeInt{"EventCountTimeInt", kCount};  // seconds
inline constexpr MomentFamily kEventCountTimeString{"EventCountTimeString"};       // missing: now

// --- Preference store: public building ---
// 0 empty lot, 1 cafe, 2 dining hall. One default for every reader: a missing level is an
// empty lot. A level above 2 reads as the dining hall.
inline constexpr PrefKey<int> kBuildLevel{"BuildLevel", {0, 0, 2, OutOfRange::Clamp}};
inline constexpr PrefKey<int> kIsBuilding{"isBuilding", kFlag};
inline constexpr int kMaxWaiters = 4;  // the dining hall's serving places
inline constexpr PrefKey<int> kHasWaiterNum{"HasWaiterNum", {0, 0, kMaxWaiters}};

// --- Preference store: tenants, opinions, events ---
inline constexpr PrefFamily<int> kRange{"range", {1, 1, kMaxCount}};  // + range: 1 + signed
inline constexpr PrefFamily<int> kCheckInMen{"CheckInMen", kCount};   // + kind
inline constexpr int kNoEvent = 8888;  // "EventHappened" when no event is pending
inline constexpr PrefKey<int> kEventHappened{"EventHappened", {kNoEvent, 0, kNoEvent}};
inline constexpr PrefKey<int> kGoodCommon{"goodCommon", kCount};                    // only grows
inline constexpr PrefKey<int> kAllCommon{"AllCommon", kCount};                      // only grows
inline constexpr PrefFamily<int> kEventTenantState{"EventTenantState", {0, 0, 2}};  // + event

// --- Preference store: ads, settings, tutorial ---
inline constexpr PrefKey<int> kWatchAdTimes{"WatchAdTimes", kCount};
inline constexpr PrefKey<int> kMusic{"music", kFlag};  // 0 on, 1 off
inline constexpr PrefKey<int> kSound{"sound", kFlag};  // 0 on, 1 off
// Absent until the loading scene sets it from the device; the main scene then reads English.
inline constexpr PrefKey<int> kCurrentLanguage{"CurrentLanguage", {0, 0, 9}};
inline constexpr PrefKey<int> kIsGuide{"isGuide", kFlag};  // 1 once the guide tip was answered

// --- Save store: rooms (written by ConstManager) ---
// Lists hold one entry per room in building order; a missing list reads as empty and is padded
// to the scene's rooms. Room states are 0 (never touched) to 4 (occupied); levels run from 0 to
// the kind's cap.
inline constexpr ValueRule<int> kRoomStateRule{0, 0, static_cast<int>(RoomStates::Full)};
constexpr ValueRule<int> LevelRule(FurnitureTypes kind) {
    return {0, 0, kFurnitureMaxLevels[static_cast<int>(kind)]};
}
inline constexpr ListKey kRoomUnlockList{"roomUnlockList", kRoomStateRule, {}};
inline constexpr ListKey kBedLevelAllList{"bedLevelAllList", LevelRule(FurnitureTypes::Bed), {}};
inline constexpr ListKey kTableLevelAllList{
    "tableLevelAllList", LevelRule(FurnitureTypes::Table), {}};
inline constexpr ListKey kToiletLevelList{"toiletLevelList", LevelRule(FurnitureTypes::Toilet), {}};
inline constexpr ListKey kBathRoomLevelList{
    "bathRoomLevelList", LevelRule(FurnitureTypes::Bath), {}};
inline constexpr ListKey kKitchenLevelAllList{
    "kitchenLevelAllList", LevelRule(FurnitureTypes::Kitchen), {}};
inline constexpr ListKey kDecorateLevelList{
    "decorateLevelList", LevelRule(FurnitureTypes::Deco), {}};
// The six per-room level lists in FurnitureTypes order.
inline constexpr std::array<ListKey, kFurnitureKinds> kFurnitureLevelLists{
    kBedLevelAllList,   kTableLevelAllList,   kToiletLevelList,
    kBathRoomLevelList, kKitchenLevelAllList, kDecorateLevelList};

// First-release arrays (16 rooms), read once by the upgrade step and never written.
inline constexpr std::array<int, 16> kSixteenZeros{};
inline constexpr ListKey kRoomUnlock{"roomUnlock", kRoomStateRule, kSixteenZeros};
inline constexpr ListKey kBedLevelAll{"bedLevelAll", LevelRule(FurnitureTypes::Bed), kSixteenZeros};
inline constexpr ListKey kTableLevelAll{"tableLevelAll", LevelRule(FurnitureTypes::Table),
                                        kSixteenZeros};
inline constexpr ListKey kToiletLevelAll{"toiletLevelAll", LevelRule(FurnitureTypes::Toilet),
                                         kSixteenZeros};
inline constexpr ListKey kBathRoomLevelAll{"bathRoomLevelAll", LevelRule(FurnitureTypes::Bath),
                                           kSixteenZeros};
inline constexpr ListKey kKitchenLevelAll{"kitchenLevelAll", LevelRule(FurnitureTypes::Kitchen),
                                          kSixteenZeros};
inline constexpr ListKey kDecorateLevelAll{"decorateLevelAll", LevelRule(FurnitureTypes::Deco),
                                           kSixteenZeros};

// --- Save store: tenants, the shop, the facilities, ads ---
// The tenant of a room (+ room); missing: the room has no tenant. Written by the contract
// signing for a newcomer and by the tenant roster (InitHumanMove) after.
inline constexpr RecordFamily<RoomDetail> kRoomDetail{"roomDetail", &IsValidRoomDetail};
// [0] food, [1] efficiency, [2] queue level; each at least 1. Each level's top comes from the
// content's tables, so LoadShopLevels (building/public_records.h) is its one reader.
inline constexpr std::array<int, 3> kFoodsLevelStart{1, 1, 1};
inline constexpr ListKey kFoodsLevel{"FoodsLevel", {1, 1, kMaxCount}, kFoodsLevelStart, 3};
// The facility's main unit and three extra units, each at level 0 to 3.
inline constexpr std::array<int, 4> kFacilityStart{1, 0, 0, 0};
inline constexpr ListKey kWaterLevel{"WaterLevel", {0, 0, 3}, kFacilityStart, 4};
inline constexpr ListKey kElectricLevel{"ElectricLevel", {0, 0, 3}, kFacilityStart, 4};
inline constexpr FlagsKey kAdIsUnlock{"AdIsUnlock", 3};  // per ad-watch milestone: collected
// The task catalogue "allTaskData" and the finished events "AllEventData" are records whose
// keys are defined beside their record types (tasks/, events/).

}  // namespace keys
}  // namespace game
