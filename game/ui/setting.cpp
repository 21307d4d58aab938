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

// Shows the on look for 0 and the off look for 1; any other value changes nothing.
void ShowSwitch(engine::Node* button, int setting) {
    if (!button || button->ChildCount() < 2 || (setting != 0 && setting != 1)) return;
    button->Child(0)->SetActive(setting == 0);
    button->Child(1)->SetActive(setting == 1);
}

}  // namespace

void Setting::Start() {
    ShowSwitch(musicButton.Get(), Read(*GetServices().prefs, keys::kMusic));
    ShowSwitch(soundButton.Get(), Read(*GetServices().prefs, keys::kSound));
}

void Setting::ChangeMusicPicture() {
    PlaySound(*this, sound::kPoint);
    engine::PreferenceStore& prefs = *GetServices().prefs;
    const int music = Read(prefs, keys::kMusic);
    Write(prefs, keys::kMusic, music == 1 ? 0 : 1);
    ShowSwitch(musicButton.Get(), music == 1 ? 0 : 1);
    if (BGMManager* bgm = BGMManager::Instance(GetScene())) bgm->BgmManager();
}

void Setting::ChangeSoundPicture() {
    PlaySound(*this, sound::kPoint);  // with the old setting, so switching effects off clicks
    engine::PreferenceStore& prefs = *GetServices().prefs;
    const int sound = Read(prefs, keys::kSound);
    if (sound == 0 && GetServices().audio) GetServices().audio->StopEffects();
    Write(prefs, keys::kSound, sound == 1 ? 0 : 1);
    ShowSwitch(soundButton.Get(), sound == 1 ? 0 : 1);
}

}  // namespace game
