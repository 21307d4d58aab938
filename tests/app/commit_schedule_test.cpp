// When the game's writes reach the disk: every frame in play, at a bounded rate headless.
// What is on disk is read through a connection of the test's own, which sees only commits.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>

#include "tests/harness/harness.h"

namespace app {
namespace {

using testing_support::Harness;

constexpr const char* kProbe = "CommitProbe";

// The probe's stored value as the file holds it now, if any.
std::optional<std::string> OnDisk(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::optional<std::string> value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &query, nullptr);
        sqlite3_bind_text(query, 1, kProbe, -1, SQLITE_STATIC);
        if (sqlite3_step(query) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return value;
}

class CommitScheduleTest : public ::testing::Test {
protected:
    std::optional<std::string> Stored() { return OnDisk(harness.Services().Store().File()); }
    void Write(int value) { harness.Prefs().SetInt(kProbe, value); }

    Harness harness;
};

TEST_F(CommitScheduleTest, InPlayEveryFramesWritesAreOnDiskAtItsEnd) {
    harness.StepFrames(1);
    Write(1);
    EXPECT_EQ(Stored(), std::nullopt) << "a write lands in memory first";
    harness.StepFrames(1);
    EXPECT_EQ(Stored(), "1");
    Write(2);
    harness.StepFrames(1);
    EXPECT_EQ(Stored(), "2");
}

TEST_F(CommitScheduleTest, WithAnIntervalWritesWaitForItThenGoTogether) {
    harness.Services().SetCommitInterval(30);
    harness.StepRealSeconds(31);  // the first interval passes: the clock of commits starts
    Write(1);
    harness.StepRealSeconds(10);
    Write(2);
    harness.StepRealSeconds(19);
    EXPECT_EQ(Stored(), std::nullopt) << "under 30 s since the last commit";
    harness.StepRealSeconds(2);
    EXPECT_EQ(Stored(), "2");
    Write(3);
    harness.StepFrames(1);
    EXPECT_EQ(Stored(), "2");

    harness.Services().SetCommitInterval(0);
    harness.StepFrames(1);
    EXPECT_EQ(Stored(), "3") << "back to every frame";
}

}  // namespace
}  // namespace app
