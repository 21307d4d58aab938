#include "game/clock/turn_night.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "game/clock/bgm_manager.h"
#include "game/core/save_keys.h"
#include "game/scenes/main_scene.h"
#include "tests/game/clock/clock_scene.h"

namespace game {
namespace {

using testing_clock::At;
using testing_clock::BuildClockScene;
using testing_clock::ClockLog;
using testing_clock::ClockScene;
using testing_support::Harness;

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const engine::Color kWhite{1, 1, 1, 1};

// The clock drives the look and the music.
class DayNightClockTest : public ::testing::Test {
protected:
    void Start(int gameTime) {
        harness.Prefs().SetInt(keys::kGameTime.name, gameTime);
        s = BuildClockScene(harness, log);
        harness.StepFrames(1);
        harness.StepGameSeconds(0.2);  // the start-up state
    }
    // Steps a frame at a time until the clock shows `shown` (within a game day). A tween
    // started in a frame already moves by that frame's length, so switches that are measured
    // are reached with short frames.
    void RunUntil(const std::string& shown, double frame = 0.125) {
        for (int i = 0; i < 6000 * 0.125 / frame && s.timeText->GetText() != shown; ++i)
            harness.StepFrames(1, frame);
        ASSERT_EQ(s.timeText->GetText(), shown);
    }
    engine::Audio& Audio() { return harness.Services().Audio(); }

    Harness harness;
    ClockLog log;
    ClockScene s;
};

TEST_F(DayNightClockTest, NightFallsAtHalfPastSevenAndLiftsAtSix) {
    Start(At(19, 28));
    EXPECT_EQ(s.tint->color, kWhite);
    EXPECT_EQ(Audio().CurrentMusic(), "music_day");
    RunUntil("19:30", testing_support::kFrame);
    EXPECT_EQ(Audio().CurrentMusic(), "music_night");
    EXPECT_FLOAT_EQ(Audio().MusicVolume(), 0.2f);

    // The tint fades in 15 s and the lanterns in 1 s, both linear.
    harness.StepGameSeconds(0.5);
    EXPECT_NEAR(s.lantern->color.a, 0.5f, 0.02f);
    EXPECT_NEAR(s.tint->color.r, 1 - 0.5f * 0.5f / 15, 0.002f);
    harness.StepGameSeconds(0.6);
    EXPECT_FLOAT_EQ(s.lantern->color.a, 1);
    EXPECT_NEAR(s.tint->color.g, 1 - 0.5f * 1.1f / 15, 0.002f);
    harness.StepGameSeconds(14);
    EXPECT_EQ(s.tint->color, kGrey);
    EXPECT_FLOAT_EQ(s.lantern->color.a, 1);

    RunUntil("05:59");
    EXPECT_EQ(s.tint->color, kGrey);
    EXPECT_EQ(Audio().CurrentMusic(), "music_night");
    RunUntil("06:00", testing_support::kFrame);
    EXPECT_EQ(Audio().CurrentMusic(), "music_day");
    harness.StepGameSeconds(1.1);
    EXPECT_FLOAT_EQ(s.lantern->color.a, 0);
    EXPECT_NEAR(s.tint->color.b, 0.5f + 0.5f * 1.1f / 15, 0.002f);
    harness.StepGameSeconds(14);
    EXPECT_EQ(s.tint->color, kWhite);
}

// The start-up look follows the same moments as the switches: night from 19:30, day from 06:00.
TEST(DayNightStartTest, TheStartUpLookFollowsTheMomentsOfTheSwitches) {
    struct Case {
        int hour, minute;  // the clock at start-up
        bool night;
    };
    const Case cases[] = {{19, 29, false}, {19, 30, true}, {19, 59, true}, {0, 0, true},
                          {5, 59, true},   {6, 0, false},  {12, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        Harness harness;
        // The first frame steps the clock by a minute.
        harness.Prefs().SetInt(keys::kGameTime.name, (At(c.hour, c.minute) + 86340) % 86400);
        ClockLog log;
        ClockScene s = BuildClockScene(harness, log);
        harness.StepFrames(1);
        harness.StepGameSeconds(0.2);
        ASSERT_EQ(s.clock->hours * 60 + s.clock->minute, c.hour * 60 + c.minute);
        EXPECT_EQ(s.tint->color, c.night ? kGrey : kWhite);
        EXPECT_FLOAT_EQ(s.lantern->color.a, c.night ? 1 : 0);
        EXPECT_EQ(harness.Services().Audio().CurrentMusic(), c.night ? "music_night" : "music_day");
    }
}

TEST_F(DayNightClockTest, LoadedAfterHalfPastSevenTheEveningIsNightUntilSix) {
    Start(At(19, 45));
    EXPECT_EQ(s.tint->color, kGrey);
    EXPECT_FLOAT_EQ(s.lantern->color.a, 1);
    EXPECT_EQ(Audio().CurrentMusic(), "music_night");
    RunUntil("05:59");
    EXPECT_EQ(s.tint->color, kGrey);
    EXPECT_EQ(Audio().CurrentMusic(), "music_night");
    RunUntil("06:00", testing_support::kFrame);
    EXPECT_EQ(Audio().CurrentMusic(), "music_day");
    harness.StepGameSeconds(15.1);
    EXPECT_EQ(s.tint->color, kWhite);
    EXPECT_FLOAT_EQ(s.lantern->color.a, 0);
}

// The look on its own, switched by hand.
class TurnNightTest : public ::testing::Test {
protected:
    TurnNightTest() {
        engine::Scene& scene = harness.World().CreateScene("Main");
        night = &scene.Root().AddChild("World").AddComponent<TurnNight>();
        night->transitionColorMaterial = tint;
        night->lanternFadeMaterial = lantern;
        harness.World().ActivateScene(scene);
        harness.StepFrames(1);
    }

    Harness harness;
    std::shared_ptr<engine::Material> tint = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> lantern =
        std::make_shared<engine::Material>(engine::Material{{1, 1, 1, 0}});
    TurnNight* night = nullptr;
};

TEST_F(TurnNightTest, StartUpDaySetsAtOnceAndStartUpNightAtTheNextTweenUpdate) {
    tint->color = kGrey;
    lantern->color.a = 1;
    night->DayAndNight(false, true);
    EXPECT_EQ(tint->color, kWhite) << "no frame needed";
    EXPECT_FLOAT_EQ(lantern->color.a, 0);

    harness.World().GetTime().SetTimeScale(0);  // the start-up night applies even when paused
    night->DayAndNight(true, true);
    harness.StepFrames(1);
    EXPECT_EQ(tint->color, kGrey);
    EXPECT_FLOAT_EQ(lantern->color.a, 1);
}

TEST_F(TurnNightTest, SwitchingBackWhileFadingStartsFromTheColourReached) {
    night->DayAndNight(true, false);
    harness.StepGameSeconds(7.5);
    const float reached = tint->color.r;
    EXPECT_NEAR(reached, 0.75f, 0.01f);
    EXPECT_FLOAT_EQ(lantern->color.a, 1);

    night->DayAndNight(false, false);
    harness.StepGameSeconds(0.5);
    EXPECT_NEAR(lantern->color.a, 0.5f, 0.02f);
    EXPECT_GT(tint->color.r, reached) << "no jump back to grey";
    // Past the moment the night fade would have ended: the day fade alone sets the colour.
    harness.StepGameSeconds(7.5);
    EXPECT_NEAR(tint->color.r, reached + (1 - reached) * 8 / 15, 0.01f);
    EXPECT_FLOAT_EQ(lantern->color.a, 0);
    harness.StepGameSeconds(7.1);
    EXPECT_EQ(tint->color, kWhite);
}

// Volume after the track switch, after an advert silenced it and after the advert closed, for
// each "music" setting; a stored value that is neither reads as on.
TEST(BgmManagerTest, VolumeFollowsTheMusicSetting) {
    struct Case {
        int setting;
        float onSwitch, afterAdvert;
    };
    const Case cases[] = {{0, 0.2f, 0.2f}, {1, 0, 0}, {2, 0.2f, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        Harness harness;
        engine::Scene& scene = harness.World().CreateScene("Main");
        auto& music = scene.Root().AddChild("BGMManager").AddComponent<BGMManager>();
        harness.World().ActivateScene(scene);
        harness.StepFrames(1);
        EXPECT_EQ(BGMManager::Instance(scene), &music);
        engine::Audio& audio = harness.Services().Audio();
        audio.SetMusicVolume(0.7f);
        harness.Prefs().SetInt(keys::kMusic.name, c.setting);

        music.AudioManager(1);
        EXPECT_EQ(audio.CurrentMusic(), "music_night");
        EXPECT_TRUE(audio.IsMusicPlaying()) << "the track plays even when silent";
        EXPECT_FLOAT_EQ(audio.MusicVolume(), c.onSwitch);
        music.BgmStop();
        EXPECT_FLOAT_EQ(audio.MusicVolume(), 0);
        music.BgmManager();
        EXPECT_FLOAT_EQ(audio.MusicVolume(), c.afterAdvert);
        music.AudioManager(0);
        EXPECT_EQ(audio.CurrentMusic(), "music_day");
    }
}

TEST(BgmManagerTest, NightTrackChosenWhileMusicIsOffIsHeardWhenSwitchedOn) {
    Harness harness;
    engine::Scene& scene = harness.World().CreateScene("Main");
    auto& music = scene.Root().AddChild("BGMManager").AddComponent<BGMManager>();
    harness.World().ActivateScene(scene);
    harness.StepFrames(1);
    harness.Prefs().SetInt(keys::kMusic.name, 1);
    music.AudioManager(0);
    music.AudioManager(1);
    engine::Audio& audio = harness.Services().Audio();
    EXPECT_EQ(audio.CurrentMusic(), "music_night");
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0);
    harness.Prefs().SetInt(keys::kMusic.name, 0);
    music.BgmManager();
    EXPECT_EQ(audio.CurrentMusic(), "music_night");
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.2f);
}

// The main scene as the game builds it: the stored hour chooses the look of the world's
// sprites and the track, once the guide tip was answered.
TEST(DayNightMainSceneTest, StoredHourChoosesTheLookOfTheWorldAndTheTrack) {
    struct Case {
        int time;
        bool night;
    };
    for (const Case c : {Case{At(10, 0), false}, Case{At(21, 0), true}}) {
        SCOPED_TRACE(c.time);
        Harness harness;
        harness.Prefs().SetInt(keys::kIsGuide.name, 1);
        harness.Prefs().SetInt(keys::kGameTime.name, c.time);
        harness.LoadScene(kMainSceneIndex);
        harness.StepFrames(1);
        harness.StepGameSeconds(0.2);
        auto* day = harness.Find("World/Backdrop/SkyDay").GetComponent<engine::SpriteRenderer>();
        auto* lights =
            harness.Find("World/Backdrop/SkyNight").GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(day && lights);
        EXPECT_EQ(day->GetMaterial()->color, c.night ? kGrey : kWhite);
        EXPECT_FLOAT_EQ(lights->GetMaterial()->color.a, c.night ? 1 : 0);
        EXPECT_EQ(harness.Services().Audio().CurrentMusic(), c.night ? "music_night" : "music_day");
        EXPECT_FLOAT_EQ(harness.Services().Audio().MusicVolume(), 0.2f);
    }
}

}  // namespace
}  // namespace game
