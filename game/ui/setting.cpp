#include "game/ui/setting.h"

#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "engine/scene/services.h"
#include "engine/store/preference_store.h"
#include "game/clock/bgm_manager.h"
#include "game/core/save_keys.h"
#include "game/ui/sound_manager.h"

namespace game {

namespace {

// Shows the on look for 0 and the off look for 1; any other value changes nothing.
void ShowSwitch(engine::Node* button, int setting) {
    if (!button || button->ChildCount() < 2 || (setting != 0 && setting != 1)) return;
    button->Child(0)->SetActive(setting == 0);
    button->Child(1)->SetActive(setting == 1);
}

}  // namespace

void Setting::Start() {
    ShowSwitch(musicButton.Get(), GetServices().prefs->GetInt(keys::kMusic, 0));
    ShowSwitch(soundButton.Get(), GetServices().prefs->GetInt(keys::kSound, 0));
}

void Setting::ChangeMusicPicture() {
    PlaySound(*this, "point");
    engine::PreferenceStore& prefs = *GetServices().prefs;
    const int music = prefs.GetInt(keys::kMusic, 0);
    if (music != 0 && music != 1) return;
    prefs.SetInt(keys::kMusic, music == 1 ? 0 : 1);
    ShowSwitch(musicButton.Get(), music == 1 ? 0 : 1);
    if (BGMManager* bgm = BGMManager::Instance(GetScene())) bgm->BgmManager();
}

void Setting::ChangeSoundPicture() {
    PlaySound(*this, "point");  // with the old setting, so switching effects off still clicks
    engine::PreferenceStore& prefs = *GetServices().prefs;
    const int sound = prefs.GetInt(keys::kSound, 0);
    if (sound != 0 && sound != 1) return;
    if (sound == 0 && GetServices().audio) GetServices().audio->StopEffects();
    prefs.SetInt(keys::kSound, sound == 1 ? 0 : 1);
    ShowSwitch(soundButton.Get(), sound == 1 ? 0 : 1);
}

}  // namespace game
