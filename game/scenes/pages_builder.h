#pragma once
// The pop-up pages: each a canvas of its own with a darkening "Bg" and a board "Bg/Board"
// that scales in, a title ribbon and a close button.

#include <string>

#include "engine/scene/math.h"
#include "game/core/types.h"

namespace engine {
class Node;
}

namespace game {

struct MainSceneContext;

// Makes the page `name`, registers it with the panel controller and the clock, and returns
// its board (centred, `boardSize` reference units) to fill.
engine::Node& BuildPage(MainSceneContext& ctx, PanelName page, const std::string& titleKey,
                        engine::Vec2 boardSize);

// Contents of the pages built here.
void BuildSettingsPage(MainSceneContext& ctx, engine::Node& board);
void BuildAllBuildPage(MainSceneContext& ctx, engine::Node& board);
void BuildBuildDetailPage(MainSceneContext& ctx, engine::Node& board);
void BuildSatisfyPage(MainSceneContext& ctx, engine::Node& board);
void BuildRecruitPage(MainSceneContext& ctx, engine::Node& board);  // before the check-in page
void BuildCheckInPage(MainSceneContext& ctx, engine::Node& board);

}  // namespace game
