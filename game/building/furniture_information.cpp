/*
 * Fills and drives the panel for one room: its furniture levels and upgrades, its tenant and its
 * rent. Refill copies the room number from the shared resources into shownRoom_, draws the room
 * and selects the first piece; upgrades and evictions then act on shownRoom_, not on the live
 * number. SelectFurniture sets number, level and furnitureSprite, which the upgrade methods use. A
 * change notice redraws the panel, or starts over with Refill if the room has changed. Prices and
 * refusals come from the same action classes that carry out the change, so the button agrees with
 * what a click does.
 */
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
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/building/room_actions.h"
#include "game/building/room_manager.h"
#include "game/building/room_state.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ports.h"
#include "game/core/room_detail.h"
#include "game/core/sound_names.h"
#include "game/ui/canvas_controll.h"
#include "game/ui/sound_manager.h"

namespace game {

namespace {

// Tables may be shorter than the indexes used on them; a gap then gives an empty string rather
// than reading past the end.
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
    // The kind is checked before it indexes maxLevel; at the cap there is nothing to buy, so the
    // price is 0.
    if (kind < 0 || kind >= kFurnitureKinds || level < 0 || level >= maxLevel[kind]) return 0;
    const std::vector<int>* prices = data.UpgradePrices(kind);
    return prices && level < static_cast<int>(prices->size()) ? (*prices)[level] : 0;
}

float FurnitureInformation::CompletionPercent(const std::array<int, kFurnitureKinds>& levels) {
    const int sum = std::accumulate(levels.begin(), levels.end(), 0);
    const int caps = std::accumulate(maxLevel.begin(), maxLevel.end(), 0);
    // Rounding the ratio before scaling gives a whole percentage: 0.256 becomes 0.26, then 26.
    return engine::RoundTo2(
               static_cast<double>(static_cast<float>(sum) / static_cast<float>(caps))) *
           100.f;
}

void FurnitureInformation::Awake() {
    GetScene().RegisterInstance(*this);
    // The hub's resources replace whatever was wired, while roomManager is looked up only when it
    // was left unset.
    if (GameManager* hub = GameManager::Instance(GetScene())) variables = hub->variable;
    if (!roomManager) roomManager = RoomManager::Instance(GetScene());
}

// Only a shown panel listens: a hidden one is refilled when it is next shown.
void FurnitureInformation::OnEnable() {
    if (ConstManager* resources = variables.Get())
        changes_ = resources->OnChange([this] { OnResourcesChanged(); });
}

void FurnitureInformation::OnDisable() {
    changes_.Unsubscribe();
}

void FurnitureInformation::OnResourcesChanged() {
    ConstManager* resources = variables.Get();
    if (!resources) return;
    // Another room needs a full refill; for the same room the selected piece stays, so a change of
    // coins doesn't throw the player back to the bed.
    if (resources->roomNum != shownRoom_) {
        Refill();
        return;
    }
    ShowRoom();
    ShowUpgrade();
}

void FurnitureInformation::CheckWiring(WiringCheck& check) const {
    check.Need(variables, "FurnitureInformation.variables");
    check.Need(roomManager, "FurnitureInformation.roomManager");
    check.NeedAll(furnitureImageAll, "FurnitureInformation.furnitureImageAll");
    check.NeedAll(furnitureSelected, "FurnitureInformation.furnitureSelected");
    check.NeedAll(furnitureText, "FurnitureInformation.furnitureText");
    check.Need(furnitureImage, "FurnitureInformation.furnitureImage");
    check.Need(furnitureLevel, "FurnitureInformation.furnitureLevel");
    check.Need(furnitureName, "FurnitureInformation.furnitureName");
    check.Need(furnitureIntroduce, "FurnitureInformation.furnitureIntroduce");
    check.Need(upPriceText, "FurnitureInformation.upPriceText");
    check.Need(upBtn, "FurnitureInformation.upBtn");
    check.Need(FinishedText, "FurnitureInformation.FinishedText");
    check.Need(rentText, "FurnitureInformation.rentText");
    check.Need(tenantName, "FurnitureInformation.tenantName");
    check.Need(tenantJob, "FurnitureInformation.tenantJob");
    check.Need(tenantHead, "FurnitureInformation.tenantHead");
    check.Need(tenantHobby, "FurnitureInformation.tenantHobby");
    check.Need(emptyBtn, "FurnitureInformation.emptyBtn");
    check.Need(full, "FurnitureInformation.full");
    check.Need(kickOutConfirm, "FurnitureInformation.kickOutConfirm");
    check.Need(kickOutName, "FurnitureInformation.kickOutName");
}

const std::string& FurnitureInformation::InRoomSprite(int kind, int level) const {
    // Indexed by kind: bed, table, toilet, bath, kitchen, deco. The per-kind arrays below keep
    // this order, so a new kind must go into all of them at the same place.
    const std::vector<std::string>* own[kFurnitureKinds] = {
        &bedSprite, &tableSprite, &toiletSprite, &bathSprite, &kitSprite, &decoSprite};
    // The assert vanishes in builds with NDEBUG, so callers must range-check the kind; a level out
    // of range just gives an empty name.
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

void FurnitureInformation::Refill() {
    ConstManager* resources = variables.Get();
    if (!resources) return;
    // Fixes the room for this showing; ShowRoom and the actions below use this copy.
    shownRoom_ = resources->roomNum;
    // A question asked about an earlier showing must not act on this one.
    if (kickOutConfirm) kickOutConfirm->SetActive(false);
    ShowRoom();
    // Comes after ShowRoom, which loads the levels that the selection reads.
    SelectFurniture(0);
}

// Title, levels, tenant card and summary of the shown room; the selection stays.
void FurnitureInformation::ShowRoom() {
    // Not tested for null here: Refill and OnResourcesChanged have done so.
    ConstManager* resources = variables.Get();
    GameManager* hub = GameManager::Instance(GetScene());
    RoomState* room = roomManager ? roomManager->Room(shownRoom_) : nullptr;
    if (hub && hub->roomText && room) hub->roomText->SetText(room->GetNode().Name());
    // Must come before ComputeSummary, which reads furnitureLevelList.
    resources->LoadFurnitureLevel();
    const std::optional<RoomDetail> tenant = TenantOf(*GetServices().save, shownRoom_);
    roomDetail = tenant.value_or(RoomDetail{});
    // Without a tenant the old card text may stay, since full is hidden below.
    if (tenant) FillTenantCard();
    if (emptyBtn) emptyBtn->SetActive(!tenant);
    if (full) full->SetActive(tenant.has_value());
    ComputeSummary();
}

void FurnitureInformation::FillTenantCard() {
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    const DataManager& data = hub->dataManager;
    const int language = hub->LanguageJudge();
    // humanSex carries more than the sex: its parity chooses the name list and its whole value the
    // portrait, so 3 is a girl with portrait 3.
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
        // Toilet and bath read the same rent table, each at its own level.
        rentCount = {share(d.bedRent, levels[0]),       share(d.tableRent, levels[1]),
                     share(d.bathToileRent, levels[2]), share(d.bathToileRent, levels[3]),
                     share(d.kitRent, levels[4]),       share(d.decoRent, levels[5])};
    }
    rentNum = 0;
    for (float share : rentCount)
        rentNum += share;
    SetLabel(rentText, engine::FormatShortest(rentNum));
    // The canvas keeps copies of rent and completion, so they are renewed with every summary.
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
    // ShowNewPiece puts this sprite in the room, so a selection has to come before it.
    furnitureSprite = InRoomSprite(num, level);
    // The panel picture comes from a separate set from the in-room sprite, at the same level.
    if (furnitureImage) furnitureImage->SetSprite(EntryOr(PanelPictures(num), level));
    const DataManager& data = hub->dataManager;
    const LanguageTexts* names[kFurnitureKinds] = {&data.bedName,     &data.tableName,
                                                   &data.toiletName,  &data.bathRoomName,
                                                   &data.kitchenName, &data.decorateName};
    const LanguageTexts* intros[kFurnitureKinds] = {
        &data.bedIntroduce,      &data.tableIntroduce,   &data.toiletIntroduce,
        &data.bathRoomIntroduce, &data.kitchenIntroduce, &data.decorateIntroduce};
    const int language = hub->LanguageJudge();
    // Name and description depend on the level as well as the language, so an upgrade needs a new
    // selection to refresh them.
    SetLabel(furnitureName, EntryOr((*names[num])[language], level));
    SetLabel(furnitureIntroduce, EntryOr((*intros[num])[language], level));
    for (int k = 0; k < kFurnitureKinds; ++k) {
        if (engine::Node* highlight = furnitureSelected[k].Get()) highlight->SetActive(k == num);
    }
    SetLabel(furnitureLevel, "Lv." + std::to_string(level));
    // The sprite has to be set by now, because the native size is taken from it.
    if (furnitureImage) furnitureImage->SetNativeSize();
    ShowUpgrade();
    // In the guide each selection reports ClickUpgrade, including the automatic one in Refill.
    if (hub->isGuide) {
        if (CanvasControll* canvas = CanvasControll::Instance(GetScene())) {
            if (GuideSteps* guide = canvas->noviceGuide.Get()) guide->NextStep("ClickUpgrade");
        }
    }
}

// The upgrade the button would make now: hidden at the cap, enabled exactly when it would
// succeed, with the price it would charge.
Verdict FurnitureInformation::CheckUpgrade() const {
    GameManager* hub = GameManager::Instance(GetScene());
    // Without a hub nothing can be judged, so the result is a refusal and the button is disabled.
    if (!hub) return Verdict{Refusal::NoSuchTarget, {}, {}};
    // Must match the choice in UpgradeFurniture, or the button would show a price other than the
    // one charged.
    const Payment payment = hub->isGuide ? Payment::Free : Payment::Coins;
    return UpgradeFurnitureAction(*hub, shownRoom_, number, payment).Check();
}

void FurnitureInformation::ShowUpgrade() {
    const Verdict upgrade = CheckUpgrade();
    upPriceNum = static_cast<int>(upgrade.price.coin);
    engine::Button* button = upBtn.Get();
    if (!button) return;
    // Only the cap hides the button; any other refusal leaves it visible but disabled.
    const bool shown = upgrade.refusal != Refusal::AtLimit;
    button->GetNode().SetActive(shown);
    if (!shown) return;
    button->SetInteractable(upgrade.Allowed());
    SetLabel(upPriceText, std::to_string(upPriceNum));
}

void FurnitureInformation::UpgradeFurniture() {
    ConstManager* resources = variables.Get();
    GameManager* hub = GameManager::Instance(GetScene());
    if (!resources || !hub) return;
    const Payment payment = hub->isGuide ? Payment::Free : Payment::Coins;
    // Run judges anew, since coins or levels may have changed after the button was drawn; on
    // refusal only the button is redrawn.
    if (!UpgradeFurnitureAction(*hub, shownRoom_, number, payment).Run().Allowed()) {
        ShowUpgrade();
        return;
    }
    if (hub->isGuide) {
        if (CanvasControll* canvas = CanvasControll::Instance(GetScene())) {
            // A guide upgrade is free and ends by closing the panel and bringing up leadTalk.
            canvas->RoomPanel(false);
            if (canvas->leadTalk) canvas->leadTalk->SetActive(true);
            if (GuideSteps* guide = canvas->noviceGuide.Get()) guide->Hide();
        }
    }
    // Selecting again renews furnitureSprite before ShowNewPiece draws it; without this the room
    // would keep the old look.
    SelectFurniture(number);
    resources->LoadFurnitureLevel();
    PlaySound(*this, sound::kUpgrade);
    ShowNewPiece(number, resources->furnitureLevelList[number]);
    ComputeSummary();
    hub->NotifyTasks(TasksType::Upgrade);
}

// The piece's new sprite in the room, with its effect: the deco has one per level range.
void FurnitureInformation::ShowNewPiece(int kind, int newLevel) {
    RoomState* room = roomManager ? roomManager->Room(shownRoom_) : nullptr;
    if (!room) return;
    if (engine::SpriteRenderer* piece = room->allFurniture[kind].Get())
        piece->SetSprite(furnitureSprite);
    int effect = 0;
    // Deco levels 0 and 1 play effect 0, level 2 plays 1 and level 3 or more plays 2; the other
    // kinds play 0.
    if (kind == static_cast<int>(FurnitureTypes::Deco))
        effect = newLevel <= 1 ? 0 : newLevel == 2 ? 1 : 2;
    const auto& effects = room->furnitureEffects[kind];
    if (effect < static_cast<int>(effects.size())) {
        if (engine::ParticleEmitter* emitter = effects[effect].Get()) emitter->Play();
    }
}

void FurnitureInformation::AskKickOut() {
    GameManager* hub = GameManager::Instance(GetScene());
    // Check only judges, so the question appears just when the tenant could be moved out now.
    if (!hub || !KickOutTenantAction(*hub, shownRoom_).Check().Allowed()) return;
    // The name is taken from the card, so question and card name the same tenant.
    SetLabel(kickOutName, tenantName ? tenantName->GetText() : std::string());
    if (kickOutConfirm) kickOutConfirm->SetActive(true);
}

void FurnitureInformation::CancelKickOut() {
    if (kickOutConfirm) kickOutConfirm->SetActive(false);
}

void FurnitureInformation::KickOutTenant() {
    // Hidden first, so the question closes even when the action is refused.
    CancelKickOut();
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub || !KickOutTenantAction(*hub, shownRoom_).Run().Allowed()) return;
    if (full) full->SetActive(false);
    if (emptyBtn) emptyBtn->SetActive(true);
    if (RoomManager* rooms = roomManager.Get()) rooms->RefreshRoomState();
}

}  // namespace game
