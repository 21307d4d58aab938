#pragma once
// Audio: the game's sound effects and its one music player, over SDL_mixer.
// Clips are named like content: "point" plays the resource "Sound/point", which a resolver
// turns into a file (WAV or OGG). Without a sound device the Audio falls back to SDL's dummy
// driver, and failing that runs silent: it still keeps every piece of state it reports, so
// the game and its tests behave the same with or without a sound card.
// Main thread only. One Audio with output at a time: SDL_mixer's state is global.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class Audio {
public:
    // Maps a resource name ("Sound/point") to its file; empty when there is none.
    using Resolver = std::function<std::optional<std::filesystem::path>(std::string_view)>;

    // Mixing channels: this many effects can sound at once.
    static constexpr int kEffectChannels = 16;

    // --- Opening ---------------------------------------------------------------------------

    // Opens the sound device (44.1 kHz stereo), retrying with the dummy driver when the
    // default one fails; returns a silent Audio if both fail. Never returns null.
    static std::unique_ptr<Audio> Open(Resolver resolver);
    // An Audio that never touches SDL: for headless runs. Clips are resolved but not decoded.
    static std::unique_ptr<Audio> OpenSilent(Resolver resolver);
    // Stops everything, frees every clip and closes the device.
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // True when a device (possibly the dummy one) is open and clips are really mixed.
    bool HasOutput() const { return hasOutput_; }
    // SDL's name of the driver in use ("pulseaudio", "dummy", ...); empty when silent.
    const std::string& DriverName() const { return driver_; }

    // --- Effects ---------------------------------------------------------------------------

    // Plays the clip once on a free channel, over whatever is sounding. A missing or
    // unreadable clip plays nothing and is reported on standard error once per name. When
    // every channel is busy the effect is dropped.
    void PlayEffect(std::string_view name);
    // Loads and caches a clip ahead of its first play; false when it is missing or unreadable.
    // Silent: only checks that the clip resolves to a file.
    bool PreloadEffect(std::string_view name);
    // Cuts every effect that is sounding.
    void StopEffects();
    // Effects sounding right now; always 0 when silent.
    int PlayingEffects() const;
    // Every name PlayEffect was asked for, in order, played or not. Grows for the Audio's life.
    const std::vector<std::string>& EffectLog() const { return effectLog_; }
    // Empties the effect log.
    void ClearEffectLog() { effectLog_.clear(); }

    // --- Music -----------------------------------------------------------------------------

    // Plays the track looping forever from its beginning, also when it is already playing.
    // A missing or unreadable track stops the music and is reported once per name.
    void PlayMusic(std::string_view name);
    // Sets the music volume (clamped to 0..1). The track keeps playing at its position, even
    // at 0; the volume also holds for tracks started later.
    void SetMusicVolume(float volume);
    // The volume last set; 1 until then.
    float MusicVolume() const { return musicVolume_; }
    // Stops the music; CurrentMusic() becomes empty.
    void StopMusic();
    // Name of the track playing, empty when none.
    const std::string& CurrentMusic() const { return currentMusic_; }
    // True while a track plays (at any volume, silent Audio included).
    bool IsMusicPlaying() const;
    // Seconds into the current track; 0 when silent or when nothing plays.
    double MusicPosition() const;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicFree {
        void operator()(_Mix_Music* music) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
    using MusicPtr = std::unique_ptr<_Mix_Music, MusicFree>;

    explicit Audio(Resolver resolver);
    bool OpenDevice();
    std::optional<std::filesystem::path> Locate(std::string_view name);
    Mix_Chunk* Effect(std::string_view name);
    _Mix_Music* Music(std::string_view name);

    Resolver resolver_;
    bool hasOutput_ = false;
    std::string driver_;
    std::map<std::string, std::optional<std::filesystem::path>, std::less<>> located_;
    std::map<std::string, ChunkPtr, std::less<>> effects_;
    std::map<std::string, MusicPtr, std::less<>> music_;
    std::vector<std::string> effectLog_;
    std::string currentMusic_;
    float musicVolume_ = 1.0f;
};

}  // namespace engine
