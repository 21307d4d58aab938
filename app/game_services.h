#pragma once
// GameServices: every engine service the game runs on, made once and wired into a World.
// The app and the test harness share it, so tests run the game exactly as it ships.
// Declaration order matters: the services outlive every world made from them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio.h"
#include "engine/content/content_library.h"
#include "engine/i18n/localization.h"
#include "engine/input/input.h"
#include "engine/platform/moment.h"
#include "engine/platform/network.h"
#include "engine/platform/random.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/templates.h"
#include "engine/store/store.h"
#include "engine/text/text_renderer.h"
#include "engine/text/text_system.h"
#include "engine/time/world.h"
#include "engine/tween/tween_manager.h"

namespace app {

struct ServiceOptions {
    std::filesystem::path dataDir;      // where the store lives
    std::filesystem::path contentRoot;  // the content folder
    std::uint64_t seed = 1;
    std::optional<engine::Moment> fakeClock;  // simulated wall clock from this moment
    int utcOffsetMinutes = 0;                 // of the simulated clock
    bool text = true;                         // load fonts (needed to draw and to measure)
    bool sound = false;                       // open a sound device (else silent audio)
    std::optional<engine::Network*> network;  // a replacement, for tests
};

// The content folder: $TOWER_CONTENT_DIR, else the one of the source tree the game was built
// from.
std::filesystem::path DefaultContentRoot();

class GameServices {
public:
    // Null with a message when the store cannot be opened or content cannot be read.
    static std::unique_ptr<GameServices> Create(const ServiceOptions& options, std::string& error);
    ~GameServices();

    // A new world on these services, with every engine system installed: the simulated clock
    // advancing with real frame time, tweens, the interface's input handling and the store commit.
    std::unique_ptr<engine::World> CreateWorld();
    // The store commits at the end of a frame once this many seconds of real (or simulated
    // real) time have passed since its last commit; 0, the default, commits every frame, so a
    // kill loses at most the frame in flight.
    void SetCommitInterval(double seconds) { commitInterval_ = seconds; }

    engine::WallClock& Clock() { return *clock_; }
    engine::FakeClock* FakeClock() { return fakeClock_; }  // null on the real clock
    engine::Random& Random() { return random_; }
    engine::Store& Store() { return *store_; }
    engine::ContentLibrary& Content() { return content_; }
    engine::TemplateLibrary& Templates() { return templates_; }
    engine::Localization& Localization() { return localization_; }
    engine::TweenManager& Tweens() { return tweens_; }
    engine::Audio& Audio() { return *audio_; }
    engine::Input& Input() { return input_; }
    engine::SpriteLibrary& Sprites() { return sprites_; }
    engine::TextSystem* Text() { return text_.get(); }
    engine::TextRenderer* TextRenderer() { return textRenderer_.get(); }
    engine::Network& Network() { return *network_; }

private:
    explicit GameServices(const ServiceOptions& options);

    std::unique_ptr<engine::WallClock> clock_;
    engine::FakeClock* fakeClock_ = nullptr;
    engine::Random random_;
    std::unique_ptr<engine::Store> store_;
    engine::ContentLibrary content_;
    engine::TemplateLibrary templates_;
    engine::Localization localization_;
    engine::Input input_;
    engine::SpriteLibrary sprites_;
    std::unique_ptr<engine::TextSystem> text_;
    std::unique_ptr<engine::TextRenderer> textRenderer_;
    std::unique_ptr<engine::Audio> audio_;
    std::unique_ptr<engine::Network> ownNetwork_;
    engine::Network* network_ = nullptr;
    engine::TweenManager tweens_;
    double commitInterval_ = 0;
};

}  // namespace app
