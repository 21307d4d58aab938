#include "game/clock/timetable.h"

#include <optional>

#include "game/core/sleep_observer.h"

namespace game {

namespace {

// Minutes from `from` forward to `to`, across midnight: 0 when they are the same minute.
int MinutesSince(int from, int to) {
    return ((to - from) % kDayMinutes + kDayMinutes) % kDayMinutes;
}

// The state the latest lasting row at or before `now` left, going back across midnight; of
// rows at one time, the last in table order. `lasting` gives a row's state, or none.
template <class Rows, class MinuteOf, class Lasting>
auto LatestState(const Rows& rows, int now, MinuteOf minuteOf, Lasting lasting) {
    decltype(lasting(rows[0])) latest;
    int closest = kDayMinutes;
    for (const auto& row : rows) {
        const auto state = lasting(row);
        if (!state) continue;
        const int since = MinutesSince(minuteOf(row), now);
        if (since <= closest) {
            closest = since;
            latest = state;
        }
    }
    return latest;
}

int MinuteOf(const BuildingRow& row) {
    return row.minuteOfDay;
}

// The building state a row leaves: whether `on` holds after it.
std::optional<bool> Switch(const BuildingRow& row, BuildingNotice on, BuildingNotice off) {
    if (row.notice == on) return true;
    if (row.notice == off) return false;
    return std::nullopt;
}

}  // namespace

bool IsNightAt(int minuteOfDay) {
    return LatestState(kBuildingTimetable, minuteOfDay, MinuteOf,
                       [](const BuildingRow& row) {
                           return Switch(row, BuildingNotice::Night, BuildingNotice::Day);
                       })
        .value_or(false);
}

bool IsShopOpenAt(int minuteOfDay) {
    return LatestState(kBuildingTimetable, minuteOfDay, MinuteOf,
                       [](const BuildingRow& row) {
                           return Switch(row, BuildingNotice::ShopOpen, BuildingNotice::ShopClose);
                       })
        .value_or(false);
}

TenantNotice StartUpNotice(HumanJob kind, int minuteOfDay) {
    const auto minuteOf = [](const TenantRow& row) { return row.hour * 60; };
    const auto lasting = [kind](const TenantRow& row) -> std::optional<TenantNotice> {
        if (row.kind != kind) return std::nullopt;
        switch (row.notice) {
            case TenantNotice::Sleep:
            case TenantNotice::WakeUp:
            case TenantNotice::GoToWork:
                return row.notice;
            case TenantNotice::GetOffWork:
                return TenantNotice::WakeUp;  // home again, and up
            case TenantNotice::Advert:
            case TenantNotice::ShopTrip:
                return std::nullopt;
        }
        return std::nullopt;
    };
    return LatestState(kTenantTimetable, minuteOfDay, minuteOf, lasting)
        .value_or(TenantNotice::WakeUp);
}

void TellStartUpState(SleepObserver& tenant, HumanJob kind, int minuteOfDay) {
    switch (StartUpNotice(kind, minuteOfDay)) {
        case TenantNotice::Sleep:
            tenant.SleepNotify(kind);
            break;
        case TenantNotice::GoToWork:
            tenant.GoToWork(kind, true);
            break;
        default:
            tenant.WakeUp(kind);
            break;
    }
}

}  // namespace game
