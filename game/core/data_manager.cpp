#include "game/core/data_manager.h"

#include <string>

#include "engine/content/content_reader.h"

namespace game {

namespace {

using engine::ContentReader;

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

struct IntTableSpec {
    std::vector<int> DataManager::*member;
    const char* field;
    std::size_t minLength;
};

constexpr IntTableSpec kIntTables[] = {
    {&DataManager::roomPrice, "roomPrice", kRoomCount},
    {&DataManager::roomBuildTime, "roomBuildTime", kRoomCount},
    {&DataManager::recruitPrice, "recruitPrice", 4},
    {&DataManager::foodUpPrice, "foodUpPrice", 10},
    {&DataManager::efficientUpPrice, "efficientUpPrice", 35},
    {&DataManager::lineUpPrice, "lineUpPrice", 15},
    {&DataManager::waterMachineVolume, "waterMachineVolume", 4},
    {&DataManager::waterBox0Volume, "waterBox0Volume", 4},
    {&DataManager::waterBox1Volume, "waterBox1Volume", 4},
    {&DataManager::waterBox2Volume, "waterBox2Volume", 4},
    {&DataManager::waterMachinePrice, "waterMachinePrice", 3},
    {&DataManager::waterBox0Price, "waterBox0Price", 3},
    {&DataManager::waterBox1Price, "waterBox1Price", 3},
    {&DataManager::waterBox2Price, "waterBox2Price", 3},
    {&DataManager::electricMachineVolume, "electricMachineVolume", 4},
    {&DataManager::electricBox0Volume, "electricBox0Volume", 4},
    {&DataManager::electricBox1Volume, "electricBox1Volume", 4},
    {&DataManager::electricBox2Volume, "electricBox2Volume", 4},
    {&DataManager::electricMachinePrice, "electricMachinePrice", 3},
    {&DataManager::electricBox0Price, "electricBox0Price", 3},
    {&DataManager::electricBox1Price, "electricBox1Price", 3},
    {&DataManager::electricBox2Price, "electricBox2Price", 3},
};

struct NameListSpec {
    std::vector<std::string> DataManager::*member;
    const char* field;
    std::size_t minLength;
};

constexpr NameListSpec kNameLists[] = {
    {&DataManager::boyName_cn, "boyName_cn", 15},
    {&DataManager::girlName_cn, "girlName_cn", 15},
    {&DataManager::boyName_en, "boyName_en", 15},
    {&DataManager::girlName_en, "girlName_en", 15},
    {&DataManager::unBuildTalk, "unBuildTalk", kLanguageCount},
    {&DataManager::unLineTalk, "unLineTalk", kLanguageCount},
    {&DataManager::gourmetHead, "gourmetHead", 4},
    {&DataManager::modelHead, "modelHead", 4},
    {&DataManager::studentHead, "studentHead", 4},
    {&DataManager::workerHead, "workerHead", 4},
    {&DataManager::jobDetail, "jobDetail", 4},
    {&DataManager::allTenant, "allTenant", 16},
};

std::string FieldName(const FamilySpec& family, int language) {
    if (family.plainChinese && language == 1) return family.stem;
    return std::string(family.stem) + "_" + std::string(kLanguageSuffixes[language]);
}

void ReadFamily(const ContentReader& data, const FamilySpec& family, DataManager& out) {
    LanguageTexts& texts = out.*(family.member);
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::string field = FieldName(family, language);
        texts[language] = data.StringArray(field, family.minLength);
        if (texts[language].size() != texts[0].size()) {
            data.Fail(field, "has " + std::to_string(texts[language].size()) + " entries but " +
                                 FieldName(family, 0) + " has " + std::to_string(texts[0].size()) +
                                 "; every language needs the same number");
        }
    }
}

void ReadText(const ContentReader& data, const char* stem, LanguageText& out) {
    for (int language = 0; language < kLanguageCount; ++language) {
        out[language] =
            data.String(std::string(stem) + "_" + std::string(kLanguageSuffixes[language]));
    }
}

int NonNegative(const ContentReader& data, const char* field) {
    const int value = data.Int(field);
    if (value < 0) data.Fail(field, "must not be negative");
    return value;
}

}  // namespace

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

DataManager LoadDataManager(const engine::ContentLibrary& content) {
    const ContentReader data = engine::LoadAsset(content, "Data");
    DataManager d;
    for (const auto& family : kFamilies)
        ReadFamily(data, family, d);
    ReadText(data, "line", d.line);
    ReadText(data, "efficient", d.efficient);
    for (const auto& table : kIntTables) {
        d.*(table.member) = data.IntArray(table.field, table.minLength);
        for (std::size_t i = 0; i < (d.*(table.member)).size(); ++i) {
            if ((d.*(table.member))[i] < 0) {
                data.Fail(std::string(table.field) + "[" + std::to_string(i) + "]",
                          "must not be negative");
            }
        }
    }
    for (std::size_t i = 0; i < d.roomBuildTime.size(); ++i) {
        if (d.roomBuildTime[i] < 1) {
            data.Fail("roomBuildTime[" + std::to_string(i) + "]",
                      "a build takes at least a minute");
        }
    }
    d.food1Value = data.FloatArray("food1Value", 36);
    for (std::size_t i = 0; i < d.food1Value.size(); ++i) {
        if (!(d.food1Value[i] > 0))
            data.Fail("food1Value[" + std::to_string(i) + "]", "must be above 0");
    }
    for (const auto& list : kNameLists)
        d.*(list.member) = data.StringArray(list.field, list.minLength);
    d.roomWaterPrice = NonNegative(data, "roomWaterPrice");
    d.roomElectricPrice = NonNegative(data, "roomElectricPrice");
    d.lineValue = data.Int("lineValue");
    if (d.lineValue < 1) data.Fail("lineValue", "must be at least 1");
    return d;
}

}  // namespace game
