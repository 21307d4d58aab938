/*
 * Plays named clips through SDL_mixer's one process-wide device, or keeps the same state without
 * it. A request goes from name to file to decoded clip, and both steps are cached along with their
 * failures, so a bad name is not looked up or reported at each play. hasOutput_, settled once at
 * opening, splits most methods: with it they call SDL_mixer, without it they only resolve names
 * and record state. currentMusic_ is set only after a track has started or, when silent, has
 * resolved.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iostream>
#include <utility>

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;  // ~23 ms: short enough that an effect starts when asked
constexpr std::string_view kFolder = "Sound/";

// SDL_mixer has one device and one set of channels per process.
bool deviceInUse = false;

// A failed open undoes its own SDL_InitSubSystem, so the audio subsystem is down again and the
// next try picks its driver afresh.
bool TryOpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

std::string ResourceName(std::string_view name) {
    std::string resource(kFolder);
    resource += name;
    return resource;
}

void Warn(std::string_view name, std::string_view problem) {
    std::cerr << "audio: " << ResourceName(name) << ": " << problem << "\n";
}

// Finds `name` in `cache`, or loads it once; a failed load is cached too, as null.
template <typename Ptr, typename Load>
typename Ptr::pointer Cached(std::map<std::string, Ptr, std::less<>>& cache, std::string_view name,
                             Load load) {
    // std::less<> lets the map be searched with a string_view; a std::string key is built only for
    // a new name.
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(std::string(name), Ptr(load())).first;
    return it->second.get();
}

}  // namespace

void Audio::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}
void Audio::MusicFree::operator()(_Mix_Music* music) const {
    Mix_FreeMusic(music);
}

Audio::Audio(Resolver resolver) : resolver_(std::move(resolver)) {
    assert(resolver_ && "an Audio needs a resolver");
}

std::unique_ptr<Audio> Audio::Open(Resolver resolver) {
    std::unique_ptr<Audio> audio(new Audio(std::move(resolver)));
    audio->hasOutput_ = audio->OpenDevice();
    return audio;
}

std::unique_ptr<Audio> Audio::OpenSilent(Resolver resolver) {
    return std::unique_ptr<Audio>(new Audio(std::move(resolver)));
}

bool Audio::OpenDevice() {
    assert(!deviceInUse && "only one Audio with output at a time");
    if (!TryOpenMixer()) {
        // No device (a server or a container): the dummy driver still mixes, in real time.
        std::string why = SDL_GetError();
        // Override priority beats an SDL_AUDIODRIVER environment variable. The hint is read while
        // the subsystem starts, so it can be reset right after the try, whatever the result.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        bool opened = TryOpenMixer();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!opened) {
            std::cerr << "audio: no sound device (" << why << "; dummy: " << SDL_GetError()
                      << "), running silent\n";
            return false;
        }
        std::cerr << "audio: no sound device (" << why << "), using the dummy driver\n";
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kEffectChannels);
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "";
    // Set only on success, so a failed opening leaves the device free for another Audio to try.
    deviceInUse = true;
    return true;
}

Audio::~Audio() {
    // A silent Audio holds no clips, and the mixer may belong to another Audio that has output, so
    // it must not halt or close anything.
    if (!hasOutput_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Clips go before the device: freeing them needs the mixer.
    effects_.clear();
    music_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceInUse = false;
}

std::optional<std::filesystem::path> Audio::Locate(std::string_view name) {
    auto it = located_.find(name);
    if (it == located_.end()) {
        // An empty answer is stored too, so a clip file added later under a missing name is not
        // noticed.
        it = located_.emplace(std::string(name), resolver_(ResourceName(name))).first;
        if (!it->second) Warn(name, "no such clip");
    }
    return it->second;
}

Mix_Chunk* Audio::Effect(std::string_view name) {
    return Cached(effects_, name, [&]() -> Mix_Chunk* {
        auto path = Locate(name);
        if (!path) return nullptr;
        Mix_Chunk* chunk = Mix_LoadWAV(path->c_str());
        if (!chunk) Warn(name, Mix_GetError());
        return chunk;
    });
}

_Mix_Music* Audio::Music(std::string_view name) {
    return Cached(music_, name, [&]() -> _Mix_Music* {
        auto path = Locate(name);
        if (!path) return nullptr;
        Mix_Music* music = Mix_LoadMUS(path->c_str());
        if (!music) Warn(name, Mix_GetError());
        return music;
    });
}

void Audio::PlayEffect(std::string_view name) {
    effectLog_.emplace_back(name);
    if (!hasOutput_) {
        Locate(name);
        return;
    }
    // -1 when every channel is busy: the effect is dropped.
    if (Mix_Chunk* chunk = Effect(name)) Mix_PlayChannel(-1, chunk, 0);
}

bool Audio::PreloadEffect(std::string_view name) {
    return hasOutput_ ? Effect(name) != nullptr : Locate(name).has_value();
}

void Audio::StopEffects() {
    if (hasOutput_) Mix_HaltChannel(-1);
}

int Audio::PlayingEffects() const {
    return hasOutput_ ? Mix_Playing(-1) : 0;
}

void Audio::PlayMusic(std::string_view name) {
    // Stopping first leaves currentMusic_ empty on each early return below.
    StopMusic();
    if (hasOutput_) {
        Mix_Music* music = Music(name);
        if (!music) return;
        if (Mix_PlayMusic(music, -1) != 0) {
            Warn(name, Mix_GetError());
            return;
        }
    } else if (!Locate(name)) {
        return;
    }
    currentMusic_ = name;
}

void Audio::SetMusicVolume(float volume) {
    // std::clamp passes NaN through, and lround has no defined result for it.
    assert(!std::isnan(volume));
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64 and 0.3 gives 38.4, rounded to 38.
    if (hasOutput_) Mix_VolumeMusic(static_cast<int>(std::lround(musicVolume_ * MIX_MAX_VOLUME)));
}

void Audio::StopMusic() {
    if (hasOutput_) Mix_HaltMusic();
    currentMusic_.clear();
}

bool Audio::IsMusicPlaying() const {
    return !currentMusic_.empty() && (!hasOutput_ || Mix_PlayingMusic() != 0);
}

double Audio::MusicPosition() const {
    if (!hasOutput_ || currentMusic_.empty()) return 0.0;
    // The lookup cannot miss: with output, a current track was cached by Music() as non-null, and
    // entries stay until the destructor. SDL_mixer answers -1 for formats that cannot tell their
    // position, which max turns into 0.
    auto it = music_.find(currentMusic_);
    return std::max(0.0, Mix_GetMusicPosition(it->second.get()));
}

}  // namespace engine
