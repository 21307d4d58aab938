/*
 * Fills in the settings of three particle effects: a sparkle burst that waits to be played, a coin
 * pop that starts when enabled and destroys itself when done, and a steady trail of coins. Fields
 * not set here keep the engine's defaults.
 */
#include "game/scenes/effects.h"

namespace game::effects {

engine::ParticleSettings Sparkles(float size) {
    engine::ParticleSettings s;
    s.duration = 0.6f;
    s.playOnEnable = false;
    s.bursts = {{0, 18}, {0.15f, 10}};
    // The second burst comes before the shortest lifetime of 0.5 ends, so all 28 particles can be
    // alive together, within the cap of 40.
    s.maxParticles = 40;
    s.spawnRadius = 1.2f * size;
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 0.9f;
    s.speedMin = 1.5f * size;
    s.speedMax = 3.5f * size;
    s.spread = 360;
    s.gravity = {0, -2.f * size};
    s.sizeStart = 0.45f * size;
    s.sizeEnd = 0.1f * size;
    s.colorEnd = {1, 1, 0.8f, 0};
    s.sprite = "fx/sparkle";
    return s;
}

engine::ParticleSettings CoinPop() {
    engine::ParticleSettings s;
    s.duration = 0.5f;
    s.playOnEnable = true;
    s.destroyWhenDone = true;
    s.bursts = {{0, 6}};
    s.maxParticles = 8;
    s.lifetimeMin = 0.6f;
    s.lifetimeMax = 0.9f;
    s.speedMin = 2;
    s.speedMax = 3.5f;
    s.spread = 50;
    s.gravity = {0, -5};
    s.sizeStart = 0.45f;
    s.sizeEnd = 0.35f;
    s.colorEnd = {1, 1, 1, 0};
    s.sprite = "fx/coin";
    return s;
}

engine::ParticleSettings CoinTrail() {
    engine::ParticleSettings s;
    s.duration = 1.2f;
    s.playOnEnable = true;
    // At 30 a second and at most 0.6 seconds of life, about 18 coins are alive at once.
    s.rate = 30;
    s.maxParticles = 40;
    s.spawnRadius = 30;
    s.lifetimeMin = 0.4f;
    s.lifetimeMax = 0.6f;
    s.speedMin = 20;
    s.speedMax = 60;
    s.spread = 360;
    s.sizeStart = 56;
    s.sizeEnd = 30;
    s.colorEnd = {1, 1, 1, 0};
    s.space = engine::ParticleSpace::kWorld;
    s.sprite = "fx/coin";
    return s;
}

}  // namespace game::effects
