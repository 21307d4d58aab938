#pragma once
// BGMManager: the day and night music, at the volume the "music" setting allows (0.2 on, 0 off;
// switching keeps the track's position).

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace game {

class BGMManager : public engine::Component {
public:
    static BGMManager* Instance(const engine::Scene& scene);
    // Starts the day (0) or night (1) track from its beginning, at the setting's volume.
    void AudioManager(int isNight);
    // Applies the "music" setting to the volume: 0 → 0.2, 1 → 0, anything else unchanged.
    void BgmManager();
    // Silences the music (an advert is showing).
    void BgmStop();

    std::array<std::string, 2> audioClips{"music_day", "music_night"};

protected:
    void Start() override;
};

}  // namespace game
