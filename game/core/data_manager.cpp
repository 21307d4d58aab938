/*
 * Reads the game's numbers and texts from the "Data" asset, and each room's starting template,
 * into plain structs while checking them. Tables of specs pair a member with its field name, least
 * length and range, and ReadData walks them, so most fields need only a table row. Each read or
 * check runs inside CollectProblem, which keeps a failure in a list and lets the next one go on.
 * The Load functions throw the first problem kept, while the Check functions return the whole list
 * from the same reading code.
 */
#include "game/core/data_manager.h"

#include <algorithm>
#include <map>
#include <string>
#include <type_traits>

#include "engine/content/content_reader.h"
#include "engine/content/resource_name.h"
#include "engine/platform/numbers.h"
#include "game/core/content_ranges.h"
#include "game/core/types.h"

namespace game {

namespace {

using engine::ContentReader;

// One text that exists in every language. The stem is the field name without its language suffix,
// and minLength is the number of entries each language must have at least.
struct FamilySpec {
    LanguageTexts DataManager::*member;
    const char* stem;
    std::size_t minLength;
    bool plainChinese;  // the Simplified Chinese field carries no suffix
};

// Lengths the game reads up to: opinion bands, food levels 1..10, furniture levels 0..cap.
constexpr FamilySpec kFamilies[] = {
    {&DataManager::bedTexts, "bedTexts", 24, false},
    {&DataManager::tableTexts, "tableTexts", 30, false},
    {&DataManager::toiletTexts, "toiletTexts", 12, false},
    {&DataManager::bathRoomTexts, "bathRoomTexts", 18, false},
    {&DataManager::kitchenTexts, "kitchenTexts", 23, false},
    {&DataManager::decorateTexts, "decorateTexts", 27, false},
    {&DataManager::standTalk, "standTalk", 10, false},
    {&DataManager::cafeTalk, "cafeTalk", 3, false},
    {&DataManager::dinTalk, "dinTalk", 3, false},
    {&DataManager::cafeFood, "cafeFood", 10, false},
    {&DataManager::diningFood, "diningFood", 10, false},
    {&DataManager::cafeFoodLevel, "cafeFoodLevel", 10, false},
    {&DataManager::diningFoodLevel, "diningFoodLevel", 10, false},
    {&DataManager::job, "job", 4, false},
    {&DataManager::rangeName, "rangeName", 4, false},
    {&DataManager::rangeDetail, "rangeDetail", 4, false},
    {&DataManager::bedName, "bedName", 6, true},
    {&DataManager::tableName, "tableName", 6, true},
    {&DataManager::toiletName, "toiletName", 4, true},
    {&DataManager::bathRoomName, "bathRoomName", 4, true},
    {&DataManager::kitchenName, "kitchenName", 6, true},
    {&DataManager::decorateName, "decorateName", 6, true},
    {&DataManager::bedIntroduce, "bedIntroduce", 6, true},
    {&DataManager::tableIntroduce, "tableIntroduce", 6, true},
    {&DataManager::toiletIntroduce, "toiletIntroduce", 4, true},
    {&DataManager::bathRoomIntroduce, "bathRoomIntroduce", 4, true},
    {&DataManager::kitchenIntroduce, "kitchenIntroduce", 6, true},
    {&DataManager::decorateIntroduce, "decorateIntroduce", 6, true},
};

using namespace content;

// One int table, its least length and the range of its entries. With firstPrice at 1, as for
// foodUpPrice, entry 0 may be 0 while entry 1 and later must be at least 1.
struct IntTableSpec {
    std::vector<int> DataManager::*member;
    const char* field;
    std::size_t minLength;
    engine::IntRange range;
    // An upgrade price table's entries before this one are levels no upgrade starts from.
    std::size_t firstPrice = 0;
};

// Shop levels start at 1 and the facility machines at 1; the facility boxes start at 0.
constexpr IntTableSpec kIntTables[] = {
    {&DataManager::roomPrice, "roomPrice", kRoomCount, kPrice},
    {&DataManager::roomBuildTime, "roomBuildTime", kRoomCount, kBuildMinutes},
    {&DataManager::recruitPrice, "recruitPrice", 4, kPrice},
    {&DataManager::foodUpPrice, "foodUpPrice", 10, kUpgradePrice, 1},
    {&DataManager::efficientUpPrice, "efficientUpPrice", 35, kUpgradePrice, 1},
    {&DataManager::lineUpPrice, "lineUpPrice", 15, kUpgradePrice, 1},
    {&DataManager::waterMachineVolume, "waterMachineVolume", 4, kUnits},
    {&DataManager::waterBox0Volume, "waterBox0Volume", 4, kUnits},
    {&DataManager::waterBox1Volume, "waterBox1Volume", 4, kUnits},
    {&DataManager::waterBox2Volume, "waterBox2Volume", 4, kUnits},
    {&DataManager::waterMachinePrice, "waterMachinePrice", 3, kUpgradePrice, 1},
    {&DataManager::waterBox0Price, "waterBox0Price", 3, kUpgradePrice},
    {&DataManager::waterBox1Price, "waterBox1Price", 3, kUpgradePrice},
    {&DataManager::waterBox2Price, "waterBox2Price", 3, kUpgradePrice},
    {&DataManager::electricMachineVolume, "electricMachineVolume", 4, kUnits},
    {&DataManager::electricBox0Volume, "electricBox0Volume", 4, kUnits},
    {&DataManager::electricBox1Volume, "electricBox1Volume", 4, kUnits},
    {&DataManager::electricBox2Volume, "electricBox2Volume", 4, kUnits},
    {&DataManager::electricMachinePrice, "electricMachinePrice", 3, kUpgradePrice, 1},
    {&DataManager::electricBox0Price, "electricBox0Price", 3, kUpgradePrice},
    {&DataManager::electricBox1Price, "electricBox1Price", 3, kUpgradePrice},
    {&DataManager::electricBox2Price, "electricBox2Price", 3, kUpgradePrice},
};

// --- Furniture rent and upgrade prices, read at the levels the room panel allows ---

constexpr int Cap(FurnitureTypes kind) {
    // Evaluated at compile time, so the tables below follow kFurnitureMaxLevels when a cap
    // changes. The enum value is used directly as the index.
    return kFurnitureMaxLevels[static_cast<int>(kind)];
}

// A rent table indexed by furniture level. T is int or float according to the member it fills, and
// ReadRent picks the matching reader from it.
template <class T>
struct RentTable {
    std::vector<T> DataManager::*member;
    const char* field;
    int cap;  // the highest level the table is read at
    engine::Range<T> range;
};

constexpr RentTable<int> kBedRent{&DataManager::bedRent, "bedRent", Cap(FurnitureTypes::Bed),
                                  kWholeRent};
constexpr RentTable<float> kTableRent{&DataManager::tableRent, "tableRent",
                                      Cap(FurnitureTypes::Table), kRent};
// Toilet and bathroom share this table, so it must reach the higher of their two caps; sizing it
// by one alone could leave the other reading past its end.
constexpr RentTable<int> kBathToileRent{
    &DataManager::bathToileRent, "bathToileRent",
    std::max(Cap(FurnitureTypes::Toilet), Cap(FurnitureTypes::Bath)), kWholeRent};
constexpr RentTable<int> kKitRent{&DataManager::kitRent, "kitRent", Cap(FurnitureTypes::Kitchen),
                                  kWholeRent};
constexpr RentTable<float> kDecoRent{&DataManager::decoRent, "decoRent", Cap(FurnitureTypes::Deco),
                                     kRent};

// Upgrade prices of one furniture kind. The length is not stored here because ReadPrices takes it
// from the kind's cap.
struct PriceTable {
    std::vector<int> DataManager::*member;
    const char* field;
    FurnitureTypes kind;
};

// Used for reading and again by UpgradePrices to find a table by kind, so a kind needs its row
// here to have prices at all.
constexpr PriceTable kPrices[] = {
    {&DataManager::bedPrice, "bedPrice", FurnitureTypes::Bed},
    {&DataManager::tablePrice, "tablePrice", FurnitureTypes::Table},
    {&DataManager::toiletPrice, "toiletPrice", FurnitureTypes::Toilet},
    {&DataManager::bathPrice, "bathPrice", FurnitureTypes::Bath},
    {&DataManager::kitPrice, "kitPrice", FurnitureTypes::Kitchen},
    {&DataManager::decoPrice, "decoPrice", FurnitureTypes::Deco},
};

// A list of plain strings that is not read once per language. Those marked as sprites get their
// entries checked as resource names too.
struct NameListSpec {
    std::vector<std::string> DataManager::*member;
    const char* field;
    std::size_t minLength;
    bool sprites = false;  // entries are sprite names
};

// The four name lists need at least 15 entries because a template's humanName may be 0 to 14;
// lowering these lengths means lowering kNameNumbers as well.
constexpr NameListSpec kNameLists[] = {
    {&DataManager::boyName_cn, "boyName_cn", 15},
    {&DataManager::girlName_cn, "girlName_cn", 15},
    {&DataManager::boyName_en, "boyName_en", 15},
    {&DataManager::girlName_en, "girlName_en", 15},
    {&DataManager::unBuildTalk, "unBuildTalk", kLanguageCount},
    {&DataManager::unLineTalk, "unLineTalk", kLanguageCount},
    {&DataManager::gourmetHead, "gourmetHead", 4, true},
    {&DataManager::modelHead, "modelHead", 4, true},
    {&DataManager::studentHead, "studentHead", 4, true},
    {&DataManager::workerHead, "workerHead", 4, true},
    {&DataManager::jobDetail, "jobDetail", 4, true},
    {&DataManager::allTenant, "allTenant", 16, true},
};

using Problems = engine::ContentProblems;

// Builds the field name for one language. With plainChinese set, language 1 of bedName is read
// from "bedName" itself and the others from "bedName_" plus their suffix; bedTexts has a suffix in
// every language.
std::string FieldName(const FamilySpec& family, int language) {
    if (family.plainChinese && language == 1) return family.stem;
    return std::string(family.stem) + "_" + std::string(kLanguageSuffixes[language]);
}

// Names one entry in a message, counting from 0: the fourth entry of bedRent is "bedRent[3]".
std::string Indexed(const char* field, std::size_t index) {
    return std::string(field) + "[" + std::to_string(index) + "]";
}

// A sprite name the sprite library would refuse (one that climbs out of the content folder, say)
// stops the start, as the content checker reports it.
void CheckSpriteNames(const ContentReader& data, const char* field,
                      const std::vector<std::string>& names, Problems& problems) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (auto problem = engine::ResourceNameProblem(names[i])) {
            // Collected per entry, so one bad name does not hide the next.
            engine::CollectProblem(problems, [&] {
                data.Fail(Indexed(field, i), "is not a sprite name: " + *problem);
            });
        }
    }
}

// Each language is read on its own; the lengths are compared with the first one that read.
void ReadFamily(const ContentReader& data, const FamilySpec& family, DataManager& out,
                Problems& problems) {
    LanguageTexts& texts = out.*(family.member);
    // The language whose length the others are measured against, or -1 until one has been read. If
    // language 0 fails, language 1 takes its place and the comparison still works.
    int first = -1;
    for (int language = 0; language < kLanguageCount; ++language) {
        engine::CollectProblem(problems, [&] {
            const std::string field = FieldName(family, language);
            // Two lengths can both pass the minimum and still differ: 24 and 25 bedTexts are each
            // long enough, yet the second is reported, since an index must mean the same entry in
            // every language.
            texts[language] = data.StringArray(field, family.minLength);
            if (first < 0) {
                first = language;
            } else if (texts[language].size() != texts[first].size()) {
                data.Fail(field, "has " + std::to_string(texts[language].size()) + " entries but " +
                                     FieldName(family, first) + " has " +
                                     std::to_string(texts[first].size()) +
                                     "; every language needs the same number");
            }
        });
    }
}

// For a single text per language. Unlike FieldName, this adds the suffix in every language.
void ReadText(const ContentReader& data, const char* stem, LanguageText& out, Problems& problems) {
    for (int language = 0; language < kLanguageCount; ++language) {
        engine::CollectProblem(problems, [&] {
            out[language] =
                data.String(std::string(stem) + "_" + std::string(kLanguageSuffixes[language]));
        });
    }
}

// Each entry against its range, so that every bad entry is its own problem.
void CheckTable(const ContentReader& data, const IntTableSpec& table,
                const std::vector<int>& values, Problems& problems) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        engine::CollectProblem(problems, [&] {
            // Entries before firstPrice belong to levels no upgrade starts from, so they may be 0,
            // which the table's own range would refuse.
            data.CheckEntry(table.field, i, values[i],
                            i < table.firstPrice ? kUnusedPrice : table.range);
        });
    }
}

// The two overloads let ReadRent, a template, print an int or a float entry with the same call.
std::string Show(int value) {
    return std::to_string(value);
}

std::string Show(float value) {
    return engine::FormatShortest(value);
}

// A rent table is read at every level from 0 to its cap. Rent never falls with an upgrade,
// and a piece that is not there yet pays nothing.
template <class T>
void ReadRent(const ContentReader& data, const RentTable<T>& table, DataManager& d,
              Problems& problems) {
    std::vector<T>& rent = d.*(table.member);
    engine::CollectProblem(problems, [&] {
        // One more than the cap because level 0 has an entry too: a cap of 5 needs entries 0 to 5,
        // six in all. This is a minimum, so a longer table is accepted and its extra entries are
        // checked below as well.
        const auto levels = static_cast<std::size_t>(table.cap) + 1;
        // Decided at compile time, because the int and float readers fill different vector types
        // and only the matching assignment would compile.
        if constexpr (std::is_same_v<T, int>) {
            rent = data.IntArray(table.field, levels, table.range);
        } else {
            rent = data.FloatArray(table.field, levels, table.range);
        }
    });
    for (std::size_t i = 0; i < rent.size(); ++i) {
        engine::CollectProblem(problems, [&] {
            const std::string entry = Indexed(table.field, i);
            if (i == 0 && rent[0] != 0) data.Fail(entry, "must be 0: a missing piece pays no rent");
            // Equal neighbours pass. For rents 0, 5, 5, 4 only entry 3 is reported, as 4 below 5.
            if (i > 0 && rent[i] < rent[i - 1]) {
                data.Fail(entry, "is " + Show(rent[i]) + ", below " + Indexed(table.field, i - 1) +
                                     " (" + Show(rent[i - 1]) +
                                     "); an upgrade must not lower the rent");
            }
        });
    }
}

// One price per level an upgrade starts from: an entry past the cap could never be paid,
// and a missing one would hide the last upgrade (a price of 0 shows no button).
void ReadPrices(const ContentReader& data, const PriceTable& table, DataManager& d,
                Problems& problems) {
    std::vector<int>& prices = d.*(table.member);
    engine::CollectProblem(problems, [&] {
        // Stored before the count is checked, so when the count is wrong the entries that are
        // there still get their range check below.
        prices = data.IntArray(table.field);
        // With a cap of 5 the prices are those for leaving levels 0 to 4, so exactly five.
        const auto cap = static_cast<std::size_t>(Cap(table.kind));
        if (prices.size() != cap) {
            data.Fail(table.field, "expected exactly " + std::to_string(cap) + " entries, found " +
                                       std::to_string(prices.size()) +
                                       " (one per level below the cap)");
        }
    });
    for (std::size_t i = 0; i < prices.size(); ++i) {
        engine::CollectProblem(problems,
                               [&] { data.CheckEntry(table.field, i, prices[i], kUpgradePrice); });
    }
}

// The order here is the order of the problems, and LoadDataManager throws the first, so it also
// decides which message a failed start shows.
void ReadData(const ContentReader& data, DataManager& d, Problems& problems) {
    for (const auto& family : kFamilies)
        ReadFamily(data, family, d, problems);
    ReadText(data, "line", d.line, problems);
    ReadText(data, "efficient", d.efficient, problems);
    // The braced list needs every pair to have one type, so a member that is not a LanguageText
    // cannot be added here. The pairs hold pointers, which lets ReadText write into d.
    for (const auto& [stem, text] :
         {std::pair{"cafeLanguage", &d.cafeLanguage},
          std::pair{"diningLanguage", &d.diningLanguage},
          std::pair{"waterBoxName", &d.waterBoxName}, std::pair{"waterPlusName", &d.waterPlusName},
          std::pair{"electricBoxName", &d.electricBoxName},
          std::pair{"electricPlusName", &d.electricPlusName}})
        ReadText(data, stem, *text, problems);
    for (const auto& table : kIntTables) {
        // Only the length is checked in this read. The ranges follow in CheckTable, which can
        // treat the entries before firstPrice differently and report each bad entry by itself.
        engine::CollectProblem(
            problems, [&] { d.*(table.member) = data.IntArray(table.field, table.minLength); });
        CheckTable(data, table, d.*(table.member), problems);
    }
    // At least 36 entries, each from 0.01 to 3600 seconds; the lower bound keeps a serving time
    // above zero.
    engine::CollectProblem(
        problems, [&] { d.food1Value = data.FloatArray("food1Value", 36, kServingSeconds); });
    ReadRent(data, kBedRent, d, problems);
    ReadRent(data, kTableRent, d, problems);
    ReadRent(data, kBathToileRent, d, problems);
    ReadRent(data, kKitRent, d, problems);
    ReadRent(data, kDecoRent, d, problems);
    for (const auto& prices : kPrices)
        ReadPrices(data, prices, d, problems);
    for (const auto& list : kNameLists) {
        engine::CollectProblem(
            problems, [&] { d.*(list.member) = data.StringArray(list.field, list.minLength); });
        if (list.sprites) CheckSpriteNames(data, list.field, d.*(list.member), problems);
    }
    engine::CollectProblem(problems,
                           [&] { d.roomWaterPrice = data.Int("roomWaterPrice", kUnits); });
    engine::CollectProblem(problems,
                           [&] { d.roomElectricPrice = data.Int("roomElectricPrice", kUnits); });
    engine::CollectProblem(problems,
                           [&] { d.recruitPriceStep = data.Int("recruitPriceStep", kPriceStep); });
    engine::CollectProblem(problems, [&] {
        d.rangeCondition = data.IntArray("rangeCondition", kTenantKinds, kPercent);
        // The read above only sets a least length, so this refuses a longer list.
        if (d.rangeCondition.size() != kTenantKinds) {
            data.Fail("rangeCondition", "expected exactly " + std::to_string(kTenantKinds) +
                                            " entries, one per tenant kind");
        }
    });
    engine::CollectProblem(problems, [&] { d.lineValue = data.Int("lineValue", kQueuePlaces); });
    ReadPublicBuilding(data, d, problems);
    // Comes last because it is handed d and needs the tables read above to be in it.
    CheckFacilityCoverage(data, d, problems);
}

// --- Room templates ---

// The look variants and numbers of RoomDetail; name numbers index the 15-entry name lists.
constexpr int kLookVariants = 4;
// Counts, not highest values: IntInRange turns 16 into the range 0 to 15.
constexpr int kLookNumbers = 16;
constexpr int kNameNumbers = 15;

// The field's value, or 0 with the problem kept when it is not one of 0..count-1.
int IntInRange(const ContentReader& r, const char* field, int count, Problems& problems) {
    int value = 0;
    // The count becomes an inclusive upper bound, so kNameNumbers of 15 allows 0 to 14 and a value
    // of 15 is a problem.
    engine::CollectProblem(problems, [&] { value = r.Int(field, engine::IntRange{0, count - 1}); });
    return value;
}

// Reads a template that is already loaded; the overload below loads the file and calls this one.
// Each field is collected separately, so one pass can report several problems of a room.
RoomDetail ReadRoomTemplate(const ContentReader& r, int room, Problems& problems) {
    RoomDetail d;
    engine::CollectProblem(problems, [&] {
        d.isFull = r.Bool("isFull");
        // A live tenant is only ever in the save store; a full template would move one in.
        if (d.isFull) r.Fail("isFull", "must be false: a room template starts empty");
    });
    d.humanName = IntInRange(r, "humanName", kNameNumbers, problems);
    d.humanSex = IntInRange(r, "humanSex", kLookVariants, problems);
    d.humanJob = IntInRange(r, "humanJob", kTenantKinds, problems);
    d.humanNum = IntInRange(r, "humanNum", kLookNumbers, problems);
    engine::CollectProblem(problems, [&] {
        d.humanRoom = r.Int("humanRoom");
        // The field counts rooms from 0 while the file names count from 1: the template in
        // RoomData/Room1 must say 0. This catches a template copied for another room without
        // changing its number.
        if (d.humanRoom != room) {
            r.Fail("humanRoom", "is " + std::to_string(d.humanRoom) + " but this is room " +
                                    std::to_string(room) + "'s template");
        }
    });
    engine::CollectProblem(problems, [&] {
        d.roomName = r.String("roomName");
        if (d.roomName.empty()) r.Fail("roomName", "must not be empty");
    });
    return d;
}

// The template and its problems; a file that does not load is one problem.
RoomDetail ReadRoomTemplate(const engine::ContentLibrary& content, int room, Problems& problems) {
    engine::Result<engine::ContentAsset> asset = content.LoadContentAsset(RoomTemplateName(room));
    // Without the file there are no fields to read, so the caller gets an empty detail and must
    // look at the problems before using it.
    if (!asset) {
        problems.push_back(asset.Error());
        return {};
    }
    RoomDetail detail;
    // The fields collect their own problems inside the call; this outer step covers a failure
    // while the reader itself is made, which leaves detail at its defaults.
    engine::CollectProblem(problems, [&] {
        detail = ReadRoomTemplate(ContentReader(std::move(asset).Value()), room, problems);
    });
    return detail;
}

// Shared by LoadDataManager and CheckDataManager. The result may be only partly filled, and is fit
// for use only when problems stayed empty.
DataManager ReadDataManager(const engine::ContentLibrary& content, Problems& problems) {
    DataManager d;
    engine::Result<engine::ContentAsset> asset = content.LoadContentAsset("Data");
    if (!asset) {
        problems.push_back(asset.Error());
        return d;
    }
    engine::CollectProblem(problems,
                           [&] { ReadData(ContentReader(std::move(asset).Value()), d, problems); });
    return d;
}

}  // namespace

// The portraits of a tenant kind, or null for a number outside 0 to 3. The pointer leads into this
// object, so it must not be kept longer than the object lives.
const std::vector<std::string>* DataManager::Heads(int kind) const {
    switch (kind) {
        case 0:
            return &gourmetHead;
        case 1:
            return &modelHead;
        case 2:
            return &studentHead;
        case 3:
            return &workerHead;
        default:
            return nullptr;
    }
}

// Searches by kind instead of indexing, so the row order of kPrices does not matter here. A kind
// without a row gives null. Entry n of the result is the price of the upgrade that starts from
// level n.
const std::vector<int>* DataManager::UpgradePrices(int kind) const {
    for (const auto& prices : kPrices) {
        if (static_cast<int>(prices.kind) == kind) return &(this->*(prices.member));
    }
    return nullptr;
}

// Either returns data that passed the checks or throws; the partly filled result of a failed read
// never reaches the caller.
DataManager LoadDataManager(const engine::ContentLibrary& content) {
    Problems problems;
    DataManager d = ReadDataManager(content, problems);
    if (!problems.empty()) throw problems.front();
    return d;
}

// Runs the same read as LoadDataManager but drops the data and returns the problems in the order
// they were found; an empty list means that loading would not throw for a content problem.
std::vector<engine::ContentError> CheckDataManager(const engine::ContentLibrary& content) {
    Problems problems;
    ReadDataManager(content, problems);
    return problems;
}

// Rooms count from 0 in code and from 1 in file names, so room 0 gives "RoomData/Room1".
std::string RoomTemplateName(int room) {
    return "RoomData/Room" + std::to_string(room + 1);
}

// Checks this one template only. Two rooms with the same name are noticed by CheckRoomTemplates,
// which sees them all.
RoomDetail LoadRoomTemplate(const engine::ContentLibrary& content, int room) {
    Problems problems;
    RoomDetail detail = ReadRoomTemplate(content, room, problems);
    if (!problems.empty()) throw problems.front();
    return detail;
}

// Checks every room's template, then compares the names across rooms, which no single template can
// show.
std::vector<engine::ContentError> CheckRoomTemplates(const engine::ContentLibrary& content) {
    Problems problems;
    std::map<std::string, int, std::less<>> roomOfName;
    for (int room = 0; room < kRoomCount; ++room) {
        // The count before the read tells whether this room added a problem of its own. Such a
        // room is left out of the name comparison, so its name is not held against a later room.
        const std::size_t before = problems.size();
        const RoomDetail detail = ReadRoomTemplate(content, room, problems);
        if (problems.size() != before || detail.roomName.empty()) continue;
        // Rooms are found by their scene object's name, so two alike would be one room.
        const auto [earlier, isNew] = roomOfName.emplace(detail.roomName, room);
        // The map keeps the first room that had the name, so each later one is reported against
        // it. If rooms 2 and 5 share a name, the problem is placed in Room6.json and points to
        // room 2 and RoomData/Room3.
        if (!isNew) {
            problems.emplace_back(content.DisplayName(RoomTemplateName(room) + ".json"), "roomName",
                                  "\"" + detail.roomName + "\" is also the name of room " +
                                      std::to_string(earlier->second) + " (" +
                                      RoomTemplateName(earlier->second) + ")");
        }
    }
    return problems;
}

}  // namespace game
