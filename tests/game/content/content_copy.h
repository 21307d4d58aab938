/*
 * Gives a test its own writable set of content files, so breaking one leaves the repository's
 * untouched. The constructor does the copying, the editing methods then change files under the
 * copy's root, and a library made from Root() or Library() reads the result. Paths passed to the
 * methods are relative to that root. The folder goes with the object, so the copy must outlive
 * whatever still reads from it.
 */
#pragma once
// ContentCopy: the repository's content copied into a temporary folder, <temp>/content, for
// tests that break one thing in it. Sounds are left out: nothing here reads them.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/content_library.h"

namespace testing_support {

inline std::filesystem::path RealContentRoot() {
    return std::filesystem::path(TOWER_SOURCE_DIR) / "content";
}

class ContentCopy {
public:
    ContentCopy() {
        namespace fs = std::filesystem;
        // mkdtemp overwrites the six X's in place, so the string has to be writable and holds the
        // real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "tower_content_copy_XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr) << "cannot make a temporary folder";
        base_ = pattern;
        root_ = base_ / "content";
        fs::create_directory(root_);
        // A new top-level part of the content has to be added here before a copy contains it.
        // fs::copy throws if a listed part is missing.
        for (const char* part :
             {"Data.json", "Data", "RoomData", "Figures.json", "i18n", "sprites", "Waiters.json"}) {
            fs::copy(RealContentRoot() / part, root_ / part, fs::copy_options::recursive);
        }
    }
    ~ContentCopy() {
        // With an error code, a failed clean-up is dropped instead of being thrown out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(base_, ignored);
    }
    // Two objects owning one folder would each delete it.
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    engine::ContentLibrary Library() const { return engine::ContentLibrary(root_); }

    nlohmann::json Read(const std::filesystem::path& relative) const {
        std::ifstream in(root_ / relative);
        // A missing or malformed file makes parse throw.
        return nlohmann::json::parse(in);
    }
    std::string ReadText(const std::filesystem::path& relative) const {
        std::ifstream in(root_ / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Write(const std::filesystem::path& relative, const nlohmann::json& json) const {
        WriteText(relative, json.dump(1));
    }
    void WriteText(const std::filesystem::path& relative, const std::string& text) const {
        const std::filesystem::path file = root_ / relative;
        // Lets a test add a file in a folder the copy does not have yet.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Reads a JSON file, lets `edit` change it and writes it back.
    void Edit(const std::filesystem::path& relative,
              const std::function<void(nlohmann::json&)>& edit) const {
        nlohmann::json json = Read(relative);
        edit(json);
        Write(relative, json);
    }
    void Remove(const std::filesystem::path& relative) const {
        std::filesystem::remove_all(root_ / relative);
    }

private:
    std::filesystem::path base_;
    std::filesystem::path root_;
};

}  // namespace testing_support
