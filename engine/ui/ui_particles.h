#pragma once
// UiParticles: a particle effect inside a canvas (flying coins and diamonds, reward bursts),
// drawn in its place among the interface elements. Sizes, speeds and gravity are in the
// canvas's reference units. It never takes presses. Otherwise it behaves as ParticleEmitter:
// plays when its node becomes active unless told otherwise, advances in LateUpdate, and a
// finished one-shot can destroy its node.

#include "engine/render/particles.h"
#include "engine/ui/graphic.h"

namespace engine {

class UiParticles : public Graphic, public ParticleEffect {
public:
    explicit UiParticles(ParticleSettings settings = {})
        : ParticleEffect(*this, std::move(settings)) {}

    void DrawGraphic(const DrawContext& ctx) override { DrawParticles(ctx, GetNode()); }
    bool HitTest(Vec2 /*canvasPoint*/) const override { return false; }

protected:
    void OnEnable() override { EnableParticles(); }
    void OnDisable() override { DisableParticles(); }
    void LateUpdate() override { StepParticles(); }
};

}  // namespace engine
