#pragma once
// Particles: the simulation shared by world effects (ParticleEmitter) and interface effects
// (UiParticles). A system emits particles at a rate and in bursts over a cycle (one-shot or
// looping), gives each a lifetime, a speed inside a direction cone, gravity, a size and a colour
// that change from start to end over its life, and keeps at most maxParticles alive.
// Every system draws from a random stream of its own, seeded by its settings, so a run repeats
// exactly and effects never disturb the game's own random numbers.
//
// Space: kLocal particles live in the emitter node's space and move with it (coins that fly
// with their node); kWorld particles are left behind where they were emitted (a trail).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "engine/scene/math.h"

namespace engine {

class Component;
struct DrawContext;
class Node;

enum class ParticleSpace { kLocal, kWorld };

struct ParticleBurst {
    float time = 0;  // seconds into the cycle, in [0, duration)
    int count = 0;
};

struct ParticleSettings {
    // --- Cycle ---
    float duration = 1;            // seconds of one emission cycle
    bool loop = false;             // cycles again and again; a one-shot stops emitting at the end
    bool playOnEnable = true;      // the component plays whenever its node becomes active
    bool unscaledTime = false;     // real time instead of the game's scaled time
    bool destroyWhenDone = false;  // a finished one-shot destroys its node (temporary effects)
    // --- Emission ---
    float rate = 0;  // particles per second during the cycle
    std::vector<ParticleBurst> bursts;
    int maxParticles = 100;
    float spawnRadius = 0;  // particles start anywhere in this disc around the emitter
    // --- Each particle (ranges are uniform, both ends included) ---
    float lifetimeMin = 1, lifetimeMax = 1;  // seconds
    float speedMin = 0, speedMax = 0;        // units per second
    float direction = 90;                    // degrees counter-clockwise from +x (90: up)
    float spread = 0;                        // full angle of the cone, degrees (360: all ways)
    Vec2 gravity;                            // units per second squared
    float sizeStart = 1, sizeEnd = 1;        // units
    Color colorStart{1, 1, 1, 1};
    Color colorEnd{1, 1, 1, 1};  // an end alpha of 0 fades particles out
    ParticleSpace space = ParticleSpace::kLocal;
    std::string sprite;  // drawn per particle; empty draws flat squares of the colour
    std::uint64_t seed = 1;
};

struct Particle {
    Vec2 position;  // in the simulation space
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
};

// Where new particles start: the emitter in the simulation space.
struct ParticleOrigin {
    Vec2 position;
    float rotation = 0;  // degrees
    float scale = 1;
};

class ParticleSystem {
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    const ParticleSettings& Settings() const { return settings_; }
    // Replaces the settings and restarts the random stream from their seed.
    void SetSettings(ParticleSettings settings);

    // --- Playing ---
    // Starts a cycle from its beginning; does nothing while already emitting.
    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop() { emitting_ = false; }
    // Removes every live particle at once (emission goes on if it was running).
    void Clear() { particles_.clear(); }
    bool IsEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    float CycleTime() const { return time_; }

    // --- Simulation ---
    // Ages and moves the live particles by dt seconds, then emits what the cycle asks for.
    void Update(float dt, const ParticleOrigin& origin);
    // Emits count particles now (within maxParticles).
    void Emit(int count, const ParticleOrigin& origin);
    const std::vector<Particle>& Particles() const { return particles_; }
    int Count() const { return static_cast<int>(particles_.size()); }
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

private:
    void EmitOver(float from, float to, const ParticleOrigin& origin);

    ParticleSettings settings_;
    Random random_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float time_ = 0;     // seconds into the current cycle
    float pending_ = 0;  // fractional particles owed by the rate
};

// What ParticleEmitter and UiParticles share: the system and its controls. Game code can look
// either kind up as a ParticleEffect. An effect with nothing playing leaves the frame loop's
// LateUpdate pass, so idle effects cost nothing per frame; Play brings it back.
class ParticleEffect {
public:
    // owner: the component that is this effect (it steps the system in its LateUpdate).
    ParticleEffect(Component& owner, ParticleSettings settings)
        : owner_(owner), system_(std::move(settings)) {}
    virtual ~ParticleEffect() = default;
    ParticleEffect(const ParticleEffect&) = delete;
    ParticleEffect& operator=(const ParticleEffect&) = delete;

    void Play();
    void Stop() { system_.Stop(); }
    void Clear() { system_.Clear(); }
    bool IsPlaying() const { return system_.IsPlaying(); }
    bool IsEmitting() const { return system_.IsEmitting(); }
    int ParticleCount() const { return system_.Count(); }
    const ParticleSystem& System() const { return system_; }

protected:
    // The components' life-cycle hooks call these.
    void EnableParticles();
    void DisableParticles();
    void StepParticles();
    void DrawParticles(const DrawContext& ctx, const Node& node) const;

private:
    Component& owner_;
    ParticleSystem system_;
    bool played_ = false;
};

}  // namespace engine
