/*
 * Turns argv into Options or a one-line ParseError. A single pass from left to right matches each
 * argument by name and converts its value with small helpers that give nullopt for text they do
 * not accept. The pass ends at the first error, or at help or version. Rules about which options
 * go together are checked after it, so they hold whatever order the options come in. A repeated
 * option replaces its earlier value, but taps and drags accumulate in order.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace app {

namespace {

// Converts the whole text or nothing. from_chars stops at the first character it cannot use, so
// the end check is what rejects "12x"; empty text, a leading space, a leading plus sign and a
// value too large for T fail through ec.
template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Splits at the first x: "540x960" gives 540 and 960, while "1x2x3" fails because "2x3" is not a
// whole number. Both sides must lie in 16 to 8192.
std::optional<std::pair<int, int>> Size(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = Number<int>(text.substr(0, x));
    const auto h = Number<int>(text.substr(x + 1));
    if (!w || !h || *w < 16 || *h < 16 || *w > 8192 || *h > 8192) return std::nullopt;
    return std::pair{*w, *h};
}

// Splits at the first comma and accepts signs: "-40,120" gives -40 and 120, a drag to the left and
// down.
std::optional<std::pair<int, int>> Offset(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = Number<int>(text.substr(0, comma));
    const auto y = Number<int>(text.substr(comma + 1));
    if (!x || !y || std::abs(*x) > 8192 || std::abs(*y) > 8192) return std::nullopt;
    return std::pair{*x, *y};
}

std::optional<engine::RendererChoice> Renderer(std::string_view name) {
    if (name == "auto") return engine::RendererChoice::kAuto;
    if (name == "software") return engine::RendererChoice::kSoftware;
    if (name == "accelerated") return engine::RendererChoice::kAccelerated;
    return std::nullopt;
}

// Matched exactly, case included. Usage spells out the same keys by hand, so a language added here
// needs adding there too.
const std::vector<std::string_view> kLanguages = {
    "English", "Chinese",  "Arabic", "Id", "Portuguese", "Spanish", "ChineseTraditional",
    "Korean",  "Japanese", "German"};

}  // namespace

// The defaults quoted here repeat values set elsewhere: the initializers in Options, the one-hour
// fallback at the end of ParseOptions and kTapSettle. Change them together.
std::string Usage() {
    return "usage: tenant-tower [options]\n"
           "  (no options)          play in a window\n"
           "  --headless            run without a window as fast as possible, then report\n"
           "    --hours N           game hours to run (default 1)\n"
           "    --days N            game days to run, reporting each day\n"
           "    --autoplay          a simple player plays from a new game: each game hour\n"
           "                        it takes the best affordable action\n"
           "    --csv FILE          with --autoplay: write every game hour to FILE\n"
           "  --screenshot FILE     render offscreen to a PNG and exit\n"
           "    --at SECONDS        seconds to run before the picture (default 2)\n"
           "    --tap PATH          then tap the node at PATH (\"Canvas/Hud/Build\") and wait\n"
           "                        1.5 s; may be given more than once\n"
           "    --drag DX,DY        or drag the pointer DX,DY pixels from the screen's centre\n"
           "                        (moves the view); in order with the taps\n"
           "    --size WxH          picture size in pixels (default 540x960)\n"
           "  --lang KEY            interface language: English, Chinese, Arabic, Id, Portuguese,\n"
           "                        Spanish, ChineseTraditional, Korean, Japanese, German\n"
           "  --data-dir DIR        where the save lives (default $XDG_DATA_HOME/tenant-tower)\n"
           "  --seed N              seed of the random numbers (default: from the clock)\n"
           "  --renderer KIND       auto (default), software or accelerated drawing in the\n"
           "                        window; auto draws in software where OpenGL itself does\n"
           "  --time-start          play until the main scene has run a second, then print how\n"
           "                        long it took to appear and its longest frame, and quit\n"
           "  --help                this text\n"
           "  --version             the game's version\n";
}

std::variant<Options, ParseError> ParseOptions(int argc, const char* const* argv) {
    Options options;
    bool sawHours = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument whatever it looks like, since a drag may start with a minus
        // sign. It advances i, so it must be called once per option; arg still views the option's
        // own name, which the two error helpers below rely on.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        auto missing = [&] { return ParseError{"option " + std::string(arg) + " needs a value"}; };
        auto bad = [&](std::string_view v) {
            return ParseError{"bad value for " + std::string(arg) + ": '" + std::string(v) + "'"};
        };
        // Returns at once, so later arguments are not examined and the combination checks are
        // skipped. An error earlier on the line still comes first.
        if (arg == "--help" || arg == "-h") {
            options.mode = Mode::kHelp;
            return options;
        }
        if (arg == "--version") {
            options.mode = Mode::kVersion;
            return options;
        }
        if (arg == "--headless") {
            options.mode = Mode::kHeadless;
        } else if (arg == "--hours") {
            auto v = value();
            if (!v) return missing();
            auto n = Number<double>(*v);
            // from_chars also reads "inf" and "nan". The finite test is needed for nan, which
            // would pass both range comparisons because each is false. The upper limit is 8760
            // hours.
            if (!n || !std::isfinite(*n) || *n <= 0 || *n > 24 * 365) return bad(*v);
            options.hours = *n;
            sawHours = true;
        } else if (arg == "--days") {
            auto v = value();
            if (!v) return missing();
            auto n = Number<int>(*v);
            if (!n || *n <= 0 || *n > 3650) return bad(*v);
            options.days = *n;
        } else if (arg == "--screenshot") {
            auto v = value();
            if (!v || v->empty()) return missing();
            // When --headless is given as well, the later of the two decides the mode, and the
            // checks after the loop judge by that.
            options.mode = Mode::kScreenshot;
            options.screenshot = std::string(*v);
        } else if (arg == "--at") {
            auto v = value();
            if (!v) return missing();
            auto n = Number<double>(*v);
            if (!n || !std::isfinite(*n) || *n < 0 || *n > 86400 * 30) return bad(*v);
            options.at = *n;
        } else if (arg == "--tap") {
            auto v = value();
            // An empty path must not get through: ScreenStep treats an empty tap as a drag.
            if (!v || v->empty()) return missing();
            options.steps.push_back({std::string(*v)});
        } else if (arg == "--drag") {
            auto v = value();
            if (!v) return missing();
            auto offset = Offset(*v);
            if (!offset) return bad(*v);
            options.steps.push_back({"", offset->first, offset->second});
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--csv") {
            auto v = value();
            if (!v || v->empty()) return missing();
            options.csv = std::string(*v);
        } else if (arg == "--size") {
            auto v = value();
            if (!v) return missing();
            auto size = Size(*v);
            if (!size) return bad(*v);
            options.width = size->first;
            options.height = size->second;
        } else if (arg == "--lang") {
            auto v = value();
            if (!v) return missing();
            bool known = false;
            for (auto key : kLanguages)
                known = known || key == *v;
            if (!known) return bad(*v);
            options.language = std::string(*v);
        } else if (arg == "--data-dir") {
            auto v = value();
            if (!v || v->empty()) return missing();
            options.dataDir = std::string(*v);
        } else if (arg == "--seed") {
            auto v = value();
            if (!v) return missing();
            auto n = Number<std::uint64_t>(*v);
            if (!n) return bad(*v);
            options.seed = *n;
            // Tells an explicit --seed 0 from no seed at all, as both leave seed at 0.
            options.seeded = true;
        } else if (arg == "--renderer") {
            auto v = value();
            if (!v) return missing();
            const auto choice = Renderer(*v);
            if (!choice) return bad(*v);
            options.renderer = *choice;
        } else if (arg == "--time-start") {
            options.timeStart = true;
        } else {
            return ParseError{"unknown option: " + std::string(arg)};
        }
    }
    // Zero days can stand for "not given" because the parser accepts only 1 and up.
    if ((sawHours || options.days > 0) && options.mode != Mode::kHeadless) {
        return ParseError{"--hours and --days go with --headless"};
    }
    if (!options.steps.empty() && options.mode != Mode::kScreenshot) {
        return ParseError{"--tap and --drag go with --screenshot"};
    }
    if (options.autoplay && options.mode != Mode::kHeadless) {
        return ParseError{"--autoplay goes with --headless"};
    }
    // Autoplay has already been tied to headless mode just above, so this also keeps --csv out of
    // the other modes.
    if (!options.csv.empty() && !options.autoplay) return ParseError{"--csv goes with --autoplay"};
    if (options.timeStart && options.mode != Mode::kWindow) {
        return ParseError{"--time-start goes with the window"};
    }
    // One hour applies only when neither length was given; with --days alone, hours stays 0.
    if (options.mode == Mode::kHeadless && !sawHours && options.days == 0) options.hours = 1;
    return options;
}

}  // namespace app
