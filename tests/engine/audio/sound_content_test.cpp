// Every clip the game plays by name is checked in under content/sound and loads.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Built from a compile-time macro and not from the working directory, so the folder does not
// depend on where the test is started.
const fs::path kSoundFolder = fs::path(TOWER_SOURCE_DIR) / "content" / "sound";

// Same mapping the content library makes: "Sound/x" is content/sound/x.ogg or x.wav.
std::optional<fs::path> ResolveSound(std::string_view name) {
    const std::string_view prefix = "Sound/";
    if (!name.starts_with(prefix)) return std::nullopt;
    // The order matters: .ogg wins when both files exist. An x.ogg placed beside the effect x.wav
    // would make the effect test fail on its extension.
    for (const char* extension : {".ogg", ".wav"}) {
        fs::path file = kSoundFolder / (std::string(name.substr(prefix.size())) + extension);
        if (fs::is_regular_file(file)) return file;
    }
    return std::nullopt;
}

// One fixture serves both suites through the aliases below, which give effects and music separate
// name lists. Each test opens its own device.
class SoundContentTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio_ = Audio::Open(ResolveSound);
        ASSERT_TRUE(audio_->HasOutput()) << "clips are only decoded with a device";
    }
    std::unique_ptr<Audio> audio_;
};

using EffectContentTest = SoundContentTest;
using MusicContentTest = SoundContentTest;

TEST_P(EffectContentTest, IsAShortWavThatLoads) {
    auto file = ResolveSound(std::string("Sound/") + GetParam());
    ASSERT_TRUE(file) << GetParam() << " is missing from " << kSoundFolder;
    EXPECT_EQ(file->extension(), ".wav");
    // The limit is 262144 bytes; the one for music below is 716800.
    EXPECT_LT(fs::file_size(*file), 256u * 1024u) << "an effect should be short";
    EXPECT_TRUE(audio_->PreloadEffect(GetParam()));
}

TEST_P(MusicContentTest, IsAnOggLoopThatPlays) {
    auto file = ResolveSound(std::string("Sound/") + GetParam());
    ASSERT_TRUE(file) << GetParam() << " is missing from " << kSoundFolder;
    EXPECT_EQ(file->extension(), ".ogg");
    EXPECT_LT(fs::file_size(*file), 700u * 1024u);
    // A track that cannot be decoded leaves the music stopped, so the checks below also show that
    // the file loads.
    audio_->PlayMusic(GetParam());
    EXPECT_TRUE(audio_->IsMusicPlaying());
    EXPECT_EQ(audio_->CurrentMusic(), GetParam());
}

// Names each test after its clip, which works because the names contain only letters, digits and
// underscores.
auto ClipName(const ::testing::TestParamInfo<const char*>& info) {
    return std::string(info.param);
}

// Clips are checked only if they are listed here, so a new effect or track needs an entry in its
// list.
INSTANTIATE_TEST_SUITE_P(Game, EffectContentTest,
                         ::testing::Values("point", "upgrade", "buildGetCoin", "get",
                                           "getCheckCoin", "getCoinDiamond", "sigh", "speedUp"),
                         ClipName);
INSTANTIATE_TEST_SUITE_P(Game, MusicContentTest, ::testing::Values("music_day", "music_night"),
                         ClipName);

}  // namespace
}  // namespace engine
