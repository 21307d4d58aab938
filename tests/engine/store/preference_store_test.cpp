/*
 * Checks PreferenceStore, which keeps ints, floats and strings under string keys, both alone in
 * memory and through a Store's database file. The file tests write through Prefs(), call Reopen to
 * destroy the store and open a new one on the same directory, and read the values back from disk.
 * Where a value should be present, the default passed to the getter differs from it, so a lost key
 * cannot pass for a stored one.
 */
#include "engine/store/preference_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "tests/engine/store/store_fixture.h"

namespace engine {
namespace {

using PrefsTest = StoreTest;

TEST_F(PrefsTest, IntsRoundTripThroughTheFile) {
    // The two limits would expose a value that is clipped or changes sign on its way through the
    // database.
    const int values[] = {
        0,     -1,        1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
        36000, -987654321};
    auto store = Open();
    for (int i = 0; i < static_cast<int>(std::size(values)); ++i) {
        store->Prefs().SetInt("int" + std::to_string(i), values[i]);
    }
    // No Commit is called: destroying the old store is what brings these writes into the file.
    Reopen(store);
    for (int i = 0; i < static_cast<int>(std::size(values)); ++i) {
        EXPECT_EQ(store->Prefs().GetInt("int" + std::to_string(i), 42), values[i]) << i;
    }
}

TEST_F(PrefsTest, FloatsReadBackBitIdentical) {
    // Bits are compared because == would not do: a NaN never equals itself, and -0.0f == 0.0f
    // would hide a lost sign.
    const std::uint32_t patterns[] = {
        std::bit_cast<std::uint32_t>(0.1f),
        std::bit_cast<std::uint32_t>(-0.0f),
        std::bit_cast<std::uint32_t>(1.0f / 3.0f),
        std::bit_cast<std::uint32_t>(15.000001f),
        std::bit_cast<std::uint32_t>(std::numeric_limits<float>::denorm_min()),
        std::bit_cast<std::uint32_t>(std::numeric_limits<float>::max()),
        std::bit_cast<std::uint32_t>(-std::numeric_limits<float>::infinity()),
        0x7fc00001u,  // quiet NaN with a payload
        0xff800001u,  // signalling NaN, negative
    };
    auto store = Open();
    // Run before and after the reopen, which separates an error in memory from one in the stored
    // form.
    auto check = [&](const char* when) {
        for (std::uint32_t bits : patterns) {
            // The key holds the pattern in decimal, so 0x7fc00001 is stored under "f2143289345"
            // and no two patterns share a key.
            const float read = store->Prefs().GetFloat("f" + std::to_string(bits), 7.0f);
            EXPECT_EQ(std::bit_cast<std::uint32_t>(read), bits) << std::hex << bits << " " << when;
        }
    };
    for (std::uint32_t bits : patterns) {
        store->Prefs().SetFloat("f" + std::to_string(bits), std::bit_cast<float>(bits));
    }
    check("in memory");
    Reopen(store);
    check("after reopening");
}

// Floats are REALs on disk, so the sqlite3 shell shows the number; a save written when they
// were kept as their bit pattern in an INTEGER still reads the same.
TEST_F(PrefsTest, FloatsAreStoredAsNumbersAndTheOldBitPatternsStillRead) {
    // The temporary store dies at the end of this statement, so the value is committed before
    // sqlite3 opens the same file.
    Open()->Prefs().SetFloat("coin", 5000.5f);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DbFile().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* row = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT typeof(value), value FROM prefs WHERE key = 'coin'",
                                 -1, &row, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)), "real");
    // 5000.5 is exact in binary, so the float widened to double equals the literal; 0.1f would not
    // equal 0.1.
    EXPECT_EQ(sqlite3_column_double(row, 1), 5000.5);
    // Must precede sqlite3_close, which returns SQLITE_BUSY and leaves the connection open while a
    // statement is not finalized.
    sqlite3_finalize(row);
    // 1234.25f has the bits 0x449A4800, so the row is inserted with the integer 1150961664.
    const std::string oldForm = "INSERT INTO prefs VALUES('oldCoin', 'float', " +
                                std::to_string(std::bit_cast<std::uint32_t>(1234.25f)) + ")";
    ASSERT_EQ(sqlite3_exec(db, oldForm.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    auto store = Open();
    EXPECT_EQ(store->Prefs().GetFloat("coin", 0), 5000.5f);
    EXPECT_EQ(store->Prefs().GetFloat("oldCoin", 0), 1234.25f);
}

TEST_F(PrefsTest, StringsRoundTripByteForByte) {
    // The string with a NUL needs its explicit length of 10 (3 + 1 + 6), as the constructor from a
    // plain literal would stop at the zero. It fails if the store treats text as zero-terminated
    // anywhere.
    const std::string values[] = {
        "",
        "Tenant Tower",
        "\xD8\xA7\xD9\x84\xD8\xA8\xD8\xB1\xD8\xAC",           // Arabic
        "\xE5\xA1\x94\xE6\xA5\xBC \xED\x83\x80\xEC\x9B\x8C",  // Chinese and Korean
        "\xF0\x9F\x8F\xA2 emoji",
        std::string("nul\0inside", 10),
        std::string(100000, 'x'),
    };
    auto store = Open();
    for (int i = 0; i < static_cast<int>(std::size(values)); ++i) {
        store->Prefs().SetString("s" + std::to_string(i), values[i]);
    }
    Reopen(store);
    for (int i = 0; i < static_cast<int>(std::size(values)); ++i) {
        EXPECT_EQ(store->Prefs().GetString("s" + std::to_string(i), "default"), values[i]) << i;
    }
}

TEST_F(PrefsTest, KeysAreCaseSensitiveAndAnyString) {
    auto store = Open();
    PreferenceStore& prefs = store->Prefs();
    prefs.SetInt("Coin", 1);
    prefs.SetInt("coin", 2);
    prefs.SetInt("", 3);
    prefs.SetInt("\xE6\xB0\xB4 water", 4);
    Reopen(store);
    EXPECT_EQ(store->Prefs().GetInt("Coin", 0), 1);
    EXPECT_EQ(store->Prefs().GetInt("coin", 0), 2);
    // This spelling was never written, so it has to miss although two others exist.
    EXPECT_EQ(store->Prefs().GetInt("COIN", 0), 0);
    EXPECT_EQ(store->Prefs().GetInt("", 0), 3);
    EXPECT_EQ(store->Prefs().GetInt("\xE6\xB0\xB4 water", 0), 4);
}

// A plain TEST with a store of its own: no Store and no file are involved.
TEST(PreferenceStore, MissingKeysReadTheCallersDefault) {
    PreferenceStore prefs;
    EXPECT_FALSE(prefs.HasKey("GameTime"));
    EXPECT_EQ(prefs.GetInt("GameTime", 36000), 36000);
    EXPECT_EQ(prefs.GetFloat("SpeedUpFillAmount", 1.0f), 1.0f);
    EXPECT_EQ(prefs.GetString("offlineTime", "now"), "now");
    prefs.SetInt("GameTime", 0);
    EXPECT_EQ(prefs.GetInt("GameTime", 36000), 0) << "a stored 0 is not missing";
}

// Each key is written as one type and read as every type: only its own type sees the value.
TEST_F(PrefsTest, ReadingAnotherTypeGivesTheDefault) {
    auto store = Open();
    // All three keys hold twelve, so a getter that converted between types would return 12 where
    // the default is expected.
    auto write = [](PreferenceStore& prefs) {
        prefs.SetInt("int", 12);
        prefs.SetFloat("float", 12.0f);
        prefs.SetString("string", "12");
    };
    auto check = [](const PreferenceStore& prefs) {
        EXPECT_EQ(prefs.GetInt("int", -1), 12);
        EXPECT_EQ(prefs.GetFloat("int", -1.0f), -1.0f);
        EXPECT_EQ(prefs.GetString("int", "d"), "d");
        EXPECT_EQ(prefs.GetInt("float", -1), -1);
        EXPECT_EQ(prefs.GetFloat("float", -1.0f), 12.0f);
        EXPECT_EQ(prefs.GetString("float", "d"), "d");
        EXPECT_EQ(prefs.GetInt("string", -1), -1) << "strings are not parsed";
        EXPECT_EQ(prefs.GetFloat("string", -1.0f), -1.0f);
        EXPECT_EQ(prefs.GetString("string", "d"), "12");
        for (const char* key : {"int", "float", "string"})
            EXPECT_TRUE(prefs.HasKey(key)) << key;
    };
    write(store->Prefs());
    check(store->Prefs());
    // The second check shows that the type of a value is kept in the file too, not just in memory.
    Reopen(store);
    check(store->Prefs());
}

// A key holds one value of one type, so a write of another type must drop the old value and not
// sit beside it.
TEST_F(PrefsTest, SettingAnotherTypeReplacesTheValue) {
    auto store = Open();
    store->Prefs().SetInt("Coin", 5);
    store->Prefs().SetFloat("Coin", 5.5f);
    EXPECT_EQ(store->Prefs().GetInt("Coin", -1), -1);
    Reopen(store);
    EXPECT_EQ(store->Prefs().GetFloat("Coin", 0), 5.5f);
    // This time the key was loaded from the file, so the write replaces a stored row and not just
    // a pending value.
    store->Prefs().SetString("Coin", "five");
    Reopen(store);
    EXPECT_EQ(store->Prefs().GetFloat("Coin", -1), -1);
    EXPECT_EQ(store->Prefs().GetString("Coin", ""), "five");
}

TEST_F(PrefsTest, DeletedKeysStayDeletedAfterReopening) {
    auto store = Open();
    store->Prefs().SetInt("kept", 1);
    store->Prefs().SetInt("deleted", 2);
    store->Prefs().SetInt("deletedThenSet", 3);
    // Puts all three keys in the file first, so the deletes below act on stored rows and not on
    // pending writes.
    store->Commit();
    store->Prefs().DeleteKey("deleted");
    store->Prefs().DeleteKey("deletedThenSet");
    // A set after a delete in the same commit must win: the reopened store has to give 4, neither
    // the old 3 nor a miss.
    store->Prefs().SetInt("deletedThenSet", 4);
    // Deleting an absent key must neither fail nor create it.
    store->Prefs().DeleteKey("neverThere");
    EXPECT_FALSE(store->Prefs().HasKey("deleted")) << "a delete shows before the commit";
    Reopen(store);
    EXPECT_EQ(store->Prefs().GetInt("kept", 0), 1);
    EXPECT_FALSE(store->Prefs().HasKey("deleted"));
    EXPECT_EQ(store->Prefs().GetInt("deletedThenSet", 0), 4);
    EXPECT_FALSE(store->Prefs().HasKey("neverThere"));
}

// Neither Commit nor Reopen is called, so the getters have to see writes that are still pending.
TEST_F(PrefsTest, WritesAreVisibleBeforeTheCommit) {
    auto store = Open();
    store->Prefs().SetInt("Diamond", 3);
    store->Prefs().SetString("DiamondTime", "2025-01-01T10:00:00Z");
    EXPECT_EQ(store->Prefs().GetInt("Diamond", 0), 3);
    EXPECT_EQ(store->Prefs().GetString("DiamondTime", ""), "2025-01-01T10:00:00Z");
    store->Prefs().SetInt("Diamond", 4);
    EXPECT_EQ(store->Prefs().GetInt("Diamond", 0), 4) << "the newest write wins before a commit";
}

}  // namespace
}  // namespace engine
