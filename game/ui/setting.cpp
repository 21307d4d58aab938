/*
 * Keeps the two switches of the settings page in step with the saved preferences, where 0 means on
 * and 1 means off. Start shows the saved state, and each Change method reads the old value, writes
 * the opposite one and shows the matching look.
 */
#include "game/ui/setting.h"

#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "engine/scene/services.h"
#include "engine/store/preference_store.h"
#include "game/clock/bgm_manager.h"
#include "game/core/save_keys.h"
#include "game/core/sound_names.h"
#include "game/ui/sound_manager.h"

namespace game {

namespace {

// Shows the on look for 0 and the off look for 1.
void ShowSwitch(const std::array<engine::Ref<engine::Node>, 2>& looks, int setting) {
    // Each look is tested by itself, so a value other than 0 or 1 would hide both.
    if (engine::Node* on = looks[0].Get()) on->SetActive(setting == 0);
    if (engine::Node* off = looks[1].Get()) off->SetActive(setting == 1);
}

}  // namespace

void Setting::Start() {
    ShowSwitch(musicLooks, Read(*GetServices().prefs, keys::kMusic));
    ShowSwitch(soundLooks, Read(*GetServices().prefs, keys::kSound));
}

void Setting::CheckWiring(WiringCheck& check) const {
    check.Need(musicButton, "Setting.musicButton");
    check.Need(soundButton, "Setting.soundButton");
    check.NeedAll(musicLooks, "Setting.musicLooks");
    check.NeedAll(soundLooks, "Setting.soundLooks");
}

void Setting::ChangeMusicPicture() {
    PlaySound(*this, sound::kPoint);
    engine::PreferenceStore& prefs = *GetServices().prefs;
    const int music = Read(prefs, keys::kMusic);
    // A saved 1 becomes 0 and anything else becomes 1; the next line repeats the choice from the
    // old value.
    Write(prefs, keys::kMusic, music == 1 ? 0 : 1);
    ShowSwitch(musicLooks, music == 1 ? 0 : 1);
    // Comes after the write, so the new setting is already stored when the music manager is
    // called.
    if (BGMManager* bgm = BGMManager::Instance(GetScene())) bgm->BgmManager();
}

void Setting::ChangeSoundPicture() {
    PlaySound(*this, sound::kPoint);  // with the old setting, so switching effects off clicks
    engine::PreferenceStore& prefs = *GetServices().prefs;
    const int sound = Read(prefs, keys::kSound);
    if (sound == 0 && GetServices().audio) GetServices().audio->StopEffects();
    Write(prefs, keys::kSound, sound == 1 ? 0 : 1);
    ShowSwitch(soundLooks, sound == 1 ? 0 : 1);
}

}  // namespace game
