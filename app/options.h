#pragma once
// The command line of tenant-tower.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

enum class Mode { kWindow, kHeadless, kScreenshot, kHelp, kVersion };

struct Options {
    Mode mode = Mode::kWindow;
    double hours = 0;                  // --hours: game hours to simulate headless
    int days = 0;                      // --days: game days to simulate headless, with a report
    std::filesystem::path screenshot;  // --screenshot FILE
    double at = 2;                     // --at SECONDS of real time before the screenshot
    std::vector<std::string> taps;     // --tap PATH, in order, after --at
    int width = 540;                   // --size WxH
    int height = 960;
    std::string language;                          // --lang KEY, empty = stored or detected
    std::optional<std::filesystem::path> dataDir;  // --data-dir DIR
    std::uint64_t seed = 0;                        // --seed N
    bool seeded = false;
};

struct ParseError {
    std::string message;
};

// Parses argv; an unknown option or a bad value gives a one-line error.
std::variant<Options, ParseError> ParseOptions(int argc, const char* const* argv);
std::string Usage();

}  // namespace app
