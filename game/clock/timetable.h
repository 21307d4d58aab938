#pragma once
// The daily timetable: what the clock tells, and when, in one table for the building and one
// for the tenants. The clock fires each row when it stands exactly at the row's time; at start
// it puts everything into the state the rows leave at that time of day, so the start-up state
// follows the very moments of the switches (a start at 19:45 is night, as 19:30 made it).

#include <array>

#include "game/core/types.h"

namespace game {

inline constexpr int kDayMinutes = 24 * 60;

// What the building gets told.
enum class BuildingNotice {
    Night,      // night music, then the night look
    Day,        // day music, then the day look
    ShopOpen,   // the public building opens
    Advert,     // a full-screen advert
    ShopClose,  // the public building closes
};

struct BuildingRow {
    int minuteOfDay;
    BuildingNotice notice;
};

// In the order rows of one time fire.
inline constexpr std::array<BuildingRow, 5> kBuildingTimetable{{
    {19 * 60 + 30, BuildingNotice::Night},
    {6 * 60, BuildingNotice::Day},
    {7 * 60, BuildingNotice::ShopOpen},
    {23 * 60, BuildingNotice::Advert},
    {23 * 60, BuildingNotice::ShopClose},
}};

// What a tenant kind gets told (through the hub's broadcast, or the advert service).
enum class TenantNotice {
    Advert,      // a full-screen advert, while a tenant of the kind lives here
    Sleep,       // goes to sleep
    WakeUp,      // gets up at home
    GoToWork,    // walks to the shop and on to work, and stays there
    ShopTrip,    // walks to the shop and comes straight home (told as GoToWork)
    GetOffWork,  // comes home from work, and is up
};

struct TenantRow {
    HumanJob kind;
    int hour;  // at minute 0
    TenantNotice notice;
};

// In the order rows of one kind and hour fire.
inline constexpr std::array<TenantRow, 17> kTenantTimetable{{
    {HumanJob::Gourmet, 6, TenantNotice::Advert},
    {HumanJob::Gourmet, 6, TenantNotice::Sleep},
    {HumanJob::Gourmet, 15, TenantNotice::WakeUp},
    {HumanJob::Gourmet, 17, TenantNotice::ShopTrip},
    {HumanJob::Gourmet, 21, TenantNotice::ShopTrip},
    {HumanJob::Model, 7, TenantNotice::WakeUp},
    {HumanJob::Model, 8, TenantNotice::GoToWork},
    {HumanJob::Model, 14, TenantNotice::GetOffWork},
    {HumanJob::Model, 23, TenantNotice::Sleep},
    {HumanJob::Student, 1, TenantNotice::Sleep},
    {HumanJob::Student, 8, TenantNotice::WakeUp},
    {HumanJob::Student, 10, TenantNotice::GoToWork},
    {HumanJob::Student, 22, TenantNotice::GetOffWork},
    {HumanJob::Worker, 8, TenantNotice::WakeUp},
    {HumanJob::Worker, 9, TenantNotice::GoToWork},
    {HumanJob::Worker, 17, TenantNotice::GetOffWork},
    {HumanJob::Worker, 22, TenantNotice::Sleep},
}};

// Whether the last light switch at or before this minute of the day made it night.
bool IsNightAt(int minuteOfDay);
// Whether the last opening or closing at or before this minute left the public building open.
bool IsShopOpenAt(int minuteOfDay);
// What a tenant of the kind is doing at this minute, as the last lasting row left it: Sleep,
// WakeUp (at home and up) or GoToWork (out at work). Adverts and shop trips do not last.
TenantNotice StartUpNotice(HumanJob kind, int minuteOfDay);

class SleepObserver;
// Tells one tenant of the kind what the start-up state tells its whole kind at this minute of
// the day: a newcomer gets up, goes to sleep or is at work, and nobody else is told anything.
void TellStartUpState(SleepObserver& tenant, HumanJob kind, int minuteOfDay);

}  // namespace game
