#pragma once
// ContentFolder: a throwaway content folder for tests, <temp>/content, with room around it
// for files a test wants outside the root.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/content/content_library.h"

namespace engine {

class ContentFolder {
public:
    ContentFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tower_content_XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr) << "cannot make a temporary folder";
        base_ = pattern;
        root_ = base_ / "content";
        std::filesystem::create_directory(root_);
    }
    ~ContentFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(base_, ignored);
    }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    const std::filesystem::path& Base() const { return base_; }  // holds the root
    ContentLibrary Library() const { return ContentLibrary(root_); }

    // Writes `text` to root/relative, making folders on the way ("../x" lands beside the root).
    void Write(const std::filesystem::path& relative, std::string_view text) const {
        const std::filesystem::path file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Makes root/relative a symbolic link to `target` (taken relative to the link's folder).
    void Link(const std::filesystem::path& relative, const std::filesystem::path& target) const {
        const std::filesystem::path link = root_ / relative;
        std::filesystem::create_directories(link.parent_path());
        std::filesystem::create_symlink(target, link);
    }

private:
    std::filesystem::path base_;
    std::filesystem::path root_;
};

}  // namespace engine
