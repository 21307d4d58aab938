#pragma once
// The enumerations several parts of the game share.

#include <array>

namespace game {

// The four tenant kinds; a recruitment range has the same number.
enum class TenantType { Gourmet = 0, Model = 1, Student = 2, Worker = 3 };
// The kind as the daily schedule uses it (the same numbers).
enum class HumanJob { Gourmet = 0, Model = 1, Student = 2, Worker = 3 };
inline constexpr int kTenantKinds = 4;
// Names of the kinds, as the clock's timetable and the tasks spell them.
inline constexpr const char* kHumanJobNames[kTenantKinds] = {"Gourmet", "Model", "Student",
                                                             "Worker"};

// Where a tenant is in its day. The schedule uses CheckIn (not yet placed), RoomMove (at home
// and up, or walking home), Shop (arrived at the shop; stays so while at work) and Sleep.
enum class HumanState {
    CheckIn = 0,
    RoomMove = 1,
    Shop = 2,
    Sleep = 3,
    GoWork = 4,
    GetOffWork = 5,
    Working = 6
};

// What a pose object or a walking look shows. Kinds 7..10 belong to looks outside the room,
// whose clip ends never move the tenant on.
enum class AnimaType {
    Bed = 0,
    Table = 1,
    Toilet = 2,
    BathRoom = 3,
    Kitchen = 4,
    Decorate = 5,
    Stand = 6,
    Cafe = 7,
    Dining = 8,
    Waiter = 9,
    Wait = 10
};

// The six furniture kinds of a room, in the order of every furniture table.
enum class FurnitureTypes { Bed = 0, Table = 1, Toilet = 2, Bath = 3, Kitchen = 4, Deco = 5 };
inline constexpr int kFurnitureKinds = 6;
// The highest level of each kind, in FurnitureTypes order; content tables are checked against it.
inline constexpr std::array<int, kFurnitureKinds> kFurnitureMaxLevels{5, 5, 3, 3, 5, 5};

// Room states as stored (1..4) and the kinds of tap areas (5..9, never stored). A stored 0
// means never touched and reads as Unbuild.
enum class RoomStates {
    Lock = 0,
    Unbuild = 1,
    Building = 2,
    Nobody = 3,
    Full = 4,
    Electric = 5,
    Water = 6,
    Cafe = 7,
    Dining = 8,
    UnbuildOutsideBuild = 9
};

// The fifteen pop-up pages of the main screen.
enum class PanelName {
    settings = 0,
    satisfy = 1,
    recruit = 2,
    checkIn = 3,
    buildDetail = 4,
    development = 5,
    eventChat = 6,
    eventConfirm = 7,
    eventList = 8,
    eventDetail = 9,
    allBuild = 10,
    buildPublicDetail = 11,
    diningUpgrade = 12,
    angelAd = 13,
    speedUpAd = 14
};
inline constexpr int kPanelCount = 15;

// The check-in page is left only by signing: its candidate was paid for, and leaving it
// unsigned would lose the fee and, on a new game, the coins for any other tenant.
inline constexpr bool ClosedByHand(PanelName page) {
    return page != PanelName::checkIn;
}

// The purpose of a rewarded advert.
enum class RewardAdType {
    Recruit = 0,
    BuildRoomSpeedUp = 1,
    PublicBuildSpeedUp = 2,
    ReceiveOfflineReward = 3,
    AngelReward = 4,
    TimeProgressSpeed = 5,
    DiamondReward = 6
};

// What a task measures.
enum class TasksType { Upgrade = 0, Recruit = 1, BuildUnit = 2, BuildFacility = 3 };

}  // namespace game
