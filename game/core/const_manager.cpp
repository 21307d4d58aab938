/*
 * Changes, loads and announces the player's resources and rooms. A resource setter starts from the
 * stored amount, clamps the result and refreshes field, label and store together; a room setter
 * edits one list in memory and saves that whole list. Both end in Tell, which notifies at once or,
 * inside a ChangeBatch, leaves one notice for the outermost batch to send. InitData runs from
 * Awake in a fixed order: seed, upgrade, load, pad, then refresh the mirrors and work out the
 * rent. No setter recomputes the rent, so it stands until CalculateRent is called again.
 */
#include "game/core/const_manager.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/platform/numbers.h"
#include "engine/scene/services.h"
#include "engine/store/preference_store.h"
#include "engine/store/save_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/building/furniture_information.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_keys.h"

namespace game {

namespace {

// Both counts are appended, not set as a total: a new game passes through the seed and the upgrade
// step, so its lists hold 24 entries, then any first-release ones, then 16 more.
constexpr int kNewGameRooms = 24;     // entries a new game seeds per list
constexpr int kFirstReleasePad = 16;  // entries the upgrade step appends
constexpr int kNewGameWater = 30;
constexpr int kNewGameElectric = 40;

// Reads a list that may be shorter than the room or level asked for; a negative or too large index
// gives 0, the same value an untouched entry holds.
int At(const std::vector<int>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : 0;
}

bool InRange(const std::vector<int>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (auto* t = label.Get()) t->SetText(std::move(text));
}

}  // namespace

// Batches nest by counting, so a method that opens its own batch can be called inside a caller's
// batch without sending the notice early.
ConstManager::ChangeBatch::ChangeBatch(ConstManager& owner) : owner_(owner) {
    ++owner_.batchDepth_;
}

ConstManager::ChangeBatch::~ChangeBatch() {
    if (--owner_.batchDepth_ == 0 && owner_.pendingNotice_) {
        // The flag is cleared before the call because a listener may open and close a batch of its
        // own; with the flag still set, that inner batch would notify again without any change.
        owner_.pendingNotice_ = false;
        owner_.changed_.Notify();
    }
}

void ConstManager::Awake() {
    InitData();
}

// Lists only the labels. The furniture panel is left out since InitData takes it from the hub, and
// LoadFurnitureLevel copes without one.
void ConstManager::CheckWiring(WiringCheck& check) const {
    check.Need(coinText, "ConstManager.coinText");
    check.Need(diamondText, "ConstManager.diamondText");
    check.Need(waterText, "ConstManager.waterText");
    check.Need(electricText, "ConstManager.electricText");
}

engine::Subscription ConstManager::OnChange(std::function<void()> listener) {
    return changed_.Subscribe(std::move(listener));
}

// Setters call this after their write, so a listener that reads back finds the new value. Inside a
// batch any number of calls collapse into one flag.
void ConstManager::Tell() {
    if (batchDepth_ > 0) {
        pendingNotice_ = true;
        return;
    }
    changed_.Notify();
}

// --- Resources ---

void ConstManager::SetCoin(float value) {
    engine::PreferenceStore& prefs = *GetServices().prefs;
    // The sum starts from the store, not from the coin field, so a value of 0 simply refreshes
    // field and label. With 120 stored, -150 gives -30 and ends as 0.
    float c = Read(prefs, keys::kCoin) + value;
    // NaN (from a NaN value) and negative amounts clamp to 0; a sum past the largest float too.
    if (!(c >= 0)) c = 0;
    if (c > keys::kMaxCoin) c = keys::kMaxCoin;
    coin = c;
    Write(prefs, keys::kCoin, c);
    SetLabel(coinText, engine::FormatFixed(c, 1));
    Tell();
}

// Even a plain re-read writes the clamped count back and tells the listeners. The key is matched
// by name to choose the field and label to refresh.
void ConstManager::SetValue(int value, const PrefKey<int>& valueType, bool isSet) {
    engine::PreferenceStore& prefs = *GetServices().prefs;
    // The sum is made in 64 bits so that a large count plus a large value cannot overflow an int
    // before the clamp. With 30 held, -40 gives -10 and is stored as 0.
    std::int64_t n = Read(prefs, valueType);
    if (isSet) n += value;
    countNum = static_cast<int>(std::clamp<std::int64_t>(n, 0, valueType.rule.max));
    if (valueType.name == keys::kDiamond.name) {
        diamondNum = countNum;
        SetLabel(diamondText, std::to_string(countNum));
    } else if (valueType.name == keys::kWater.name) {
        waterNum = countNum;
        SetLabel(waterText, std::to_string(countNum));
    } else if (valueType.name == keys::kElectric.name) {
        electricNum = countNum;
        SetLabel(electricText, std::to_string(countNum));
    }
    Write(prefs, valueType, countNum);
    Tell();
}

// Replaces the amount rather than adding to it, then lets SetValue re-read it with nothing added,
// which refreshes the mirrors and sends the single notice.
void ConstManager::SetAmount(int amount, const PrefKey<int>& valueType) {
    Write(*GetServices().prefs, valueType, std::clamp(amount, 0, valueType.rule.max));
    SetValue(0, valueType, false);
}

// Compares against the stores, not the mirror fields. Holding exactly the price is enough: 30
// water against a price of 30 is not short.
Shortfall ConstManager::ShortOf(const Price& price) const {
    const engine::PreferenceStore& prefs = *GetServices().prefs;
    return {Read(prefs, keys::kCoin) < price.coin, Read(prefs, keys::kDiamond) < price.diamond,
            Read(prefs, keys::kWater) < price.water, Read(prefs, keys::kElectric) < price.electric};
}

// Does not check the price itself. Since the setters clamp at 0, spending 30 water with 10 held
// would leave 0 and still go through, so ShortOf has to be asked first. Parts that cost 0 are
// skipped, and a price of all zeros tells nobody.
void ConstManager::Spend(const Price& price) {
    const ChangeBatch batch(*this);
    if (price.coin != 0) SetCoin(-price.coin);
    if (price.diamond != 0) SetValue(-price.diamond, keys::kDiamond, true);
    if (price.water != 0) SetValue(-price.water, keys::kWater, true);
    if (price.electric != 0) SetValue(-price.electric, keys::kElectric, true);
}

// --- Rooms ---

int ConstManager::RoomStateOf(int room) const {
    return At(roomUnlockList, room);
}

// A room outside the list is ignored: nothing is saved and nobody is told.
void ConstManager::SetRoomState(int room, RoomStates state) {
    if (!InRange(roomUnlockList, room)) return;
    roomUnlockList[room] = static_cast<int>(state);
    Write(*GetServices().save, keys::kRoomUnlockList, roomUnlockList);
    Tell();
}

// Maps a furniture kind to its list. The order here must match FurnitureTypes and
// keys::kFurnitureLevelLists, which are indexed by the same number, or levels would be saved under
// another kind's key. FurnitureLevelOf and SetFurnitureLevel check the kind before they come here.
std::vector<int> ConstManager::*ConstManager::ListOf(int kind) {
    static constexpr std::vector<int> ConstManager::*kLists[kFurnitureKinds] = {
        &ConstManager::bedLevelAllList,     &ConstManager::tableLevelAllList,
        &ConstManager::toiletLevelList,     &ConstManager::bathRoomLevelList,
        &ConstManager::kitchenLevelAllList, &ConstManager::decorateLevelList};
    assert(kind >= 0 && kind < kFurnitureKinds && "no such furniture kind");
    return kLists[kind];
}

// Room states come first and kind k sits at k + 1. Seeding, upgrading and padding go through this,
// which keeps the seven lists equally treated.
std::array<std::vector<int>*, 1 + kFurnitureKinds> ConstManager::PerRoomLists() {
    std::array<std::vector<int>*, 1 + kFurnitureKinds> lists{&roomUnlockList};
    for (int k = 0; k < kFurnitureKinds; ++k)
        lists[k + 1] = &(this->*ListOf(k));
    return lists;
}

const std::vector<int>& ConstManager::LevelList(int kind) const {
    return this->*ListOf(kind);
}

int ConstManager::FurnitureLevelOf(int room, int kind) const {
    if (kind < 0 || kind >= kFurnitureKinds) return 0;
    return At(LevelList(kind), room);
}

void ConstManager::SetFurnitureLevel(int room, int kind, int level) {
    if (kind < 0 || kind >= kFurnitureKinds) return;
    std::vector<int>& list = this->*ListOf(kind);
    if (!InRange(list, room)) return;
    list[room] = level;
    // Keeps the selected room's copy in step, so a level bought in the open room needs no full
    // reload of the copy.
    if (room == roomNum && InRange(furnitureLevelList, kind)) furnitureLevelList[kind] = level;
    Write(*GetServices().save, keys::kFurnitureLevelLists[kind], list);
    Tell();
}

bool ConstManager::CompleteConstruction(int room) {
    // The first call moves the state off Building, which is what turns a second call away before
    // it can set the levels back to 1.
    if (RoomStateOf(room) != static_cast<int>(RoomStates::Building)) return false;
    const ChangeBatch batch(*this);
    SetRoomState(room, RoomStates::Nobody);
    SetFurnitureLevel(room, static_cast<int>(FurnitureTypes::Bed), 1);
    SetFurnitureLevel(room, static_cast<int>(FurnitureTypes::Toilet), 1);
    return true;
}

// Changes only the room number. furnitureLevelList still holds the previous room's levels until
// LoadFurnitureLevel runs.
void ConstManager::SelectRoom(int room) {
    if (room == roomNum) return;
    roomNum = room;
    Tell();
}

// --- Derived values ---

// Int tables add as ints until the first float table: the payout's order, kept exactly.
float ConstManager::RoomRent(int j) const {
    const GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return 0;
    const DataManager& d = hub->dataManager;
    // Toilet and bathroom are looked up in the same rent table, each at its own level. Reordering
    // the terms could change the float rounding.
    return RentAtLevel(d.bedRent, At(bedLevelAllList, j)) +
           RentAtLevel(d.bathToileRent, At(toiletLevelList, j)) +
           RentAtLevel(d.bathToileRent, At(bathRoomLevelList, j)) +
           RentAtLevel(d.tableRent, At(tableLevelAllList, j)) +
           RentAtLevel(d.kitRent, At(kitchenLevelAllList, j)) +
           RentAtLevel(d.decoRent, At(decorateLevelList, j));
}

// Only occupied rooms pay, each with its own furniture.
void ConstManager::CalculateRent() {
    float rent = 0;
    for (int j = 0; j < static_cast<int>(roomUnlockList.size()); ++j) {
        if (roomUnlockList[j] == static_cast<int>(RoomStates::Full)) rent += RoomRent(j);
    }
    currentRent = rent;
}

// The levels are copied even when no panel is found; only the labels and icons are then left
// alone. The hub's panel stands in when the own reference is empty.
void ConstManager::LoadFurnitureLevel() {
    if (furnitureLevelList.size() < kFurnitureKinds) furnitureLevelList.resize(kFurnitureKinds, 0);
    for (int k = 0; k < kFurnitureKinds; ++k)
        furnitureLevelList[k] = FurnitureLevelOf(roomNum, k);
    FurnitureInformation* panel = funiture.Get();
    if (GameManager* hub = GameManager::Instance(GetScene()); !panel && hub)
        panel = hub->furnitureUi.Get();
    if (!panel) return;
    for (int k = 0; k < kFurnitureKinds; ++k) {
        SetLabel(panel->furnitureText[k], "Lv." + std::to_string(furnitureLevelList[k]));
        if (auto* icon = panel->furnitureImageAll[k].Get()) {
            icon->SetSprite(panel->UnlockIcons(k)[furnitureLevelList[k] > 0 ? 1 : 0]);
        }
    }
}

// --- Start-up ---

// A store holds a game once anything was saved: a lost or damaged preference row must never
// seed a new game over the saved tower.
bool ConstManager::HoldsAGame() const {
    return !GetServices().save->IsEmpty() || Read(*GetServices().prefs, keys::kNewIn) == 1;
}

// Expects empty lists, as at creation, and kRoomsBuiltAtStart no larger than 24. The lists are
// saved here because LoadLists later replaces what is in memory.
void ConstManager::SeedNewGame() {
    for (std::vector<int>* list : PerRoomLists()) {
        list->insert(list->end(), kNewGameRooms, 0);
    }
    for (int room = 0; room < kRoomsBuiltAtStart; ++room) {
        bedLevelAllList[room] = 1;
        toiletLevelList[room] = 1;
        roomUnlockList[room] = static_cast<int>(RoomStates::Nobody);
    }
    furnitureLevelList.insert(furnitureLevelList.end(), kFurnitureKinds, 0);
    SaveLists();
    SetValue(kNewGameWater, keys::kWater, true);
    SetValue(kNewGameElectric, keys::kElectric, true);
    Write(*GetServices().prefs, keys::kNewIn, 1);
}

void ConstManager::UpgradeFirstRelease() {
    const engine::SaveStore& save = *GetServices().save;
    roomUnlock = Read(save, keys::kRoomUnlock);
    bedLevelAll = Read(save, keys::kBedLevelAll);
    tableLevelAll = Read(save, keys::kTableLevelAll);
    toiletLevelAll = Read(save, keys::kToiletLevelAll);
    bathRoomLevelAll = Read(save, keys::kBathRoomLevelAll);
    kitchenLevelAll = Read(save, keys::kKitchenLevelAll);
    decorateLevelAll = Read(save, keys::kDecorateLevelAll);
    // The room states set the length; a level array that is shorter fills up with 0. Sixteen old
    // rooms plus the pad make 32 entries.
    for (int i = 0; i < static_cast<int>(roomUnlock.size()); ++i) {
        roomUnlockList.push_back(roomUnlock[i]);
        bedLevelAllList.push_back(At(bedLevelAll, i));
        toiletLevelList.push_back(At(toiletLevelAll, i));
        decorateLevelList.push_back(At(decorateLevelAll, i));
        tableLevelAllList.push_back(At(tableLevelAll, i));
        kitchenLevelAllList.push_back(At(kitchenLevelAll, i));
        bathRoomLevelList.push_back(At(bathRoomLevelAll, i));
    }
    for (std::vector<int>* list : PerRoomLists()) {
        list->insert(list->end(), kFirstReleasePad, 0);
    }
    SaveLists();
    Write(*GetServices().prefs, keys::kVersion1_1, 1);
}

void ConstManager::SaveLists() {
    engine::SaveStore& save = *GetServices().save;
    Write(save, keys::kRoomUnlockList, roomUnlockList);
    for (int k = 0; k < kFurnitureKinds; ++k)
        Write(save, keys::kFurnitureLevelLists[k], LevelList(k));
}

void ConstManager::LoadLists() {
    const engine::SaveStore& save = *GetServices().save;
    roomUnlockList = Read(save, keys::kRoomUnlockList);
    for (int k = 0; k < kFurnitureKinds; ++k)
        this->*ListOf(k) = Read(save, keys::kFurnitureLevelLists[k]);
}

// A list shorter than the scene's rooms (a first-release save, a lost key) would send every
// later index out of range; pad with zeros, never shorten.
void ConstManager::PadLists() {
    // Pads in memory only. A padded list reaches the store when one of its entries is next set.
    for (std::vector<int>* list : PerRoomLists()) {
        if (list->size() < static_cast<std::size_t>(kRoomCount)) list->resize(kRoomCount, 0);
    }
}

void ConstManager::InitData() {
    // Both questions must be asked before SeedNewGame, which writes the very records they look
    // for.
    const bool holdsAGame = HoldsAGame();
    // The current lists exist once the first-release step ran: running it again would write
    // the 16-room arrays over them.
    const bool hasLists = Has(*GetServices().save, keys::kRoomUnlockList);
    if (!holdsAGame) SeedNewGame();
    if (Read(*GetServices().prefs, keys::kVersion1_1) == 0 && (!holdsAGame || !hasLists))
        UpgradeFirstRelease();
    LoadLists();
    PadLists();
    // Appends, so after a new game the list has twelve entries, of which the first six are used.
    furnitureLevelList.insert(furnitureLevelList.end(), furnitureLevel.size(), 0);
    // Adding nothing loads the stored amounts into the fields and labels.
    SetCoin(0);
    SetValue(0, keys::kDiamond, false);
    SetValue(0, keys::kWater, false);
    SetValue(0, keys::kElectric, false);
    if (GameManager* hub = GameManager::Instance(GetScene())) funiture = hub->furnitureUi;
    // Needs the loaded lists, so it comes after them.
    CalculateRent();
}

}  // namespace game
