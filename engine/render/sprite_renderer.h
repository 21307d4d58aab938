#pragma once
// SpriteRenderer: one sprite in the world at its node, sized by its nominal pixels at 32 per
// world unit (or an explicit size), pivoted as its sprite says, tinted by its colour and by a
// shared Material (the night look tints every sprite that shares the day/night material).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprite_handle.h"
#include "engine/render/world_drawable.h"
#include "engine/scene/math.h"

namespace engine {

class SpriteLibrary;

// A tint shared by many renderers; tweening its colour changes them all.
struct Material {
    Color color{1, 1, 1, 1};
};

class SpriteRenderer : public WorldDrawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string sprite) : sprite_(std::move(sprite)) {}

    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string_view sprite);  // copies only when it changes
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }
    // Draws at this size in world units instead of the sprite's own.
    void SetSize(Vec2 worldSize) { size_ = worldSize; }
    std::optional<Vec2> Size() const { return size_; }

    void Draw(const DrawContext& ctx) override;

private:
    std::string sprite_;
    // What the last draw looked up, kept while the sprite and the library stay the same.
    SpriteLibrary* library_ = nullptr;
    const SpriteInfo* info_ = nullptr;
    SpriteHandle texture_;
    Color color_{1, 1, 1, 1};
    std::shared_ptr<Material> material_;
    std::optional<Vec2> size_;
};

}  // namespace engine
