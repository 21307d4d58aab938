/*
 * Runs the game in one of three modes taken from the options: a headless simulation, a screenshot
 * or a window. Each mode first calls Start, which creates the services and the world and registers
 * the scenes; the two modes that draw then add a renderer. Headless and screenshot runs advance
 * the world by a fixed simulated frame, so the result does not hang on the machine's speed, while
 * the window passes on the real time between frames. Services, renderer and world are members that
 * point into one another, so the destructor releases them in a set order.
 */
#include "app/game_app.h"

#include <SDL2/SDL.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/autoplay.h"
#include "app/start_timing.h"
#include "engine/platform/numbers.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/preference_store.h"
#include "engine/time/frame_pacer.h"
#include "engine/ui/canvas_pass.h"
#include "game/clock/time_controll.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/language.h"
#include "game/core/save_keys.h"
#include "game/scenes/main_scene.h"
#include "game/tutorial/guide_tip.h"
#include "game/ui/canvas_controll.h"

namespace app {

namespace {

constexpr double kGameHour = 30;  // seconds of game time per game hour
// Headless runs commit the store once per game hour of simulated time, and before each report
// line, instead of every frame: thousands of game days a minute would otherwise be thousands of
// commits a second, and their log checkpoints would never catch up.
constexpr double kHeadlessCommitInterval = kGameHour;
// 24 * 30 = 720 seconds of game time.
constexpr double kGameDay = 24 * kGameHour;

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Uses the wall clock, unlike the frame timing: a Moment counts milliseconds since the epoch,
// which steady_clock does not promise.
engine::Moment RealNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return {std::chrono::duration_cast<std::chrono::milliseconds>(now).count()};
}

// The balance run starts at one fixed moment, so a seed gives the same game every time.
constexpr engine::Moment kAutoplayStart{1'798'020'000'000};  // 2026-12-23T10:00:00Z

// Seconds per frame of the display the window is on; 60 Hz when it does not say.
double DisplayPeriod(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    // SDL answers a failed display lookup with a negative index and an unknown refresh rate with
    // 0, so both are caught before the division.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
        return 1.0 / 60;
    return 1.0 / mode.refresh_rate;
}

int RoomsBuilt(const game::ConstManager& resources) {
    int built = 0;
    // The list may hold fewer entries than there are rooms; those beyond its end count as not
    // built.
    for (int i = 0; i < game::kRoomCount && i < static_cast<int>(resources.roomUnlockList.size());
         ++i) {
        if (resources.roomUnlockList[i] >= static_cast<int>(game::RoomStates::Nobody)) ++built;
    }
    return built;
}

// The share of good opinions among all recorded, as the satisfaction rating rounds it.
std::string Satisfaction(const engine::PreferenceStore& prefs) {
    const int good = game::Read(prefs, game::keys::kGoodCommon);
    const int all = game::Read(prefs, game::keys::kAllCommon);
    const float share =
        all > 0 ? engine::RoundTo2(static_cast<double>(static_cast<float>(good) / all)) : 0.f;
    // 3 good of 4 come out as "75% (3 good of 4 opinions)".
    return engine::FormatShortest(share * 100.f) + "% (" + std::to_string(good) + " good of " +
           std::to_string(all) + " opinions)";
}

}  // namespace

// The launch time is taken here, before Start does any work, so a start timing includes creating
// the services and the world.
GameApp::GameApp(Options options)
    : options_(std::move(options)), launched_(std::chrono::steady_clock::now()) {}

GameApp::~GameApp() {
    // The world goes first because its draw system and services hold plain pointers to the
    // renderer, and the renderer goes before the services whose sprites and text it was given. The
    // scratch folder is removed last, once the services using it are gone. The error code keeps a
    // failed removal from throwing out of a destructor.
    world_.reset();
    renderer_.reset();
    services_.reset();
    if (!scratchDir_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(scratchDir_, ignored);
    }
}

// The balance run never plays on the player's own save: without --data-dir it plays a new
// game in a folder of its own, removed at the end.
std::filesystem::path GameApp::DataDir() {
    // A given folder wins even for the balance run, which then plays on whatever save it holds.
    if (options_.dataDir) return *options_.dataDir;
    if (!options_.autoplay) return engine::Store::DefaultDirectory();
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tenant_tower_autoplay_XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards. scratchDir_ is
    // set only on success, so the destructor removes only a folder made here.
    if (mkdtemp(pattern.data())) scratchDir_ = pattern;
    return scratchDir_;
}

bool GameApp::Start(bool simulated, bool text, bool sound) {
    ServiceOptions s;
    s.dataDir = DataDir();
    s.contentRoot = DefaultContentRoot();
    // Without a seed option the current time serves, so two such runs differ.
    s.seed = options_.seeded ? options_.seed : static_cast<std::uint64_t>(RealNow().ms);
    // Windowed runs leave the fake clock unset. A simulated run starts from the present moment
    // unless it is the balance run.
    if (simulated) s.fakeClock = options_.autoplay ? kAutoplayStart : RealNow();
    s.text = text;
    s.sound = sound;
    std::string error;
    services_ = GameServices::Create(s, error);
    if (!services_) {
        std::cerr << "tenant-tower: " << error << "\n";
        return false;
    }
    // Written before the world exists, so the first scene to load already finds the chosen
    // language.
    ApplyLanguageOption();
    world_ = services_->CreateWorld();
    game::RegisterScenes(world_->GetSceneManager());
    return true;
}

void GameApp::ApplyLanguageOption() {
    if (options_.language.empty()) return;
    for (int i = 0; i < game::kLanguageCount; ++i) {
        // An unknown language matches no key, and the saved language then stays as it is.
        if (game::kLanguageKeys[i] == options_.language) {
            game::Write(services_->Store().Prefs(), game::keys::kCurrentLanguage, i);
        }
    }
}

void GameApp::SkipGuideTip() {
    engine::Scene* scene = world_->ActiveScene();
    game::CanvasControll* canvas = scene ? game::CanvasControll::Instance(*scene) : nullptr;
    engine::Node* tip = canvas ? canvas->guideTip.Get() : nullptr;
    // Does nothing when the tip is not showing, so it can be called on any save.
    if (!tip || !tip->ActiveSelf()) return;
    if (auto* guide = tip->GetComponent<game::GuideTip>()) guide->OnBtnSkipClick();
}

int GameApp::Run() {
    switch (options_.mode) {
        case Mode::kHeadless:
            return RunHeadless();
        case Mode::kScreenshot:
            return RunScreenshot();
        case Mode::kWindow:
            return RunWindow();
        default:
            return 0;
    }
}

int GameApp::RunHeadless() {
    if (!Start(true, false, false)) return 1;
    // Set before the first step, so the loading frame already follows the slower commit rhythm.
    services_->SetCommitInterval(kHeadlessCommitInterval);
    world_->GetSceneManager().Load(game::kMainSceneIndex);
    // Gives the load one frame before the active scene is looked up and dereferenced below.
    world_->Step(kSimulatedFrame);
    SkipGuideTip();
    engine::Scene& scene = *world_->ActiveScene();
    auto* hub = game::GameManager::Instance(scene);
    // Days take precedence over hours: 2 days are 48 game hours, or 1440 seconds of game time.
    const double hours = options_.days > 0 ? options_.days * 24.0 : options_.hours;
    const double end = world_->GetTime().Now() + hours * kGameHour;
    const auto began = std::chrono::steady_clock::now();
    long frames = 0;
    double nextDay = world_->GetTime().Now() + kGameDay;
    int day = 1;
    std::unique_ptr<AutoPlayer> player;
    // AutoPlayer's constructor dereferences the manager and its variable, so both are tested
    // first.
    if (options_.autoplay && hub && hub->variable) player = std::make_unique<AutoPlayer>(scene);
    // The small tolerance absorbs rounding in the summed frame times, which could otherwise cost
    // one frame too many.
    while (world_->GetTime().Now() < end - 1e-9) {
        world_->Step(kSimulatedFrame);
        ++frames;
        // The player acts after the step, so it sees the clock and coins of the frame just
        // simulated.
        if (player) player->Frame();
        // A run given in hours prints no day lines, only the summary at the end.
        if (options_.days == 0 || world_->GetTime().Now() < nextDay - 1e-9) continue;
        if (player) {
            std::printf("%s\n", player->DayLine(day).c_str());
        } else if (hub && hub->variable) {
            const game::ConstManager& r = *hub->variable;
            services_->Store().Commit();  // what a report shows is on disk
            std::printf(
                "day %d: coin %s, diamonds %d, rent %s per hour, rooms built %d, tenants served "
                "%d, satisfaction %s\n",
                day, engine::FormatFixed(r.coin, 1).c_str(), r.diamondNum,
                engine::FormatShortest(r.currentRent).c_str(), RoomsBuilt(r), hub->tenantsServed,
                Satisfaction(services_->Store().Prefs()).c_str());
        }
        // Moves on by a whole day from the last boundary, not from the present time, so the
        // boundaries do not drift by part of a frame each day.
        nextDay += kGameDay;
        ++day;
    }
    // Writes out what has changed since the last hourly commit.
    services_->Store().Commit();
    // The floor keeps the speed figures finite for a run too short to measure.
    const double took = std::max(1e-6, Seconds(std::chrono::steady_clock::now() - began));
    const double simulated = hours * kGameHour;
    // A CSV that cannot be written makes the whole run fail, and the speed summary is then left
    // out.
    if (player && !ReportAutoplay(*player)) return 1;
    std::printf("headless: %s game hours (%s s of game time) in %s s, %ld frames, %zu components\n",
                engine::FormatShortest(hours).c_str(), engine::FormatShortest(simulated).c_str(),
                engine::FormatFixed(static_cast<float>(took), 2).c_str(), frames,
                world_->ComponentCount());
    // 7200 seconds of game time in 2 real seconds are 10 days, so 5 days per second and 3600x real
    // time.
    std::printf("speed: %s game days per second, %.0fx real time\n",
                engine::FormatFixed(static_cast<float>(simulated / kGameDay / took), 1).c_str(),
                simulated / took);
    return 0;
}

bool GameApp::ReportAutoplay(const AutoPlayer& player) {
    int stuck = 0;
    // Looks at no more than the first 7 days; a run given in hours has 0 days and reports 0 of 0.
    for (int day = 1; day <= std::min(options_.days, 7); ++day) {
        int affordable = 0;
        // The comparison adds 1 for each hour of that day with something affordable, so a sum of 0
        // marks a stuck day.
        for (const AutoPlayer::Hour& h : player.Hours())
            affordable += h.day == day && h.affordable > 0;
        stuck += affordable == 0;
    }
    std::printf("autoplay: %d of the first %d days with nothing affordable all day\n", stuck,
                std::min(options_.days, 7));
    if (options_.csv.empty()) return true;
    std::ofstream out(options_.csv);
    player.WriteCsv(out);
    // A stream that failed to open stays failed through WriteCsv, so this one test covers that
    // case as well.
    if (!out) {
        std::cerr << "tenant-tower: cannot write " << options_.csv << "\n";
        return false;
    }
    return true;
}

void GameApp::StepRealSeconds(double seconds) {
    // Time passes in whole frames, so the end may be overshot by part of one; zero seconds take no
    // step.
    const double end = world_->GetTime().UnscaledNow() + seconds;
    while (world_->GetTime().UnscaledNow() < end - 1e-9)
        world_->Step(kSimulatedFrame);
}

bool GameApp::TapNode(const std::string& path) {
    engine::Scene* scene = world_->ActiveScene();
    engine::Node* node = scene ? scene->Find(path) : nullptr;
    if (!node) return false;
    // The position is worked out once, so press and release land on the same point even if the
    // node moves in between.
    const engine::Vec2 at = engine::PointerPositionOf(*world_, *node);
    engine::Input& input = services_->Input();
    // Press and release get a frame each, so the interface sees the pointer held down before it is
    // let go. Every injection follows a BeginFrame, as in the window's loop, and the last one
    // closes the frame of the release.
    input.BeginFrame();
    input.InjectPointerDown(at);
    world_->Step(kSimulatedFrame);
    input.BeginFrame();
    input.InjectPointerUp(at);
    world_->Step(kSimulatedFrame);
    input.BeginFrame();
    return true;
}

void GameApp::Drag(int dx, int dy) {
    constexpr int kMoves = 20;  // frames the finger takes, as a hand would
    // The pointer's y runs up from the bottom; the option's, down the screen.
    const engine::Vec2 from{options_.width / 2.f, options_.height / 2.f};
    // Dragging 100 down the screen is therefore -100 here.
    const engine::Vec2 by{static_cast<float>(dx), -static_cast<float>(dy)};
    engine::Input& input = services_->Input();
    input.BeginFrame();
    input.InjectPointerDown(from);
    world_->Step(kSimulatedFrame);
    // Starts at 1 and ends at kMoves, so the last move lands exactly on the point of release. A dx
    // of 200 is covered in 20 moves of 10.
    for (int i = 1; i <= kMoves; ++i) {
        const float t = static_cast<float>(i) / kMoves;
        input.BeginFrame();
        input.InjectPointerMove(from + by * t);
        world_->Step(kSimulatedFrame);
    }
    input.BeginFrame();
    input.InjectPointerUp(from + by);
    world_->Step(kSimulatedFrame);
    input.BeginFrame();
}

int GameApp::RunScreenshot() {
    // Asks SDL not to use 3D acceleration for window surfaces; it has to be set before the
    // renderer is created to have an effect.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!Start(true, true, false)) return 1;
    std::string error;
    renderer_ = engine::Renderer::CreateOffscreen(options_.width, options_.height,
                                                  services_->Sprites(), error);
    if (!renderer_) {
        std::cerr << "tenant-tower: " << error << "\n";
        return 1;
    }
    renderer_->SetText(services_->Text(), services_->TextRenderer());
    engine::InstallCanvasPass(*renderer_);
    // The world gets a plain pointer while renderer_ keeps the ownership.
    world_->GetServices().renderer = renderer_.get();
    // There is no window to report its size, so the input is told the picture's size, which Drag
    // also takes its centre from.
    services_->Input().SetScreenSize(
        {static_cast<float>(options_.width), static_cast<float>(options_.height)});
    world_->GetSceneManager().Load(game::kLoadingSceneIndex);
    // Real seconds since start: a first-run question pauses the game's own time.
    StepRealSeconds(options_.at);
    for (const ScreenStep& step : options_.steps) {
        if (step.IsDrag()) {
            Drag(step.dragX, step.dragY);
        } else if (!TapNode(step.tap)) {
            // A missing node ends the run without a picture, so a wrong path does not pass for a
            // good screenshot.
            std::cerr << "tenant-tower: no node at \"" << step.tap << "\" to tap\n";
            return 1;
        }
        // Lets the effects of one step play out before the next step or the picture.
        StepRealSeconds(kTapSettle);
    }
    // Only this final state is drawn; the frames stepped before it were simulated without
    // rendering.
    renderer_->Render(*world_);
    if (!renderer_->SavePng(options_.screenshot, error)) {
        std::cerr << "tenant-tower: " << error << "\n";
        return 1;
    }
    return 0;
}

int GameApp::RunWindow() {
    if (!Start(false, true, true)) return 1;
    std::string error;
    renderer_ = engine::Renderer::OpenWindow("Tenant Tower", options_.width, options_.height,
                                             services_->Sprites(), error, options_.renderer);
    if (!renderer_) {
        std::cerr
            << "tenant-tower: " << error << "\n"
            << "tenant-tower: no display to open a window on; try --headless or --screenshot\n";
        return 1;
    }
    renderer_->SetText(services_->Text(), services_->TextRenderer());
    engine::InstallCanvasPass(*renderer_);
    world_->GetServices().renderer = renderer_.get();
    engine::Renderer* renderer = renderer_.get();
    // Drawing is a system of the world, so each Step both advances the game and renders it. The
    // closure holds a plain pointer, so the renderer must outlive the world.
    world_->AddSystem(engine::Phase::kDraw, [renderer, this] { renderer->Render(*world_); });
    engine::Input& input = services_->Input();
    input.SetScreenSize(
        {static_cast<float>(renderer_->Width()), static_cast<float>(renderer_->Height())});
    world_->GetSceneManager().Load(game::kLoadingSceneIndex);
    engine::FramePacer pacer(DisplayPeriod(renderer_->Window()));
    // With vsync the display already holds the loop back, and sleeping as well would delay frames
    // twice.
    const bool paced = !renderer_->HasVsync();
    StartTiming timing(Seconds(launched_.time_since_epoch()));
    // Taken just before the loop, so the time spent on setup does not enter the first step.
    auto last = std::chrono::steady_clock::now();
    for (;;) {
        input.BeginFrame();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) return 0;
            if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window);
            // Window events are passed on too, after the screen size has been brought up to date.
            input.HandleEvent(event);
        }
        const auto now = std::chrono::steady_clock::now();
        // Measured from the start of the previous frame, so its drawing and sleeping are included.
        world_->Step(Seconds(now - last));
        last = now;
        // Read after the step, so it includes the drawing and tells the pacer how much of the
        // frame is used up.
        const double done = Seconds(std::chrono::steady_clock::now().time_since_epoch());
        // FrameDone is called only when a start timing was asked for; once it returns true the
        // report is printed and the program ends.
        if (options_.timeStart && timing.FrameDone(done, ShowsMainScene())) {
            std::cout << timing.Report();
            return 0;
        }
        // No vsync (a software renderer): sleep only what is left of the display's frame.
        if (paced) SDL_Delay(static_cast<Uint32>(pacer.SleepBefore(done) * 1000));
    }
}

void GameApp::OnWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // Has to come before Width and Height are read, so that the input gets the new size.
        renderer_->RefreshSize();
        services_->Input().SetScreenSize(
            {static_cast<float>(renderer_->Width()), static_cast<float>(renderer_->Height())});
    } else if (event.event == SDL_WINDOWEVENT_EXPOSED) {
        renderer_->RepaintAll();  // what was covered is drawn again
    }
}

bool GameApp::ShowsMainScene() const {
    const engine::Scene* scene = world_->ActiveScene();
    // Before any scene is active the answer is false, so the start timing can ask on every frame.
    return scene && scene->BuildIndex() == game::kMainSceneIndex;
}

}  // namespace app
