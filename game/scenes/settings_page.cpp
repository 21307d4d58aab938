/*
 * Builds the settings page on a board it is given: two switch rows for music and sound, a language
 * picker and a version label. The Setting component added to the board keeps the switch buttons
 * with their looks and handles their taps, while language taps and the language label go to the
 * CanvasControll of the context. No saved setting is read here, so both switches start with On
 * showing and the language label starts as "English".
 */
#include <array>

#include "game/scenes/main_scene.h"
#include "game/scenes/pages_builder.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/canvas_controll.h"
#include "game/ui/setting.h"

namespace game {

namespace {

using namespace ui;

// A row of the settings page: a caption on the left and a switch on the right with its on and
// off looks.
engine::Node& SwitchRow(engine::Node& board, const char* name, const char* key, float y,
                        std::array<engine::Ref<engine::Node>, 2>& looks,
                        std::function<void()> onClick) {
    engine::Image& row = Picture(board, name, At({0.5f, 1}, {0, y}, {780, 150}), "ui/card", true);
    Localized(row.GetNode(), "Caption", At({0, 0.5f}, {40, 0}, {440, 100}, {0, 0.5f}), key, 50,
              kInk, engine::TextAnchor::kMiddleLeft);
    engine::Button& toggle =
        IconButton(row.GetNode(), "Switch", At({1, 0.5f}, {-40, 0}, {168, 84}, {1, 0.5f}), "",
                   std::move(onClick));
    // Alpha 0 hides the button's own image, so just the On and Off pictures are seen.
    toggle.GetNode().GetComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    // Index 0 is the On look and index 1 the Off look.
    looks[0] = &Picture(toggle.GetNode(), "On", Fill(), "ui/toggle_on").GetNode();
    looks[1] = &Picture(toggle.GetNode(), "Off", Fill(), "ui/toggle_off").GetNode();
    looks[1]->SetActive(false);
    return toggle.GetNode();
}

}  // namespace

void BuildSettingsPage(MainSceneContext& ctx, engine::Node& board) {
    // The tap handlers capture this reference, so the component must stay on the board for as long
    // as its buttons can be tapped.
    auto& setting = board.AddComponent<Setting>();
    // The rows are 150 high and placed 170 apart, which leaves a gap of 20.
    setting.musicButton = &SwitchRow(board, "Music", "settings.music", -170, setting.musicLooks,
                                     [&setting] { setting.ChangeMusicPicture(); });
    setting.soundButton = &SwitchRow(board, "Sound", "settings.sound", -340, setting.soundLooks,
                                     [&setting] { setting.ChangeSoundPicture(); });
    engine::Image& language =
        Picture(board, "Language", At({0.5f, 1}, {0, -560}, {780, 240}), "ui/card", true);
    Localized(language.GetNode(), "Caption", At({0.5f, 1}, {0, -20}, {700, 70}, {0.5f, 1}),
              "settings.language", 46);
    // The arrow handlers copy this pointer, so they do not need ctx after the build returns.
    CanvasControll* c = ctx.canvas;
    IconButton(language.GetNode(), "Previous", At({0, 0}, {40, 30}, {88, 88}, {0, 0}),
               "ui/arrow_left", [c] { c->SetLanguage(0); });
    IconButton(language.GetNode(), "Next", At({1, 0}, {-40, 30}, {88, 88}, {1, 0}),
               "ui/arrow_right", [c] { c->SetLanguage(1); });
    c->setLanguageText = &Label(language.GetNode(), "Name",
                                At({0.5f, 0}, {0, 30}, {480, 88}, {0.5f, 0}), "English", 52);
    Label(board, "Version", At({0.5f, 0}, {0, 50}, {700, 60}, {0.5f, 0}),
          std::string("v") + TOWER_VERSION, 34, engine::Color::FromBytes(150, 120, 100));
}

}  // namespace game
