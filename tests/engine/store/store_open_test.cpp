// Opening a store in surroundings that fail, beside another process, and from what is left
// of a store: a link to nothing, a missing file, a missing table, the backups of past days.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/wall_clock.h"
#include "engine/store/store.h"
#include "tests/engine/store/fault_vfs.h"
#include "tests/engine/store/store_fixture.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Every file in dir with its bytes, but the lock file, which Open makes to hold its lock.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir) {
    // The map sorts by name, so two snapshots compare equal whatever order the directory is listed
    // in.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".lock")) files.emplace(name, ReadBytes(entry.path()));
    }
    return files;
}

std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast through unsigned char.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<std::string> Names(const std::map<std::string, std::string>& files) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files)
        names.push_back(name);
    return names;
}

// Runs sql on a store file that no Store has open.
void ExecOnFile(const std::filesystem::path& file, const char* sql) {
    // An ASSERT here leaves only this helper; the calling test goes on. On success error stays
    // null, which sqlite3_free accepts.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

// A store holding a tower, closed, with its backups beside it.
void WriteTower(std::unique_ptr<Store> store) {
    // The function owns the store, so it is closed once the call is over and the file is free for
    // the caller to damage. Backup comes after both writes, so backup-1 holds the coins and the
    // rooms.
    store->Prefs().SetInt("coins", 500);
    store->Saves().Save("rooms", std::vector<int>{4, 3, 3});
    store->Backup();
}

// --- The surroundings fail: nothing changes, the start stops with one line

struct FaultCase {
    Fault fault;
    const char* reason;  // a part of the message
};

// The reasons are compared in lower case on both sides, because the messages differ in their
// capitals.
const FaultCase kFaults[] = {
    {Fault::kSharedMemoryFull, "No space left on device"},
    {Fault::kDiskFull, "disk is full"},
    {Fault::kNoPermission, "Permission denied"},
    {Fault::kReadOnly, "read-only"},
    {Fault::kIoError, "Input/output error"},
};

class FaultTest : public StoreTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultTest, AGoodStoreIsLeftAsItWasAndTheStartStops) {
    WriteTower(Open());
    // Taken after the store has closed, so that closing it cannot account for a difference found
    // later.
    const auto before = Snapshot(dir());
    std::string error;
    ::testing::internal::CaptureStderr();
    {
        // The inner block limits the fault to this one start; the Open further down has to meet
        // working surroundings. Store::Open is called directly because the fixture's Open fails
        // the test on null.
        FaultInjection injected(GetParam().fault);
        EXPECT_EQ(Store::Open(dir(), error), nullptr);
    }
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), IsEmpty()) << "the caller says it";
    EXPECT_THAT(error, HasSubstr(DbFile().string()));
    EXPECT_THAT(Lower(error), HasSubstr(Lower(GetParam().reason)));
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    const auto after = Snapshot(dir());
    // The names are compared first for a readable failure. The contents go through EXPECT_TRUE, so
    // a mismatch does not print whole database files.
    EXPECT_EQ(Names(after), Names(before));
    EXPECT_TRUE(after == before) << "a file changed";

    ::testing::internal::CaptureStderr();
    // A start that had moved or restored something under the fault would show here as a recovery
    // message.
    auto store = Open();
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), IsEmpty()) << "nothing to recover";
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Prefs().GetInt("coins", 0), 500);
    EXPECT_EQ(store->Saves().Load("rooms", std::vector<int>{}), (std::vector<int>{4, 3, 3}));
}

TEST_P(FaultTest, AFirstStartLeavesNoDatabaseBehind) {
    std::string error;
    {
        FaultInjection injected(GetParam().fault);
        EXPECT_EQ(Store::Open(dir(), error), nullptr);
    }
    EXPECT_THAT(Lower(error), HasSubstr(Lower(GetParam().reason)));
    // Snapshot leaves out the lock file, so that one may remain; a database, a log or a backup may
    // not.
    EXPECT_THAT(Names(Snapshot(dir())), IsEmpty());
    ::testing::internal::CaptureStderr();
    // An empty database left by the failed start could be taken for a damaged store, and this
    // start would then report a recovery. The store closes again at the end of the statement.
    EXPECT_NE(Open(), nullptr);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), IsEmpty()) << "still a first start";
}

// The outer param is GoogleTest's TestParamInfo, the inner one the FaultCase it carries.
INSTANTIATE_TEST_SUITE_P(Faults, FaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& param) { return FaultName(param.param.fault); });

// --- One process at a time

TEST_F(StoreTest, ASecondOpenOnTheSameDirectoryIsRefusedUntilTheFirstCloses) {
    auto first = Open();
    first->Prefs().SetInt("coins", 5);
    std::string error;
    EXPECT_EQ(Store::Open(dir(), error), nullptr);
    EXPECT_THAT(error, HasSubstr("already running"));
    EXPECT_THAT(error, HasSubstr(dir().string()));
    first->Commit();
    // The directory stays locked as long as the first store lives, so it has to be destroyed
    // before the second Open.
    first.reset();
    auto second = Open();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Prefs().GetInt("coins", 0), 5);
}

TEST_F(StoreTest, AnotherProcessIsRefusedWhileTheStoreIsOpen) {
    auto store = Open();
    // The child inherits a copy of the open store. It leaves through _exit, so neither destructors
    // nor exit handlers run there, and the parent's store and test output are not disturbed. The
    // exit status is its only report.
    const pid_t child = fork();
    if (child == 0) {
        std::string error;
        auto second = Store::Open(dir(), error);
        _exit(second ? 1 : error.find("already running") != std::string::npos ? 0 : 2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The exit code means something only if the child ended by itself, not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the second process opened it; 2: another error";
}

// --- What is left of a store

TEST_F(StoreTest, AMissingFileIsRestoredFromTheNewestBackup) {
    WriteTower(Open());
    // The backups stay beside the missing file, which is how Open can tell a lost store from a
    // first start.
    std::filesystem::remove(DbFile());
    ::testing::internal::CaptureStderr();
    auto store = Open();
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(message, HasSubstr("was missing; restored"));
    EXPECT_THAT(message, HasSubstr(".backup-1"));
    EXPECT_EQ(store->Prefs().GetInt("coins", 0), 500);
}

TEST_F(StoreTest, ALinkToNothingIsMovedAsideLikeAMissingFile) {
    WriteTower(Open());
    std::filesystem::remove(DbFile());
    // The link's parent directory "gone" does not exist either, so a database cannot be created
    // through the link.
    std::filesystem::create_symlink(dir() / "gone" / "tenant-tower.db", DbFile());
    ::testing::internal::CaptureStderr();
    auto store = Open();
    const std::string message = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Prefs().GetInt("coins", 0), 500);
    // One newline means one line: the moved link and the restored backup are reported together.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_THAT(message, HasSubstr("link to nothing"));
    EXPECT_FALSE(std::filesystem::is_symlink(DbFile()));
    const auto moved = FilesStartingWith("tenant-tower.db.broken-");
    ASSERT_THAT(moved, SizeIs(1));
    // is_symlink looks at the link itself; exists would follow it and find nothing.
    EXPECT_TRUE(std::filesystem::is_symlink(moved[0])) << "the link is kept, as a link";
}

TEST_F(StoreTest, ALinkToNothingWithoutBackupsStartsAnEmptyStore) {
    // Here the target's directory does exist, so opening through the link could create gone.db.
    // The store has to replace the link instead.
    std::filesystem::create_symlink(dir() / "gone.db", DbFile());
    ::testing::internal::CaptureStderr();
    auto store = Open();
    EXPECT_THAT(::testing::internal::GetCapturedStderr(),
                HasSubstr("starting from an empty store"));
    ASSERT_NE(store, nullptr);
    store->Prefs().SetInt("coins", 1);
    Reopen(store);
    EXPECT_EQ(store->Prefs().GetInt("coins", 0), 1);
}

// The two flags tell whether the rows WriteTower put in each table are still there after the
// damaged file has been opened.
struct MissingTableCase {
    const char* name;
    const char* sql;
    bool prefsKept;
    bool savesKept;
};

TEST_F(StoreTest, AMissingTableIsMadeAnewAndTheOtherKept) {
    const MissingTableCase cases[] = {
        {"prefs", "DROP TABLE prefs", false, true},
        {"saves", "DROP TABLE saves", true, false},
    };
    for (const MissingTableCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteTower(Open());
        // backup-1 still holds the dropped rows, yet they are expected to stay lost: the file is
        // repaired in place, not replaced, so the newer contents of the other table survive. That
        // is also why no broken- file may appear.
        ExecOnFile(DbFile(), c.sql);
        ::testing::internal::CaptureStderr();
        auto store = Open();
        const std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_THAT(message, HasSubstr(std::string("no ") + c.name + " table"));
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_THAT(FilesStartingWith("tenant-tower.db.broken-"), IsEmpty());
        EXPECT_EQ(store->Prefs().HasKey("coins"), c.prefsKept);
        EXPECT_EQ(store->Saves().KeyExists("rooms"), c.savesKept);
        store->Prefs().SetInt("written", 1);
        store->Saves().Save("written", 1);
        Reopen(store);
        EXPECT_EQ(store->Prefs().GetInt("written", 0), 1) << "the table works again";
        EXPECT_EQ(store->Saves().Load("written", 0), 1);
        // The store has to be closed before its files are deleted, so that the next case can open
        // the same directory as a first start.
        store.reset();
        RemoveAll();
    }
}

TEST_F(StoreTest, IsEmptyTellsANewStoreFromOneThatHoldsSomething) {
    auto store = Open();
    EXPECT_TRUE(store->Saves().IsEmpty());
    store->Prefs().SetInt("coins", 3);
    // Reopening commits the preference, so IsEmpty is asked of a store read from a file that
    // already has a row in its other table.
    Reopen(store);
    EXPECT_TRUE(store->Saves().IsEmpty()) << "preferences are not saves";
    store->Saves().Save("rooms", std::vector<int>{3});
    Reopen(store);
    EXPECT_FALSE(store->Saves().IsEmpty());
}

// --- Backups of the days of play

class DayBackupTest : public StoreTest {
protected:
    // Opens the store with the clock at noon UTC of 2026-12-<day>.
    std::unique_ptr<Store> OpenOnDay(int day) {
        // SecondsSinceEpoch gives seconds and Moment takes milliseconds, hence the factor of 1000.
        clock_.Set(Moment{SecondsSinceEpoch({2026, 12, day, 12, 0, 0}) * 1000});
        StoreOptions options;
        options.clock = &clock_;
        return Open(options);
    }
    int DayBackupValue(int day, const char* key) {
        // The day is padded to two digits, so day 3 gives day-2026-12-03.
        const std::string name =
            "tenant-tower.db.day-2026-12-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
        return OpenCopy(dir() / name)->Prefs().GetInt(key, -1);
    }
    // The stores keep using this clock through a pointer, so it has to outlive them; as a fixture
    // member it outlives the stores local to a test.
    FakeClock clock_;
};

TEST_F(DayBackupTest, TheNewestSevenDaysOfPlayKeepABackup) {
    // Each store closes at the end of its turn, which commits lastDay for the next day's start to
    // back up. After nine days the backups of days 3 to 9 remain, and day 3 holds the value 2.
    for (int day = 1; day <= 9; ++day) {
        auto store = OpenOnDay(day);
        store->Prefs().SetInt("lastDay", day);
    }
    const auto days = FilesStartingWith("tenant-tower.db.day-");
    EXPECT_THAT(days, SizeIs(Store::kDayBackupCount));
    EXPECT_FALSE(std::filesystem::exists(dir() / "tenant-tower.db.day-2026-12-02"));
    for (int day = 3; day <= 9; ++day) {
        // Each day's backup is made at its first start, before that day's play.
        EXPECT_EQ(DayBackupValue(day, "lastDay"), day - 1) << "day " << day;
    }
}

// A fault at one start (a lost key, a game seeded over the tower) followed by many starts
// cannot rotate away the state the day started from.
TEST_F(DayBackupTest, ManyStartsInOneDayKeepTheStateTheDayStartedFrom) {
    OpenOnDay(1)->Prefs().SetInt("coins", 500);
    // Both the start and the Backup call rotate the rolling backups, so these rounds push out the
    // copies that still held 500 coins. The day's backup is made once, at the first of these
    // starts, and must not be replaced.
    for (int start = 0; start < Store::kBackupCount + 2; ++start) {
        auto store = OpenOnDay(2);
        store->Prefs().SetInt("coins", 0);
        store->Backup();
    }
    for (int n = 1; n <= Store::kBackupCount; ++n) {
        EXPECT_EQ(OpenCopy(DbFile().string() + ".backup-" + std::to_string(n))
                      ->Prefs()
                      .GetInt("coins", -1),
                  0)
            << "backup-" << n;
    }
    EXPECT_EQ(DayBackupValue(2, "coins"), 500);
}

TEST_F(DayBackupTest, RecoveryFallsBackToTheDaysWhenTheRollingBackupsAreBroken) {
    OpenOnDay(1)->Prefs().SetInt("coins", 500);
    // Starting on day 2 and closing at once is enough to make that day's backup, which holds the
    // 500 coins. The backup of day 1 was made before they were set.
    OpenOnDay(2).reset();
    for (int n = 1; n <= Store::kBackupCount; ++n) {
        WriteBytes(DbFile().string() + ".backup-" + std::to_string(n), "not a database");
    }
    WriteBytes(DbFile(), "not a database either");
    ::testing::internal::CaptureStderr();
    auto store = OpenOnDay(2);
    // The message has to name the newest day; falling back to day 1 would lose the coins.
    EXPECT_THAT(::testing::internal::GetCapturedStderr(),
                HasSubstr("restored " + (dir() / "tenant-tower.db.day-2026-12-02").string()));
    EXPECT_EQ(store->Prefs().GetInt("coins", 0), 500);
}

}  // namespace
}  // namespace engine
