/*
 * Simulates particles and records them as quads in a draw list. ParticleEffect drives a
 * ParticleSystem: Play starts a cycle and resumes the owner's late pass, StepParticles advances
 * the system until emission has ended and the last particle is gone, and DrawParticles reads the
 * result without changing it. World-space particles take the node's transform at birth, local ones
 * while being drawn.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/draw_context.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/time/world.h"

namespace engine {

namespace {

Vec2 Rotated(Vec2 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 Direction(float degrees) {
    return Rotated({1, 0}, degrees);
}

// The local origin is the identity because DrawParticles applies the node's transform later; using
// it here too would apply it twice.
ParticleOrigin OriginOf(const Node& node, ParticleSpace space) {
    if (space == ParticleSpace::kLocal) return {};
    return {node.Position().XY(), node.Rotation(), std::abs(node.LossyScale().x)};
}

}  // namespace

// The seed is read from settings_ because the argument has already been moved from, so settings_
// must stay declared before random_.
ParticleSystem::ParticleSystem(ParticleSettings settings)
    : settings_(std::move(settings)), random_(settings_.seed) {}

// Live particles and cycle progress stay: the particles keep their velocity and lifetime but take
// the new gravity, sizes and colours.
void ParticleSystem::SetSettings(ParticleSettings settings) {
    settings_ = std::move(settings);
    random_.Seed(settings_.seed);
}

void ParticleSystem::Play() {
    if (emitting_) return;
    emitting_ = true;
    time_ = 0;
    pending_ = 0;
}

void ParticleSystem::Update(float dt, const ParticleOrigin& origin) {
    dt = std::max(0.f, dt);
    // Moving comes before emission, so particles born in this step keep age 0 and their starting
    // place until the next one.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + settings_.gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_ || dt == 0) return;
    // The floor makes every full cycle below use up time; a looping cycle of zero length would
    // never end.
    const float duration = std::max(settings_.duration, 1e-3f);
    float left = dt;
    // One step may cross cycle ends: with duration 1, time_ 0.75 and dt 0.5, a loop emits over
    // [0.75, 1) and then [0, 0.25), while a one-shot stops after the first span.
    while (emitting_) {
        const float remaining = duration - time_;
        if (left < remaining) {
            EmitOver(time_, time_ + left, origin);
            time_ += left;
            return;
        }
        EmitOver(time_, duration, origin);
        left -= remaining;
        time_ = settings_.loop ? 0 : duration;
        emitting_ = settings_.loop;
    }
}

// Bursts due in [from, to) and the rate's share of that span.
void ParticleSystem::EmitOver(float from, float to, const ParticleOrigin& origin) {
    for (const ParticleBurst& burst : settings_.bursts) {
        if (burst.time >= from && burst.time < to) Emit(burst.count, origin);
    }
    // At rate 10 a span of 0.25 owes 2.5 particles: two are emitted and 0.5 is carried, so the
    // next such span emits three.
    pending_ += settings_.rate * (to - from);
    const int due = static_cast<int>(pending_);
    pending_ -= static_cast<float>(due);
    Emit(due, origin);
}

void ParticleSystem::Emit(int count, const ParticleOrigin& origin) {
    const ParticleSettings& s = settings_;
    // Particles beyond the cap are dropped, not owed. The order of the random draws below decides
    // what a given seed produces.
    for (int i = 0; i < count && Count() < s.maxParticles; ++i) {
        Particle p;
        p.lifetime = random_.Range(s.lifetimeMin, s.lifetimeMax);
        const float speed = random_.Range(s.speedMin, s.speedMax);
        const float angle = s.direction + random_.Range(-s.spread / 2, s.spread / 2);
        // Uniform over the disc: the square root keeps the centre from crowding.
        const float distance = s.spawnRadius * std::sqrt(random_.Range(0.f, 1.f));
        const Vec2 offset = Direction(random_.Range(0.f, 360.f)) * distance;
        p.position = origin.position + Rotated(offset, origin.rotation) * origin.scale;
        p.velocity = Direction(angle + origin.rotation) * (speed * origin.scale);
        particles_.push_back(p);
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return Lerp(settings_.colorStart, settings_.colorEnd, std::clamp(p.age / p.lifetime, 0.f, 1.f));
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return Lerp(settings_.sizeStart, settings_.sizeEnd, std::clamp(p.age / p.lifetime, 0.f, 1.f));
}

void ParticleEffect::Play() {
    system_.Play();
    played_ = true;
    owner_.ResumePass(UpdatePass::kLate);
}

void ParticleEffect::EnableParticles() {
    if (system_.Settings().playOnEnable) Play();
}

void ParticleEffect::DisableParticles() {
    system_.Stop();
    system_.Clear();
}

void ParticleEffect::StepParticles() {
    const ParticleSettings& s = system_.Settings();
    const Time& time = owner_.GetTime();
    system_.Update(s.unscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime(),
                   OriginOf(owner_.GetNode(), s.space));
    // After Stop the steps go on until the last particle dies. Checking played_ spares the node of
    // an effect that was never started, which has nothing playing on its first step either.
    if (system_.IsPlaying()) return;
    if (s.destroyWhenDone && played_) owner_.GetWorld().Destroy(owner_.GetNode());
    owner_.PausePass(UpdatePass::kLate);
}

void ParticleEffect::DrawParticles(const DrawContext& ctx, const Node& node) const {
    const ParticleSettings& s = system_.Settings();
    if (system_.Count() == 0) return;
    const float scale = std::abs(node.LossyScale().x) * ctx.space.scale;  // pixels per unit
    float aspect = 1;                                                     // width over height
    SDL_Texture* texture = nullptr;
    if (!s.sprite.empty()) {
        const SpriteInfo* info = ctx.sprites ? ctx.sprites->Info(s.sprite) : nullptr;
        if (!info || info->size.y <= 0) return;
        aspect = info->size.x / info->size.y;
        const float largest = std::max(s.sizeStart, s.sizeEnd) * scale;
        const int px = static_cast<int>(std::ceil(largest));
        // One texture serves every particle, sized for the largest they can get: 30.4 pixels at
        // aspect 2 asks for 62 by 31.
        texture = ctx.sprites->Texture(s.sprite, static_cast<int>(std::ceil(px * aspect)), px);
        if (!texture) return;
    }
    DrawList& list = *ctx.list;
    list.BeginGeometry(texture);
    for (const Particle& p : system_.Particles()) {
        const Vec3 at =
            s.space == ParticleSpace::kLocal ? node.TransformPoint({p.position}) : Vec3{p.position};
        const Vec2 centre = ctx.space.ToPixels(at);
        const float h = system_.SizeOf(p) * scale / 2, w = h * aspect;
        const SDL_Color color = Tinted(ctx, system_.ColorOf(p));
        // Corners are offset in pixels, so the quads stay upright when the node turns.
        const int first = list.AddVertex({{centre.x - w, centre.y - h}, color, {0, 0}});
        list.AddVertex({{centre.x + w, centre.y - h}, color, {1, 0}});
        list.AddVertex({{centre.x + w, centre.y + h}, color, {1, 1}});
        list.AddVertex({{centre.x - w, centre.y + h}, color, {0, 1}});
        list.AddTriangle(first, first + 1, first + 2);
        list.AddTriangle(first, first + 2, first + 3);
    }
    list.EndGeometry();
}

}  // namespace engine
