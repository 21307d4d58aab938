/*
 * Plays one kept sequence forwards to open the settings page and backwards to close it, doing
 * nothing unless all three references are set.
 */
#include "game/ui/all_canva_manager.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/ui/page_animation.h"

namespace game {

void AllCanvaManager::CheckWiring(WiringCheck& check) const {
    check.Need(settingsPage, "AllCanvaManager.settingsPage");
    check.Need(settingsBg, "AllCanvaManager.settingsBg");
    check.Need(settingsContent, "AllCanvaManager.settingsContent");
}

void AllCanvaManager::OpenSettingsPage(bool isOpen) {
    engine::Node* page = settingsPage.Get();
    if (!page || !settingsBg || !settingsContent) return;
    // Built on first use, and again if the kept sequence is no longer active.
    if (!anim_.IsActive())
        anim_ = MakePageSequence(*page, *settingsBg, *settingsContent, PageRewind::kKeepPageShown);
    if (isOpen) {
        page->SetActive(true);
        anim_.PlayForward();
    } else {
        anim_.PlayBackwards();
    }
}

}  // namespace game
