/*
 * Exercises effects, music, volume and warnings of Audio on SDL's dummy driver, which needs no
 * sound card. The suite setup writes small WAV files into a temporary folder, and Resolver maps
 * "Sound/" names onto them, so the tests depend on no checked-in clip. AudioTest owns those files,
 * AudioEffectsTest adds an opened Audio, and AudioMusicTest reuses that setup. SDL_AUDIODRIVER has
 * to be set before Audio::Open, because it decides which device is opened. Tests built on
 * OpenSilent check the state that is kept when there is no output, and warnings are checked by
 * capturing stderr.
 */
#include "engine/audio/audio.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// A 16-bit mono WAV of a quiet tone that starts and ends at zero.
void WriteTone(const fs::path& path, double seconds) {
    constexpr std::uint32_t kRate = 22050;
    // The cast drops a partial frame: 0.05 s gives 1102.5, so the blip holds 1102 frames.
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    std::ofstream out(path, std::ios::binary);
    // Writes the low byte first, as RIFF requires, whatever the byte order of the host. The rate
    // 22050 is 0x5622, so put(kRate, 4) writes 22 56 00 00.
    auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    out << "RIFF";
    // The RIFF size counts everything after this field: 36 more header bytes plus two bytes per
    // frame. The 2 s clip has 44100 frames, so the value is 88236.
    put(36 + frames * 2, 4);
    out << "WAVEfmt ";
    // Size of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes. It must change if a
    // field is added.
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kRate, 4);
    // Bytes per second, then bytes per frame and bits per sample. All three follow from 16-bit
    // mono and must stay consistent with each other.
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    out << "data";
    put(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // The second sine covers half a period over the whole clip, so it works as an envelope
        // that rises from 0 to 1 in the middle and falls back. The peak stays within 2000 of the
        // 32767 a sample can hold, so the cast below cannot overflow.
        double sample = 2000.0 * std::sin(2.0 * std::numbers::pi * 440.0 * i / kRate) *
                        std::sin(std::numbers::pi * i / frames);
        // The cast goes through int16_t because converting a negative double straight to an
        // unsigned type is undefined. A sample of -1 becomes 0xffff and is written as two bytes.
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(sample)), 2);
    }
}

// Clips in a temporary folder: "long" (2 s), "blip" (50 ms), "track" (3 s, used as music)
// and "broken" (a file that is not audio). Anything else does not resolve.
class AudioTest : public ::testing::Test {
protected:
    // GoogleTest runs this once for each suite that uses the fixture or one derived from it, and
    // suites run one after another. The clips are therefore removed and written again between
    // suites, always at the same path within one process.
    static void SetUpTestSuite() {
        // The process id keeps test processes that run in parallel from deleting each other's
        // clips.
        folder_ = fs::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        WriteTone(folder_ / "long.wav", 2.0);
        WriteTone(folder_ / "blip.wav", 0.05);
        WriteTone(folder_ / "track.wav", 3.0);
        WriteTone(folder_ / "other.wav", 3.0);
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test opens the file.
        std::ofstream(folder_ / "broken.wav") << "not a sound at all";
    }
    static void TearDownTestSuite() { fs::remove_all(folder_); }

    static Audio::Resolver Resolver() {
        return [](std::string_view name) -> std::optional<fs::path> {
            const std::string_view prefix = "Sound/";
            if (!name.starts_with(prefix)) return std::nullopt;
            fs::path file = folder_ / (std::string(name.substr(prefix.size())) + ".wav");
            // An unknown name fails here, at resolution, while "broken" resolves and fails only
            // when it is decoded. The tests use this difference to reach both failures.
            if (!fs::exists(file)) return std::nullopt;
            return file;
        };
    }

    // Waits, at most a few seconds, for the dummy device to play the music past `seconds`.
    static bool WaitForMusicPast(const Audio& audio, double seconds) {
        // The steady clock does not jump when the system time is changed, so the limit really is
        // five seconds.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (audio.MusicPosition() <= seconds) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    // Static because the suite setup and the resolver lambda use it without a fixture object.
    static inline fs::path folder_;
};

TEST_F(AudioTest, OpensTheDummyDeviceWhenAsked) {
    // ctest sets SDL_AUDIODRIVER=dummy; so does this test when run by hand.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto audio = Audio::Open(Resolver());
    EXPECT_TRUE(audio->HasOutput());
    EXPECT_EQ(audio->DriverName(), "dummy");
}

// The bogus driver name stays in the environment only while Audio opens. It is put back afterwards
// because the variable belongs to the whole process.
TEST_F(AudioTest, FallsBackToTheDummyDriverWhenTheDeviceFails) {
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    ::testing::internal::CaptureStderr();
    auto audio = Audio::Open(Resolver());
    std::string err = ::testing::internal::GetCapturedStderr();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(audio->HasOutput());
    EXPECT_EQ(audio->DriverName(), "dummy");
    EXPECT_THAT(err, HasSubstr("dummy driver"));
    // Playing a clip shows that the fallback device really mixes sound and does not merely report
    // a name.
    audio->PlayEffect("long");
    EXPECT_EQ(audio->PlayingEffects(), 1);
}

// Gives each test its own opened Audio, so logs, channels and warnings do not carry over. A failed
// assertion in SetUp keeps the test body from running, so the bodies can use audio_ without a
// check.
class AudioEffectsTest : public AudioTest {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio_ = Audio::Open(Resolver());
        ASSERT_TRUE(audio_->HasOutput());
    }
    std::unique_ptr<Audio> audio_;
};

TEST_F(AudioEffectsTest, EffectsAskedInOneFrameOverlap) {
    audio_->PlayEffect("long");
    audio_->PlayEffect("long");
    // Counting works because the clip lasts 2 s and is still sounding here; the 50 ms blip could
    // already have ended.
    EXPECT_EQ(audio_->PlayingEffects(), 2);
    EXPECT_THAT(audio_->EffectLog(), ElementsAre("long", "long"));
}

TEST_F(AudioEffectsTest, StopEffectsCutsEverySoundingEffect) {
    audio_->PlayEffect("long");
    audio_->PlayEffect("blip");
    audio_->StopEffects();
    EXPECT_EQ(audio_->PlayingEffects(), 0);
    audio_->PlayEffect("long");
    EXPECT_EQ(audio_->PlayingEffects(), 1) << "channels are free again after a stop";
}

TEST_F(AudioEffectsTest, AnEffectPlaysOnceAndEnds) {
    audio_->PlayEffect("blip");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Polls because the effect ends on the device's own time. The deadline turns an effect that
    // never ends into a failure instead of a hang.
    while (audio_->PlayingEffects() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(audio_->PlayingEffects(), 0) << "a 50 ms effect still sounds after 5 s";
}

TEST_F(AudioEffectsTest, EffectsBeyondTheChannelsAreDroppedButLogged) {
    // The <= asks for one effect more than there are channels. The 2 s clip keeps the earlier ones
    // sounding until the count is read.
    for (int i = 0; i <= Audio::kEffectChannels; ++i)
        audio_->PlayEffect("long");
    EXPECT_EQ(audio_->PlayingEffects(), Audio::kEffectChannels);
    EXPECT_EQ(audio_->EffectLog().size(), static_cast<std::size_t>(Audio::kEffectChannels + 1));
}

TEST_F(AudioEffectsTest, PreloadReportsWhetherAClipLoads) {
    EXPECT_TRUE(audio_->PreloadEffect("blip"));
    ::testing::internal::CaptureStderr();
    // One file resolves but does not decode, the other does not resolve at all. Both must come
    // back as false, and the captured stderr only keeps their warnings out of the test output.
    EXPECT_FALSE(audio_->PreloadEffect("broken"));
    EXPECT_FALSE(audio_->PreloadEffect("absent"));
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(audio_->EffectLog().empty()) << "preloading is not playing";
}

TEST_F(AudioEffectsTest, ClearEffectLogEmptiesIt) {
    audio_->PlayEffect("blip");
    audio_->ClearEffectLog();
    audio_->PlayEffect("long");
    EXPECT_THAT(audio_->EffectLog(), ElementsAre("long"));
}

// A clip that cannot be played plays nothing and is reported once per name, however often
// it is asked for, with or without output.
struct BadClip {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores
    // and must be unique.
    const char* label;
    const char* name;
    bool silent;
};

// GoogleTest finds this by argument lookup. Without it a failing case would be printed as the raw
// bytes of the struct.
void PrintTo(const BadClip& clip, std::ostream* out) {
    *out << clip.label;
}

class AudioBadClipTest : public AudioTest, public ::testing::WithParamInterface<BadClip> {};

TEST_P(AudioBadClipTest, WarnsOncePerNameAndPlaysNothing) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto audio = GetParam().silent ? Audio::OpenSilent(Resolver()) : Audio::Open(Resolver());
    const std::string name = GetParam().name;
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i)
        audio->PlayEffect(name);
    // A good clip after the bad ones shows that a failure does not block later effects.
    audio->PlayEffect("blip");
    std::string err = ::testing::internal::GetCapturedStderr();

    const std::string resource = "Sound/" + name;
    auto first = err.find(resource);
    ASSERT_NE(first, std::string::npos) << err;
    // The search resumes one character after the first match, so a second mention of the resource
    // anywhere in the captured text fails the test.
    EXPECT_EQ(err.find(resource, first + 1), std::string::npos) << "warned twice:\n" << err;
    EXPECT_THAT(err, Not(HasSubstr("Sound/blip")));
    EXPECT_EQ(audio->PlayingEffects(), audio->HasOutput() ? 1 : 0) << "only the blip sounds";
    EXPECT_THAT(audio->EffectLog(), ElementsAre(name, name, name, "blip"));
}

INSTANTIATE_TEST_SUITE_P(Clips, AudioBadClipTest,
                         ::testing::Values(BadClip{"Missing", "absent", false},
                                           BadClip{"Unreadable", "broken", false},
                                           BadClip{"MissingSilent", "absent", true}),
                         [](const auto& clip) { return std::string(clip.param.label); });

class AudioMusicTest : public AudioEffectsTest {};

TEST_F(AudioMusicTest, PlayMusicLoopsTheTrack) {
    audio_->PlayMusic("track");
    EXPECT_TRUE(audio_->IsMusicPlaying());
    EXPECT_EQ(audio_->CurrentMusic(), "track");
}

TEST_F(AudioMusicTest, PlayingTheSameTrackAgainRestartsIt) {
    audio_->PlayMusic("track");
    // Playback must pass 0.4 s first. A second call that left the track running would then read
    // above 0.4, so a position below 0.3 shows a restart.
    ASSERT_TRUE(WaitForMusicPast(*audio_, 0.4)) << "the dummy device does not advance";
    audio_->PlayMusic("track");
    EXPECT_LT(audio_->MusicPosition(), 0.3);
    EXPECT_TRUE(audio_->IsMusicPlaying());
    EXPECT_EQ(audio_->CurrentMusic(), "track");
}

TEST_F(AudioMusicTest, ChangingTheVolumeKeepsThePosition) {
    audio_->PlayMusic("track");
    ASSERT_TRUE(WaitForMusicPast(*audio_, 0.4));
    const double before = audio_->MusicPosition();
    // Starts at zero because silence must neither stop nor pause the track; the position is
    // compared with the one read before the first change.
    for (float volume : {0.0f, 0.2f, 1.0f}) {
        audio_->SetMusicVolume(volume);
        EXPECT_FLOAT_EQ(audio_->MusicVolume(), volume);
        EXPECT_TRUE(audio_->IsMusicPlaying()) << "at volume " << volume;
        EXPECT_GE(audio_->MusicPosition(), before) << "at volume " << volume;
    }
}

TEST_F(AudioMusicTest, VolumeIsClampedAndOutlivesTheTrack) {
    audio_->SetMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(audio_->MusicVolume(), 1.0f);
    audio_->SetMusicVolume(-0.5f);
    EXPECT_FLOAT_EQ(audio_->MusicVolume(), 0.0f);
    audio_->PlayMusic("track");
    audio_->PlayMusic("other");
    EXPECT_FLOAT_EQ(audio_->MusicVolume(), 0.0f);
    // Passing -1 asks SDL_mixer for the current volume without changing it, so this checks the
    // mixer itself and not only the value Audio remembers.
    EXPECT_EQ(Mix_VolumeMusic(-1), 0) << "the mixer plays the new track at the kept volume";
    EXPECT_EQ(audio_->CurrentMusic(), "other");
}

TEST_F(AudioMusicTest, StopMusicEndsTheTrack) {
    audio_->PlayMusic("track");
    audio_->StopMusic();
    EXPECT_FALSE(audio_->IsMusicPlaying());
    EXPECT_EQ(audio_->CurrentMusic(), "");
    EXPECT_EQ(audio_->MusicPosition(), 0.0);
}

// The failed request still ends the track that was playing, so the old music does not run on under
// a new request. The second request adds no second warning.
TEST_F(AudioMusicTest, ABadTrackStopsTheMusicAndWarnsOnce) {
    audio_->PlayMusic("track");
    ::testing::internal::CaptureStderr();
    audio_->PlayMusic("broken");
    audio_->PlayMusic("broken");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(audio_->IsMusicPlaying());
    EXPECT_EQ(audio_->CurrentMusic(), "");
    auto first = err.find("Sound/broken");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(err.find("Sound/broken", first + 1), std::string::npos) << err;
}

TEST_F(AudioMusicTest, EffectsAndMusicSoundTogether) {
    audio_->PlayMusic("track");
    audio_->PlayEffect("long");
    audio_->StopEffects();
    EXPECT_TRUE(audio_->IsMusicPlaying()) << "stopping effects must not stop the music";
    audio_->PlayEffect("long");
    audio_->StopMusic();
    EXPECT_EQ(audio_->PlayingEffects(), 1) << "stopping music must not stop effects";
}

TEST_F(AudioTest, ASilentAudioKeepsItsState) {
    auto audio = Audio::OpenSilent(Resolver());
    EXPECT_FALSE(audio->HasOutput());
    EXPECT_EQ(audio->DriverName(), "");

    audio->PlayMusic("track");
    audio->SetMusicVolume(0.2f);
    // Without output this reports what was asked for, not what can be heard, so callers see the
    // same music state either way.
    EXPECT_TRUE(audio->IsMusicPlaying());
    EXPECT_EQ(audio->CurrentMusic(), "track");
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.2f);
    audio->PlayMusic("other");
    EXPECT_EQ(audio->CurrentMusic(), "other");

    audio->PlayEffect("blip");
    audio->PlayEffect("long");
    EXPECT_THAT(audio->EffectLog(), ElementsAre("blip", "long"));
    // Effects differ from music here: they are logged, but none counts as sounding because there
    // is no channel to play on.
    EXPECT_EQ(audio->PlayingEffects(), 0);
    EXPECT_TRUE(audio->PreloadEffect("blip"));

    audio->StopMusic();
    EXPECT_FALSE(audio->IsMusicPlaying());
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.2f);
}

TEST_F(AudioTest, ASilentAudioDoesNotPlayAMissingTrack) {
    auto audio = Audio::OpenSilent(Resolver());
    audio->PlayMusic("track");
    ::testing::internal::CaptureStderr();
    // The missing name also clears the track that was current before, as it does with a device.
    audio->PlayMusic("absent");
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(audio->IsMusicPlaying());
    EXPECT_EQ(audio->CurrentMusic(), "");
}

}  // namespace
}  // namespace engine
