/*
 * Puts the sound setting between the game and the audio service. The free PlaySound finds the
 * manager that Awake registered with the scene, and the manager then plays the effect or stops
 * what sounds.
 */
#include "game/ui/sound_manager.h"

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/store/preference_store.h"
#include "game/core/save_keys.h"

namespace game {

SoundManager* SoundManager::Instance(const engine::Scene& scene) {
    return scene.Instance<SoundManager>();
}

void SoundManager::Awake() {
    GetScene().RegisterInstance(*this);
}

void SoundManager::PlaySound(std::string_view name) {
    engine::Audio* audio = GetServices().audio;
    if (!audio) return;
    // Read on every request, so a changed switch counts from the next effect on without anyone
    // telling the manager.
    if (Read(*GetServices().prefs, keys::kSound) == 1) {
        audio->StopEffects();
    } else {
        audio->PlayEffect(name);
    }
}

void SoundManager::StopSound() {
    if (engine::Audio* audio = GetServices().audio) audio->StopEffects();
}

void PlaySound(const engine::Component& from, std::string_view name) {
    if (SoundManager* sounds = SoundManager::Instance(from.GetScene())) sounds->PlaySound(name);
}

}  // namespace game
