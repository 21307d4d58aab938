#pragma once
// FacilityManager: a facility room and its panel, shared by the water facility (WaterManager)
// and the electricity facility (ElectricManager), which differ only in the Facility they pass.
// A facility has four units: a main unit (0) and three extra units (1..3), each at a level from
// 0 to 3. The panel shows the four units with their levels, the selected unit's picture, name,
// volume and upgrade price, and the facility's completion; an upgrade raises the selected unit
// a level against coin and sets the player's amount of the resource to the facility's new
// total volume, whatever was spent before. The room shows each unit at its level; a wall covers
// its front except while the panel is open.

#include <array>
#include <string>
#include <vector>

#include "engine/i18n/change_notice.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/language.h"
#include "game/core/player_action.h"
#include "game/core/wiring.h"
#include "game/ui/panel_contents.h"

namespace engine {
class Button;
class Image;
class Node;
class ParticleEmitter;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

struct DataManager;
struct ListKey;
template <class T>
struct PrefKey;

inline constexpr int kFacilityUnits = 4;     // the main unit and three extra units
inline constexpr int kFacilityTopLevel = 3;  // upgrades are offered below it

// What tells one facility from the other: where its levels are stored, the resource its volume
// sets, its content tables by unit (volumes by level 0..3, prices by level 0..2) and names.
struct Facility {
    const char* name;  // "Water", as wiring messages name it
    const ListKey* levels;
    const PrefKey<int>* amount;
    std::array<std::vector<int> DataManager::*, kFacilityUnits> volume;
    std::array<std::vector<int> DataManager::*, kFacilityUnits> price;
    LanguageText DataManager::*mainName;  // the main unit's name
    LanguageText DataManager::*plusName;  // an extra unit's, before its digit
};

extern const Facility kWaterFacility;
extern const Facility kElectricFacility;

using FacilityLevels = std::array<int, kFacilityUnits>;

// The stored levels of a facility (its start, 1 0 0 0, when missing or malformed).
FacilityLevels LoadFacilityLevels(const engine::Component& context, const Facility& facility);
// The volume a unit supplies at a level; 0 past its table.
int UnitVolume(const DataManager& data, const Facility& facility, int unit, int level);
// The sum of the four units' volumes at these levels.
int TotalVolume(const DataManager& data, const Facility& facility, const FacilityLevels& levels);
// The coins to raise a unit from this level; 0 at the top level.
int FacilityUpgradePrice(const DataManager& data, const Facility& facility, int unit, int level);
// The completion percentage: the sum of the levels of 12, to two decimals (8 for a new game).
float FacilityCompletion(const FacilityLevels& levels);
// A unit's name in a language: the main unit's, or an extra unit's followed by its digit.
std::string UnitName(const DataManager& data, const Facility& facility, int unit, int language);

// Raises a unit of a facility by a level, up to the top, and sets the player's amount of the
// facility's resource to its new total volume.
class UpgradeFacilityAction : public PlayerAction {
public:
    UpgradeFacilityAction(GameManager& hub, const Facility& facility, int unit)
        : PlayerAction(hub), facility_(facility), unit_(unit) {}

private:
    Verdict Assess() const override;
    void Apply() override;

    const Facility& facility_;
    int unit_;
};

class FacilityManager : public engine::Component, public PanelContents, public Wired {
public:
    // The panel is shown: loads the levels and fills the room and the panel.
    void Refill() override;
    // Shows the detail of a unit.
    void Select(int num);
    // Raises the selected unit by a level.
    void Upgrade();
    // Draws each unit in the room at its level.
    void DrawRoom();
    void CheckWiring(WiringCheck& check) const override;

    // --- Levels and values ---
    FacilityLevels levels{};
    std::array<int, kFacilityUnits> volume{};  // each unit's volume at its level
    int number = 0;                            // the selected unit
    int level = 0;                             // its level
    int upPriceNum = 0;                        // its upgrade price, 0 at the top
    int completeNum = 0;                       // the sum of the levels
    // --- In the facility room ---
    std::array<engine::Ref<engine::SpriteRenderer>, kFacilityUnits> roomPos;
    std::array<engine::Ref<engine::ParticleEmitter>, kFacilityUnits> roomEff;
    engine::Ref<engine::Node> wall;          // covers the room while the panel is closed
    std::vector<std::string> machineSprite;  // the main unit by level
    std::vector<std::string> boxSprite;      // an extra unit by level
    // --- In the panel ---
    std::array<engine::Ref<engine::Image>, kFacilityUnits> imageAll;  // child 0: the highlight
    std::array<std::string, 2> unlockBox;  // an extra unit's icon: [0] not owned, [1] owned
    std::array<engine::Ref<engine::Text>, kFacilityUnits> levelTexts;
    engine::Ref<engine::Image> imageSingle;
    std::vector<std::string> machineSpriteUi, boxSpriteUi;  // the selected unit by level
    engine::Ref<engine::Text> levelText, unitName, volumeText, completeText, upPriceText;
    engine::Ref<engine::Button> upBtn;
    engine::Ref<engine::Node> topLevel;  // says so where the button would be

protected:
    explicit FacilityManager(const Facility& facility) : facility_(facility) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    const DataManager* Data() const;
    void ShowUpgrade();
    void ShowCompletion();

    const Facility& facility_;
    engine::Subscription changes_;
};

}  // namespace game
