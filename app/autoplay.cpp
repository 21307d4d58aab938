/*
 * Plays the game by itself, spending coins on whatever is estimated to earn them back soonest.
 * Frame watches the game clock and hands each new hour to PlayHour, which logs the shop's sales
 * and line, then gathers candidate purchases, picks one and runs its stored closure, again and
 * again until nothing is worth buying, the hourly limit is reached or a recruitment starts. A
 * recruitment spans many frames: while recruitRoom_ is not negative, Frame only counts down
 * signIn_. Prices and refusals come from the Check of the game's actions, but the incomes are
 * estimates made here. Each hour played ends as a row in hours_, the source of both reports.
 */
#include "app/autoplay.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "engine/platform/numbers.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/store/preference_store.h"
#include "engine/time/world.h"
#include "game/building/all_build_ui.h"
#include "game/building/build_public_ui.h"
#include "game/building/build_select.h"
#include "game/building/facility_manager.h"
#include "game/building/furniture_information.h"
#include "game/building/public_actions.h"
#include "game/building/public_building.h"
#include "game/building/public_records.h"
#include "game/building/room_actions.h"
#include "game/building/room_state.h"
#include "game/building/shop_actions.h"
#include "game/clock/time_controll.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_keys.h"
#include "game/tenants/check_in.h"
#include "game/tenants/recruit.h"
#include "game/tenants/tenant_actions.h"
#include "game/ui/canvas_controll.h"

namespace app {

namespace {

using game::PanelName;
using game::Refusal;

// Also ends the hour if a pressed button changes nothing, since the same choice would then win
// every round of the loop.
constexpr int kMostPerHour = 8;         // purchases one game hour at most
constexpr int kWindow = 24;             // game hours the sales and the line are looked back over
// Spread over 24 hours in AddShopChoices: 10 tenants make 10 * 1.25 / 24, about 0.52 visits an
// hour.
constexpr float kVisitsPerDay = 1.25f;  // shop visits of a tenant a day (a Gourmet's two)
constexpr int kFullHoursForMore = 2;    // a line full this often in a day asks for more service

// A choice that passes Wanted but not this test can still be the goal Pick saves for.
bool Affordable(const game::Verdict& v) {
    return v.Allowed();
}

// The refusals that waiting can turn into a purchase.
bool Wanted(const game::Verdict& v) {
    return v.refusal == Refusal::None || v.refusal == Refusal::Unaffordable;
}

// Both bounds are inclusive: Record asks for 3 to 4 to get the built rooms and for 4 to 4 to get
// the occupied ones.
int CountStates(const game::ConstManager& r, int least, int most) {
    int n = 0;
    for (int i = 0; i < game::kRoomCount; ++i) {
        const int state = r.RoomStateOf(i);
        if (state >= least && state <= most) ++n;
    }
    return n;
}

// The share is rounded before it is scaled, so 2 good of 3 become 0.67 and then about 67. With no
// opinions yet the result is 0, which avoids a division by zero.
float Satisfaction(const engine::PreferenceStore& prefs) {
    const int good = game::Read(prefs, game::keys::kGoodCommon);
    const int all = game::Read(prefs, game::keys::kAllCommon);
    return all > 0 ? engine::RoundTo2(static_cast<double>(static_cast<float>(good) / all)) * 100
                   : 0.f;
}

// The rent one more level of a piece adds.
float RentStep(const game::DataManager& d, int kind, int level) {
    // The tables give the whole rent at a level, so the gain is a difference: if level 2 pays 10
    // and level 3 pays 14, the step from 2 is 4.
    const auto step = [&](const auto& table) {
        return static_cast<float>(game::RentAtLevel(table, level + 1)) -
               static_cast<float>(game::RentAtLevel(table, level));
    };
    switch (static_cast<game::FurnitureTypes>(kind)) {
        case game::FurnitureTypes::Bed:
            return step(d.bedRent);
        case game::FurnitureTypes::Table:
            return step(d.tableRent);
        case game::FurnitureTypes::Toilet:
        case game::FurnitureTypes::Bath:
            return step(d.bathToileRent);
        case game::FurnitureTypes::Kitchen:
            return step(d.kitRent);
        case game::FurnitureTypes::Deco:
            return step(d.decoRent);
    }
    // A kind without a rent table gains nothing, and AddFurnitureChoices drops such a piece.
    return 0;
}

}  // namespace

// The scene must already hold a GameManager with its variable set and a CanvasControll, because
// all three are dereferenced unchecked. The player keeps references, so it must not be used after
// they are gone. resources_ is read through hub_, so hub_ has to stay declared first in the class.
AutoPlayer::AutoPlayer(engine::Scene& scene)
    : scene_(scene),
      hub_(*game::GameManager::Instance(scene)),
      resources_(*hub_.variable),
      canvas_(*game::CanvasControll::Instance(scene)) {}

void AutoPlayer::Frame() {
    // lastHour_ is left alone during the wait, so an hour that begins meanwhile is played on the
    // first frame after the signing.
    if (recruitRoom_ >= 0) {
        // Unscaled time keeps the wait the same length whatever the game's time scale is.
        signIn_ -= scene_.GetWorld().GetTime().UnscaledDeltaTime();
        if (signIn_ <= 0) FinishRecruitment();
        return;
    }
    const game::TimeControll* clock = game::TimeControll::Instance(scene_);
    // Testing for a different hour, not a later one, also catches the clock going back to a low
    // number at midnight. lastHour_ starts at -1, so the first frame with a clock already plays.
    if (!clock || clock->hours == lastHour_) return;
    lastHour_ = clock->hours;
    PlayHour(clock->hours);
}

// --- What the player could buy ---

void AutoPlayer::AddTenantChoices(std::vector<Choice>& out) {
    // Offers at most one tenant per empty room, the cheapest among the ranges that the room's
    // completion unlocks. The range does not enter the income, which is the room's rent either
    // way, so price alone decides.
    const game::DataManager& data = hub_.dataManager;
    for (int room = 0; room < game::kRoomCount; ++room) {
        if (resources_.RoomStateOf(room) != static_cast<int>(game::RoomStates::Nobody)) continue;
        const float completion = game::RoomCompletion(resources_, room);
        Choice best;
        int bestRange = -1;
        for (int range = 0; range < game::kTenantKinds; ++range) {
            if (!game::RangeUnlocked(data, completion, range)) continue;
            const game::Verdict v =
                game::RecruitTenantAction(hub_, room, range, game::Payment::Coins).Check();
            // The first unlocked range is taken at any price; a later one must be strictly
            // cheaper, so a tie stays with the lower range.
            if (bestRange >= 0 && v.price.coin >= best.verdict.price.coin) continue;
            bestRange = range;
            best.verdict = v;
        }
        if (bestRange < 0) continue;
        const float rent = resources_.RoomRent(room);
        best.what = "tenant for room " + std::to_string(room);
        // A price of 100 with a rent of 30 counts as 100 - 60 = 40. The floor of 1 keeps the
        // payback time above zero when the signing returns the whole price. The verdict still
        // holds the full price, which is what must be in hand.
        best.cost = std::max(1.f, best.verdict.price.coin - 2 * rent);  // signing pays twice
        best.income = rent;
        best.buy = [this, room, bestRange] { Recruit(room, bestRange); };
        out.push_back(std::move(best));
    }
}

void AutoPlayer::AddRoomChoices(std::vector<Choice>& out) {
    const game::DataManager& data = hub_.dataManager;
    int next = -1;
    // Only the first unbuilt and unlocked room by index is considered; later ones wait until it is
    // built.
    for (int room = 0; room < game::kRoomCount && next < 0; ++room) {
        if (resources_.RoomStateOf(room) <= static_cast<int>(game::RoomStates::Unbuild) &&
            !game::RoomState::IsLocked(resources_.roomUnlockList, room))
            next = room;
    }
    if (next < 0) return;
    const game::Verdict build = game::BuildRoomAction(hub_, next).Check();
    const int times = game::Read(*scene_.GetWorld().GetServices().prefs, game::keys::kRange, 0);
    // An empty room pays nothing, so the price of a tenant of range 0 is counted into the room's
    // cost.
    const float tenant = static_cast<float>(game::RecruitPriceOf(data, 0, times));
    // A new room is furnished like the others in time: it is expected to pay what an occupied
    // room pays now, and at least what its first bed and toilet pay.
    const int occupied = CountStates(resources_, 4, 4);
    // With 3 occupied rooms paying 90 together the estimate is 30, unless a first bed and toilet
    // pay more. With none occupied only that floor is left, and nothing is divided by zero.
    const float rent = std::max(static_cast<float>(game::RentAtLevel(data.bedRent, 1) +
                                                   game::RentAtLevel(data.bathToileRent, 1)),
                                occupied > 0 ? resources_.currentRent / occupied : 0.f);
    const float cost = build.price.coin + tenant;
    // A lack of coins alone does not lead away from here: the room is still offered, so that Pick
    // can save for it.
    if (!build.shortfall.water && !build.shortfall.electric) {
        out.push_back({"room " + std::to_string(next), build, cost, rent, [this, next] {
                           canvas_.AllBuildPanel(true);
                           if (game::BuildSelect* entry = canvas_.allBuildUi->Entry(next))
                               entry->BuildingBtn();
                       }});
        return;
    }
    // Short of water or electricity: the cheapest unit of the facility it waits for refills it.
    const std::pair<bool, game::NamedPanel> short_[] = {
        {build.shortfall.water, game::NamedPanel::Water},
        {build.shortfall.electric, game::NamedPanel::Electric}};
    for (const auto& [isShort, shortPanel] : short_) {
        if (!isShort) continue;
        // A C++17 lambda cannot capture a structured binding, so the closure below needs this
        // ordinary copy.
        const game::NamedPanel panel = shortPanel;
        const game::Facility& facility =
            panel == game::NamedPanel::Water ? game::kWaterFacility : game::kElectricFacility;
        const game::FacilityLevels levels = game::LoadFacilityLevels(hub_, facility);
        Choice cheapest;
        int unit = -1;
        for (int u = 0; u < game::kFacilityUnits; ++u) {
            const game::Verdict v = game::UpgradeFacilityAction(hub_, facility, u).Check();
            // Units refused for a reason other than coins are skipped. Among the rest the first
            // one with the lowest price wins.
            if (!Wanted(v) || (unit >= 0 && v.price.coin >= cheapest.verdict.price.coin)) continue;
            unit = u;
            cheapest.verdict = v;
        }
        if (unit < 0) continue;
        cheapest.what = std::string(facility.name) + " unit " + std::to_string(unit) +
                        " to level " + std::to_string(levels[unit] + 1);
        // The unit earns nothing itself, so it is judged together with the room it makes possible:
        // a unit for 50 and a room with tenant for 150 count as 200 against the room's rent. The
        // verdict remains that of the unit alone, so only its own price has to be in hand to buy
        // it.
        cheapest.cost = cheapest.verdict.price.coin + cost;
        cheapest.income = rent;
        cheapest.buy = [this, panel, unit] {
            engine::Node* node = canvas_.namedPanels[static_cast<int>(panel)].Get();
            game::FacilityManager* manager = node->GetComponent<game::FacilityManager>();
            canvas_.FindPanel(panel, true);
            // Upgrade takes no unit number, so the unit must be selected before it is pressed.
            manager->Select(unit);
            manager->Upgrade();
            canvas_.FindPanel(panel, false);
        };
        out.push_back(std::move(cheapest));
    }
}

void AutoPlayer::AddFurnitureChoices(std::vector<Choice>& out) {
    const game::DataManager& data = hub_.dataManager;
    for (int room = 0; room < game::kRoomCount; ++room) {
        // Built rooms qualify whether or not somebody lives in them.
        if (resources_.RoomStateOf(room) < static_cast<int>(game::RoomStates::Nobody)) continue;
        for (int kind = 0; kind < game::kFurnitureKinds; ++kind) {
            const int level = resources_.FurnitureLevelOf(room, kind);
            const game::Verdict v = game::UpgradeFurnitureAction(hub_, room, kind).Check();
            const float step = RentStep(data, kind, level);
            // A step of zero or less could never pay itself back, so it is dropped before it
            // reaches Pick.
            if (!Wanted(v) || step <= 0) continue;
            out.push_back({"furniture " + std::to_string(kind) + " of room " +
                               std::to_string(room) + " to level " + std::to_string(level + 1),
                           v, v.price.coin, step, [this, room, kind] {
                               game::FurnitureInformation* panel =
                                   game::FurnitureInformation::Instance(scene_);
                               // UpgradeFurniture is told neither room nor kind, so both have to
                               // be selected before it, the room first and then the piece in the
                               // opened panel.
                               resources_.SelectRoom(room);
                               canvas_.RoomPanel(true);
                               panel->SelectFurniture(kind);
                               panel->UpgradeFurniture();
                               canvas_.RoomPanel(false);
                           }});
        }
    }
}

void AutoPlayer::AddShopChoices(std::vector<Choice>& out) {
    const game::PublicBuildingData& shop = hub_.dataManager.publicBuilding;
    const int level = game::PublicLevel(hub_);
    const int waiters = game::WaiterCount(hub_);
    const int tenants = CountStates(resources_, 4, 4);
    // What a shop with a waiter sells to the tenants, before it has sold anything.
    const float demand = tenants * kVisitsPerDay / 24 * shop.SalePay(1, std::max(level, 1));
    const float sales = SalesPerHour();
    const bool full = ShopIsFull();
    game::BuildPublicUi* panel =
        canvas_.namedPanels[static_cast<int>(game::NamedPanel::BuildPublic)]
            ->GetComponent<game::BuildPublicUi>();
    if (!game::IsPublicBuilding(hub_) && level < game::kPublicTopLevel) {
        const game::Verdict v =
            game::BuildPublicAction(hub_, game::PublicBuildFrom::BuildList).Check();
        // The cafe sells once it has a waiter; the dining hall only with a waiter more than
        // the cafe can have, to a line that is often full.
        const bool moreWaiters =
            full && waiters == shop.MaxWaiters(1) && shop.MaxWaiters(2) > waiters;
        // The dining hall is valued as one more waiter with an average share of present sales: 120
        // coins an hour from 3 waiters promise 40 more. When a further waiter would not help, the
        // income is 0 and Pick passes the building over.
        const float income = level == 0 ? demand : (moreWaiters ? sales / waiters : 0);
        // The building's gain depends on a waiter, so that hire is added to the cost. The price
        // list counts from zero, so index waiters is the price of the next one.
        const int staff = level == 0    ? shop.hirePriceCafe.front()
                          : moreWaiters ? shop.hirePriceDin[static_cast<std::size_t>(waiters)]
                                        : 0;
        const float cost = v.price.coin + static_cast<float>(staff);
        // Unlike a room, a building short of water or electricity is simply left out; no facility
        // unit is offered on its behalf.
        if (Wanted(v) && !v.shortfall.water && !v.shortfall.electric) {
            out.push_back({level == 0 ? "cafe" : "dining hall", v, cost, income, [this] {
                               canvas_.AllBuildPanel(true);
                               canvas_.allBuildUi->publicEntry->UpGradePublicBuild();
                           }});
        }
    }
    // Hiring and upgrades need a shop that exists and for which IsPublicBuilding does not hold.
    if (level == 0 || game::IsPublicBuilding(hub_)) return;
    // Wraps a button press between opening and closing the shop's panel. The inner closure copies
    // press because it runs only after this method has returned.
    const auto inPanel = [this](std::function<void()> press) {
        return [this, press] {
            canvas_.BuildPublicPanel(true);
            press();
            canvas_.BuildPublicPanel(false);
        };
    };
    const game::Verdict hire = game::HireWaiterAction(hub_).Check();
    // The first waiter brings in the whole expected demand. Each later one is worth an average
    // waiter's sales, and only while the line is often full; otherwise the present staff already
    // copes.
    const float hireIncome = waiters == 0 ? demand : (full ? sales / waiters : 0);
    if (Wanted(hire)) {
        out.push_back({"waiter " + std::to_string(waiters + 1), hire, hire.price.coin, hireIncome,
                       inPanel([panel] { panel->HireBtn(); })});
    }
    // Without a waiter nothing is sold, so an upgrade would have no sales to improve.
    if (waiters == 0) return;
    const game::ShopLevels levels = game::LoadShopLevels(hub_, shop, level);
    const auto& times = hub_.dataManager.food1Value;
    // Turns coins per hour back into sales per hour: 60 coins at 12 a sale are 5 sales. If the
    // next food level pays 15, the first income below is 5 * 3 = 15.
    const float served = sales / std::max(1, shop.SalePay(levels[0], level));
    // The order must match the names below and the values of ShopAttribute, since one index serves
    // all three. Efficiency compares this level's table value with the next: from 10 to 5 the
    // ratio is 2, so sales are expected to grow by 100%. At the end of the table the index is
    // clamped and the gain is 0. The line is put at a flat fifth of sales. Both matter only when
    // the line is often full.
    const float incomes[game::kShopAttributes] = {
        served * (shop.SalePay(levels[0] + 1, level) - shop.SalePay(levels[0], level)),
        full ? sales * (times[levels[1]] /
                            times[std::min<std::size_t>(levels[1] + 1, times.size() - 1)] -
                        1)
             : 0,
        full ? sales * 0.2f : 0};
    const char* names[game::kShopAttributes] = {"food", "efficiency", "line"};
    for (int a = 0; a < game::kShopAttributes; ++a) {
        const game::Verdict v =
            game::UpgradeShopAction(hub_, static_cast<game::ShopAttribute>(a)).Check();
        if (!Wanted(v)) continue;
        out.push_back({std::string(names[a]) + " to level " + std::to_string(levels[a] + 1), v,
                       v.price.coin, incomes[a], inPanel([panel, a] {
                           // The index given here names the attribute, not only the food, and
                           // UpgradeFood then acts on that selection.
                           panel->SelectFood(a);
                           panel->UpgradeFood();
                       })});
    }
}

// Built anew for every purchase, because each one can change the coins, levels and prices the
// others depend on. The order settles ties: Pick keeps the earlier of two equal paybacks, so
// tenants come before rooms, furniture and the shop.
std::vector<AutoPlayer::Choice> AutoPlayer::Choices() {
    std::vector<Choice> choices;
    AddTenantChoices(choices);
    AddRoomChoices(choices);
    AddFurnitureChoices(choices);
    AddShopChoices(choices);
    return choices;
}

// The choice that pays itself back soonest, when it can be paid for; else, while saving for
// it, the soonest of those affordable ones that pay themselves back before the saving is done.
const AutoPlayer::Choice* AutoPlayer::Pick(const std::vector<Choice>& choices) const {
    const Choice* best = nullptr;
    for (const Choice& c : choices) {
        // A choice without income is never a goal, however cheap it is.
        if (c.income > 0 && (!best || c.Payback() < best->Payback())) best = &c;
    }
    if (!best || Affordable(best->verdict)) return best;
    // The small floor keeps the division below finite while nothing is earned yet.
    const float income = std::max(IncomePerHour(), 1e-3f);
    // Hours until the goal can be paid: 300 coins short at 50 an hour is 6 hours, so meanwhile
    // only purchases that return their cost within 6 hours are made.
    const float saving = (best->verdict.price.coin - resources_.coin) / income;
    const Choice* meanwhile = nullptr;
    for (const Choice& c : choices) {
        if (!Affordable(c.verdict) || c.income <= 0 || c.Payback() > saving) continue;
        if (!meanwhile || c.Payback() < meanwhile->Payback()) meanwhile = &c;
    }
    // The result points into the caller's vector, so it is valid only as long as that vector is,
    // and it is null when waiting is best.
    return meanwhile;
}

// --- Buying ---

void AutoPlayer::Recruit(int room, int range) {
    // Only starts the recruitment. The pages stay open until FinishRecruitment signs the contract
    // and closes them.
    resources_.SelectRoom(room);
    canvas_.RoomPanel(true);
    canvas_.RecruitPanel(true);
    game::Recruit* page = game::Recruit::Instance(scene_);
    page->SelectRange(range);
    page->RecruitButton(false);
    // From here on PlayHour buys nothing more this hour, and Frame does nothing but wait for the
    // signing.
    recruitRoom_ = room;
    // The extra half second leaves time for the page to open, as the contract can be pressed only
    // on an open page.
    signIn_ = game::Recruit::kFillSeconds + 0.5;  // the bar fills, the check-in page opens
}

void AutoPlayer::FinishRecruitment() {
    engine::Node* board = canvas_.pageBoard[static_cast<int>(PanelName::checkIn)].Get();
    // If the page is missing or not open, nothing is signed, but the panels are still closed and
    // the wait still ends. A room left empty that way is offered again at a later check.
    if (game::CheckIn* page = board ? board->GetComponent<game::CheckIn>() : nullptr;
        page && canvas_.IsPageOpen(PanelName::checkIn)) {
        page->CheckInContractBtn();
    }
    canvas_.CheckInPanel(false);
    canvas_.RoomPanel(false);
    recruitRoom_ = -1;
}

void AutoPlayer::PlayHour(int hour) {
    // tenantsServed is a running total, so the hour's sales are its growth: from 40 to 46 makes 6.
    servedByHour_.push_back(hub_.tenantsServed - servedBefore_);
    servedBefore_ = hub_.tenantsServed;
    // One sample per hour: the line counts as full when anybody at all is standing in it at this
    // moment.
    fullByHour_.push_back(!hub_.lineList.empty());
    while (static_cast<int>(servedByHour_.size()) > kWindow)
        servedByHour_.pop_front();
    while (static_cast<int>(fullByHour_.size()) > kWindow)
        fullByHour_.pop_front();
    boughtThisHour_.clear();
    int affordable = 0;
    // A recruitment ends the round early because its pages stay open until the signing.
    for (int n = 0; n < kMostPerHour && recruitRoom_ < 0; ++n) {
        const std::vector<Choice> choices = Choices();
        // Counted before the first purchase, so the number tells what was within reach when the
        // hour began, not what was left after spending.
        if (n == 0) {
            affordable =
                static_cast<int>(std::count_if(choices.begin(), choices.end(), [](const Choice& c) {
                    return Affordable(c.verdict);
                }));
        }
        const Choice* pick = Pick(choices);
        if (!pick) break;
        // The name is copied and the closure run before this round's choices, into which pick
        // points, are destroyed.
        boughtThisHour_.push_back(pick->what);
        pick->buy();
    }
    // Comes after the loop so that the row holds the coins left and the list of purchases. The
    // affordable count is then put into the row just added.
    Record(hour);
    hours_.back().affordable = affordable;
}

// --- Looking at the game ---

float AutoPlayer::SalesPerHour() const {
    if (servedByHour_.empty()) return 0;
    const int level = std::max(1, game::PublicLevel(hub_));
    const game::ShopLevels levels =
        game::LoadShopLevels(hub_, hub_.dataManager.publicBuilding, level);
    const int sold = std::accumulate(servedByHour_.begin(), servedByHour_.end(), 0);
    // Divides by the hours actually logged, so a young run is not diluted: 12 sales in 3 hours at
    // 10 coins are 40 an hour. Earlier sales are valued at today's food level too.
    return static_cast<float>(sold) * hub_.dataManager.publicBuilding.SalePay(levels[0], level) /
           static_cast<float>(servedByHour_.size());
}

bool AutoPlayer::ShopIsFull() const {
    // The samples need not be consecutive; any two within the window are enough.
    return std::count(fullByHour_.begin(), fullByHour_.end(), true) >= kFullHoursForMore;
}

float AutoPlayer::IncomePerHour() const {
    const game::TimeControll* clock = game::TimeControll::Instance(scene_);
    const float bonus = clock ? clock->satisfyNum : 0;
    // A rent of 200 with a satisfyNum of 0.1 gives 220, to which the average sales are added.
    return resources_.currentRent * (1 + bonus) + SalesPerHour();
}

void AutoPlayer::Record(int hour) {
    Hour h;
    // The row is not yet appended, so rows 0 to 23 fall on day 1 and row 24 opens day 2.
    h.day = 1 + static_cast<int>(hours_.size()) / 24;  // days of 24 game hours from the start
    h.hour = hour;
    h.coin = resources_.coin;
    h.diamonds = resources_.diamondNum;
    h.water = resources_.waterNum;
    h.electric = resources_.electricNum;
    h.rent = resources_.currentRent;
    h.roomsBuilt = CountStates(resources_, 3, 4);
    h.roomsOccupied = CountStates(resources_, 4, 4);
    h.served = hub_.tenantsServed;
    h.satisfaction = Satisfaction(*scene_.GetWorld().GetServices().prefs);
    h.publicLevel = game::PublicLevel(hub_);
    h.waiters = game::WaiterCount(hub_);
    for (const std::string& b : boughtThisHour_)
        h.bought += (h.bought.empty() ? "" : "; ") + b;
    hours_.push_back(std::move(h));
}

void AutoPlayer::WriteCsv(std::ostream& out) const {
    // The column names must keep the order in which the loop below writes the fields.
    out << "day,hour,coin,diamonds,water,electric,rent,rooms_built,rooms_occupied,served,"
           "satisfaction,public_level,waiters,affordable,bought\n";
    for (const Hour& h : hours_) {
        // The last column is quoted so that its free text stays in one field.
        out << h.day << ',' << h.hour << ',' << engine::FormatFixed(h.coin, 1) << ',' << h.diamonds
            << ',' << h.water << ',' << h.electric << ',' << engine::FormatShortest(h.rent) << ','
            << h.roomsBuilt << ',' << h.roomsOccupied << ',' << h.served << ','
            << engine::FormatShortest(h.satisfaction) << ',' << h.publicLevel << ',' << h.waiters
            << ',' << h.affordable << ",\"" << h.bought << "\"\n";
    }
}

std::string AutoPlayer::DayLine(int day) const {
    const Hour* last = nullptr;
    int affordableHours = 0;
    for (const Hour& h : hours_) {
        if (h.day != day) continue;
        // Ends up at the day's last row, so the line shows the state at the end of the day, while
        // the affordable hours are summed over all its rows.
        last = &h;
        if (h.affordable > 0) ++affordableHours;
    }
    if (!last) return "day " + std::to_string(day) + ": not played";
    char line[256];
    // A text too long for the buffer is cut off by snprintf, not written past its end.
    std::snprintf(line, sizeof line,
                  "day %d: coin %s, diamonds %d, rooms built %d, occupied %d, tenants served %d, "
                  "satisfaction %s%%, shop level %d with %d waiters, %d of 24 hours with "
                  "something affordable",
                  day, engine::FormatFixed(last->coin, 1).c_str(), last->diamonds, last->roomsBuilt,
                  last->roomsOccupied, last->served,
                  engine::FormatShortest(last->satisfaction).c_str(), last->publicLevel,
                  last->waiters, affordableHours);
    return line;
}

}  // namespace app
