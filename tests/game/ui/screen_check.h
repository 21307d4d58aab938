#pragma once
// What a player would find wrong on the screen as it is drawn now: labels that overflow their
// box, shrink below a readable size, break a word or lack a glyph, and buttons and texts that
// lie off the screen or half under the edge of a panel drawn over them.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FontLibrary;
class Node;
class Text;
class World;
}  // namespace engine

namespace game::testing_ui {

// The smallest text size, in reference units, that best fit may shrink a label to. The
// reference canvas is a 1080-pixel-wide phone at about 2.75 pixels per density-independent
// pixel, so 30 units are 11 sp, the smallest label size of the common phone type scales; in
// the 540 × 960 window the game opens in they are 15 pixels.
inline constexpr int kReadableSize = 30;

struct ScreenProblem {
    std::string node;  // path from the scene's root
    std::string what;
};

// The problems of one label's text, laid out at reference scale in the current language.
std::vector<std::string> LabelProblems(engine::FontLibrary& fonts, const engine::Text& label,
                                       std::string_view language);

// The problems of everything drawn now. Labels under `own` (the panel on show) are read;
// buttons and texts anywhere on the screen must lie on it, inside the image they are written
// on, and not half under a panel or an icon drawn over them.
std::vector<ScreenProblem> CheckScreen(engine::World& world, engine::FontLibrary& fonts,
                                       std::string_view language,
                                       const std::vector<engine::Node*>& own);

// The path of a node from its scene's root ("Canvas/Hud/TopBar").
std::string PathOf(const engine::Node& node);

}  // namespace game::testing_ui
