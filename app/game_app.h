#pragma once
// GameApp: runs the game in one of the app's modes: a window, headless as fast as possible, or
// offscreen to a screenshot.

#include <SDL2/SDL_events.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_services.h"
#include "app/options.h"

namespace engine {
class Renderer;
}

namespace app {

class AutoPlayer;

class GameApp {
public:
    explicit GameApp(Options options);
    ~GameApp();
    // Runs the chosen mode; returns the process's exit code.
    int Run();

private:
    bool Start(bool simulated, bool text, bool sound);
    std::filesystem::path DataDir();
    // The balance run's summary and CSV; false when the CSV cannot be written.
    bool ReportAutoplay(const AutoPlayer& player);
    void ApplyLanguageOption();
    int RunWindow();
    void OnWindowEvent(const SDL_WindowEvent& event);
    bool ShowsMainScene() const;
    int RunHeadless();
    int RunScreenshot();
    // Answers the first-run question as a player who skips the tour, so time runs.
    void SkipGuideTip();
    void StepRealSeconds(double seconds);
    // Presses and releases the pointer over the node at path; false when there is none.
    bool TapNode(const std::string& path);
    // Presses at the screen's centre, drags the pointer by (dx, dy) pixels and releases.
    void Drag(int dx, int dy);

    Options options_;
    std::chrono::steady_clock::time_point launched_;
    std::unique_ptr<GameServices> services_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::World> world_;
    std::filesystem::path scratchDir_;  // the balance run's own save folder, when it has one
};

// Steps a world the way headless runs and screenshots do: fixed frames of simulated time.
inline constexpr double kSimulatedFrame = 1.0 / 60.0;
// Real seconds a screenshot waits after each tap, for pages to finish opening.
inline constexpr double kTapSettle = 1.5;

}  // namespace app
