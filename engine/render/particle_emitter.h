#pragma once
// ParticleEmitter: a particle effect in the world, drawn through the camera and sorted like any
// world drawable. It plays when its node becomes active (unless the settings say otherwise),
// advances in LateUpdate so it follows this frame's tweens, and, as a finished one-shot, can
// destroy its node (temporary effects made from templates).
// Pitfall: deactivating the node stops the effect and removes its live particles.

#include "engine/render/particles.h"
#include "engine/render/world_drawable.h"

namespace engine {

class ParticleEmitter : public WorldDrawable, public ParticleEffect {
public:
    explicit ParticleEmitter(ParticleSettings settings = {})
        : ParticleEffect(*this, std::move(settings)) {}

    void Draw(const DrawContext& ctx) override { DrawParticles(ctx, GetNode()); }

protected:
    void OnEnable() override { EnableParticles(); }
    void OnDisable() override { DisableParticles(); }
    void LateUpdate() override { StepParticles(); }
};

}  // namespace engine
