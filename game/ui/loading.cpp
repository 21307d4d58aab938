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
    if (const auto index = DetectLanguage(engine::DeviceLanguageName())) {
        if (localization) localization->SetLanguage(std::string(kLanguageKeys[*index]));
        Write(prefs, keys::kCurrentLanguage, *index);
    }
}

void Loading::ShowFill(float fill) {
    if (engine::Image* bar = progress.Get()) bar->SetFillAmount(fill);
    if (engine::Text* label = loadingPercentageText.Get()) label->SetText(PercentText(fill));
}

engine::Routine Loading::LoadRoutine() {
    co_await engine::Wait{1};
    auto load = GetWorld().GetSceneManager().LoadAsync(kMainSceneIndex);
    load->SetAllowActivation(false);
    float p = 0;
    do {
        p += 0.0035f;
        co_await engine::Wait{0.01f};
        ShowFill(std::min(p, 1.f));
    } while (p < 1);
    for (;;) {
        if (load->IsDone()) co_return;
        if (load->Progress() >= 0.9f && p >= 1) {
            ShowFill(1);
            co_await engine::Wait{1};
            load->SetAllowActivation(true);
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace game
