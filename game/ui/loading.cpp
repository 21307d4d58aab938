/*
 * Settles the interface language, then runs the main scene's background load from one coroutine.
 * On each pass the coroutine draws the bar from elapsed game time, starts the preload once the
 * scene is built, and asks Ready whether to leave the loop. The loaded scene stays held back until
 * the coroutine's last line allows it to activate.
 */
#include "game/ui/loading.h"

#include <algorithm>
#include <string>

#include "engine/i18n/localization.h"
#include "engine/platform/device_language.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/services.h"
#include "engine/store/preference_store.h"
#include "engine/time/world.h"
#include "engine/ui/image.h"
#include "engine/ui/scene_preload.h"
#include "engine/ui/text.h"
#include "game/core/language.h"
#include "game/core/save_keys.h"
#include "game/scenes/main_scene.h"

namespace game {

std::optional<int> Loading::DetectLanguage(std::string_view device) {
    std::optional<int> found;
    for (int i = 0; i < kLanguageCount && !found; ++i) {
        if (device.find(kLanguageKeys[i]) != std::string_view::npos) found = i;
    }
    if (device.find("ChineseTraditional") != std::string_view::npos) found = 6;
    return found;
}

std::string Loading::PercentText(float fill) {
    // The cast cuts off the fraction, so a fill of 0.999 still reads "99%".
    return std::to_string(static_cast<int>(fill * 100)) + "%";
}

void Loading::Start() {
    LanguageSetup();
    StartRoutine("LoadRoutine", LoadRoutine());
    if (engine::Image* image = logo.Get()) image->SetNativeSize();
}

void Loading::LanguageSetup() {
    engine::PreferenceStore& prefs = *GetServices().prefs;
    engine::Localization* localization = GetServices().localization;
    if (Has(prefs, keys::kCurrentLanguage)) {
        const int index = Read(prefs, keys::kCurrentLanguage);
        if (localization) localization->SetLanguage(std::string(kLanguageKeys[index]));
        return;
    }
    // A saved choice has returned above, so detection can't override it. Without a match nothing
    // is saved, and detection runs again at the next start.
    if (const auto index = DetectLanguage(engine::DeviceLanguageName())) {
        if (localization) localization->SetLanguage(std::string(kLanguageKeys[*index]));
        Write(prefs, keys::kCurrentLanguage, *index);
    }
}

void Loading::ShowFill(float fill) {
    if (engine::Image* bar = progress.Get()) bar->SetFillAmount(fill);
    if (engine::Text* label = loadingPercentageText.Get()) label->SetText(PercentText(fill));
}

// The bar's pace: a full bar in about 2.9 s of game time, however many frames that is.
constexpr float kFillPerSecond = 0.35f;

bool Loading::Ready(const engine::SceneLoad& load, float fill) {
    // Called on its own line so that preloading advances on every pass; at the end of the && chain
    // it would be skipped while the bar is still filling.
    const bool preloading = engine::PreloadStep(GetWorld());
    return fill >= 1 && load.Progress() >= 0.9f && !preloading;
}

engine::Routine Loading::LoadRoutine() {
    co_await engine::Wait{1};
    auto load = GetWorld().GetSceneManager().LoadAsync(kMainSceneIndex);
    // Set right after the load starts, so the scene can't appear before the bar is done.
    load->SetAllowActivation(false);
    const double began = GetTime().Now();
    bool preloaded = false;
    for (;;) {
        const auto elapsed = static_cast<float>(GetTime().Now() - began);
        // After 1 s the fill is 0.35 and after 2 s 0.7; min holds it at 1 from then on.
        const float fill = std::min(1.f, kFillPerSecond * elapsed);
        ShowFill(fill);
        // While the bar runs, the main scene's sprites and labels are made, not at its first
        // frame.
        if (!preloaded && load->BuiltScene()) {
            engine::PreloadScene(*load->BuiltScene());
            preloaded = true;
        }
        if (Ready(*load, fill)) break;
        co_await engine::NextFrame{};
    }
    co_await engine::Wait{1};
    load->SetAllowActivation(true);
}

}  // namespace game
