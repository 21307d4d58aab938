#pragma once
// The command line of tenant-tower.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/renderer_choice.h"

namespace app {

enum class Mode { kWindow, kHeadless, kScreenshot, kHelp, kVersion };

// One thing a screenshot does before the picture, in the order given.
struct ScreenStep {
    std::string tap;  // --tap PATH: the node to tap; empty for a drag
    int dragX = 0;    // --drag DX,DY: pixels the pointer drags from the screen's centre
    int dragY = 0;    // (y down, as on the screen)
    bool IsDrag() const { return tap.empty(); }
    bool operator==(const ScreenStep&) const = default;
};

struct Options {
    Mode mode = Mode::kWindow;
    double hours = 0;                  // --hours: game hours to simulate headless
    int days = 0;                      // --days: game days to simulate headless, with a report
    bool autoplay = false;             // --autoplay: a simple player plays the headless run
    std::filesystem::path csv;         // --csv FILE: the autoplay's every game hour
    std::filesystem::path screenshot;  // --screenshot FILE
    double at = 2;                     // --at SECONDS of real time before the screenshot
    std::vector<ScreenStep> steps;     // --tap PATH and --drag DX,DY, in order, after --at
    int width = 540;                   // --size WxH
    int height = 960;
    std::string language;                          // --lang KEY, empty = stored or detected
    std::optional<std::filesystem::path> dataDir;  // --data-dir DIR
    std::uint64_t seed = 0;                        // --seed N
    bool seeded = false;
    engine::RendererChoice renderer = engine::RendererChoice::kAuto;  // --renderer KIND
    bool timeStart = false;  // --time-start: report the start's timings after a second of play
};

struct ParseError {
    std::string message;
};

// Parses argv; an unknown option or a bad value gives a one-line error.
std::variant<Options, ParseError> ParseOptions(int argc, const char* const* argv);
std::string Usage();

}  // namespace app
