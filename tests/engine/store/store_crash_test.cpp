// Crash safety: a child process writes through a Store and dies without warning; the parent
// reopens the file and checks what survived.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/store/store.h"
#include "tests/engine/store/store_fixture.h"

namespace engine {
namespace {

using ::testing::IsEmpty;

constexpr int kPayloadSize = 300;

std::string FrameKey(int frame) {
    return "f" + std::to_string(frame);
}

// One frame's writes touch both stores, so a torn commit would show as a mismatch.
void WriteFrame(Store& store, int frame) {
    store.Prefs().SetInt("frame", frame);
    store.Prefs().SetInt(FrameKey(frame), frame);
    store.Saves().Save("payload", std::vector<int>(kPayloadSize, frame));
}

// The child: commits one frame at a time, each acknowledged on ackFd once committed.
[[noreturn]] void RunFrames(const std::filesystem::path& dir, int ackFd) {
    std::string error;
    auto store = Store::Open(dir, error);
    if (!store) _exit(2);
    for (int frame = store->Prefs().GetInt("frame", 0) + 1;; ++frame) {
        WriteFrame(*store, frame);
        store->Commit();
        if (write(ackFd, &frame, sizeof frame) != sizeof frame) _exit(3);
    }
}

std::optional<int> ReadAck(int fd) {
    int frame = 0;
    if (read(fd, &frame, sizeof frame) != sizeof frame) return std::nullopt;
    return frame;
}

// Starts a writer, kills it after it acknowledged `acks` frames and returns the last frame
// it acknowledged, including acknowledgements still in the pipe when it died.
int RunAndKill(const std::filesystem::path& dir, int acks) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        RunFrames(dir, fds[1]);
    }
    close(fds[1]);
    int last = -1;
    for (int seen = 0; seen < acks; ++seen) {
        const auto frame = ReadAck(fds[0]);
        if (!frame) break;
        last = *frame;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;
    while (const auto frame = ReadAck(fds[0]))
        last = *frame;
    close(fds[0]);
    return last;
}

std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

using CrashTest = StoreTest;

TEST_F(CrashTest, AKilledWriterLosesAtMostTheFrameInFlight) {
    // Kills at different depths: right after the start, and past several log checkpoints.
    for (int acks : {1, 40, 170, 450, 900}) {
        SCOPED_TRACE("killed after " + std::to_string(acks) + " acknowledged frames");
        const int lastAck = RunAndKill(dir(), acks);
        ASSERT_GE(lastAck, acks);
        ::testing::internal::CaptureStderr();
        auto store = Open();
        EXPECT_THAT(::testing::internal::GetCapturedStderr(), IsEmpty())
            << "the file needed recovery";
        ASSERT_NE(store, nullptr);
        const int frame = store->Prefs().GetInt("frame", 0);
        EXPECT_GE(frame, lastAck) << "an acknowledged frame was lost";
        EXPECT_LE(frame, lastAck + 1);
        EXPECT_EQ(store->Saves().Load("payload", std::vector<int>{}),
                  std::vector<int>(kPayloadSize, frame))
            << "both stores of a frame are committed together";
        int missing = 0;
        for (int f = 1; f <= frame; ++f)
            missing += !store->Prefs().HasKey(FrameKey(f));
        EXPECT_EQ(missing, 0);
        EXPECT_FALSE(store->Prefs().HasKey(FrameKey(frame + 1)));
        store.reset();
        EXPECT_EQ(IntegrityCheck(DbFile()), "ok");
    }
}

TEST_F(CrashTest, AReopenSeesOnlyCommittedWrites) {
    const pid_t child = fork();
    if (child == 0) {
        std::string error;
        auto store = Store::Open(dir(), error);
        if (!store) _exit(2);
        store->Prefs().SetInt("committed", 1);
        store->Saves().Save("committedList", std::vector<int>{1, 2});
        store->Commit();
        store->Prefs().SetInt("pending", 2);
        store->Prefs().SetInt("committed", 3);
        store->Saves().Delete("committedList");
        if (store->Prefs().GetInt("committed", 0) != 3) _exit(4);
        _exit(0);  // no destructor runs, so nothing more is committed
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    auto store = Open();
    EXPECT_EQ(store->Prefs().GetInt("committed", 0), 1);
    EXPECT_FALSE(store->Prefs().HasKey("pending"));
    EXPECT_EQ(store->Saves().Load("committedList", std::vector<int>{}), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace engine
