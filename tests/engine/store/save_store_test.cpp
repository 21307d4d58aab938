/*
 * Checks SaveStore, which keeps values under string keys and converts them through nlohmann::json.
 * The record types below differ in how they are written and read, so a key can be saved as one
 * type and loaded as another. Load returns the caller's default when the key is absent or the
 * value does not convert, while a missing field is left to the record's own reader. The file tests
 * use Reopen to read from disk what an earlier store wrote.
 */
#include "engine/store/save_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/engine/store/store_fixture.h"

namespace engine {
namespace {

struct Tenant {
    bool isFull = false;
    std::string humanName;
    int humanJob = 0;
    // Compares every field, so one EXPECT_EQ covers a whole record and, through Floor, the records
    // nested in it.
    bool operator==(const Tenant&) const = default;
};
// WITH_DEFAULT makes the reader take an absent field from a default-constructed Tenant; the plain
// macro would throw.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Tenant, isFull, humanName, humanJob)

struct Floor {
    int index = 0;
    Tenant manager;
    std::vector<Tenant> tenants;
    std::vector<int> levels;
    bool operator==(const Floor&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Floor, index, manager, tenants, levels)

// The same record as an older version of the game wrote it: no humanJob yet.
struct OldTenant {
    bool isFull = false;
    std::string humanName;
    // Only writing is defined, because the tests load an OldTenant back as some other type.
    friend void to_json(nlohmann::json& j, const OldTenant& t) {
        j = {{"isFull", t.isFull}, {"humanName", t.humanName}};
    }
};

// A record whose reader insists on every field.
struct StrictTenant {
    int humanJob = 0;
};
void from_json(const nlohmann::json& j, StrictTenant& t) {
    // at() throws when the field is absent, so Load has to turn an exception into the caller's
    // default.
    j.at("humanJob").get_to(t.humanJob);
}

using SavesTest = StoreTest;

TEST_F(SavesTest, EveryValueTypeRoundTripsThroughTheFile) {
    const std::vector<int> ints = {0, -1, INT_MIN, INT_MAX, 4, 4, 3};
    // std::vector<bool> hands out proxy objects and not bool references, so it is worth testing
    // apart from the int list.
    const std::vector<bool> bools = {true, false, false, true};
    const Floor floor{7,
                      {true, "\xE7\xAE\xA1\xE7\x90\x86 Manager", 3},
                      {{true, "\xD8\xB3\xD8\xA7\xD8\xB1\xD8\xA9", 1}, {false, "", 0}},
                      {1, 0, 5}};
    auto store = Open();
    SaveStore& saves = store->Saves();
    saves.Save("ints", ints);
    saves.Save("emptyInts", std::vector<int>{});
    saves.Save("bools", bools);
    saves.Save("emptyBools", std::vector<bool>{});
    saves.Save("floor", floor);
    saves.Save("floors", std::vector<Floor>{floor, Floor{}});
    saves.Save("count", -12);
    Reopen(store);
    const SaveStore& read = store->Saves();
    EXPECT_EQ(read.Load("ints", std::vector<int>{9}), ints);
    // The default is not empty, so a stored empty list cannot be mistaken for an absent key.
    EXPECT_EQ(read.Load("emptyInts", std::vector<int>{9}), std::vector<int>{});
    EXPECT_EQ(read.Load("bools", std::vector<bool>{}), bools);
    EXPECT_EQ(read.Load("emptyBools", std::vector<bool>{true}), std::vector<bool>{});
    EXPECT_EQ(read.Load("floor", Floor{}), floor);
    EXPECT_EQ(read.Load("floors", std::vector<Floor>{}), (std::vector<Floor>{floor, Floor{}}));
    EXPECT_EQ(read.Load("count", 0), -12);
}

TEST(SaveStore, MissingKeysReadTheCallersDefault) {
    SaveStore saves;
    EXPECT_FALSE(saves.KeyExists("roomDetail3"));
    EXPECT_EQ(saves.Load("WaterLevel", std::vector<int>{1, 0, 0, 0}),
              (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(saves.Load("roomDetail3", Tenant{true, "d", 2}), (Tenant{true, "d", 2}));
    saves.Save("FoodsLevel", std::vector<int>{});
    EXPECT_EQ(saves.Load("FoodsLevel", std::vector<int>{1, 1, 1}), std::vector<int>{})
        << "a stored empty list is not missing";
}

TEST(SaveStore, MissingRecordFieldsKeepTheRecordsDefaults) {
    SaveStore saves;
    saves.Save("roomDetail0", OldTenant{true, "Ann"});
    // The manager object lacks two fields, which Tenant's reader fills in by itself, giving
    // {false, "Bo", 0}. The absent lists come out empty.
    saves.Save("floor", nlohmann::json{{"index", 2}, {"manager", {{"humanName", "Bo"}}}});
    EXPECT_EQ(saves.Load("roomDetail0", Tenant{}), (Tenant{true, "Ann", 0}));
    EXPECT_EQ(saves.Load("floor", Floor{}), (Floor{2, {false, "Bo", 0}, {}, {}}));
}

TEST(SaveStore, ValuesThatDoNotConvertReadTheDefault) {
    SaveStore saves;
    saves.Save("ints", std::vector<int>{1, 2});
    saves.Save("text", std::string("12"));
    saves.Save("tenant", Tenant{true, "Ann", 1});
    saves.Save("oldTenant", OldTenant{true, "Ann"});
    saves.Save("floorWithBadField", nlohmann::json{{"index", "two"}});
    const std::vector<bool> boolDefault = {true};
    const Tenant tenantDefault{false, "default", 3};
    EXPECT_EQ(saves.Load("ints", boolDefault), boolDefault);
    EXPECT_EQ(saves.Load("ints", tenantDefault), tenantDefault);
    EXPECT_EQ(saves.Load("ints", 5), 5);
    EXPECT_EQ(saves.Load("text", 5), 5) << "strings are not parsed";
    EXPECT_EQ(saves.Load("tenant", std::vector<int>{8}), std::vector<int>{8});
    // The result is the caller's 4 and not the 0 a StrictTenant starts with, so the default comes
    // back whole after the throw.
    EXPECT_EQ(saves.Load("oldTenant", StrictTenant{4}).humanJob, 4);
    // Here index is present but is a string. The load falls back to the caller's record with 9;
    // only an absent field would take Floor's own 0.
    EXPECT_EQ(saves.Load("floorWithBadField", Floor{9, {}, {}, {}}).index, 9);
    EXPECT_TRUE(saves.KeyExists("ints")) << "a failed conversion leaves the value stored";
    EXPECT_EQ(saves.Load("ints", std::vector<int>{}), (std::vector<int>{1, 2}));
}

// Converting a number beyond int to an int is undefined, so such a value is not loaded at
// all: it reads as the default, like any value that does not convert.
TEST(SaveStore, NumbersOutsideTheRangeOfIntReadTheDefault) {
    struct Case {
        const char* json;
        bool loads;
    };
    // The first three cases sit on the limits of int and one step beyond them.
    // 18446744073709551615 is the largest unsigned 64-bit value, which a plain cast to a signed
    // type would turn into -1.
    const Case cases[] = {
        {"[2147483647, -2147483648]", true},
        {"[2147483648]", false},
        {"[-2147483649]", false},
        {"[18446744073709551615]", false},
        {"[1e20]", false},
        {"[-1e300]", false},
        {"[2147483647.5]", true},  // truncates into range
        {"[2147483648.0]", false},
        {"{\"isFull\": true, \"humanJob\": 9e18}", false},
        {"[[1], [99999999999]]", false},
    };
    for (const Case& c : cases) {
        SaveStore saves;
        saves.Save("value", nlohmann::json::parse(c.json));
        // Each value is loaded both as a list and as a record, since the cases hold either. At
        // least one load therefore falls back for its shape alone.
        const std::vector<int> ints = saves.Load("value", std::vector<int>{-7});
        const Tenant tenant = saves.Load("value", Tenant{false, "default", 3});
        // Either result differing from its default counts as loaded. An accepted {"isFull": true,
        // "humanJob": 9e18} would show, because its absent humanName would read as "" and not
        // "default".
        const bool loaded = ints != std::vector<int>{-7} || tenant.humanName != "default";
        EXPECT_EQ(loaded, c.loads) << c.json;
    }
}

TEST(SaveStore, TheStoreHoldsCopies) {
    SaveStore saves;
    std::vector<int> original = {1, 2, 3};
    saves.Save("list", original);
    // Neither this change to the source nor the push_back on the loaded list may reach the stored
    // value, which stays {1, 2, 3}.
    original[0] = 99;
    std::vector<int> loaded = saves.Load("list", std::vector<int>{});
    loaded.push_back(4);
    EXPECT_EQ(saves.Load("list", std::vector<int>{}), (std::vector<int>{1, 2, 3}));
}

TEST_F(SavesTest, DeleteRemovesTheKeyFromTheFile) {
    auto store = Open();
    store->Saves().Save("roomDetail1", Tenant{true, "Ann", 1});
    store->Saves().Save("roomDetail2", Tenant{true, "Bo", 2});
    // Puts both records in the file, so the delete has a stored row to remove.
    store->Commit();
    store->Saves().Delete("roomDetail1");
    // This key was never saved; deleting it must leave the others alone.
    store->Saves().Delete("roomDetail9");
    EXPECT_FALSE(store->Saves().KeyExists("roomDetail1"));
    Reopen(store);
    EXPECT_FALSE(store->Saves().KeyExists("roomDetail1"));
    EXPECT_TRUE(store->Saves().KeyExists("roomDetail2"));
}

TEST_F(SavesTest, InvalidUtf8IsWrittenAsReplacementCharacters) {
    auto store = Open();
    // The literal is split because "\xFFb" would be read as one hex escape, taking the b as a
    // digit.
    store->Saves().Save("name", std::string("a\xFF"
                                            "b"));
    // Until the reopen the raw byte 0xFF is still there. It is replaced on the way to the file,
    // where it becomes U+FFFD, the bytes EF BF BD.
    EXPECT_EQ(store->Saves().Load("name", std::string()),
              "a\xFF"
              "b");
    Reopen(store);
    EXPECT_EQ(store->Saves().Load("name", std::string()),
              "a\xEF\xBF\xBD"
              "b");
}

}  // namespace
}  // namespace engine
