/*
 * Checks that ImportFixture fills an open store from a JSON object with "prefs" and "saves"
 * sections. The tests open a store in the fixture's temporary directory, import parsed JSON and
 * read the outcome back through Prefs() and Saves(). A refused import must return false, fill
 * error and leave the store's saves alone.
 */
#include "engine/store/store_import.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/store/store_fixture.h"

namespace engine {
namespace {

using StoreImportTest = StoreTest;

TEST_F(StoreImportTest, PreferenceTypesFollowTheJsonNumbersAndSavesKeepTheirShape) {
    auto store = Open();
    const auto fixture = nlohmann::json::parse(R"({
        "prefs": {"Coin": 5000.0, "Diamond": 40, "offlineTime": "2026-12-23T10:00:00Z"},
        "saves": {"roomUnlockList": [4, 3, 1], "roomDetail0": {"isFull": true}}
    })");
    std::string error;
    ASSERT_TRUE(ImportFixture(*store, fixture, error)) << error;
    // Reopening commits and reads the file again, so the checks below see what was stored, not
    // what was still in memory.
    Reopen(store);

    EXPECT_FLOAT_EQ(store->Prefs().GetFloat("Coin", -1), 5000.f);
    EXPECT_EQ(store->Prefs().GetInt("Coin", -1), -1) << "5000.0 is a float, not an int";
    EXPECT_EQ(store->Prefs().GetInt("Diamond", -1), 40);
    EXPECT_EQ(store->Prefs().GetString("offlineTime", ""), "2026-12-23T10:00:00Z");
    EXPECT_EQ(store->Saves().Load("roomUnlockList", std::vector<int>{}),
              (std::vector<int>{4, 3, 1}));
    EXPECT_EQ(store->Saves().Load("roomDetail0", nlohmann::json{})["isFull"], true);
}

TEST_F(StoreImportTest, AMalformedFixtureIsRefusedBeforeAnythingIsWritten) {
    // Where the save "A" appears it is valid and comes first, so an importer that wrote before
    // checking the preferences would leave it behind. 4294967296 is 2^32, too large for an int,
    // and 1e300 is too large for a float.
    const char* cases[] = {
        R"([1, 2])",
        R"({"prefs": {}, "extra": {}})",
        R"({"saves": [1]})",
        R"({"saves": {"A": [1]}, "prefs": {"Music": true}})",
        R"({"saves": {"A": [1]}, "prefs": {"Big": 4294967296}})",
        R"({"saves": {"A": [1]}, "prefs": {"List": [1]}})",
        R"({"saves": {"A": [1]}, "prefs": {"Far": 1e300}})",
    };
    for (const char* text : cases) {
        auto store = Open();
        std::string error;
        EXPECT_FALSE(ImportFixture(*store, nlohmann::json::parse(text), error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_FALSE(store->Saves().KeyExists("A")) << text << ": half written";
    }
}

TEST_F(StoreImportTest, TheHeadlessFixtureOfTheRepositoryImports) {
    std::ifstream in(std::string(TOWER_SOURCE_DIR) + "/tests/fixtures/occupied_tower.json");
    ASSERT_TRUE(in);
    // The false argument turns parse exceptions off; a syntax error gives a discarded value
    // instead.
    const auto fixture = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(fixture.is_discarded());
    auto store = Open();
    std::string error;
    ASSERT_TRUE(ImportFixture(*store, fixture, error)) << error;
    EXPECT_EQ(store->Saves().Load("roomUnlockList", std::vector<int>{}).size(), 24u);
}

}  // namespace
}  // namespace engine
