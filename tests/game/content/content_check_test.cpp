/*
 * Runs the content checker over copies of the game's real content and compares the problems it
 * reports with the expected ones. The unchanged content has to pass first, because the damaged
 * cases rely on it: each takes a fresh copy, changes it on disk, checks the whole folder and
 * expects a single problem with a given file, field and message part. The last tests cover what
 * that table cannot: one edit with two consequences, the order of problems across files, and a
 * missing folder. Many expected messages quote lengths and values of the real content, so a change
 * to that content can require a change here.
 */
#include "tools/content/content_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/game/content/content_copy.h"

namespace content_check {
namespace {

using nlohmann::json;
using testing_support::ContentCopy;
using testing_support::RealContentRoot;

// Joins the problems into one text for a failure message. Each problem starts with a line break,
// so the list begins below whatever was printed before it, and an empty list adds nothing.
std::string Lines(const Problems& problems) {
    std::string text;
    for (const auto& problem : problems)
        text += "\n  " + problem.Text();
    return text;
}

// This is the baseline for the table of broken cases: a problem already present in the real
// content would be counted in those cases too and push them past the one problem they expect.
TEST(ContentCheckTest, RealContentLoadsCleanly) {
    ContentCopy copy;
    const Problems problems = CheckContent(copy.Root());
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

// The room panel and the build list draw the portraits and job pictures "Data" names.
TEST(ContentCheckTest, RealContentHasEverySpriteDataNames) {
    // Nothing is edited here, so the library reads the real folder directly and no copy is made.
    // Only the sprite references are checked, which keeps a failure apart from the other content
    // rules.
    const Problems problems = CheckSpriteReferences(engine::ContentLibrary(RealContentRoot()));
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

// One row of the table: a way to damage the content and the single problem that must follow. The
// file and field are compared whole, the message only in part.
struct BrokenCase {
    const char* what;
    // Receives a fresh, undamaged copy. The copy is const because the edits change the files in
    // its folder, not the object itself.
    std::function<void(const ContentCopy&)> breakIt;
    const char* file;     // as the problem names it
    const char* field;    // as the problem names it; "" for the whole file
    // Often cut off before an upper limit, as in "is 0 but must be 1 to", so that the row does not
    // depend on that limit.
    const char* message;  // a part of the message
};

// Changes one file through its parsed JSON. The path is relative to the content root, without the
// "content/" that the problems put in front. An edit made this way leaves valid JSON behind, so
// cases that need broken text or an unrepresentable number use WriteText instead.
void EditJson(const ContentCopy& copy, const char* file, std::function<void(json&)> edit) {
    copy.Edit(file, edit);
}

// Each row must break exactly one rule. Where a change would break a second one, the row adjusts
// the other data as well, as the food cap and the missing waiter drawing do. A new row needs the
// same care, since a second problem fails the test.
const BrokenCase kBrokenCases[] = {
    // --- "Data" and its language parts ---
    {"one language of a family shorter than the others",
     [](const ContentCopy& c) {
         // Lengthens the family in every language except Arabic. Arabic keeps its 10 entries and
         // English grows to 11, so the length comparison fails without Arabic becoming shorter
         // than it really is.
         for (std::string_view suffix : game::kLanguageSuffixes) {
             if (suffix == "ar") continue;
             const std::string field = "cafeFood_" + std::string(suffix);
             // The path is a temporary string that lives until the end of this statement, long
             // enough for the call. The edit captures the field name by reference for the same
             // reason: it runs before the loop moves on.
             EditJson(c, ("Data/texts_" + std::string(suffix) + ".json").c_str(),
                      [&](json& j) { j[field].push_back("one more"); });
         }
     },
     "content/Data/texts_ar.json", "cafeFood_ar", "has 10 entries but cafeFood_en has 11"},
    {"one language of a family longer than the others",
     [](const ContentCopy& c) {
         // Lengths are compared with the English list, so adding to Korean alone gives 25 against
         // 24 and the blame falls on the Korean file.
         EditJson(c, "Data/texts_kr.json", [](json& j) { j["bedTexts_kr"].push_back("extra"); });
     },
     "content/Data/texts_kr.json", "bedTexts_kr", "has 25 entries but bedTexts_en has 24"},
    {"an opinion family shorter than its bands",
     [](const ContentCopy& c) {
         // Index 22 is the last of 23 entries. The 22 that remain also differ from the English
         // list, but the minimum length is the one problem expected.
         EditJson(c, "Data/texts_pt.json", [](json& j) { j["kitchenTexts_pt"].erase(22); });
     },
     "content/Data/texts_pt.json", "kitchenTexts_pt", "expected at least 23 entries, found 22"},
    {"a language field missing",
     [](const ContentCopy& c) {
         // A field that is found nowhere has no file of its own, so the problem names Data.json
         // although the field was removed from a language file.
         EditJson(c, "Data/texts_ger.json", [](json& j) { j.erase("standTalk_ger"); });
     },
     "content/Data.json", "standTalk_ger", "missing"},
    {"a furniture name table shorter than the level cap + 1",
     [](const ContentCopy& c) {
         // Levels run from 0 to the cap, so a cap of 3 needs four names. Removing index 3 takes
         // away the name of the top level.
         EditJson(c, "Data/texts_es.json", [](json& j) { j["toiletName_es"].erase(3); });
     },
     "content/Data/texts_es.json", "toiletName_es", "expected at least 4 entries, found 3"},
    {"a number table missing",
     [](const ContentCopy& c) { EditJson(c, "Data.json", [](json& j) { j.erase("roomPrice"); }); },
     "content/Data.json", "roomPrice", "missing"},
    {"a room price of the wrong type",
     [](const ContentCopy& c) {
         EditJson(c, "Data.json", [](json& j) { j["roomPrice"][3] = "300"; });
     },
     "content/Data.json", "roomPrice[3]", "expected an integer, found a string"},
    {"a fraction where a whole number belongs",
     [](const ContentCopy& c) { EditJson(c, "Data.json", [](json& j) { j["lineValue"] = 1.5; }); },
     "content/Data.json", "lineValue", "expected an integer"},
    {"a text where a list belongs",
     [](const ContentCopy& c) {
         EditJson(c, "Data/texts_id.json", [](json& j) { j["job_id"] = "Gourmet"; });
     },
     "content/Data/texts_id.json", "job_id", "expected an array, found a string"},
    {"a price list shorter than the rooms",
     [](const ContentCopy& c) {
         // The table is indexed by room, 0 to 23, so removing index 23 leaves the last room
         // without a build time.
         EditJson(c, "Data.json", [](json& j) { j["roomBuildTime"].erase(23); });
     },
     "content/Data.json", "roomBuildTime", "expected at least 24 entries, found 23"},
    {"a shop price table shorter than its cap",
     [](const ContentCopy& c) {
         // Prices belong to the steps between levels: 35 prices lead from level 0 to level 35. The
         // serving times in the next case belong to the levels themselves and therefore need 36
         // entries.
         EditJson(c, "Data.json", [](json& j) { j["efficientUpPrice"].erase(34); });
     },
     "content/Data.json", "efficientUpPrice", "expected at least 35 entries, found 34"},
    {"a serving time missing for the highest efficiency level",
     [](const ContentCopy& c) {
         EditJson(c, "Data.json", [](json& j) { j["food1Value"].erase(35); });
     },
     "content/Data.json", "food1Value", "expected at least 36 entries, found 35"},
    {"a facility volume table without its top level",
     [](const ContentCopy& c) {
         EditJson(c, "Data.json", [](json& j) { j["electricBox2Volume"].erase(3); });
     },
     "content/Data.json", "electricBox2Volume", "expected at least 4 entries, found 3"},
    {"a facility upgrade that costs nothing",
     [](const ContentCopy& c) {
         // A facility price of 0 is reported as out of range, whereas shop and furniture prices of
         // 0 get the message that the upgrade would be hidden.
         EditJson(c, "Data.json", [](json& j) { j["waterBox1Price"][2] = 0; });
     },
     "content/Data.json", "waterBox1Price[2]", "is 0 but must be 1 to"},
    {"a shop upgrade that costs nothing",
     [](const ContentCopy& c) {
         EditJson(c, "Data.json", [](json& j) { j["lineUpPrice"][1] = 0; });
     },
     "content/Data.json", "lineUpPrice[1]", "a price of 0 hides the upgrade"},
    {"a negative room price",
     [](const ContentCopy& c) {
         EditJson(c, "Data.json", [](json& j) { j["roomPrice"][0] = -1; });
     },
     "content/Data.json", "roomPrice[0]", "is -1 but must be 1 to"},
    {"a build that takes no time",
     [](const ContentCopy& c) {
         // The upper limit is one week in minutes: 7 * 24 * 60 = 10080.
         EditJson(c, "Data.json", [](json& j) { j["roomBuildTime"][5] = 0; });
     },
     "content/Data.json", "roomBuildTime[5]", "is 0 but must be 1 to 10080"},
    // Seconds of a build time near INT_MAX minutes would overflow an int.
    {"a build that takes longer than a week",
     [](const ContentCopy& c) {
         EditJson(c, "Data.json", [](json& j) { j["roomBuildTime"][6] = 2147483647; });
     },
     "content/Data.json", "roomBuildTime[6]", "is 2147483647 but must be 1 to 10080"},
    {"a number no double holds",
     [](const ContentCopy& c) {
         // JSON built in memory cannot hold 1e400, as a double ends near 1.8e308. A number that is
         // easy to find is therefore written first and then exchanged in the file's text.
         EditJson(c, "Data.json", [](json& j) { j["lineValue"] = 987654321; });
         std::string text = c.ReadText("Data.json");
         // The 9 is the digit count of the number being replaced. If the search found nothing,
         // replace would throw std::out_of_range, so the edit cannot silently do nothing.
         text.replace(text.find("987654321"), 9, "1e400");
         // Written as plain text, because a pass through the JSON parser would reject the number
         // before the checker could see it.
         c.WriteText("Data.json", text);
     },
     "content/Data.json", "lineValue", "number 1e400 is too large"},
    {"a queue level with no places",
     [](const ContentCopy& c) { EditJson(c, "Data.json", [](json& j) { j["lineValue"] = 0; }); },
     "content/Data.json", "lineValue", "is 0 but must be 1 to 100"},
    {"a room that takes negative water",
     [](const ContentCopy& c) {
         // Zero is allowed here, unlike for room prices and build times, which start at 1.
         EditJson(c, "Data.json", [](json& j) { j["roomWaterPrice"] = -12; });
     },
     "content/Data.json", "roomWaterPrice", "is -12 but must be 0 to"},
    {"a negative volume",
     [](const ContentCopy& c) {
         EditJson(c, "Data.json", [](json& j) { j["electricBox0Volume"][2] = -4; });
     },
     "content/Data.json", "electricBox0Volume[2]", "is -4 but must be 0 to"},
    {"a rent beyond any price",
     [](const ContentCopy& c) {
         // Two billion still fits a 32-bit int, so this tests the limit of 1000000000 and not the
         // number's type.
         EditJson(c, "Data.json", [](json& j) { j["bedRent"][8] = 2000000000; });
     },
     "content/Data.json", "bedRent[8]", "is 2000000000 but must be 0 to 1000000000"},
    {"a waiter who serves in no time",
     [](const ContentCopy& c) {
         // Serving times may be fractions, so the lower limit is 0.01 and not 1. Index 35 is the
         // highest efficiency level.
         EditJson(c, "Data.json", [](json& j) { j["food1Value"][35] = 0; });
     },
     "content/Data.json", "food1Value[35]", "is 0 but must be 0.01 to 3600"},
    {"a rent table missing",
     [](const ContentCopy& c) { EditJson(c, "Data.json", [](json& j) { j.erase("bedRent"); }); },
     "content/Data.json", "bedRent", "missing"},
    {"a rent table without the top level",
     [](const ContentCopy& c) {
         // The five values start at 0 and rise, so the rules on a missing piece and on falling
         // rent hold and only the length is wrong: levels 0 to 5 need six entries.
         EditJson(c, "Data.json", [](json& j) { j["bedRent"] = {0, 7, 13, 21, 25}; });
     },
     "content/Data.json", "bedRent", "expected at least 6 entries, found 5"},
    {"the toilet and bath rent without the bath's top level",
     [](const ContentCopy& c) {
         EditJson(c, "Data.json", [](json& j) { j["bathToileRent"] = {0, 5, 13}; });
     },
     "content/Data.json", "bathToileRent", "expected at least 4 entries, found 3"},
    {"a missing piece that pays rent",
     [](const ContentCopy& c) {
         // Level 0 stands for a piece the room does not have, so its rent must be exactly 0. The
         // fraction itself is no problem, as this table accepts them.
         EditJson(c, "Data.json", [](json& j) { j["tableRent"][0] = 1.5; });
     },
     "content/Data.json", "tableRent[0]", "must be 0"},
    {"a negative rent",
     [](const ContentCopy& c) {
         // A rent of -1.5 is also below the rent of level 0, which cannot be negative. Only the
         // range is to be reported, not the drop as well.
         EditJson(c, "Data.json", [](json& j) { j["decoRent"][1] = -1.5; });
     },
     "content/Data.json", "decoRent[1]", "is -1.5 but must be 0 to"},
    {"an upgrade that lowers the rent",
     [](const ContentCopy& c) { EditJson(c, "Data.json", [](json& j) { j["kitRent"][4] = 17; }); },
     "content/Data.json", "kitRent[4]", "is 17, below kitRent[3] (18)"},
    {"an upgrade that lowers a fractional rent",
     [](const ContentCopy& c) {
         // Compared with its neighbour as a fraction: 8.5 at level 3 is below 9 at level 2.
         EditJson(c, "Data.json", [](json& j) { j["tableRent"][3] = 8.5; });
     },
     "content/Data.json", "tableRent[3]", "is 8.5, below tableRent[2] (9)"},
    {"a fraction in a whole-coin rent table",
     [](const ContentCopy& c) {
         // Whether fractions are accepted depends on the table: tableRent takes them, this one
         // holds whole coins only.
         EditJson(c, "Data.json", [](json& j) { j["bathToileRent"][2] = 13.5; });
     },
     "content/Data.json", "bathToileRent[2]", "expected an integer"},
    {"an upgrade price missing for the last level",
     [](const ContentCopy& c) {
         // Upgrade prices need an exact count, one per step: three prices for levels 0 to 3. Most
         // other tables have only a minimum length, so here a surplus entry is reported too, as
         // the next case shows.
         EditJson(c, "Data.json", [](json& j) { j["toiletPrice"] = {50, 800}; });
     },
     "content/Data.json", "toiletPrice", "expected exactly 3 entries, found 2"},
    {"an upgrade price past the cap",
     [](const ContentCopy& c) {
         // Five prices lead to bed level 5, which agrees with the six entries that bedRent needs
         // for levels 0 to 5. A sixth price would belong to a level beyond the cap.
         EditJson(c, "Data.json", [](json& j) { j["bedPrice"].push_back(9000); });
     },
     "content/Data.json", "bedPrice", "expected exactly 5 entries, found 6"},
    {"a furniture upgrade that costs nothing",
     [](const ContentCopy& c) { EditJson(c, "Data.json", [](json& j) { j["bathPrice"][2] = 0; }); },
     "content/Data.json", "bathPrice[2]", "a price of 0 hides the upgrade"},
    {"an upgrade price given as text",
     [](const ContentCopy& c) {
         EditJson(c, "Data.json", [](json& j) { j["decoPrice"][0] = "40"; });
     },
     "content/Data.json", "decoPrice[0]", "expected an integer, found a string"},
    {"a remark missing for one language index",
     [](const ContentCopy& c) {
         EditJson(c, "Data.json", [](json& j) { j["unLineTalk"].erase(9); });
     },
     "content/Data.json", "unLineTalk", "expected at least 10 entries, found 9"},
    {"a tenant figure missing",
     [](const ContentCopy& c) {
         // The table needs entries 0 to 15, the same span that humanNum may take in a room
         // template.
         EditJson(c, "Data.json", [](json& j) { j["allTenant"].erase(15); });
     },
     "content/Data.json", "allTenant", "expected at least 16 entries, found 15"},
    {"a field written in two files",
     [](const ContentCopy& c) {
         // Data.json counts as the first definition, so the language file is blamed for the
         // second. The list put here is empty and would fail the length rules too, but the clash
         // must be the only problem.
         EditJson(c, "Data.json", [](json& j) { j["bedTexts_en"] = json::array(); });
     },
     "content/Data/texts_en.json", "bedTexts_en", "already defined in content/Data.json"},
    {"Data that is not JSON",
     [](const ContentCopy& c) { c.WriteText("Data.json", "{\"roomPrice\": [1, 2,"); },
     "content/Data.json", "", ""},
    {"a portrait that names no sprite",
     [](const ContentCopy& c) {
         // Shows that CheckContent covers the sprite references too, without a separate call to
         // CheckSpriteReferences.
         EditJson(c, "Data.json", [](json& j) { j["studentHead"][2] = "tenant/nobody"; });
     },
     "content/Data.json", "studentHead[2]", "no content/sprites/tenant/nobody.svg"},
    {"a range that needs more than a whole room",
     [](const ContentCopy& c) {
         EditJson(c, "Data.json", [](json& j) { j["rangeCondition"][1] = 120; });
     },
     "content/Data.json", "rangeCondition[1]", "is 120 but must be 0 to 100"},
    {"a range without its condition",
     [](const ContentCopy& c) {
         EditJson(c, "Data.json", [](json& j) { j["rangeCondition"].erase(3); });
     },
     "content/Data.json", "rangeCondition", "expected at least 4 entries, found 3"},
    {"a recruitment that gets cheaper with every tenant",
     [](const ContentCopy& c) {
         EditJson(c, "Data.json", [](json& j) { j["recruitPriceStep"] = -100; });
     },
     "content/Data.json", "recruitPriceStep", "is -100 but must be 0 to"},
    {"a range name left empty",
     [](const ContentCopy& c) {
         // A lone space counts as empty, just like the text without characters in the next case.
         // For these lists the index is in the message, not in the field name.
         EditJson(c, "Data/texts_ar.json", [](json& j) { j["rangeName_ar"][2] = " "; });
     },
     "content/Data/texts_ar.json", "rangeName_ar", "entry 2 is empty"},
    {"a tenant name left empty",
     [](const ContentCopy& c) {
         EditJson(c, "Data.json", [](json& j) { j["girlName_cn"][14] = ""; });
     },
     "content/Data.json", "girlName_cn", "entry 14 is empty"},
    // --- The public building, its shop and the facilities ---
    {"a facility too small for the builds after its last upgrade",
     [](const ContentCopy& c) {
         // The value 5 is valid in itself. It fails only in the sum: a top volume of 195 against
         // the 225 that the builds take, 30 short. The problem is filed under waterMachineVolume
         // although the edit was made in another table.
         EditJson(c, "Data.json", [](json& j) { j["waterBox2Volume"][3] = 5; });
     },
     "content/Data.json", "waterMachineVolume",
     "top volume is 195 but building the 21 rooms a new game lacks and the public building after "
     "its last upgrade takes 225"},
    {"the public building priced for one level only",
     [](const ContentCopy& c) {
         // A single number in braces still becomes an array of one entry here, not a plain number,
         // which is why the problem is about length and not type.
         EditJson(c, "Data.json", [](json& j) { j["publicElecPrice"] = {3}; });
     },
     "content/Data.json", "publicElecPrice", "expected at least 2 entries, found 1"},
    {"a construction of no time",
     [](const ContentCopy& c) {
         EditJson(c, "Data.json", [](json& j) { j["publicBuildTime"][1] = 0; });
     },
     "content/Data.json", "publicBuildTime[1]", "is 0 but must be 1 to 10080"},
    {"a waiter hired for nothing",
     [](const ContentCopy& c) {
         EditJson(c, "Data.json", [](json& j) { j["hirePriceDin"][2] = 0; });
     },
     "content/Data.json", "hirePriceDin[2]", "is 0 but must be 1 to"},
    {"more waiters in the cafe than in the dining hall",
     [](const ContentCopy& c) {
         // Each price stands for one waiter that can be hired, so this list allows one in the
         // dining hall, fewer than the cafe has.
         EditJson(c, "Data.json", [](json& j) { j["hirePriceDin"] = {240}; });
     },
     "content/Data.json", "hirePriceDin", "fewer waiters than hirePriceCafe"},
    {"more waiters than the store keeps",
     [](const ContentCopy& c) {
         // The real list has four prices, the most the store can keep, so one more makes five.
         EditJson(c, "Data.json", [](json& j) { j["hirePriceDin"].push_back(90000); });
     },
     "content/Data.json", "hirePriceDin", "lists 5 waiters; at most 4"},
    {"a food cap past the food texts",
     [](const ContentCopy& c) {
         EditJson(c, "Data.json", [](json& j) {
             // With a cap of 10 the texts are read at index 10, one past the end of a list of 10
             // entries. All languages are equally short, but the English one alone is reported.
             j["maxPayLevel"] = 10;
             // The price list grows along with the cap, so that it does not become too short and
             // add a second problem.
             j["foodUpPrice"].push_back(33000);
         });
     },
     "content/Data/texts_en.json", "cafeFood_en", "has 10 entries but is read at 10 (maxPayLevel)"},
    {"a line cap past the line's prices",
     [](const ContentCopy& c) {
         // A read at index 15 needs sixteen prices. The second entry of maxlineLevel alone is
         // enough to cause that.
         EditJson(c, "Data.json", [](json& j) { j["maxlineLevel"][1] = 15; });
     },
     "content/Data.json", "lineUpPrice", "is read at 15 (maxlineLevel)"},
    {"a unit name missing in one language",
     [](const ContentCopy& c) {
         EditJson(c, "Data/texts_kr.json", [](json& j) { j.erase("waterPlusName_kr"); });
     },
     "content/Data.json", "waterPlusName_kr", "missing"},
    // --- Room templates ---
    {"a room template missing", [](const ContentCopy& c) { c.Remove("RoomData/Room24.json"); },
     "content/RoomData/Room24.json", "", "not found"},
    {"a room template without its name",
     [](const ContentCopy& c) {
         EditJson(c, "RoomData/Room7.json", [](json& j) { j.erase("roomName"); });
     },
     "content/RoomData/Room7.json", "roomName", "missing"},
    {"a room template of another room",
     [](const ContentCopy& c) {
         // File names count from 1 and rooms from 0: Room5.json belongs to room 4, so its
         // humanRoom has to be 4.
         EditJson(c, "RoomData/Room5.json", [](json& j) { j["humanRoom"] = 3; });
     },
     "content/RoomData/Room5.json", "humanRoom", "is 3 but this is room 4's template"},
    {"a room template with a tenant in it",
     [](const ContentCopy& c) {
         EditJson(c, "RoomData/Room1.json", [](json& j) { j["isFull"] = true; });
     },
     "content/RoomData/Room1.json", "isFull", "must be false"},
    {"a room template with a job given as text",
     [](const ContentCopy& c) {
         EditJson(c, "RoomData/Room9.json", [](json& j) { j["humanJob"] = "0"; });
     },
     "content/RoomData/Room9.json", "humanJob", "expected an integer, found a string"},
    {"a room template with a look out of range",
     [](const ContentCopy& c) {
         EditJson(c, "RoomData/Room12.json", [](json& j) { j["humanNum"] = 16; });
     },
     "content/RoomData/Room12.json", "humanNum", "is 16 but must be 0 to 15"},
    {"two rooms with one name",
     [](const ContentCopy& c) {
         // The name already belongs to Room1.json. The later template gets the blame, and the
         // message points back to the first.
         EditJson(c, "RoomData/Room2.json", [](json& j) { j["roomName"] = "1#101"; });
     },
     "content/RoomData/Room2.json", "roomName", "also the name of room 0 (RoomData/Room1)"},
    // --- Interface translations ---
    {"a translation missing one language",
     [](const ContentCopy& c) {
         // The file maps a key to an object with one text per language. The languages are written
         // out there, not shortened to suffixes as in the "Data" fields.
         EditJson(c, "i18n/ui.json", [](json& j) { j["guide.skip"].erase("Korean"); });
     },
     "content/i18n/ui.json", "guide.skip.Korean", "missing or empty"},
    {"a translation left empty",
     [](const ContentCopy& c) {
         EditJson(c, "i18n/ui.json", [](json& j) { j["guide.enter"]["Arabic"] = ""; });
     },
     "content/i18n/ui.json", "guide.enter.Arabic", "missing or empty"},
    {"a translation that is not text",
     [](const ContentCopy& c) {
         // A value of the wrong type gets its own message and is not reported as missing or empty.
         EditJson(c, "i18n/ui.json", [](json& j) { j["game.title"]["English"] = 5; });
     },
     "content/i18n/ui.json", "game.title.English", "expected a string, found an integer"},
    {"a translation key in two files",
     [](const ContentCopy& c) {
         // The file name sorts after ui.json, so the new file is the one blamed for the duplicate.
         // It holds English only, yet the languages it lacks must not be reported as well.
         c.Write("i18n/zz_more.json", json{{"game.title", {{"English", "Again"}}}});
     },
     "content/i18n/zz_more.json", "game.title", "already defined in content/i18n/ui.json"},
    {"no translation folder", [](const ContentCopy& c) { c.Remove("i18n"); }, "content/i18n", "",
     "not found"},
    {"the interface's translations missing", [](const ContentCopy& c) { c.Remove("i18n/ui.json"); },
     "content/i18n/ui.json", "", "not found"},
    // --- The sprite manifest ---
    {"a sprite listed without its picture",
     [](const ContentCopy& c) {
         // An empty object is a complete manifest entry, so the missing picture is the only thing
         // wrong.
         EditJson(c, "sprites/sprites.json",
                  [](json& j) { j["sprites"]["room/ghost"] = json::object(); });
     },
     "content/sprites/sprites.json", "sprites.room/ghost",
     "has no file content/sprites/room/ghost.svg"},
    {"a pivot with three numbers",
     [](const ContentCopy& c) {
         EditJson(c, "sprites/sprites.json", [](json& j) {
             j["sprites"]["bg/tree"]["pivot"] = {0.5, 0, 1};
         });
     },
     "content/sprites/sprites.json", "sprites.bg/tree.pivot", "exactly 2 numbers"},
    {"a border given as text",
     [](const ContentCopy& c) {
         EditJson(c, "sprites/sprites.json", [](json& j) {
             j["sprites"]["bg/tree"]["border"] = {1, "2", 3, 4};
         });
     },
     "content/sprites/sprites.json", "sprites.bg/tree.border[1]", "expected a number"},
    {"a negative border",
     [](const ContentCopy& c) {
         EditJson(c, "sprites/sprites.json", [](json& j) {
             // A negative side is reported for the border as a whole, while the text in the case
             // before is reported with its index.
             j["sprites"]["bg/tree"]["border"] = {1, 2, -3, 4};
         });
     },
     "content/sprites/sprites.json", "sprites.bg/tree.border", "must not be negative"},
    {"a sprite name that leaves the folder",
     [](const ContentCopy& c) {
         // Such a name would lead out of the sprites folder to another part of the content. The
         // three dots in the expected field are the separator followed by the two dots of the
         // name.
         EditJson(c, "sprites/sprites.json",
                  [](json& j) { j["sprites"]["../Data"] = json::object(); });
     },
     "content/sprites/sprites.json", "sprites.../Data", "is not a sprite name"},
    {"a manifest without its sprite list",
     [](const ContentCopy& c) {
         c.Write("sprites/sprites.json", json{{"bg/tree", json::object()}});
     },
     "content/sprites/sprites.json", "sprites", "missing"},
    // --- The waiters ---
    {"a waiter drawing missing",
     [](const ContentCopy& c) {
         // The picture and its manifest entry have to go together. With the entry left in place,
         // the manifest would report a missing picture as a second problem.
         c.Remove("sprites/public/waiter_dining3/trade4.svg");
         EditJson(c, "sprites/sprites.json",
                  [](json& j) { j["sprites"].erase("public/waiter_dining3/trade4"); });
     },
     "content/Waiters.json", "clips.trade",
     "needs the sprite \"public/waiter_dining3/trade4\" but there is no "
     "content/sprites/public/waiter_dining3/trade4.svg"},
    {"a waiter drawing of another size",
     [](const ContentCopy& c) {
         // Only the picture is replaced and its manifest entry stays, so the drawing exists and
         // differs in size alone.
         c.WriteText("sprites/public/waiter_cafe1/wait2.svg",
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"64\"/>\n");
     },
     "content/Waiters.json", "clips.wait",
     "drawing \"public/waiter_cafe1/wait2\" is not of the frame size"},
    {"a waiter drawing pivoting elsewhere",
     [](const ContentCopy& c) {
         EditJson(c, "sprites/sprites.json", [](json& j) {
             // This pivot is valid in itself, with both numbers between 0 and 1. It is wrong only
             // because it does not match the one expected for the waiter's drawings.
             j["sprites"]["public/waiter_dining0/trade1"]["pivot"] = {0.5, 0.5};
         });
     },
     "content/Waiters.json", "clips.trade",
     "drawing \"public/waiter_dining0/trade1\" has another pivot"},
    {"a clip playing a drawing it does not have",
     [](const ContentCopy& c) {
         // Drawings are counted from 0, so with four of them 3 is the last and 4 is the first that
         // does not exist.
         EditJson(c, "Waiters.json", [](json& j) { j["clips"]["wait"]["sequence"][3] = 4; });
     },
     "content/Waiters.json", "clips.wait.sequence[3]", "plays drawing 4 of 4"},
    {"a hand-over slower than the sale",
     [](const ContentCopy& c) {
         // At 4 drawings a second, ten steps take 2.5 s and would still fit into 2.6 s, while
         // eleven take 2.75 s. The case therefore relies on a sequence of at least eleven steps.
         EditJson(c, "Waiters.json", [](json& j) { j["clips"]["trade"]["fps"] = 4; });
     },
     "content/Waiters.json", "clips.trade.sequence", "longer than the sale's 2.6 s"},
    {"a hand-over that loops",
     [](const ContentCopy& c) {
         EditJson(c, "Waiters.json", [](json& j) { j["clips"]["trade"]["loop"] = true; });
     },
     "content/Waiters.json", "clips.trade.loop", "must be false"},
    {"a waiting clip without its loop flag",
     [](const ContentCopy& c) {
         // The flag has no default: a clip must state whether it loops, even one that is meant to.
         EditJson(c, "Waiters.json", [](json& j) { j["clips"]["wait"].erase("loop"); });
     },
     "content/Waiters.json", "clips.wait.loop", "missing"},
    {"a hand-over that never plays",
     [](const ContentCopy& c) {
         // A rate of 0 gives the clip no length to compare with the sale, so the rate itself has
         // to be the problem.
         EditJson(c, "Waiters.json", [](json& j) { j["clips"]["trade"]["fps"] = 0; });
     },
     "content/Waiters.json", "clips.trade.fps", "must be above 0"},
    {"fewer dining-hall waiters than can be hired",
     [](const ContentCopy& c) {
         // The figures must cover the four waiters that hirePriceDin offers.
         EditJson(c, "Waiters.json", [](json& j) { j["waiters"]["dining"] = 3; });
     },
     "content/Waiters.json", "waiters.dining", "expected 4 waiters"},
    {"a figure pivot outside its frame",
     [](const ContentCopy& c) {
         EditJson(c, "Waiters.json", [](json& j) { j["pivot"] = {0.5, 2}; });
     },
     "content/Waiters.json", "pivot", "from 0 to 1"},
    {"a waiter without a serving place",
     [](const ContentCopy& c) {
         EditJson(c, "Waiters.json", [](json& j) { j["places"]["cafe"]["serve"].erase(1); });
     },
     "content/Waiters.json", "places.cafe.serve", "one place per waiter, 2"},
    {"a line one place shorter than the longest",
     [](const ContentCopy& c) {
         EditJson(c, "Waiters.json", [](json& j) { j["places"]["dining"]["queue"].erase(14); });
     },
     "content/Waiters.json", "places.dining.queue", "expected at least 15 entries, found 14"},
    {"two line places on one spot",
     [](const ContentCopy& c) {
         EditJson(c, "Waiters.json", [](json& j) {
             auto& queue = j["places"]["cafe"]["queue"];
             // Copies a place over its neighbour through the reference, so the document itself
             // changes. The line keeps its length, which leaves the shared spot as the only
             // problem.
             queue[4] = queue[3];
         });
     },
     "content/Waiters.json", "places.cafe.queue[4]", "stands on the place before it"},
    {"no waiters at all", [](const ContentCopy& c) { c.Remove("Waiters.json"); },
     "content/Waiters.json", "", "not found"},
};

// Goes through the whole table in one test and reports every row that fails, not just the first.
TEST(ContentCheckTest, EachBrokenThingIsOneProblemNamingItsFileAndField) {
    for (const BrokenCase& c : kBrokenCases) {
        // Adds the row's description to each failure in this pass; without it a failure would not
        // tell which case it came from.
        SCOPED_TRACE(c.what);
        // Made anew for each row, so the damage of one case cannot reach the next.
        ContentCopy copy;
        c.breakIt(copy);
        const Problems problems = CheckContent(copy.Root());
        // Checked before problems[0] is read, since an empty list has no first element. An ASSERT
        // would leave the whole test at this point, so the failure is added by hand.
        if (problems.size() != 1) {
            ADD_FAILURE() << "expected one problem, found " << problems.size() << Lines(problems);
            continue;  // and go on with the other cases
        }
        EXPECT_EQ(problems[0].File(), c.file) << problems[0].Text();
        EXPECT_EQ(problems[0].Field(), c.field) << problems[0].Text();
        // Searches for a part of the message, so the rest of its wording may change without
        // breaking the row.
        EXPECT_NE(problems[0].Message().find(c.message), std::string::npos) << problems[0].Text();
    }
}

// The line's places come from "Data": a longer line there needs more places in both shops.
TEST(ContentCheckTest, TwoQueuePlacesPerLineLevelNeedTwiceTheLine) {
    ContentCopy copy;
    // The places needed grow with this value. The cafe's line goes from 10 to 2 * 10 = 20 places
    // and the dining hall's from 15 to 2 * 15 = 30, while the lists in Waiters.json stay as they
    // are.
    EditJson(copy, "Data.json", [](json& j) { j["lineValue"] = 2; });
    const Problems problems = CheckContent(copy.Root());
    // An ASSERT, because the lines below read two elements. The cafe is expected before the dining
    // hall.
    ASSERT_EQ(problems.size(), 2u) << Lines(problems);
    EXPECT_EQ(problems[0].Field(), "places.cafe.queue");
    EXPECT_NE(problems[0].Message().find("at least 20 entries, found 10"), std::string::npos)
        << problems[0].Text();
    EXPECT_EQ(problems[1].Field(), "places.dining.queue");
    EXPECT_NE(problems[1].Message().find("at least 30 entries, found 15"), std::string::npos)
        << problems[1].Text();
}

TEST(ContentCheckTest, ProblemsInSeveralFilesAreAllListedInLoadingOrder) {
    ContentCopy copy;
    // The four edits are made in the reverse of the expected order, so the order of the result
    // must come from the checker and not from the order in which the files were written.
    EditJson(copy, "sprites/sprites.json",
             [](json& j) { j["sprites"]["fx/none"] = json::object(); });
    EditJson(copy, "i18n/ui.json", [](json& j) { j["guide.skip"].erase("German"); });
    EditJson(copy, "RoomData/Room10.json", [](json& j) { j["humanSex"] = -1; });
    EditJson(copy, "Data.json", [](json& j) { j["recruitPrice"] = {50, 200, 100}; });
    const Problems problems = CheckContent(copy.Root());
    ASSERT_EQ(problems.size(), 4u) << Lines(problems);
    // The expected order is "Data", room templates, translations, sprites. Only the fields are
    // compared, since the table covers the messages.
    EXPECT_EQ(problems[0].Field(), "recruitPrice");
    EXPECT_EQ(problems[1].Field(), "humanSex");
    EXPECT_EQ(problems[2].Field(), "guide.skip.German");
    EXPECT_EQ(problems[3].Field(), "sprites.fx/none");
}

TEST(ContentCheckTest, AFolderThatIsNotThereIsOneProblem) {
    ContentCopy copy;
    // The copy exists, but this folder inside it does not. The checker must stop at the folder and
    // not add a problem for every file it would have held.
    const Problems problems = CheckContent(copy.Root() / "missing");
    ASSERT_EQ(problems.size(), 1u) << Lines(problems);
    // The whole text is compared here. It names only the last part of the path, so it does not
    // depend on where the copy lies.
    EXPECT_EQ(problems[0].Text(), "missing: is not a folder");
}

}  // namespace
}  // namespace content_check
