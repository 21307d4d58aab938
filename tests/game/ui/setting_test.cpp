/*
 * Checks that the music and sound switches of the settings page agree with the stored choice, the
 * look of the switch and what the audio does. In the store 0 means on and 1 means off. One fixture
 * taps through the main scene on the silent harness and reads the log of effects played; the other
 * builds services with a sound output, calls the components directly and counts the effects still
 * sounding. Stored values that a test starts from are written before the scene is loaded, because
 * the page reads them when it first shows.
 */
#include "game/ui/setting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/game_services.h"
#include "engine/audio/audio.h"
#include "game/ui/canvas_controll.h"
#include "game/ui/sound_manager.h"
#include "tests/game/ui/main_scene_fixture.h"

namespace game {
namespace {

using testing_support::Harness;
using Log = std::vector<std::string>;

// Each path is both the node to tap and the parent of the "On" and "Off" pictures that Look()
// reads.
constexpr const char* kMusicSwitch = "SettingsPage/Bg/Board/Music/Switch";
constexpr const char* kSoundSwitch = "SettingsPage/Bg/Board/Sound/Switch";

class SettingTest : public ::testing::Test {
protected:
    // The main scene with its settings page open (the switches read the store when the page
    // first shows) and the music started by the clock's first hour.
    void LoadWithSettingsOpen() {
        engine::Scene& scene = testing_ui::LoadMain(harness);
        CanvasControll::Instance(scene)->SettingPanel(true);
        harness.StepGameSeconds(0.6);
        // Drops whatever loading and opening the page played, so a test's log holds only the
        // effects it caused itself.
        Audio().ClearEffectLog();
    }
    engine::Audio& Audio() { return harness.Services().Audio(); }
    // Looked up in the active scene at every call, so no reference is kept across a restart.
    SoundManager& Sounds() { return *SoundManager::Instance(*harness.World().ActiveScene()); }
    // Which look a switch shows: "on", "off", or "both"/"none" when the pair is broken.
    std::string Look(const char* path) {
        const bool on = harness.Find(std::string(path) + "/On").ActiveSelf();
        const bool off = harness.Find(std::string(path) + "/Off").ActiveSelf();
        if (on && off) return "both";
        if (!on && !off) return "none";
        return on ? "on" : "off";
    }
    // The default of -1 keeps a key that was never written from passing for 0 (on) or 1 (off).
    int Stored(std::string_view key) { return harness.Prefs().GetInt(key, -1); }

    Harness harness;
};

// `music` and `sound` are raw stored values, so a 1 goes with the look "off".
struct StartCase {
    int music, sound;
    const char* musicLook;
    const char* soundLook;
};
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << "music " << c.music << ", sound " << c.sound;
}

// SettingTest is a plain fixture shared with the TEST_F tests, so the parameter is added through
// the interface class instead of TestWithParam.
class SettingStartTest : public SettingTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SettingStartTest, SwitchesShowTheStoredChoice) {
    const StartCase& p = GetParam();
    harness.Prefs().SetInt(keys::kMusic.name, p.music);
    harness.Prefs().SetInt(keys::kSound.name, p.sound);
    LoadWithSettingsOpen();
    EXPECT_EQ(Look(kMusicSwitch), p.musicLook);
    EXPECT_EQ(Look(kSoundSwitch), p.soundLook);
}

// A value that never occurs (2) leaves the authored look, which is "on".
INSTANTIATE_TEST_SUITE_P(Stored, SettingStartTest,
                         ::testing::Values(StartCase{0, 0, "on", "on"},
                                           StartCase{1, 0, "off", "on"},
                                           StartCase{0, 1, "on", "off"},
                                           StartCase{1, 1, "off", "off"},
                                           StartCase{2, 2, "on", "on"}));

// Switching music off sets the volume to 0 and leaves the track running; switching it on brings
// back 0.2. The same track still playing throughout tells this apart from a stop and a new start.
TEST_F(SettingTest, MusicSwitchChangesOnlyTheVolume) {
    LoadWithSettingsOpen();
    ASSERT_TRUE(Audio().IsMusicPlaying());
    const std::string track = Audio().CurrentMusic();
    EXPECT_FLOAT_EQ(Audio().MusicVolume(), 0.2f);

    harness.Tap(kMusicSwitch);
    EXPECT_EQ(Stored(keys::kMusic.name), 1);
    EXPECT_EQ(Look(kMusicSwitch), "off");
    EXPECT_FLOAT_EQ(Audio().MusicVolume(), 0);
    EXPECT_TRUE(Audio().IsMusicPlaying()) << "the track plays on, silently";
    EXPECT_EQ(Audio().CurrentMusic(), track);

    harness.Tap(kMusicSwitch);
    EXPECT_EQ(Stored(keys::kMusic.name), 0);
    EXPECT_EQ(Look(kMusicSwitch), "on");
    EXPECT_FLOAT_EQ(Audio().MusicVolume(), 0.2f);
    EXPECT_EQ(Audio().CurrentMusic(), track) << "not restarted";
    // One click for each tap: the music switch does not silence effects.
    EXPECT_EQ(Audio().EffectLog(), (Log{"point", "point"}));
}

// The click is played under the setting that held before the tap. Switching off is therefore
// heard, while switching back on is not.
TEST_F(SettingTest, SoundSwitchClicksOnTheWayOffAndSilencesEffects) {
    LoadWithSettingsOpen();
    harness.Tap(kSoundSwitch);
    EXPECT_EQ(Stored(keys::kSound.name), 1);
    EXPECT_EQ(Look(kSoundSwitch), "off");
    EXPECT_EQ(Audio().EffectLog(), Log{"point"}) << "played with the old setting";

    Sounds().PlaySound("upgrade");
    harness.Tap(kMusicSwitch);  // the other switch's click is an effect too
    EXPECT_EQ(Audio().EffectLog(), Log{"point"}) << "nothing plays while effects are off";

    harness.Tap(kSoundSwitch);
    EXPECT_EQ(Stored(keys::kSound.name), 0);
    EXPECT_EQ(Look(kSoundSwitch), "on");
    Sounds().PlaySound("get");
    // Three taps and two requests leave two entries: the first click and "get". The "upgrade", the
    // music switch's click and the click that turned effects back on all fell while effects were
    // off.
    EXPECT_EQ(Audio().EffectLog(), (Log{"point", "get"}));
}

// A stored value that is neither 0 nor 1 reads as on, so the switches still work and mend it.
TEST_F(SettingTest, AValueThatNeverOccursReadsAsOnAndTheSwitchesMendIt) {
    harness.Prefs().SetInt(keys::kMusic.name, 2);
    harness.Prefs().SetInt(keys::kSound.name, 2);
    LoadWithSettingsOpen();
    EXPECT_FLOAT_EQ(Audio().MusicVolume(), 0.2f);
    Sounds().PlaySound("get");
    EXPECT_EQ(Audio().EffectLog(), Log{"get"}) << "effects are on";
    // The stored 2 counts as on, so one tap moves each switch to off and stores 1.
    harness.Tap(kMusicSwitch);
    harness.Tap(kSoundSwitch);
    EXPECT_EQ(Stored(keys::kMusic.name), 1);
    EXPECT_EQ(Stored(keys::kSound.name), 1);
    EXPECT_FLOAT_EQ(Audio().MusicVolume(), 0);
    EXPECT_EQ(Look(kMusicSwitch), "off");
}

TEST_F(SettingTest, BothChoicesSurviveARestart) {
    LoadWithSettingsOpen();
    harness.Tap(kMusicSwitch);
    harness.Tap(kSoundSwitch);

    // Nothing is written to the store after this, so the looks and the volume below can only come
    // from what the taps saved.
    harness.Restart();
    LoadWithSettingsOpen();
    EXPECT_EQ(Look(kMusicSwitch), "off");
    EXPECT_EQ(Look(kSoundSwitch), "off");
    EXPECT_TRUE(Audio().IsMusicPlaying());
    EXPECT_FLOAT_EQ(Audio().MusicVolume(), 0) << "the music starts silent";
    // The effect log was cleared on loading, so an empty log here means this request was refused.
    Sounds().PlaySound("point");
    EXPECT_TRUE(Audio().EffectLog().empty());
}

// --- With a sound device (SDL's dummy driver mixes in real time) ---

// The main scene on services that really mix sound: the harness runs silent, where nothing is
// ever "sounding".
class SoundingTest : public ::testing::Test {
protected:
    // A failed assertion here skips the test body, but TearDown() still runs, possibly with null
    // pointers, which reset() accepts.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The random suffix keeps runs at the same time from sharing one store.
        dir_ = std::filesystem::temp_directory_path() /
               ("tower-sound-test-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
        app::ServiceOptions options;
        options.dataDir = dir_;
        options.contentRoot = app::DefaultContentRoot();
        options.fakeClock = engine::Moment{1'798'020'000'000};
        options.text = false;
        options.sound = true;
        std::string error;
        services_ = app::GameServices::Create(options, error);
        ASSERT_NE(services_, nullptr) << error;
        ASSERT_TRUE(services_->Audio().HasOutput()) << "no sound device, not even the dummy one";
        // Taken as answered before the scene loads, as LoadMain() does, because the guide tip
        // would stop time.
        services_->Store().Prefs().SetInt(keys::kIsGuide.name, 1);
        world_ = services_->CreateWorld();
        RegisterScenes(world_->GetSceneManager());
        world_->GetSceneManager().Load(kMainSceneIndex);
        world_->Step(testing_support::kFrame);
        // The tests count sounding effects, so they have to start from zero.
        Audio().StopEffects();  // whatever the first frame played
    }
    // The world goes before the services that created it, and the directory last, once nothing
    // shown here still uses it. The error code keeps a failed removal from throwing.
    void TearDown() override {
        world_.reset();
        services_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    engine::Audio& Audio() { return services_->Audio(); }
    SoundManager& Sounds() { return *SoundManager::Instance(*world_->ActiveScene()); }
    Setting& Settings() {
        return *world_->ActiveScene()->Find("SettingsPage/Bg/Board")->GetComponent<Setting>();
    }

    std::filesystem::path dir_;
    std::unique_ptr<app::GameServices> services_;
    std::unique_ptr<engine::World> world_;
};

// "getCoinDiamond" lasts two seconds: it is still sounding on the next line.
TEST_F(SoundingTest, EffectsAskedTogetherBothSound) {
    Sounds().PlaySound("getCoinDiamond");
    Sounds().PlaySound("getCoinDiamond");
    EXPECT_EQ(Audio().PlayingEffects(), 2);
}

// The store is changed directly, without the switch, so it is the next request that has to notice
// effects are off. It plays nothing and also stops the effect already sounding.
TEST_F(SoundingTest, AnEffectRequestedWhileOffCutsTheOneSounding) {
    Sounds().PlaySound("getCoinDiamond");
    ASSERT_EQ(Audio().PlayingEffects(), 1);
    services_->Store().Prefs().SetInt(keys::kSound.name, 1);
    Sounds().PlaySound("point");
    EXPECT_EQ(Audio().PlayingEffects(), 0);
}

TEST_F(SoundingTest, SwitchingEffectsOffCutsTheOneSounding) {
    Sounds().PlaySound("getCoinDiamond");
    ASSERT_EQ(Audio().PlayingEffects(), 1);
    // Called directly rather than by a tap. The click starts while effects are still on, so the
    // count of 0 shows that it is cut along with the long effect.
    Settings().ChangeSoundPicture();
    EXPECT_EQ(Audio().PlayingEffects(), 0) << "neither the old effect nor the click remains";
    Settings().ChangeSoundPicture();
    Sounds().PlaySound("getCoinDiamond");
    // A lower bound, so that the result does not hang on whether a click is sounding too.
    EXPECT_GE(Audio().PlayingEffects(), 1) << "effects sound again once switched back on";
}

}  // namespace
}  // namespace game
