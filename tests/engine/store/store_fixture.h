#pragma once
// StoreTest: every test in a fresh temporary directory, removed afterwards, with helpers to
// open, reopen and inspect the store file there.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/store.h"

namespace engine {

class StoreTest : public ::testing::Test {
protected:
    StoreTest();
    ~StoreTest() override;

    // Opens the store in dir(); fails the test when Open returns null.
    std::unique_ptr<Store> Open(const StoreOptions& options = {});
    // Closes store (committing what is pending) and opens the file again.
    void Reopen(std::unique_ptr<Store>& store);
    // Opens a copy of file in a directory of its own, so backups can be read without
    // touching them.
    std::unique_ptr<Store> OpenCopy(const std::filesystem::path& file);
    // Deletes every file in dir(), for a table of cases that each start afresh.
    void RemoveAll();
    // Files in dir() whose names start with prefix.
    std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) const;

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path DbFile() const { return dir_ / "tenant-tower.db"; }

private:
    std::filesystem::path dir_;
    int copies_ = 0;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace engine
