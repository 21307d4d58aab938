#include "game/building/furniture_information.h"

#include <algorithm>
#include <cassert>
#include <numeric>

#include "engine/platform/numbers.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/store/preference_store.h"
#include "engine/store/save_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/building/room_manager.h"
#include "game/building/room_state.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ports.h"
#include "game/core/room_detail.h"
#include "game/core/save_keys.h"
#include "game/ui/canvas_controll.h"
#include "game/ui/sound_manager.h"

namespace game {

namespace {

const std::string& EntryOr(const std::vector<std::string>& list, int index) {
    static const std::string kNone;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : kNone;
}

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (auto* t = label.Get()) t->SetText(std::move(text));
}

}  // namespace

FurnitureInformation* FurnitureInformation::Instance(const engine::Scene& scene) {
    return scene.Instance<FurnitureInformation>();
}

int FurnitureInformation::UpgradePrice(const DataManager& data, int kind, int level) {
    if (kind < 0 || kind >= kFurnitureKinds || level < 0 || level >= maxLevel[kind]) return 0;
    const std::vector<int>* prices = data.UpgradePrices(kind);
    return prices && level < static_cast<int>(prices->size()) ? (*prices)[level] : 0;
}

float FurnitureInformation::CompletionPercent(const std::array<int, kFurnitureKinds>& levels) {
    const int sum = std::accumulate(levels.begin(), levels.end(), 0);
    const int caps = std::accumulate(maxLevel.begin(), maxLevel.end(), 0);
    return engine::RoundTo2(
               static_cast<double>(static_cast<float>(sum) / static_cast<float>(caps))) *
           100.f;
}

void FurnitureInformation::Awake() {
    GetScene().RegisterInstance(*this);
    if (GameManager* hub = GameManager::Instance(GetScene())) variables = hub->variable;
    if (!roomManager) roomManager = RoomManager::Instance(GetScene());
}

void FurnitureInformation::OnEnable() {
    Refresh();
}

const std::string& FurnitureInformation::InRoomSprite(int kind, int level) const {
    const std::vector<std::string>* own[kFurnitureKinds] = {
        &bedSprite, &tableSprite, &toiletSprite, &bathSprite, &kitSprite, &decoSprite};
    assert(kind >= 0 && kind < kFurnitureKinds);
    return EntryOr(*own[kind], level);
}

const std::vector<std::string>& FurnitureInformation::PanelPictures(int kind) const {
    const std::vector<std::string>* own[kFurnitureKinds] = {&bedUI,  &tableUI, &toiletUI,
                                                            &bathUI, &kitUI,   &decoUI};
    assert(kind >= 0 && kind < kFurnitureKinds);
    return *own[kind];
}

const std::array<std::string, 2>& FurnitureInformation::UnlockIcons(int kind) const {
    const std::array<std::string, 2>* own[kFurnitureKinds] = {
        &bedUnlock, &tableUnlock, &toiletUnlock, &bathroomUnlock, &kitchenUnlock, &decorateUnlock};
    assert(kind >= 0 && kind < kFurnitureKinds);
    return *own[kind];
}

void FurnitureInformation::Refresh() {
    ConstManager* resources = variables.Get();
    if (!resources) return;
    resources->LoadFurnitureLevel();
    roomDetail = GetServices().save->Load(keys::RoomDetail(resources->roomNum), RoomDetail{});
    if (!GetServices().save->KeyExists(keys::RoomDetail(resources->roomNum)))
        roomDetail.isFull = false;
    if (roomDetail.isFull) FillTenantCard();
    if (emptyBtn) emptyBtn->SetActive(!roomDetail.isFull);
    if (full) full->SetActive(roomDetail.isFull);
    ComputeSummary();
    SelectFurniture(0);
}

void FurnitureInformation::FillTenantCard() {
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    const DataManager& data = hub->dataManager;
    const int language = hub->LanguageJudge();
    const bool girl = roomDetail.humanSex % 2 == 1;
    const bool chinese = UsesChineseNames(language);
    const auto& names = chinese ? (girl ? data.girlName_cn : data.boyName_cn)
                                : (girl ? data.girlName_en : data.boyName_en);
    SetLabel(tenantName, EntryOr(names, roomDetail.humanName));
    // Names stay in their culture's list; the job is a word of the interface language.
    SetLabel(tenantJob, EntryOr(data.job[language], roomDetail.humanJob));
    if (const auto* heads = data.Heads(roomDetail.humanJob); heads && tenantHead) {
        tenantHead->SetSprite(EntryOr(*heads, roomDetail.humanSex));
    }
    if (tenantHobby) tenantHobby->SetSprite(EntryOr(data.jobDetail, roomDetail.humanJob));
}

void FurnitureInformation::ComputeSummary() {
    ConstManager* resources = variables.Get();
    std::array<int, kFurnitureKinds> levels{};
    for (int k = 0; k < kFurnitureKinds; ++k)
        levels[k] = resources->furnitureLevelList[k];
    finishedNum = std::accumulate(levels.begin(), levels.end(), 0);
    const float percent = CompletionPercent(levels);
    SetLabel(FinishedText, engine::FormatShortest(percent) + "%");
    rentCount = {};
    if (const GameManager* hub = GameManager::Instance(GetScene())) {
        const DataManager& d = hub->dataManager;
        const auto share = [](const auto& table, int level) {
            return static_cast<float>(RentAtLevel(table, level));
        };
        rentCount = {share(d.bedRent, levels[0]),       share(d.tableRent, levels[1]),
                     share(d.bathToileRent, levels[2]), share(d.bathToileRent, levels[3]),
                     share(d.kitRent, levels[4]),       share(d.decoRent, levels[5])};
    }
    rentNum = 0;
    for (float share : rentCount)
        rentNum += share;
    SetLabel(rentText, engine::FormatShortest(rentNum));
    if (CanvasControll* canvas = CanvasControll::Instance(GetScene())) {
        canvas->singleRent = rentNum;
        canvas->finishedNumber = percent;
    }
}

void FurnitureInformation::SelectFurniture(int num) {
    ConstManager* resources = variables.Get();
    GameManager* hub = GameManager::Instance(GetScene());
    if (!resources || !hub || num < 0 || num >= kFurnitureKinds) return;
    number = num;
    level = resources->furnitureLevelList[num];
    upPriceNum = UpgradePrice(hub->dataManager, num, level);
    furnitureSprite = InRoomSprite(num, level);
    if (furnitureImage) furnitureImage->SetSprite(EntryOr(PanelPictures(num), level));
    const DataManager& data = hub->dataManager;
    const LanguageTexts* names[kFurnitureKinds] = {&data.bedName,     &data.tableName,
                                                   &data.toiletName,  &data.bathRoomName,
                                                   &data.kitchenName, &data.decorateName};
    const LanguageTexts* intros[kFurnitureKinds] = {
        &data.bedIntroduce,      &data.tableIntroduce,   &data.toiletIntroduce,
        &data.bathRoomIntroduce, &data.kitchenIntroduce, &data.decorateIntroduce};
    const int language = hub->LanguageJudge();
    SetLabel(furnitureName, EntryOr((*names[num])[language], level));
    SetLabel(furnitureIntroduce, EntryOr((*intros[num])[language], level));
    for (int k = 0; k < kFurnitureKinds; ++k) {
        engine::Image* icon = furnitureImageAll[k].Get();
        if (icon && icon->GetNode().ChildCount() > 0) icon->GetNode().Child(0)->SetActive(k == num);
    }
    SetLabel(furnitureLevel, "Lv." + std::to_string(level));
    if (furnitureImage) furnitureImage->SetNativeSize();
    if (hub->isGuide) {
        if (CanvasControll* canvas = CanvasControll::Instance(GetScene())) {
            if (auto* guide = As<GuideSteps>(canvas->noviceGuide)) guide->NextStep("ClickUpgrade");
        }
        return;
    }
    if (engine::Button* button = upBtn.Get()) {
        button->GetNode().SetActive(upPriceNum != 0);
        if (upPriceNum != 0) {
            button->SetInteractable(resources->coin >= static_cast<float>(upPriceNum));
            SetLabel(upPriceText, std::to_string(upPriceNum));
        }
    }
}

void FurnitureInformation::UpgradeFurniture() {
    ConstManager* resources = variables.Get();
    GameManager* hub = GameManager::Instance(GetScene());
    if (!resources || !hub) return;
    // At the cap there is nothing above: no path may save a level past the rent and sprite tables.
    if (resources->furnitureLevelList[number] >= maxLevel[number]) return;
    CanvasControll* canvas = CanvasControll::Instance(GetScene());
    if (hub->isGuide) {
        if (canvas) {
            canvas->RoomPanel(false);
            if (canvas->leadTalk) canvas->leadTalk->SetActive(true);
            if (auto* guide = As<GuideSteps>(canvas->noviceGuide)) guide->Hide();
        }
    } else {
        resources->SetCoin(-static_cast<float>(upPriceNum));
    }
    resources->furnitureLevelList[number] += 1;
    resources->SetFurnitureLevel(number);
    SelectFurniture(number);
    resources->LoadFurnitureLevel();
    PlaySound(*this, "upgrade");
    const int newLevel = resources->furnitureLevelList[number];
    if (RoomState* room = roomManager ? roomManager->Room(resources->roomNum) : nullptr) {
        if (engine::SpriteRenderer* piece = room->allFurniture[number].Get()) {
            piece->SetSprite(furnitureSprite);
            PlayUpgradeEffect(*piece, number, newLevel);
        }
    }
    ComputeSummary();
    hub->NotifyTasks(TasksType::Upgrade);
}

void FurnitureInformation::PlayUpgradeEffect(engine::SpriteRenderer& piece, int kind,
                                             int newLevel) {
    int child = 0;
    if (kind == static_cast<int>(FurnitureTypes::Deco))
        child = newLevel <= 1 ? 0 : newLevel == 2 ? 1 : 2;
    if (engine::Node* effect = piece.GetNode().Child(child)) {
        if (auto* emitter = effect->GetComponent<engine::ParticleEmitter>()) emitter->Play();
    }
}

void FurnitureInformation::KickOutTenant() {
    ConstManager* resources = variables.Get();
    GameManager* hub = GameManager::Instance(GetScene());
    if (!resources || !hub) return;
    if (full) full->SetActive(false);
    if (emptyBtn) emptyBtn->SetActive(true);
    const int room = resources->roomNum;
    if (auto* roster = As<TenantEviction>(hub->tenantRoster)) {
        roster->KickOutTenant();
    } else {
        EvictTenantRecord(*GetServices().save, room);
    }
    if (GetServices().prefs->GetInt(keys::kEventHappened, keys::kNoEvent) == room) {
        hub->isEvent = false;
        GetServices().prefs->SetInt(keys::kEventHappened, keys::kNoEvent);
    }
    if (room >= 0 && room < static_cast<int>(resources->roomUnlockList.size())) {
        resources->roomUnlockList[room] = static_cast<int>(RoomStates::Nobody);
        GetServices().save->Save(keys::kRoomUnlockList, resources->roomUnlockList);
    }
    if (RoomManager* rooms = roomManager.Get()) rooms->RefreshRoomState();
}

}  // namespace game
