#pragma once
// Loading: the loading scene. On the very first start it picks the interface language from the
// device's, then loads the main scene in the background behind a progress bar that fills at a
// fixed pace in time, has the scene's sprites rasterised meanwhile, and lets the scene appear
// a second after the bar is full and the scene and its sprites are ready.

#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Image;
class SceneLoad;
class Text;
}  // namespace engine

namespace game {

class Loading : public engine::Component {
public:
    // The language index for a device language name: the first language key it contains
    // (ordinal), with "ChineseTraditional" taking 6 over "Chinese"; none for no match.
    static std::optional<int> DetectLanguage(std::string_view deviceLanguage);
    // The text of the percentage label for a bar fill: its whole percent and "%".
    static std::string PercentText(float fill);

    engine::Ref<engine::Image> logo;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Text> loadingPercentageText;

protected:
    void Start() override;

private:
    void LanguageSetup();
    void ShowFill(float fill);
    bool Ready(const engine::SceneLoad& load, float fill);
    engine::Routine LoadRoutine();
};

}  // namespace game
