#pragma once
// Harness: the game on its real services with a simulated wall clock, a seeded random
// generator and a store in a temporary folder, stepped deterministically by frames or by
// game seconds. Tests build scenes on its world, restart it from its store, and press buttons
// and read labels by node path.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/game_services.h"
#include "engine/scene/node.h"

namespace testing_support {

inline constexpr double kFrame = 1.0 / 60.0;

struct HarnessOptions {
    std::uint64_t seed = 1;
    // The simulated "now" at start: 2026-12-23 10:00:00 UTC.
    engine::Moment start{1'798'020'000'000};
    int utcOffsetMinutes = 0;
    bool text = false;  // fonts cost start-up time; only label-fitting tests need them
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    app::GameServices& Services() { return *services_; }
    engine::World& World() { return *world_; }
    engine::FakeClock& Clock() { return *services_->FakeClock(); }
    engine::PreferenceStore& Prefs() { return services_->Store().Prefs(); }
    engine::SaveStore& Saves() { return services_->Store().Saves(); }
    engine::Input& Input() { return services_->Input(); }
    const std::filesystem::path& DataDir() const { return dataDir_; }

    // --- Stepping ---
    void StepFrames(int frames, double frame = kFrame);
    // Frames until scaled time has advanced by `seconds` (asserts the game is not paused).
    void StepGameSeconds(double seconds, double frame = kFrame);
    // Frames until real time has advanced by `seconds`, whatever the time scale.
    void StepRealSeconds(double seconds, double frame = kFrame);

    // --- Restarting ---
    // Closes the world and the store (committing it), moves the wall clock on, then opens
    // everything again from the same folder: a player quitting and coming back later.
    void Restart(double secondsAway = 0);

    // --- Scenes and nodes ---
    // Loads one of the game's scenes (registered at every start) and makes it active.
    engine::Scene& LoadScene(int buildIndex);
    // The node at a path from the active scene's root ("Canvas/Bg/Board"); fails the test
    // when it is missing.
    engine::Node& Find(std::string_view path);
    // Presses and releases the pointer on the centre of the node's rectangle, a frame each.
    void Tap(std::string_view path);
    // The text shown by the node's Text.
    std::string Label(std::string_view path);

private:
    void Open();
    void Close();

    HarnessOptions options_;
    std::filesystem::path dataDir_;
    std::unique_ptr<app::GameServices> services_;
    std::unique_ptr<engine::World> world_;
    engine::Moment now_;
};

}  // namespace testing_support
