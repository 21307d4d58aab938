#include "engine/store/checkpointer.h"

#include <sqlite3.h>

namespace engine {

Checkpointer::Checkpointer(const std::filesystem::path& file)
    : db_(OpenSqlite(file, SQLITE_OPEN_READWRITE)), thread_(StartThread()) {}

std::jthread Checkpointer::StartThread() {
    // A connection finds the log only when it first reads the file; until then it has none
    // to checkpoint.
    if (QueryText(db_.get(), "PRAGMA journal_mode") != "wal") {
        throw SqliteError("the store file keeps no write-ahead log", SQLITE_ERROR);
    }
    return std::jthread([this](std::stop_token stop) { Run(stop); });
}

void Checkpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

void Checkpointer::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !requested_ && !running_; });
}

void Checkpointer::Run(std::stop_token stop) {
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return requested_; })) return;
            requested_ = false;
            running_ = true;
        }
        // A busy or failed pass leaves the log as it is; the next request tries again.
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        {
            std::lock_guard lock(mutex_);
            running_ = false;
        }
        idle_.notify_all();
    }
}

}  // namespace engine
