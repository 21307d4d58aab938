#pragma once
// The pop-up pages: each a canvas of its own with a darkening "Bg" and a board "Bg/Board"
// that scales in, a title ribbon and a close button; and the boards of the named panels.

#include <functional>
#include <string>

#include "engine/scene/math.h"
#include "game/core/types.h"

namespace engine {
class Button;
class Image;
class Node;
struct RectTransform;
class Text;
}  // namespace engine

namespace game {

class AllBuildUi;
struct MainSceneContext;

// Makes the page `name`, registers it with the panel controller and the clock, and returns
// its board (centred, `boardSize` reference units) to fill. The board has a close button
// unless the page is left only by its own action (ClosedByHand).
engine::Node& BuildPage(MainSceneContext& ctx, PanelName page, const std::string& titleKey,
                        engine::Vec2 boardSize);

// A named panel: hidden, at scale 0, a board with a title (none without a key) and a close
// button.
engine::Image& NamedBoard(engine::Node& parent, const char* name, const engine::RectTransform& rect,
                          const char* titleKey, std::function<void()> onClose);

// Contents of the pages built here.
void BuildSettingsPage(MainSceneContext& ctx, engine::Node& board);
void BuildAllBuildPage(MainSceneContext& ctx, engine::Node& board);
void BuildBuildDetailPage(MainSceneContext& ctx, engine::Node& board);

// The body of a finish-now page, under its title: the time left, its progress bar and
// percentage, the diamond button (running `onDiamonds`) and the advert button, which the
// advert service wires. The page's component takes the parts it fills.
struct FinishNowBoard {
    engine::Text& timeLeft;
    engine::Image& progress;
    engine::Text& percent;
    engine::Button& diamonds;
    engine::Text& diamondPrice;
};
FinishNowBoard BuildFinishNowBoard(MainSceneContext& ctx, engine::Node& board,
                                   std::function<void()> onDiamonds);
void BuildSatisfyPage(MainSceneContext& ctx, engine::Node& board);
void BuildRecruitPage(MainSceneContext& ctx, engine::Node& board);  // before the check-in page
void BuildCheckInPage(MainSceneContext& ctx, engine::Node& board);
void BuildPublicDetailPage(MainSceneContext& ctx, engine::Node& board);
void BuildDiningUpgradePage(engine::Node& board);
// The public building's card at the top of the build list.
void BuildPublicEntry(MainSceneContext& ctx, engine::Node& board, AllBuildUi& list);

}  // namespace game
