/*
 * Runs a facility's four units from the saved levels through to the room and panel, with the
 * Facility descriptor choosing the tables and keys. The free functions turn levels into volumes,
 * prices, names and completion. UpgradeFacilityAction judges and applies one step, and
 * FacilityManager shows the result. The manager keeps a copy of the levels that Select and
 * ShowCompletion read, so it must be loaded again after an upgrade before they run. The selected
 * unit's number ties the drawn detail to the button's upgrade.
 */
#include "game/building/facility_manager.h"

#include <numeric>

#include "engine/platform/numbers.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/const_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_keys.h"
#include "game/core/sound_names.h"
#include "game/ui/sound_manager.h"

namespace game {

// Both table lists are indexed by unit, machine first and then the three boxes; the price list
// must keep the order of the volume list.
const Facility kWaterFacility{"Water",
                              &keys::kWaterLevel,
                              &keys::kWater,
                              {&DataManager::waterMachineVolume, &DataManager::waterBox0Volume,
                               &DataManager::waterBox1Volume, &DataManager::waterBox2Volume},
                              {&DataManager::waterMachinePrice, &DataManager::waterBox0Price,
                               &DataManager::waterBox1Price, &DataManager::waterBox2Price},
                              &DataManager::waterBoxName,
                              &DataManager::waterPlusName};

const Facility kElectricFacility{
    "Electric",
    &keys::kElectricLevel,
    &keys::kElectric,
    {&DataManager::electricMachineVolume, &DataManager::electricBox0Volume,
     &DataManager::electricBox1Volume, &DataManager::electricBox2Volume},
    {&DataManager::electricMachinePrice, &DataManager::electricBox0Price,
     &DataManager::electricBox1Price, &DataManager::electricBox2Price},
    &DataManager::electricBoxName,
    &DataManager::electricPlusName};

namespace {

bool IsUnit(int unit) {
    return unit >= 0 && unit < kFacilityUnits;
}

// An index outside the table gives 0, which as a price means that no upgrade is offered.
int Entry(const std::vector<int>& table, int index) {
    return index >= 0 && index < static_cast<int>(table.size()) ? table[index] : 0;
}

// The fallback is static because a reference is returned; a local string would be gone before the
// caller reads it.
const std::string& SpriteAt(const std::vector<std::string>& sprites, int level) {
    static const std::string kNone;
    return level >= 0 && level < static_cast<int>(sprites.size()) ? sprites[level] : kNone;
}

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (auto* t = label.Get()) t->SetText(std::move(text));
}

std::string LevelCaption(int level) {
    return "Lv." + std::to_string(level);
}

}  // namespace

// --- What a facility's levels mean ---

FacilityLevels LoadFacilityLevels(const engine::Component& context, const Facility& facility) {
    const std::vector<int> stored = Read(*context.GetServices().save, *facility.levels);
    FacilityLevels levels{};
    for (int unit = 0; unit < kFacilityUnits; ++unit)
        levels[unit] = stored[unit];  // the key holds exactly four, each 0..3
    return levels;
}

int UnitVolume(const DataManager& data, const Facility& facility, int unit, int level) {
    // The member pointer picks this facility's table for the unit, so one function serves water
    // and electricity.
    return IsUnit(unit) ? Entry(data.*(facility.volume[unit]), level) : 0;
}

int TotalVolume(const DataManager& data, const Facility& facility, const FacilityLevels& levels) {
    int total = 0;
    for (int unit = 0; unit < kFacilityUnits; ++unit)
        total += UnitVolume(data, facility, unit, levels[unit]);
    return total;
}

int FacilityUpgradePrice(const DataManager& data, const Facility& facility, int unit, int level) {
    // Price tables end one entry before the top level: entry 2 is the cost of going from 2 to 3.
    if (!IsUnit(unit) || level >= kFacilityTopLevel) return 0;
    return Entry(data.*(facility.price[unit]), level);
}

float FacilityCompletion(const FacilityLevels& levels) {
    const int sum = std::accumulate(levels.begin(), levels.end(), 0);
    // A new game's levels 1 0 0 0 give 1 / 12 = 0.083, rounded to 0.08 and shown as 8; rounding
    // comes before the scaling, so the percentage is whole.
    const float ratio = static_cast<float>(sum) / (kFacilityUnits * kFacilityTopLevel);
    return engine::RoundTo2(static_cast<double>(ratio)) * 100.f;
}

std::string UnitName(const DataManager& data, const Facility& facility, int unit, int language) {
    // The language indexes the text directly, so the caller must pass a valid one.
    if (unit == 0) return (data.*(facility.mainName))[language];
    return (data.*(facility.plusName))[language] + std::to_string(unit);
}

// --- Upgrading a unit ---

Verdict UpgradeFacilityAction::Assess() const {
    // Tested first, since unit_ indexes the levels on the next line.
    if (!IsUnit(unit_)) return Refuse(Refusal::NoSuchTarget);
    const int at = LoadFacilityLevels(Hub(), facility_)[unit_];
    if (at >= kFacilityTopLevel) return Refuse(Refusal::AtLimit);
    const int price = FacilityUpgradePrice(Data(), facility_, unit_, at);
    // Only the first of the four amounts, the coins, is charged.
    return Charge({static_cast<float>(price), 0, 0, 0});
}

// The amount becomes the new total: nothing remembers what building took from it before.
void UpgradeFacilityAction::Apply() {
    // Nothing here checks the unit or the top level, so this may run only after Assess has allowed
    // it.
    FacilityLevels levels = LoadFacilityLevels(Hub(), facility_);
    levels[unit_] += 1;
    Write(*Hub().GetServices().save, *facility_.levels,
          std::vector<int>(levels.begin(), levels.end()));
    // Uses the raised levels: after unit 1 goes from 0 to 1, levels 1 0 0 0 are summed as 1 1 0 0.
    Resources().SetAmount(TotalVolume(Data(), facility_, levels), *facility_.amount);
}

// --- The room and the panel ---

const DataManager* FacilityManager::Data() const {
    const GameManager* hub = GameManager::Instance(GetScene());
    return hub ? &hub->dataManager : nullptr;
}

void FacilityManager::CheckWiring(WiringCheck& check) const {
    // Gives names such as WaterManager.roomPos in the messages.
    const std::string name = std::string(facility_.name) + "Manager.";
    check.NeedAll(roomPos, name + "roomPos");
    check.NeedAll(roomEff, name + "roomEff");
    check.Need(wall, name + "wall");
    check.NeedAll(imageAll, name + "imageAll");
    check.NeedAll(levelTexts, name + "levelTexts");
    check.Need(imageSingle, name + "imageSingle");
    check.Need(levelText, name + "levelText");
    check.Need(unitName, name + "unitName");
    check.Need(volumeText, name + "volumeText");
    check.Need(completeText, name + "completeText");
    check.Need(upPriceText, name + "upPriceText");
    check.Need(upBtn, name + "upBtn");
    check.Need(topLevel, name + "topLevel");
    const std::pair<const std::vector<std::string>*, const char*> tables[] = {
        {&machineSprite, "machineSprite"},
        {&boxSprite, "boxSprite"},
        {&machineSpriteUi, "machineSpriteUi"},
        {&boxSpriteUi, "boxSpriteUi"}};
    for (const auto& [table, field] : tables) {
        // Levels run from 0 to 3, so each table needs four sprites.
        if (table->size() != kFacilityTopLevel + 1)
            check.Missing(name + field + " needs a sprite per level 0.." +
                          std::to_string(kFacilityTopLevel));
    }
}

// Only an open panel listens, and only it uncovers the room.
void FacilityManager::OnEnable() {
    if (engine::Node* cover = wall.Get()) cover->SetActive(false);
    const GameManager* hub = GameManager::Instance(GetScene());
    // Coins may change while the panel is open, so the upgrade button is judged again on each
    // notice.
    if (ConstManager* resources = hub ? hub->variable.Get() : nullptr)
        changes_ = resources->OnChange([this] { ShowUpgrade(); });
}

void FacilityManager::OnDisable() {
    // The callback holds this, so it must not outlive the shown panel.
    changes_.Unsubscribe();
    if (engine::Node* cover = wall.Get()) cover->SetActive(true);
}

void FacilityManager::Refill() {
    // Loaded before Select, which reads the copy and not the save.
    levels = LoadFacilityLevels(*this, facility_);
    if (engine::Node* cover = wall.Get()) cover->SetActive(false);
    DrawRoom();
    // Each showing starts on the main unit, whatever was selected before.
    Select(0);
    ShowCompletion();
}

void FacilityManager::DrawRoom() {
    // Reads the save itself, so the room can be drawn without the panel having been filled.
    levels = LoadFacilityLevels(*this, facility_);
    for (int unit = 0; unit < kFacilityUnits; ++unit) {
        const int at = levels[unit];
        SetLabel(levelTexts[unit], LevelCaption(at));
        if (engine::SpriteRenderer* renderer = roomPos[unit].Get())
            renderer->SetSprite(SpriteAt(unit == 0 ? machineSprite : boxSprite, at));
        // unlockBox holds icons for the extra units only; the main unit's icon stays as it is.
        if (unit == 0) continue;
        if (engine::Image* icon = imageAll[unit].Get()) icon->SetSprite(unlockBox[at >= 1 ? 1 : 0]);
    }
}

void FacilityManager::Select(int num) {
    const DataManager* data = Data();
    const GameManager* hub = GameManager::Instance(GetScene());
    if (!data || !hub || !IsUnit(num)) return;
    PlaySound(*this, sound::kPoint);
    // ShowUpgrade and Upgrade act on this number, so it is set before the button is drawn.
    number = num;
    level = levels[num];
    volume[num] = UnitVolume(*data, facility_, num, level);
    if (engine::Image* picture = imageSingle.Get()) {
        picture->SetSprite(SpriteAt(num == 0 ? machineSpriteUi : boxSpriteUi, level));
        // Sizing follows the sprite change because the native size is that of the current sprite.
        picture->SetNativeSize();
    }
    SetLabel(unitName, UnitName(*data, facility_, num, hub->LanguageJudge()));
    SetLabel(volumeText, std::to_string(volume[num]));
    for (int unit = 0; unit < kFacilityUnits; ++unit) {
        engine::Image* icon = imageAll[unit].Get();
        if (engine::Node* highlight = icon ? icon->GetNode().Child(0) : nullptr)
            highlight->SetActive(unit == num);
    }
    SetLabel(levelText, LevelCaption(level));
    ShowUpgrade();
}

// The button shows what the upgrade would charge now, and is there only below the top level.
void FacilityManager::ShowUpgrade() {
    GameManager* hub = GameManager::Instance(GetScene());
    engine::Button* button = upBtn.Get();
    if (!hub || !button) return;
    const Verdict upgrade = UpgradeFacilityAction(*hub, facility_, number).Check();
    upPriceNum = static_cast<int>(upgrade.price.coin);
    // A price of 0, as from a missing table entry, hides the button like the top level does; any
    // other refusal with a price only disables it.
    const bool offered = upgrade.refusal != Refusal::AtLimit && upPriceNum > 0;
    button->GetNode().SetActive(offered);
    if (engine::Node* top = topLevel.Get()) top->SetActive(!offered);
    if (!offered) return;
    button->SetInteractable(upgrade.Allowed());
    SetLabel(upPriceText, std::to_string(upPriceNum));
}

void FacilityManager::ShowCompletion() {
    completeNum = std::accumulate(levels.begin(), levels.end(), 0);
    SetLabel(completeText, engine::FormatShortest(FacilityCompletion(levels)) + "%");
}

void FacilityManager::Upgrade() {
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    if (!UpgradeFacilityAction(*hub, facility_, number).Run().Allowed()) {
        ShowUpgrade();  // the button was stale
        return;
    }
    PlaySound(*this, sound::kUpgrade);
    if (engine::ParticleEmitter* effect = roomEff[number].Get()) effect->Play();
    // The save has changed: completion and selection below need the new levels.
    levels = LoadFacilityLevels(*this, facility_);
    ShowCompletion();
    Select(number);
    DrawRoom();
}

}  // namespace game
