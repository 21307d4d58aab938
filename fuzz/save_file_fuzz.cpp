// A whole store file: any bytes as the database open as a store (read as they are, or moved
// aside for a backup or an empty store) or fail with a reason; the store then commits.
// Run with -close_fd_mask=2: every recovery says so on standard error.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/store/store.h"
#include "fuzz/fuzz_input.h"

namespace {

// The store's directory for the run, removed at exit. In memory where the system has a tmpfs:
// every open syncs its backups, which a disk makes a hundred times slower.
class RunDirectory {
public:
    RunDirectory() {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "save-file-fuzz-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~RunDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path& Directory() {
    static const RunDirectory dir;
    return dir.Path();
}

void Empty(const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        std::filesystem::remove_all(entry.path());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& dir = Directory();
    Empty(dir);
    std::ofstream(dir / "tenant-tower.db", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::StoreOptions options;
    options.checkpointThread = false;
    std::string error;
    auto store = engine::Store::Open(dir, error, options);
    if (!store) {
        fuzz::Require(!error.empty());
        return 0;
    }
    // The keys of the seed files, read as the game reads them.
    store->Prefs().GetFloat("Coin", 0);
    store->Prefs().GetInt("GameTime", 0);
    store->Prefs().GetString("offlineTime", "");
    store->Saves().Load("roomUnlockList", std::vector<int>{});
    store->Saves().Load("roomDetail0", nlohmann::json::object());
    store->Prefs().SetInt("fuzz", 1);
    store->Saves().Save("fuzz", std::vector<int>{1, 2});
    store->Commit();
    store.reset();
    // The store wrote what it read back: it opens again as it is.
    store = engine::Store::Open(dir, error, options);
    fuzz::Require(store && store->Prefs().GetInt("fuzz", 0) == 1);
    return 0;
}
