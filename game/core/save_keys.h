#pragma once
// Every key of the two stores, with its type and the default a missing key reads as.
// Preference store: ints, floats and strings. Save store: arrays, lists and records (JSON).
// Stored moments are UTC text in one fixed ISO-8601 form (engine/platform/moment.h); text that
// does not parse reads as "missing". A dynamic key is a stem followed by a decimal number.

#include <array>
#include <string>
#include <string_view>

namespace game::keys {

// --- Preference store: resources and progress ---
inline constexpr std::string_view kCoin = "Coin";              // float, 0; clamped at 0
inline constexpr std::string_view kDiamond = "Diamond";        // int, 0
inline constexpr std::string_view kWater = "Water";            // int, 0 (a new game adds 30)
inline constexpr std::string_view kElectric = "Electric";      // int, 0 (a new game adds 40)
inline constexpr std::string_view kNewIn = "NewIn";            // int, 0; 1 once seeded
inline constexpr std::string_view kVersion1_1 = "Version1_1";  // int, 0; 1 once upgraded

// --- Preference store: clock and timers ---
inline constexpr std::string_view kGameTime = "GameTime";  // int, 36000 (10:00); game seconds
inline constexpr int kGameTimeDefault = 36000;
inline constexpr std::string_view kOfflineTime = "offlineTime";  // moment, missing = now
inline constexpr std::string_view kPublicBuildingTime = "PublicBuildingTime";  // moment, now
inline constexpr std::string_view kSpeedUpFillAmount = "SpeedUpFillAmount";    // float, 1
inline constexpr std::string_view kDiamondTime = "DiamondTime";  // moment; missing = never claimed

// --- Preference store: public building ---
inline constexpr std::string_view kBuildLevel = "BuildLevel";  // int; 0 or 1 by reader (below)
inline constexpr int kBuildLevelForConstruction = 0;  // construction, tenants, opinions, tasks
inline constexpr int kBuildLevelForShop = 1;          // cafe panel, opening, salary display
inline constexpr std::string_view kIsBuilding = "isBuilding";      // int, 0
inline constexpr std::string_view kHasWaiterNum = "HasWaiterNum";  // int, 0

// --- Preference store: tenants, opinions, events ---
inline constexpr std::string_view kEventHappened = "EventHappened";  // int, 8888 = none
inline constexpr int kNoEvent = 8888;
inline constexpr std::string_view kGoodCommon = "goodCommon";  // int, 0; only grows
inline constexpr std::string_view kAllCommon = "AllCommon";    // int, 0; only grows

// --- Preference store: ads, settings, tutorial ---
inline constexpr std::string_view kWatchAdTimes = "WatchAdTimes";        // int, 0
inline constexpr std::string_view kMusic = "music";                      // int, 0 on, 1 off
inline constexpr std::string_view kSound = "sound";                      // int, 0 on, 1 off
inline constexpr std::string_view kCurrentLanguage = "CurrentLanguage";  // int; absent until set
inline constexpr std::string_view kIsGuide = "isGuide";                  // int, 0; 1 answered

// --- Save store ---
inline constexpr std::string_view kRoomUnlockList = "roomUnlockList";  // int list; room states
inline constexpr std::string_view kBedLevelAllList = "bedLevelAllList";
inline constexpr std::string_view kTableLevelAllList = "tableLevelAllList";
inline constexpr std::string_view kToiletLevelList = "toiletLevelList";
inline constexpr std::string_view kBathRoomLevelList = "bathRoomLevelList";
inline constexpr std::string_view kKitchenLevelAllList = "kitchenLevelAllList";
inline constexpr std::string_view kDecorateLevelList = "decorateLevelList";
// The six per-room level lists in FurnitureTypes order.
inline constexpr std::array<std::string_view, 6> kFurnitureLevelLists{
    kBedLevelAllList,   kTableLevelAllList,   kToiletLevelList,
    kBathRoomLevelList, kKitchenLevelAllList, kDecorateLevelList};
// First-release arrays (16 rooms), read once by the upgrade step and never written.
inline constexpr std::string_view kRoomUnlock = "roomUnlock";
inline constexpr std::string_view kBedLevelAll = "bedLevelAll";
inline constexpr std::string_view kTableLevelAll = "tableLevelAll";
inline constexpr std::string_view kToiletLevelAll = "toiletLevelAll";
inline constexpr std::string_view kBathRoomLevelAll = "bathRoomLevelAll";
inline constexpr std::string_view kKitchenLevelAll = "kitchenLevelAll";
inline constexpr std::string_view kDecorateLevelAll = "decorateLevelAll";
inline constexpr int kFirstReleaseRooms = 16;
inline constexpr std::string_view kFoodsLevel = "FoodsLevel";        // int array of 3
inline constexpr std::string_view kWaterLevel = "WaterLevel";        // int array of 4; 1, 0, 0, 0
inline constexpr std::string_view kElectricLevel = "ElectricLevel";  // int array of 4; 1, 0, 0, 0
inline constexpr std::string_view kAllTaskData = "allTaskData";      // task catalogue record
inline constexpr std::string_view kAllEventData = "AllEventData";    // list of finished events
inline constexpr std::string_view kAdIsUnlock = "AdIsUnlock";        // bool array of 3

// --- Dynamic keys ---
inline std::string Numbered(std::string_view stem, int number) {
    return std::string(stem) + std::to_string(number);
}
inline std::string BuildTime(int room) {
    return Numbered("BuildTime", room);
}  // moment, now
inline std::string RoomDetail(int room) {
    return Numbered("roomDetail", room);
}  // record
inline std::string Range(int range) {
    return Numbered("range", range);
}  // int, 1
inline std::string CheckInMen(int kind) {
    return Numbered("CheckInMen", kind);
}  // int, 0
inline std::string EventTenantState(int event) {
    return Numbered("EventTenantState", event);
}
inline std::string EventCountTimeInt(int event) {
    return Numbered("EventCountTimeInt", event);
}
inline std::string EventCountTimeString(int event) {  // moment, now
    return Numbered("EventCountTimeString", event);
}

}  // namespace game::keys
