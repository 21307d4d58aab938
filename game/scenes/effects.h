#pragma once
// The game's particle effects, as settings to hand to an emitter.

#include "engine/render/particles.h"

namespace game::effects {

// A burst of sparkles when a room or a piece of furniture is finished (world units).
engine::ParticleSettings Sparkles(float size = 1);
// Coins that fly up from a sale or a payout (world units).
engine::ParticleSettings CoinPop();
// A stream of coins for a reward flying across the interface (reference units).
engine::ParticleSettings CoinTrail();

}  // namespace game::effects
