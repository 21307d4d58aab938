#pragma once
// Checkpointer: copies the write-ahead log back into the database file on a thread of its
// own. A checkpoint syncs the file to disk, which can take a whole frame; commits only append
// to the log, so moving checkpoints here keeps the frame path short.
// The thread has its own connection and runs passive checkpoints only: it never blocks the
// store's connection, and the store's connection never waits for it.

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <thread>

#include "engine/store/sqlite_handle.h"

namespace engine {

class Checkpointer {
public:
    // Opens a second connection to file and starts the thread; throws SqliteError.
    explicit Checkpointer(const std::filesystem::path& file);
    // Lets a running checkpoint finish, then stops the thread.
    ~Checkpointer() = default;
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    // Asks for one checkpoint soon; requests made while one runs merge into the next.
    void Request();
    // Blocks until every checkpoint asked for so far has run.
    void WaitUntilIdle();

private:
    std::jthread StartThread();
    void Run(std::stop_token stop);

    SqlitePtr db_;  // used by the thread only once it runs
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    bool requested_ = false;
    bool running_ = false;
    std::jthread thread_;  // last: it starts once the rest is ready and stops first
};

}  // namespace engine
