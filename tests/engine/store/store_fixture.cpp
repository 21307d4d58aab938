/*
 * Gives a test a temporary directory of its own and opens Stores in it, with helpers to reopen,
 * copy, list and rewrite the files there. The constructor makes the directory and the destructor
 * removes it.
 */
#include "tests/engine/store/store_fixture.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>

namespace engine {

StoreTest::StoreTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs the string's writable buffer.
    const char* made = mkdtemp(pattern.data());
    if (!made) throw std::runtime_error("cannot make a temporary directory");
    dir_ = made;
}

StoreTest::~StoreTest() {
    // The overload with an error_code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

std::unique_ptr<Store> StoreTest::Open(const StoreOptions& options) {
    std::string error;
    auto store = Store::Open(dir_, error, options);
    // Does not stop the test, so a caller can still receive null.
    EXPECT_NE(store, nullptr) << error;
    return store;
}

void StoreTest::Reopen(std::unique_ptr<Store>& store) {
    // The old store must be gone first: assigning Open() directly would open the file while the
    // old store still held uncommitted writes.
    store.reset();
    store = Open();
}

std::unique_ptr<Store> StoreTest::OpenCopy(const std::filesystem::path& file) {
    // The counter gives each copy a fresh directory, starting with copy-1.
    const std::filesystem::path copyDir = dir_ / ("copy-" + std::to_string(++copies_));
    std::filesystem::create_directories(copyDir);
    std::filesystem::copy_file(file, copyDir / "tenant-tower.db");
    std::string error;
    auto store = Store::Open(copyDir, error);
    EXPECT_NE(store, nullptr) << "cannot open a copy of " << file << ": " << error;
    return store;
}

void StoreTest::RemoveAll() {
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        std::filesystem::remove_all(entry.path());
}

std::vector<std::filesystem::path> StoreTest::FilesStartingWith(const std::string& prefix) const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace engine
