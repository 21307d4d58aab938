// content_check [CONTENT_DIR]: loads every content file the game loads and prints each
// problem on its own line, naming the file and the field. Exit 0 when clean, 1 otherwise,
// 2 for a bad command line. The default folder is the repository's content/.

#include <filesystem>
#include <iostream>
#include <string_view>

#include "tools/content/content_check.h"

namespace {

constexpr std::string_view kUsage =
    "usage: content_check [CONTENT_DIR]\n"
    "Checks the game's content (Data, RoomData/Room1..24, Figures, i18n,\n"
    "sprites/sprites.json) and\n"
    "prints each problem on its own line. Exit 0 when clean, 1 otherwise.\n"
    "CONTENT_DIR defaults to the repository's content folder.\n";

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path root = std::filesystem::path(TOWER_SOURCE_DIR) / "content";
    if (argc > 2) {
        std::cerr << kUsage;
        return 2;
    }
    if (argc == 2) {
        const std::string_view arg = argv[1];
        if (arg == "-h" || arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (arg.starts_with('-')) {
            std::cerr << "content_check: unknown option " << arg << "\n" << kUsage;
            return 2;
        }
        root = arg;
    }
    content_check::Problems problems;
    try {
        problems = content_check::CheckContent(root);
    } catch (const std::exception& e) {
        // A checker that stops halfway would hide every problem after the one that stopped it.
        std::cout << root.string() << ": the check stopped: " << e.what() << "\n";
        return 1;
    }
    for (const engine::ContentError& problem : problems)
        std::cout << problem.Text() << "\n";
    if (problems.empty()) {
        std::cout << root.string() << ": content is clean\n";
        return 0;
    }
    std::cout << problems.size() << (problems.size() == 1 ? " problem" : " problems") << "\n";
    return 1;
}
