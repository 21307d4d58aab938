#pragma once
// DataManager: the content asset "Data": the game's texts in ten languages, its prices, build
// times, volumes, and the names of its portraits and figures. Read-only after loading.
// Per-language families are indexed [language][entry] (see language.h for the order).

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "game/core/language.h"
#include "game/core/public_data.h"
#include "game/core/room_detail.h"

namespace engine {
class ContentLibrary;
}

namespace game {

struct DataManager {
    // --- Opinion lines; consecutive ranges belong to the piece's levels ---
    LanguageTexts bedTexts, tableTexts, toiletTexts, bathRoomTexts, kitchenTexts, decorateTexts;
    LanguageTexts standTalk;          // idle remarks
    LanguageTexts cafeTalk, dinTalk;  // after shopping, by food class 0..2
    // --- The shop ---
    LanguageTexts cafeFood, diningFood;            // food at level L, at L - 1
    LanguageTexts cafeFoodLevel, diningFoodLevel;  // one-line description of that food
    LanguageText line, efficient;                  // labels of the queue and efficiency upgrades
    LanguageText cafeLanguage, diningLanguage;  // the building under way, in the finish-now panel
    // --- The facilities: the main unit's name, and the extra units' before their digit ---
    LanguageText waterBoxName, waterPlusName, electricBoxName, electricPlusName;
    // --- Tenants and recruitment ---
    LanguageTexts job;                     // by HumanJob
    LanguageTexts rangeName, rangeDetail;  // by recruitment range 0..3
    std::vector<std::string> boyName_cn, girlName_cn, boyName_en, girlName_en;
    std::vector<std::string> unBuildTalk, unLineTalk;  // by language index
    // --- Furniture, by level (0 = not there yet) ---
    LanguageTexts bedName, tableName, toiletName, bathRoomName, kitchenName, decorateName;
    LanguageTexts bedIntroduce, tableIntroduce, toiletIntroduce, bathRoomIntroduce,
        kitchenIntroduce, decorateIntroduce;
    // --- Numbers ---
    std::vector<int> roomPrice;      // coins to build room i
    std::vector<int> roomBuildTime;  // minutes to build room i; also its finish-now diamonds
    int roomWaterPrice = 0;
    int roomElectricPrice = 0;
    std::vector<int> recruitPrice;    // base price per recruitment range
    int recruitPriceStep = 0;         // added to a range's price by every tenant who signed
    std::vector<int> rangeCondition;  // room completion (percent) each range needs
    std::vector<int> foodUpPrice, efficientUpPrice, lineUpPrice;  // by current level
    std::vector<float> food1Value;  // seconds a waiter needs per sale, by efficiency level
    int lineValue = 0;              // queue places per queue level
    std::vector<int> waterMachineVolume, waterBox0Volume, waterBox1Volume, waterBox2Volume;
    std::vector<int> waterMachinePrice, waterBox0Price, waterBox1Price, waterBox2Price;
    std::vector<int> electricMachineVolume, electricBox0Volume, electricBox1Volume,
        electricBox2Volume;
    std::vector<int> electricMachinePrice, electricBox0Price, electricBox1Price, electricBox2Price;
    // Hourly rent of a piece by its level; toilet and bath share bathToileRent. Entry 0 is 0.
    std::vector<int> bedRent, bathToileRent, kitRent;
    std::vector<float> tableRent, decoRent;
    // Coins to upgrade a piece from level L, one entry per level below the kind's cap.
    std::vector<int> bedPrice, tablePrice, toiletPrice, bathPrice, kitPrice, decoPrice;
    PublicBuildingData publicBuilding;
    // --- Pictures and figures (sprite and template names) ---
    std::vector<std::string> gourmetHead, modelHead, studentHead, workerHead;  // by variant
    std::vector<std::string> jobDetail;                                        // by HumanJob
    std::vector<std::string> allTenant;  // figure templates by look number

    // The portraits of a tenant kind (0..3), or nullptr for any other kind.
    const std::vector<std::string>* Heads(int kind) const;
    // The upgrade prices of a furniture kind (FurnitureTypes order), or nullptr for any other.
    const std::vector<int>* UpgradePrices(int kind) const;
};

inline constexpr int kRoomCount = 24;         // rooms in the scene
inline constexpr int kRoomsBuiltAtStart = 3;  // a new game's rooms 0..2 stand built and empty

// A rent table's entry at `level`, the level clamped to the table so a damaged save cannot
// index past it; nothing for an empty table. Keeps the table's number kind: whole-coin tables
// add as ints until a fractional one joins the sum.
template <class T>
T RentAtLevel(const std::vector<T>& table, int level) {
    if (table.empty()) return T{};
    return table[static_cast<std::size_t>(
        std::clamp(level, 0, static_cast<int>(table.size()) - 1))];
}

// Loads and checks "Data": every length the game relies on and the same length in all ten
// languages of a family. Throws the first engine::ContentError, naming the file and field.
DataManager LoadDataManager(const engine::ContentLibrary& content);
// Every problem LoadDataManager would stop at, one per field, in reading order; empty when
// "Data" loads. For the content checker, which wants them all at once.
std::vector<engine::ContentError> CheckDataManager(const engine::ContentLibrary& content);

// --- Room templates: "RoomData/Room1" .. "RoomData/Room24", the default record of each room ---
// The resource name of room `room`'s template (room 0 is "RoomData/Room1").
std::string RoomTemplateName(int room);
// Loads and checks one template: every field present and of its kind, the room empty, its
// index matching, the look and name numbers in range. Throws the first engine::ContentError.
RoomDetail LoadRoomTemplate(const engine::ContentLibrary& content, int room);
// Every problem of the kRoomCount templates, including two rooms sharing a name.
std::vector<engine::ContentError> CheckRoomTemplates(const engine::ContentLibrary& content);

}  // namespace game
