/*
 * Checks that the game's tables load from content and that bad content is refused by naming the
 * field at fault. LoadDataManager throws at the first problem, while CheckDataManager carries on
 * and returns the whole list, and LoadRoomTemplate and CheckRoomTemplates divide the work the same
 * way for rooms. Expected values are tested against the repository's content, and mistakes against
 * an edited ContentCopy, from which each load or check makes a new library. The order of the
 * reported problems is tested too.
 */
#include "game/core/data_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/content_library.h"
#include "game/building/furniture_information.h"
#include "tests/game/content/content_copy.h"

namespace game {
namespace {

using testing_support::ContentCopy;
using testing_support::RealContentRoot;

// Keeps the field names in the order reported, so comparing two lists checks the number, the names
// and the order at once.
std::vector<std::string> Fields(const std::vector<engine::ContentError>& problems) {
    std::vector<std::string> fields;
    for (const auto& problem : problems)
        fields.push_back(problem.Field());
    return fields;
}

TEST(DataManagerTest, RealContentLoadsWithNothingToReport) {
    const engine::ContentLibrary content(RealContentRoot());
    EXPECT_NO_THROW(LoadDataManager(content));
    for (const auto& problem : CheckDataManager(content))
        ADD_FAILURE() << problem.Text();
}

TEST(DataManagerTest, HeadsPicksThePortraitsOfAKindAndNothingOutsideTheFour) {
    const DataManager d = LoadDataManager(engine::ContentLibrary(RealContentRoot()));
    // Addresses are compared, not contents: Heads points into the DataManager itself, so the
    // result is of use only as long as that object lives.
    EXPECT_EQ(d.Heads(0), &d.gourmetHead);
    EXPECT_EQ(d.Heads(1), &d.modelHead);
    EXPECT_EQ(d.Heads(2), &d.studentHead);
    EXPECT_EQ(d.Heads(3), &d.workerHead);
    // -1 and 4 are the nearest values outside the four kinds, so a limit that is off by one shows
    // here.
    EXPECT_EQ(d.Heads(-1), nullptr);
    EXPECT_EQ(d.Heads(4), nullptr);
}

// Furniture names keep Simplified Chinese in the plain field; the opinion lines carry _cn,
// and Traditional Chinese always reads its own _cnTW fields.
TEST(DataManagerTest, EachLanguageIndexReadsItsOwnField) {
    ContentCopy copy;
    copy.Edit("Data/texts_cn.json", [](nlohmann::json& j) {
        // The two markers differ, so reading the name from a suffixed field, or the line from a
        // plain one, would show in the result.
        j["bedName"][0] = "plain field";
        j["bedTexts_cn"][0] = "suffixed field";
    });
    copy.Edit("Data/texts_cnTW.json", [](nlohmann::json& j) {
        j["bedName_cnTW"][0] = "traditional name";
        j["bedTexts_cnTW"][0] = "traditional line";
    });
    copy.Edit("Data/texts_ger.json", [](nlohmann::json& j) { j["line_ger"] = "German label"; });
    const DataManager d = LoadDataManager(copy.Library());
    // The first index is the language and the second the entry. By the files edited above, 1 is
    // Simplified Chinese, 6 Traditional Chinese and 9 German.
    EXPECT_EQ(d.bedName[1][0], "plain field");
    EXPECT_EQ(d.bedTexts[1][0], "suffixed field");
    EXPECT_EQ(d.bedName[6][0], "traditional name");
    EXPECT_EQ(d.bedTexts[6][0], "traditional line");
    // This label is one string for each language, so it takes no second index.
    EXPECT_EQ(d.line[9], "German label");
}

TEST(DataManagerTest, LoadStopsAtTheFirstProblemAndTheCheckListsThemAll) {
    ContentCopy copy;
    copy.Edit("Data.json", [](nlohmann::json& j) {
        j.erase("roomPrice");
        j["lineValue"] = 0;
    });
    // One entry too many is also a problem: the length of this list is fixed and not just a
    // minimum.
    copy.Edit("Data/texts_ar.json", [](nlohmann::json& j) { j["standTalk_ar"].push_back("x"); });

    // The Arabic text comes first although it was edited last, because its file is read ahead of
    // these two fields of Data.json.
    const std::vector<std::string> expected{"standTalk_ar", "roomPrice", "lineValue"};
    EXPECT_EQ(Fields(CheckDataManager(copy.Library())), expected) << "in reading order";
    try {
        LoadDataManager(copy.Library());
        FAIL() << "bad content loaded";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.Field(), "standTalk_ar");
        EXPECT_EQ(error.File(), "content/Data/texts_ar.json") << "the part the field is in";
    }
}

// The sprite library refuses such names and would draw nothing: the start refuses them first,
// naming the entry, as the content checker does.
TEST(DataManagerTest, SpriteNamesTheSpriteLibraryWouldRefuseStopTheStart) {
    ContentCopy copy;
    copy.Edit("Data.json", [](nlohmann::json& j) {
        // The three entries are wrong in different ways: steps up to a parent folder, a leading
        // slash and a space.
        j["gourmetHead"][1] = "../../etc/passwd";
        j["allTenant"][15] = "/tenant/figure_15";
        j["jobDetail"][0] = "tenant/job gourmet";
    });
    // jobDetail stands before allTenant because problems follow the order of reading, not that of
    // the edits above.
    const std::vector<std::string> expected{"gourmetHead[1]", "jobDetail[0]", "allTenant[15]"};
    const auto problems = CheckDataManager(copy.Library());
    EXPECT_EQ(Fields(problems), expected);
    for (const auto& problem : problems)
        EXPECT_NE(problem.Text().find("not a sprite name"), std::string::npos) << problem.Text();
    EXPECT_THROW(LoadDataManager(copy.Library()), engine::ContentError);
}

// Every language's field is checked, not only the first bad one of a family.
TEST(DataManagerTest, EveryBadLanguageOfAFamilyIsReported) {
    ContentCopy copy;
    // One language has lost its list and another has one entry too many, so both kinds of mistake
    // must be reported within the same family of fields.
    copy.Edit("Data/texts_id.json", [](nlohmann::json& j) { j.erase("job_id"); });
    copy.Edit("Data/texts_kr.json", [](nlohmann::json& j) { j["job_kr"].push_back("x"); });
    const std::vector<std::string> expected{"job_id", "job_kr"};
    EXPECT_EQ(Fields(CheckDataManager(copy.Library())), expected);
}

// The room panel reads a name and a description at every level from 0 to the kind's cap.
TEST(DataManagerTest, FurnitureTextsNeedAnEntryForEveryLevelUpToTheCap) {
    // Ties the names and descriptions of one kind of furniture to the level limit that both must
    // cover.
    struct Kind {
        const char* name;
        const char* introduce;
        FurnitureTypes kind;
    };
    const Kind kinds[] = {
        {"bedName", "bedIntroduce", FurnitureTypes::Bed},
        {"tableName", "tableIntroduce", FurnitureTypes::Table},
        {"toiletName", "toiletIntroduce", FurnitureTypes::Toilet},
        {"bathRoomName", "bathRoomIntroduce", FurnitureTypes::Bath},
        {"kitchenName", "kitchenIntroduce", FurnitureTypes::Kitchen},
        {"decorateName", "decorateIntroduce", FurnitureTypes::Deco},
    };
    for (const Kind& k : kinds) {
        // The cap is itself a level that can be reached, so levels 0 to cap need cap + 1 entries.
        // A cap of 5 would need six.
        const auto cap =
            static_cast<std::size_t>(FurnitureInformation::maxLevel[static_cast<int>(k.kind)]);
        for (const char* stem : {k.name, k.introduce}) {
            SCOPED_TRACE(stem);
            // A new copy for each field keeps the earlier shortened lists out of the way, so
            // exactly one problem can be expected.
            ContentCopy copy;
            const std::string field = std::string(stem) + "_jp";
            copy.Edit("Data/texts_jp.json", [&](nlohmann::json& j) {
                // This ASSERT leaves only the lambda. Edit still writes the file back, and the
                // checks below still run.
                ASSERT_EQ(j[field].size(), cap + 1) << "the real content has exactly enough";
                // Dropping the last entry leaves room for every level except the cap, the smallest
                // shortage there can be.
                j[field].erase(j[field].size() - 1);
            });
            const auto problems = CheckDataManager(copy.Library());
            // Stops here when there is no problem, since the lines below read the first one.
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_EQ(problems[0].Field(), field);
            EXPECT_NE(problems[0].Message().find("at least " + std::to_string(cap + 1)),
                      std::string::npos)
                << problems[0].Text();
        }
    }
}

// Rent and upgrade prices are read at the furniture levels: each table needs an entry for
// every level a piece can reach (rent) or upgrade from (price).
TEST(DataManagerTest, RentAndPriceTablesCoverEveryLevelUpToTheCap) {
    using F = FurnitureInformation;
    const DataManager d = LoadDataManager(engine::ContentLibrary(RealContentRoot()));
    struct Table {
        const char* name;
        std::size_t size;
        std::size_t needed;
    };
    // Turns the highest level of a kind into an unsigned number, to match the table sizes it is
    // compared with.
    const auto cap = [](FurnitureTypes kind) {
        return static_cast<std::size_t>(F::maxLevel[static_cast<int>(kind)]);
    };
    // Rent is read at the level a piece has, the cap included, so it needs one entry more than the
    // cap. Prices are read at the level upgraded from, and nothing is upgraded from the cap.
    // Toilets and baths share bathToileRent, so it is listed twice and has to be long enough for
    // both.
    const Table tables[] = {
        {"bedRent", d.bedRent.size(), cap(FurnitureTypes::Bed) + 1},
        {"tableRent", d.tableRent.size(), cap(FurnitureTypes::Table) + 1},
        {"bathToileRent (toilet)", d.bathToileRent.size(), cap(FurnitureTypes::Toilet) + 1},
        {"bathToileRent (bath)", d.bathToileRent.size(), cap(FurnitureTypes::Bath) + 1},
        {"kitRent", d.kitRent.size(), cap(FurnitureTypes::Kitchen) + 1},
        {"decoRent", d.decoRent.size(), cap(FurnitureTypes::Deco) + 1},
        {"bedPrice", d.bedPrice.size(), cap(FurnitureTypes::Bed)},
        {"tablePrice", d.tablePrice.size(), cap(FurnitureTypes::Table)},
        {"toiletPrice", d.toiletPrice.size(), cap(FurnitureTypes::Toilet)},
        {"bathPrice", d.bathPrice.size(), cap(FurnitureTypes::Bath)},
        {"kitPrice", d.kitPrice.size(), cap(FurnitureTypes::Kitchen)},
        {"decoPrice", d.decoPrice.size(), cap(FurnitureTypes::Deco)},
    };
    for (const Table& t : tables)
        EXPECT_GE(t.size, t.needed) << t.name;
    EXPECT_EQ(d.bedRent[0] + d.tableRent[0] + d.bathToileRent[0] + d.kitRent[0] + d.decoRent[0], 0)
        << "a missing piece pays no rent";
}

// The rent per level and the upgrade prices are rules of the game, not free balance: content
// must hold exactly these.
TEST(DataManagerTest, RealContentHoldsTheShippedRentAndPrices) {
    const DataManager d = LoadDataManager(engine::ContentLibrary(RealContentRoot()));
    // Any change to these numbers in the content must be made here as well. Lists are compared
    // whole, so an added entry fails just as a changed one does.
    EXPECT_EQ(d.bedRent, (std::vector<int>{0, 7, 13, 21, 25, 27, 36, 37, 39}));
    // The fractions used here, 2.5 and 1.5, are exact in a float, so comparing the lists directly
    // needs no tolerance.
    EXPECT_EQ(d.tableRent, (std::vector<float>{0, 2.5f, 9, 15, 18, 21}));
    EXPECT_EQ(d.bathToileRent, (std::vector<int>{0, 5, 13, 23, 25, 27}));
    EXPECT_EQ(d.kitRent, (std::vector<int>{0, 4, 10, 18, 22, 24, 30, 31, 34}));
    EXPECT_EQ(d.decoRent, (std::vector<float>{0, 1.5f, 8, 12, 15, 20}));
    // The place in the list is the level upgraded from: a first bed costs 50 at level 0, and the
    // step up from level 4 costs 3800.
    EXPECT_EQ(d.bedPrice, (std::vector<int>{50, 320, 750, 1600, 3800}));
    EXPECT_EQ(d.tablePrice, (std::vector<int>{60, 230, 900, 3000, 9000}));
    EXPECT_EQ(d.toiletPrice, (std::vector<int>{50, 800, 8000}));
    EXPECT_EQ(d.bathPrice, (std::vector<int>{50, 900, 10000}));
    EXPECT_EQ(d.kitPrice, (std::vector<int>{100, 280, 450, 1200, 3400}));
    EXPECT_EQ(d.decoPrice, (std::vector<int>{40, 170, 600, 2600, 10000}));
}

TEST(DataManagerTest, UpgradePricesPicksTheTableOfAKindAndNothingOutsideTheSix) {
    const DataManager d = LoadDataManager(engine::ContentLibrary(RealContentRoot()));
    // The order here is the numbering of the kinds: bed, table, toilet, bath, kitchen, decoration.
    // Again it is the addresses that are compared.
    const std::vector<int>* expected[kFurnitureKinds] = {
        &d.bedPrice, &d.tablePrice, &d.toiletPrice, &d.bathPrice, &d.kitPrice, &d.decoPrice};
    for (int kind = 0; kind < kFurnitureKinds; ++kind)
        EXPECT_EQ(d.UpgradePrices(kind), expected[kind]) << kind;
    EXPECT_EQ(d.UpgradePrices(-1), nullptr);
    // kFurnitureKinds is one past the last kind, so it must give null just as -1 does.
    EXPECT_EQ(d.UpgradePrices(kFurnitureKinds), nullptr);
}

// A fractional rent table takes whole numbers as an author may write them; a whole-coin table
// refuses fractions rather than dropping them.
TEST(DataManagerTest, RentTablesKeepTheirNumberKinds) {
    ContentCopy copy;
    // The list is written with whole numbers only, and its second entry is 2 where the real
    // content has 1.5, so the value read shows that the edit was loaded.
    copy.Edit("Data.json", [](nlohmann::json& j) { j["decoRent"] = {0, 2, 8, 12, 15, 20}; });
    EXPECT_EQ(LoadDataManager(copy.Library()).decoRent[1], 2.f);
    // The copy still holds the first edit, which has just loaded without trouble, so only the 4.5
    // can stop this load.
    copy.Edit("Data.json", [](nlohmann::json& j) { j["kitRent"][1] = 4.5; });
    try {
        LoadDataManager(copy.Library());
        FAIL() << "a fraction loaded into a whole-coin table";
    } catch (const engine::ContentError& error) {
        // The field names the entry as well as the table, so an author is led to the one number
        // that is wrong.
        EXPECT_EQ(error.Field(), "kitRent[1]");
        EXPECT_NE(error.Message().find("expected an integer"), std::string::npos) << error.Text();
    }
}

TEST(DataManagerTest, RoomTemplatesAreNamedByRoomPlusOne) {
    EXPECT_EQ(RoomTemplateName(0), "RoomData/Room1");
    // The last index is 23, and adding one gives Room24. File names count from 1 where the code
    // counts rooms from 0.
    EXPECT_EQ(RoomTemplateName(kRoomCount - 1), "RoomData/Room24");
}

TEST(DataManagerTest, RealRoomTemplatesAreEmptyRoomsOfTheirOwnIndex) {
    const engine::ContentLibrary content(RealContentRoot());
    // All problems are listed before any template is loaded, since LoadRoomTemplate would throw at
    // the first one.
    for (const auto& problem : CheckRoomTemplates(content))
        ADD_FAILURE() << problem.Text();
    for (int room = 0; room < kRoomCount; ++room) {
        const RoomDetail detail = LoadRoomTemplate(content, room);
        // The number inside the file counts from 0, unlike the file's name, so Room1.json has to
        // say 0.
        EXPECT_EQ(detail.humanRoom, room);
        EXPECT_FALSE(detail.isFull);
        EXPECT_FALSE(detail.roomName.empty());
    }
}

TEST(DataManagerTest, RoomTemplateLoadStopsAtTheFirstProblemAndTheCheckListsThemAll) {
    ContentCopy copy;
    // Both mistakes are in one file, so this also shows that the check goes on within a template
    // after its first problem.
    copy.Edit("RoomData/Room3.json", [](nlohmann::json& j) {
        j["humanJob"] = 4;
        j["roomName"] = "";
    });
    const std::vector<std::string> expected{"humanJob", "roomName"};
    EXPECT_EQ(Fields(CheckRoomTemplates(copy.Library())), expected);
    try {
        // Room3.json belongs to index 2. Loading reports humanJob, the first of the two fields the
        // check lists.
        LoadRoomTemplate(copy.Library(), 2);
        FAIL() << "bad template loaded";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.File(), "content/RoomData/Room3.json");
        EXPECT_EQ(error.Field(), "humanJob");
    }
    // Index 1 reads Room2.json, which was not edited.
    EXPECT_NO_THROW(LoadRoomTemplate(copy.Library(), 1)) << "the other rooms still load";
}

}  // namespace
}  // namespace game
