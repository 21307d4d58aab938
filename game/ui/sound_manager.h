#pragma once
// SoundManager: plays the game's short effects by name ("point", "upgrade", ...), following the
// "sound" setting: switched off, a request plays nothing and cuts whatever effect still sounds.

#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Scene;
}

namespace game {

class SoundManager : public engine::Component {
public:
    static SoundManager* Instance(const engine::Scene& scene);
    // Plays "Sound/<name>" once over whatever is sounding, when effects are on.
    void PlaySound(std::string_view name);
    void StopSound();

protected:
    void Awake() override;
};

// Plays an effect through the scene's SoundManager; nothing when it has none.
void PlaySound(const engine::Component& from, std::string_view name);

}  // namespace game
