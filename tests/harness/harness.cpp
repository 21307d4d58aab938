/*
 * Starts the game's services and a world over a temporary folder, then steps that world, taps
 * nodes and reads labels. The constructor makes the folder and calls Open; the destructor calls
 * Close and deletes it. Restart runs Close and Open on the same folder, so files there outlive the
 * services and the world, and references into the old ones dangle afterwards. The simulated time
 * crosses that gap in now_, which Close saves and Open hands to the new clock.
 */
#include "tests/harness/harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/text.h"
#include "game/scenes/main_scene.h"

namespace testing_support {

namespace {

std::filesystem::path MakeTempDir() {
    std::random_device device;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto dir = base / ("tower-test-" + std::to_string(device()));
        // False means the name is taken, so another number is tried; a real error throws and ends
        // the loop.
        if (std::filesystem::create_directory(dir)) return dir;
    }
}

}  // namespace

Harness::Harness(HarnessOptions options)
    : options_(options), dataDir_(MakeTempDir()), now_(options.start) {
    Open();
}

Harness::~Harness() {
    Close();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

void Harness::Open() {
    app::ServiceOptions s;
    s.dataDir = dataDir_;
    s.contentRoot = app::DefaultContentRoot();
    s.seed = options_.seed;
    s.fakeClock = now_;
    s.utcOffsetMinutes = options_.utcOffsetMinutes;
    s.text = options_.text;
    std::string error;
    services_ = app::GameServices::Create(s, error);
    if (!services_) {
        ADD_FAILURE() << "cannot start the game's services: " << error;
        std::abort();
    }
    world_ = services_->CreateWorld();
    game::RegisterScenes(world_->GetSceneManager());
}

void Harness::Close() {
    // The clock dies with the services, so its time is read first.
    if (services_ && services_->FakeClock()) now_ = services_->FakeClock()->Now();
    world_.reset();
    services_.reset();
}

void Harness::StepFrames(int frames, double frame) {
    for (int i = 0; i < frames; ++i)
        world_->Step(frame);
}

void Harness::StepGameSeconds(double seconds, double frame) {
    ASSERT_GT(world_->GetTime().TimeScale(), 0) << "the game is paused: scaled time never passes";
    // Summed frames can end a hair under the target through rounding; without the small allowance
    // that would cost one frame more.
    const double end = world_->GetTime().Now() + seconds - 1e-9;
    while (world_->GetTime().Now() < end)
        world_->Step(frame);
}

void Harness::StepRealSeconds(double seconds, double frame) {
    const double end = world_->GetTime().UnscaledNow() + seconds - 1e-9;
    while (world_->GetTime().UnscaledNow() < end)
        world_->Step(frame);
}

void Harness::Restart(double secondsAway) {
    Close();
    now_.ms += static_cast<std::int64_t>(secondsAway * 1000);
    Open();
}

engine::Scene& Harness::LoadScene(int buildIndex) {
    return world_->GetSceneManager().Load(buildIndex);
}

engine::Node& Harness::Find(std::string_view path) {
    engine::Scene* scene = world_->ActiveScene();
    engine::Node* node = scene ? scene->Find(path) : nullptr;
    if (!node) {
        ADD_FAILURE() << "no node at \"" << path << "\"";
        std::abort();
    }
    return *node;
}

void Harness::Tap(std::string_view path) {
    engine::Node& node = Find(path);
    // Worked out once, before the press: the first step may move or destroy the node, and the
    // release must land on the same point.
    const engine::Vec2 screen = engine::PointerPositionOf(*world_, node);
    Input().BeginFrame();
    Input().InjectPointerDown(screen);
    world_->Step(kFrame);
    Input().BeginFrame();
    Input().InjectPointerUp(screen);
    world_->Step(kFrame);
    Input().BeginFrame();
}

std::string Harness::Label(std::string_view path) {
    auto* text = Find(path).GetComponent<engine::Text>();
    // Unlike a missing node, which aborts, a missing text fails the test and lets it run on with
    // an empty string.
    if (!text) {
        ADD_FAILURE() << "no text on \"" << path << "\"";
        return {};
    }
    return text->GetText();
}

}  // namespace testing_support
