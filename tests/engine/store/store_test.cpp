/*
 * Exercises a store on real files: opening, recovery from damage, backups, and the copying of
 * SQLite's log into the database. Most tests write through Prefs() and Saves(), close or reopen
 * the store, and then check the values, the files in the directory and the messages on stderr.
 * Damage is done to the file only while no store has it open, and backups are read through
 * OpenCopy so that reading does not change them. The recovery tests run once for each entry of
 * kDamages.
 */
#include "engine/store/store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/store/store_fixture.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Runs sql on a store file that no Store has open.
void ExecOnFile(const std::filesystem::path& file, const char* sql) {
    // The connection is opened and closed within the call. Closing the last connection to a
    // database in WAL mode copies its log into the file, so the change is in the file itself when
    // a test goes on to read its bytes.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

// SQLite keeps its log and shared-memory index beside the database under these endings. Recovery
// moves them along with a broken file, so they must not be counted as broken databases of their
// own.
bool IsSidecar(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return name.ends_with("-wal") || name.ends_with("-shm");
}

// A linear congruential generator with a fixed seed, so each run damages files with the same
// bytes. The byte is taken from bit 16 upwards because the lowest bits of such a generator repeat
// after short periods. The arithmetic is unsigned, so overflow wraps and is well defined.
std::string Garbage(std::size_t size) {
    std::string bytes(size, '\0');
    unsigned state = 12345;
    for (char& c : bytes)
        c = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
    return bytes;
}

// --- Opening

TEST_F(StoreTest, OpenCreatesTheDirectoryAndMakesAStartBackup) {
    // Two missing levels, so Open has to create the parent as well as the directory itself.
    const std::filesystem::path nested = dir() / "a" / "b";
    std::string error;
    StoreOptions options;
    // The backup's name follows the chosen file name, here game.db.backup-1.
    options.fileName = "game.db";
    auto store = Store::Open(nested, error, options);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->File(), nested / "game.db");
    EXPECT_TRUE(std::filesystem::exists(nested / "game.db"));
    EXPECT_TRUE(std::filesystem::exists(nested / "game.db.backup-1"));
}

TEST_F(StoreTest, OpenFailsOnlyWhenTheDirectoryCannotBeWritten) {
    // A directory cannot be made below a plain file, whoever runs the test; permission bits would
    // not stop root.
    WriteBytes(dir() / "plain-file", "x");
    std::string message;
    auto store = Store::Open(dir() / "plain-file" / "sub", message);
    EXPECT_EQ(store, nullptr);
    EXPECT_THAT(message, HasSubstr("cannot write the directory"));
    EXPECT_THAT(message, HasSubstr("plain-file"));
}

TEST_F(StoreTest, RowsThatDoNotDecodeReadAsMissing) {
    // The temporary store is destroyed at the end of this statement, which commits the value and
    // frees the file for the SQL below.
    Open()->Prefs().SetInt("good", 5);
    // The rows fail for different reasons: a kind that is not known, a cell of the wrong type, an
    // integer of 2^40 that does not fit an int, a negative number where a float's bit pattern is
    // expected, and JSON that is cut short.
    ExecOnFile(DbFile(),
               "INSERT INTO prefs VALUES('unknownKind', 'double', 1);"
               "INSERT INTO prefs VALUES('intAsText', 'int', '12');"
               "INSERT INTO prefs VALUES('intTooLarge', 'int', 1099511627776);"
               "INSERT INTO prefs VALUES('floatNegative', 'float', -1);"
               "INSERT INTO prefs VALUES('stringAsNumber', 'string', 3);"
               "INSERT INTO saves VALUES('brokenJson', '{\"a\":');"
               "INSERT INTO saves VALUES('goodJson', '[1,2]');");
    ::testing::internal::CaptureStderr();
    auto store = Open();
    // A bad row is not a broken file: it is passed over by itself, and the good rows beside it
    // stay readable.
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), IsEmpty()) << "no recovery expected";
    for (const char* key :
         {"unknownKind", "intAsText", "intTooLarge", "floatNegative", "stringAsNumber"}) {
        EXPECT_FALSE(store->Prefs().HasKey(key)) << key;
    }
    EXPECT_EQ(store->Prefs().GetInt("good", 0), 5);
    EXPECT_FALSE(store->Saves().KeyExists("brokenJson"));
    EXPECT_EQ(store->Saves().Load("goodJson", std::vector<int>{}), (std::vector<int>{1, 2}));
}

TEST(StoreDirectory, FollowsXdgDataHomeThenHome) {
    struct Case {
        // nullopt leaves the variable unset, which differs from setting it to an empty string.
        std::optional<std::string> dataHome;
        std::string home;
        std::filesystem::path expected;
    };
    // Only an absolute XDG_DATA_HOME counts; unset, empty and relative values fall back to
    // .local/share under HOME.
    const Case cases[] = {
        {"/xdg/data", "/home/ann", "/xdg/data/tenant-tower"},
        {std::nullopt, "/home/ann", "/home/ann/.local/share/tenant-tower"},
        {"", "/home/ann", "/home/ann/.local/share/tenant-tower"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/tenant-tower"},
    };
    // The environment belongs to the whole process, so the old values are put back for later
    // tests. They are copied into strings because setenv may invalidate the pointers getenv
    // returned.
    const char* oldData = getenv("XDG_DATA_HOME");
    const char* oldHome = getenv("HOME");
    const std::optional<std::string> savedData = oldData ? std::optional(oldData) : std::nullopt;
    const std::optional<std::string> savedHome = oldHome ? std::optional(oldHome) : std::nullopt;
    // Serves both to set up a case and to put the old values back; nullopt removes the variable.
    auto restore = [](const char* name, const std::optional<std::string>& value) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    };
    for (const Case& c : cases) {
        restore("XDG_DATA_HOME", c.dataHome);
        setenv("HOME", c.home.c_str(), 1);
        // EXPECT rather than ASSERT, so a failing case does not leave the test before the
        // environment is restored.
        EXPECT_EQ(Store::DefaultDirectory(), c.expected) << c.dataHome.value_or("(unset)");
    }
    restore("XDG_DATA_HOME", savedData);
    restore("HOME", savedHome);
}

// --- Recovery

struct Damage {
    // Shown on failure and, without its spaces, used as part of the test's name.
    const char* name;
    std::function<void(const std::filesystem::path&)> apply;
};

// Each entry leaves the file in a state Open must refuse to use in place. The emptied file is a
// special case: SQLite itself accepts a file of zero bytes as a new database, so the store has to
// notice the loss on its own.
const Damage kDamages[] = {
    {"truncated",
     [](const std::filesystem::path& f) {
         // The header survives the cut, so the file still begins like a proper SQLite database.
         std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
     }},
    {"garbage",
     [](const std::filesystem::path& f) { WriteBytes(f, Garbage(std::filesystem::file_size(f))); }},
    {"emptied", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 0); }},
    {"unreadable table",
     [](const std::filesystem::path& f) {
         // The table has the right name but not the columns the store needs. Unlike a table that
         // is absent, it cannot simply be created again.
         ExecOnFile(f, "DROP TABLE prefs; CREATE TABLE prefs(other TEXT);");
     }},
    // A file that keeps no log must not get one, or a table, before it is moved aside.
    {"rollback mode with a table of another shape",
     [](const std::filesystem::path& f) {
         ExecOnFile(f,
                    "PRAGMA journal_mode=DELETE; DROP TABLE saves;"
                    "CREATE TABLE saves(key TEXT, json TEXT, extra TEXT);");
     }},
    // SQLite reads a file whose header asks for a newer writer, but never writes it.
    {"a header that forbids writing",
     [](const std::filesystem::path& f) {
         std::string bytes = ReadBytes(f);
         bytes[18] = 99;  // the file format's write version
         WriteBytes(f, bytes);
     }},
    {"a view where a table belongs",
     [](const std::filesystem::path& f) {
         // The view answers a SELECT of key and json just as the table would, but takes no INSERT,
         // so a check that only reads would let it through.
         ExecOnFile(f, "DROP TABLE saves; CREATE VIEW saves AS SELECT 1 AS key, 2 AS json;");
     }},
};

class RecoveryTest : public StoreTest, public ::testing::WithParamInterface<Damage> {
protected:
    // Three generations: backup-2 holds round 1, backup-1 round 2, the file round 3. Each has
    // enough rows to span many pages, so cutting the file loses some of them.
    void WriteGenerations() {
        auto store = Open();
        for (int round = 1; round <= 3; ++round) {
            store->Prefs().SetInt("round", round);
            store->Saves().Save("bulk", std::vector<int>(4000, round));
            // Round 3 is never backed up, so a result of 2 shows that a backup was restored and
            // not the damaged file read. The backup made by Open has moved on to backup-3 by then.
            if (round < 3) store->Backup();
        }
    }
    // Reopens the damaged file; returns the round it holds and checks the broken file.
    int ReopenAfterDamage(const std::string& damagedBytes) {
        ::testing::internal::CaptureStderr();
        // Returns -1 if no store opened and 0 if it opened empty; otherwise the round, 2 for
        // backup-1 and 1 for backup-2.
        auto store = Open();
        const std::string message = ::testing::internal::GetCapturedStderr();
        auto broken = FilesStartingWith("tenant-tower.db.broken-");
        // The log and index moved along with the file are dropped from the list, leaving the
        // database files to count.
        std::erase_if(broken, IsSidecar);
        EXPECT_THAT(broken, SizeIs(1)) << message;
        if (broken.size() == 1) {
            EXPECT_EQ(ReadBytes(broken[0]), damagedBytes) << "the broken file is kept as it was";
            EXPECT_THAT(message, HasSubstr(broken[0].string()));
        }
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        lastMessage = message;
        if (!store) return -1;
        const int round = store->Prefs().GetInt("round", 0);
        // Preferences and saves must agree on the round; a mix would mean that the tables came
        // from different generations. Round 0 goes with no bulk save at all.
        EXPECT_EQ(store->Saves().Load("bulk", std::vector<int>{}),
                  round ? std::vector<int>(4000, round) : std::vector<int>{})
            << "both stores come from the same backup";
        return round;
    }
    // Set by ReopenAfterDamage, so that a test can check which backup the message names.
    std::string lastMessage;
};

TEST_P(RecoveryTest, RestoresTheNewestBackup) {
    WriteGenerations();
    GetParam().apply(DbFile());
    // The argument is evaluated before the call, so it holds the damaged bytes as they were before
    // Open moved the file aside.
    EXPECT_EQ(ReopenAfterDamage(ReadBytes(DbFile())), 2);
    EXPECT_THAT(lastMessage,
                HasSubstr("restored " + (dir() / "tenant-tower.db.backup-1").string()));
}

TEST_P(RecoveryTest, SkipsABackupThatIsBrokenToo) {
    WriteGenerations();
    GetParam().apply(DbFile());
    // With backup-1 unreadable, the search has to go on to backup-2, which holds round 1.
    WriteBytes(DbFile().string() + ".backup-1", Garbage(8192));
    EXPECT_EQ(ReopenAfterDamage(ReadBytes(DbFile())), 1);
    EXPECT_THAT(lastMessage,
                HasSubstr("restored " + (dir() / "tenant-tower.db.backup-2").string()));
}

TEST_P(RecoveryTest, StartsEmptyWithoutABackup) {
    WriteGenerations();
    // Both kinds have to go, since recovery turns to the day backups when no rolling one can be
    // used.
    for (const char* kind : {"tenant-tower.db.backup-", "tenant-tower.db.day-"}) {
        for (const auto& backup : FilesStartingWith(kind))
            std::filesystem::remove(backup);
    }
    GetParam().apply(DbFile());
    EXPECT_EQ(ReopenAfterDamage(ReadBytes(DbFile())), 0);
    EXPECT_THAT(lastMessage, HasSubstr("starting from an empty store"));
}

INSTANTIATE_TEST_SUITE_P(Damages, RecoveryTest, ::testing::ValuesIn(kDamages),
                         [](const auto& param) {
                             std::string name = param.param.name;
                             // GoogleTest allows no spaces in test names, so "unreadable table"
                             // becomes "unreadabletable".
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(StoreTest, TheBrokenLogIsMovedWithItsFile) {
    WriteBytes(DbFile(), Garbage(4096));
    // Not a valid log, so finding the same three bytes later shows that it was moved before SQLite
    // could reset or delete it.
    WriteBytes(DbFile().string() + "-wal", "log");
    ::testing::internal::CaptureStderr();
    auto store = Open();
    ::testing::internal::GetCapturedStderr();
    const auto broken = FilesStartingWith("tenant-tower.db.broken-");
    auto log = std::find_if(broken.begin(), broken.end(),
                            [](const auto& f) { return f.string().ends_with("-wal"); });
    ASSERT_NE(log, broken.end());
    EXPECT_EQ(ReadBytes(*log), "log") << "the log is moved untouched";
    // Cutting the four characters of "-wal" gives the database's new path: both were moved under
    // the same new name, so they still belong together.
    EXPECT_TRUE(std::filesystem::exists(log->string().substr(0, log->string().size() - 4)));
}

// --- Backups

TEST_F(StoreTest, BackupsKeepTheNewestThree) {
    auto store = Open();
    // With the one made by Open there are six backups, of which the oldest three are dropped. That
    // leaves round 5 in backup-1, 4 in backup-2 and 3 in backup-3.
    for (int round = 1; round <= 5; ++round) {
        store->Prefs().SetInt("round", round);
        store->Backup();
    }
    EXPECT_THAT(FilesStartingWith("tenant-tower.db.backup-"), SizeIs(3));
    for (int n = 1; n <= 3; ++n) {
        auto backup = OpenCopy(DbFile().string() + ".backup-" + std::to_string(n));
        ASSERT_NE(backup, nullptr);
        EXPECT_EQ(backup->Prefs().GetInt("round", 0), 6 - n) << "backup-" << n;
    }
}

TEST_F(StoreTest, BackupIfDueWaitsAnHourOfPlay) {
    const std::filesystem::path newest = DbFile().string() + ".backup-1";
    auto store = Open();
    auto newestRound = [&] { return OpenCopy(newest)->Prefs().GetInt("round", 0); };
    struct Step {
        double playSeconds;
        int roundInNewestBackup;
    };
    // The round is the step's position, and a backup is due 3600 s after the baseline. From 500
    // that is 4100, which stores round 3 and becomes the new baseline; 7699.9 is 0.1 s short of
    // the next. Going back to 50 moves the baseline there, so 3650 stores round 7.
    const Step steps[] = {
        {500.0, 0},              // the first call sets the baseline; Open made the backup
        {4099.0, 0},             // 3599 s later: not yet
        {4100.0, 3},             // an hour after the baseline
        {7699.9, 3}, {50.0, 3},  // play time went back: a new baseline
        {3649.0, 3}, {3650.0, 7},
    };
    int round = 0;
    for (const Step& step : steps) {
        // Written before the call, so a backup made in this step carries this step's number.
        store->Prefs().SetInt("round", ++round);
        store->BackupIfDue(step.playSeconds);
        EXPECT_EQ(newestRound(), step.roundInNewestBackup) << "at " << step.playSeconds << " s";
    }
}

// --- Checkpoints

TEST_F(StoreTest, TheStoresThreadCopiesTheLogIntoTheFile) {
    auto store = Open();
    // In WAL mode commits go to the log, and the database file grows only when a checkpoint copies
    // them over.
    const auto before = std::filesystem::file_size(DbFile());
    // Enough commits to ask for a checkpoint, too few for a commit to make one itself.
    for (int i = 0; i < 150; ++i) {
        store->Prefs().SetString("row" + std::to_string(i), std::string(3000, 'r'));
        store->Commit();
    }
    store->WaitForCheckpoints();  // only the store's own thread writes to the file
    // The bound counts only the values themselves, 150 times 3000 characters; keys and page
    // overhead come on top.
    EXPECT_GE(std::filesystem::file_size(DbFile()), before + 150 * 3000);
}

// Each commit adds two pages to the log; the log restarts from its start once a checkpoint
// has copied it whole. The tests take the thread's timing out: they wait for it after every
// commit, or run without it.
struct LogCase {
    const char* name;
    // Passed on as StoreOptions::checkpointThread.
    bool thread;
    std::uintmax_t limit;  // bytes
};

TEST_F(StoreTest, TheLogStaysShortOverManyCommits) {
    const LogCase cases[] = {
        // Asked at 128 pages, the thread copies the log before the next commit.
        {"with the store's thread", true, 1u << 20},
        // Without it the commits checkpoint themselves, at about 1000 pages.
        {"without the thread", false, 6u << 20},
    };
    // The same key is written each time, so the database stays small and only the log could grow.
    // The number added to the value makes each commit a real change.
    const std::string row(6000, 'r');  // one leaf and an overflow page per commit
    constexpr int kCommits = 1500;     // without checkpoints: 3000 pages, over 12 MB
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.name);
        StoreOptions options;
        options.checkpointThread = c.thread;
        auto store = Open(options);
        std::uintmax_t longest = 0;
        for (int i = 0; i < kCommits; ++i) {
            store->Prefs().SetString("row", row + std::to_string(i));
            store->Commit();
            store->WaitForCheckpoints();
            // The longest size is kept over all commits, not just the last. At 4 KiB a page, 128
            // pages are 512 KiB and 1000 pages about 4 MB, which leaves room below the limits of 1
            // MiB and 6 MiB.
            longest = std::max(longest, std::filesystem::file_size(DbFile().string() + "-wal"));
        }
        EXPECT_LT(longest, c.limit);
        Reopen(store);
        EXPECT_EQ(store->Prefs().GetString("row", ""), row + std::to_string(kCommits - 1));
        // Closed first, so that the files can be deleted and the next case is not refused the
        // directory.
        store.reset();
        RemoveAll();
    }
}

}  // namespace
}  // namespace engine
