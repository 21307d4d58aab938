/*
 * Chooses the day or night track and sets its volume from the saved music setting.
 */
#include "game/clock/bgm_manager.h"

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/store/preference_store.h"
#include "game/core/save_keys.h"

namespace game {

BGMManager* BGMManager::Instance(const engine::Scene& scene) {
    return scene.Instance<BGMManager>();
}

// The music player is first wanted at the clock's first hour, which comes after every Start.
void BGMManager::Start() {
    GetScene().RegisterInstance(*this);
}

void BGMManager::AudioManager(int isNight) {
    engine::Audio* audio = GetServices().audio;
    // isNight is also the index into the two clips, so other values are ignored.
    if (!audio || isNight < 0 || isNight > 1) return;
    // Volume first, so a muted player never hears the track begin.
    BgmManager();
    audio->PlayMusic(audioClips[isNight]);
}

void BGMManager::BgmManager() {
    engine::Audio* audio = GetServices().audio;
    if (!audio) return;
    audio->SetMusicVolume(Read(*GetServices().prefs, keys::kMusic) == 0 ? 0.2f : 0.f);
}

void BGMManager::BgmStop() {
    // The saved setting stays untouched, so a later BgmManager call restores the volume.
    if (engine::Audio* audio = GetServices().audio) audio->SetMusicVolume(0);
}

}  // namespace game
