#include "game/ui/all_canva_manager.h"

#include "engine/scene/node.h"
#include "game/ui/page_animation.h"

namespace game {

void AllCanvaManager::OpenSettingsPage(bool isOpen) {
    engine::Node* page = settingsPage.Get();
    if (!page) return;
    if (!anim_.IsActive())
        anim_ = MakePageSequence(*page, "Bg/Content", PageRewind::kKeepPageShown);
    if (isOpen) {
        page->SetActive(true);
        anim_.PlayForward();
    } else {
        anim_.PlayBackwards();
    }
}

}  // namespace game
