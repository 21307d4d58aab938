#pragma once
// LocalizedText: shows a translation key in the current language on its node's Text, and
// redraws it whenever the language changes.

#include <string>

#include "engine/i18n/change_notice.h"
#include "engine/scene/component.h"

namespace engine {

class LocalizedText : public Component {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string key) : key_(std::move(key)) {}

    const std::string& Key() const { return key_; }
    void SetKey(std::string key);  // shows the new key at once
    void Refresh();                // writes the current translation into the Text

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string key_;
    Subscription subscription_;
};

}  // namespace engine
