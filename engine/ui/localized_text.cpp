/*
 * Looks up a key's translation and writes it into the Text on the same node; enabling subscribes
 * Refresh to the localization service, and disabling ends that subscription.
 */
#include "engine/ui/localized_text.h"

#include "engine/i18n/localization.h"
#include "engine/scene/node.h"
#include "engine/scene/services.h"
#include "engine/ui/text.h"

namespace engine {

void LocalizedText::SetKey(std::string key) {
    key_ = std::move(key);
    Refresh();
}

void LocalizedText::Refresh() {
    Localization* l = GetServices().localization;
    Text* text = GetNode().GetComponent<Text>();
    if (!l || !text || key_.empty()) return;
    text->SetText(l->Text(key_));
}

void LocalizedText::OnEnable() {
    if (Localization* l = GetServices().localization) {
        subscription_ = l->Subscribe([this] { Refresh(); });
    }
    // Catches up with language changes missed while unsubscribed.
    Refresh();
}

void LocalizedText::OnDisable() {
    subscription_.Unsubscribe();
}

}  // namespace engine
