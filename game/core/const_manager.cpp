#include "game/core/const_manager.h"

#include <algorithm>
#include <cassert>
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

constexpr int kNewGameRooms = 24;     // entries a new game seeds per list
constexpr int kBuiltAtStart = 3;      // rooms 0..2 start built and empty
constexpr int kFirstReleasePad = 16;  // entries the upgrade step appends

int At(const std::vector<int>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : 0;
}

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (auto* t = label.Get()) t->SetText(std::move(text));
}

}  // namespace

void ConstManager::Awake() {
    InitData();
}

int ConstManager::StoredInt(std::string_view key) const {
    return GetServices().prefs->GetInt(key, 0);
}

std::vector<int>& ConstManager::LevelList(int kind) {
    switch (static_cast<FurnitureTypes>(kind)) {
        case FurnitureTypes::Bed:
            return bedLevelAllList;
        case FurnitureTypes::Table:
            return tableLevelAllList;
        case FurnitureTypes::Toilet:
            return toiletLevelList;
        case FurnitureTypes::Bath:
            return bathRoomLevelList;
        case FurnitureTypes::Kitchen:
            return kitchenLevelAllList;
        case FurnitureTypes::Deco:
            return decorateLevelList;
    }
    assert(false && "no such furniture kind");
    return bedLevelAllList;
}

void ConstManager::SetCoin(float value) {
    engine::PreferenceStore& prefs = *GetServices().prefs;
    float c = prefs.GetFloat(keys::kCoin, 0) + value;
    if (c < 0) c = 0;
    coin = c;
    prefs.SetFloat(keys::kCoin, c);
    SetLabel(coinText, engine::FormatFixed(c, 1));
}

void ConstManager::SetValue(int value, std::string_view valueType, bool isSet) {
    countNum = StoredInt(valueType);
    if (isSet) countNum += value;
    if (countNum < 0) countNum = 0;
    if (valueType == keys::kDiamond) {
        diamondNum = countNum;
        SetLabel(diamondText, std::to_string(countNum));
    } else if (valueType == keys::kWater) {
        waterNum = countNum;
        SetLabel(waterText, std::to_string(countNum));
    } else if (valueType == keys::kElectric) {
        electricNum = countNum;
        SetLabel(electricText, std::to_string(countNum));
    }
    GetServices().prefs->SetInt(valueType, countNum);
}

// Int tables add as ints until the first float table: the payout's order, kept exactly.
float ConstManager::RoomRent(int j) const {
    const GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return 0;
    const DataManager& d = hub->dataManager;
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

void ConstManager::LoadFurnitureLevel() {
    if (furnitureLevelList.size() < kFurnitureKinds) furnitureLevelList.resize(kFurnitureKinds, 0);
    for (int k = 0; k < kFurnitureKinds; ++k)
        furnitureLevelList[k] = At(LevelList(k), roomNum);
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

void ConstManager::SetFurnitureLevel(int num) {
    if (num < 0 || num >= kFurnitureKinds) return;
    std::vector<int>& list = LevelList(num);
    if (roomNum < 0 || roomNum >= static_cast<int>(list.size())) return;
    list[roomNum] = furnitureLevelList[num];
    GetServices().save->Save(keys::kFurnitureLevelLists[num], list);
}

void ConstManager::SeedNewGame() {
    for (auto* list : {&roomUnlockList, &bedLevelAllList, &toiletLevelList, &decorateLevelList,
                       &tableLevelAllList, &kitchenLevelAllList, &bathRoomLevelList}) {
        list->insert(list->end(), kNewGameRooms, 0);
    }
    for (int room = 0; room < kBuiltAtStart; ++room) {
        bedLevelAllList[room] = 1;
        toiletLevelList[room] = 1;
        roomUnlockList[room] = static_cast<int>(RoomStates::Nobody);
    }
    furnitureLevelList.insert(furnitureLevelList.end(), kFurnitureKinds, 0);
    SaveLists();
    SetValue(30, keys::kWater, true);
    SetValue(40, keys::kElectric, true);
    GetServices().prefs->SetInt(keys::kNewIn, 1);
}

void ConstManager::UpgradeFirstRelease() {
    const engine::SaveStore& save = *GetServices().save;
    roomUnlock = save.Load(keys::kRoomUnlock, roomUnlock);
    bedLevelAll = save.Load(keys::kBedLevelAll, bedLevelAll);
    tableLevelAll = save.Load(keys::kTableLevelAll, tableLevelAll);
    toiletLevelAll = save.Load(keys::kToiletLevelAll, toiletLevelAll);
    bathRoomLevelAll = save.Load(keys::kBathRoomLevelAll, bathRoomLevelAll);
    kitchenLevelAll = save.Load(keys::kKitchenLevelAll, kitchenLevelAll);
    decorateLevelAll = save.Load(keys::kDecorateLevelAll, decorateLevelAll);
    for (int i = 0; i < static_cast<int>(roomUnlock.size()); ++i) {
        roomUnlockList.push_back(roomUnlock[i]);
        bedLevelAllList.push_back(At(bedLevelAll, i));
        toiletLevelList.push_back(At(toiletLevelAll, i));
        decorateLevelList.push_back(At(decorateLevelAll, i));
        tableLevelAllList.push_back(At(tableLevelAll, i));
        kitchenLevelAllList.push_back(At(kitchenLevelAll, i));
        bathRoomLevelList.push_back(At(bathRoomLevelAll, i));
    }
    for (auto* list : {&roomUnlockList, &bedLevelAllList, &toiletLevelList, &decorateLevelList,
                       &tableLevelAllList, &kitchenLevelAllList, &bathRoomLevelList}) {
        list->insert(list->end(), kFirstReleasePad, 0);
    }
    SaveLists();
    GetServices().prefs->SetInt(keys::kVersion1_1, 1);
}

void ConstManager::SaveLists() {
    engine::SaveStore& save = *GetServices().save;
    save.Save(keys::kRoomUnlockList, roomUnlockList);
    save.Save(keys::kBedLevelAllList, bedLevelAllList);
    save.Save(keys::kTableLevelAllList, tableLevelAllList);
    save.Save(keys::kToiletLevelList, toiletLevelList);
    save.Save(keys::kBathRoomLevelList, bathRoomLevelList);
    save.Save(keys::kKitchenLevelAllList, kitchenLevelAllList);
    save.Save(keys::kDecorateLevelList, decorateLevelList);
}

void ConstManager::LoadLists() {
    const engine::SaveStore& save = *GetServices().save;
    roomUnlockList = save.Load(keys::kRoomUnlockList, roomUnlockList);
    bedLevelAllList = save.Load(keys::kBedLevelAllList, bedLevelAllList);
    tableLevelAllList = save.Load(keys::kTableLevelAllList, tableLevelAllList);
    toiletLevelList = save.Load(keys::kToiletLevelList, toiletLevelList);
    bathRoomLevelList = save.Load(keys::kBathRoomLevelList, bathRoomLevelList);
    kitchenLevelAllList = save.Load(keys::kKitchenLevelAllList, kitchenLevelAllList);
    decorateLevelList = save.Load(keys::kDecorateLevelList, decorateLevelList);
}

// A list shorter than the scene's rooms (a first-release save, a lost key) would send every
// later index out of range; pad with zeros, never shorten.
void ConstManager::PadLists() {
    for (auto* list : {&roomUnlockList, &bedLevelAllList, &toiletLevelList, &decorateLevelList,
                       &tableLevelAllList, &kitchenLevelAllList, &bathRoomLevelList}) {
        if (list->size() < static_cast<std::size_t>(kRoomCount)) list->resize(kRoomCount, 0);
    }
}

void ConstManager::InitData() {
    engine::PreferenceStore& prefs = *GetServices().prefs;
    if (prefs.GetInt(keys::kNewIn, 0) == 0) SeedNewGame();
    if (prefs.GetInt(keys::kVersion1_1, 0) == 0 && prefs.GetInt(keys::kNewIn, 0) == 1)
        UpgradeFirstRelease();
    LoadLists();
    PadLists();
    furnitureLevelList.insert(furnitureLevelList.end(), furnitureLevel.size(), 0);
    SetCoin(0);
    SetValue(0, keys::kDiamond, false);
    SetValue(0, keys::kWater, false);
    SetValue(0, keys::kElectric, false);
    if (GameManager* hub = GameManager::Instance(GetScene())) funiture = hub->furnitureUi;
    CalculateRent();
}

}  // namespace game
