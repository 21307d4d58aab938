#include "engine/render/sprite_library.h"

#include <SDL2/SDL_image.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

namespace {

bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos)
        return false;
    for (char c : name) {
        const bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ||
                        c == '/' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// The number in name="256" or name="256px" inside the root tag; attribute names must stand
// alone, so "stroke-width" is not "width".
std::optional<float> SvgAttribute(std::string_view head, std::string_view name) {
    for (std::size_t at = head.find(name); at != std::string_view::npos;
         at = head.find(name, at + 1)) {
        const bool alone = at > 0 && std::isspace(static_cast<unsigned char>(head[at - 1]));
        std::size_t i = at + name.size();
        while (i < head.size() && std::isspace(static_cast<unsigned char>(head[i])))
            ++i;
        if (!alone || i >= head.size() || head[i] != '=') continue;
        ++i;
        while (i < head.size() && std::isspace(static_cast<unsigned char>(head[i])))
            ++i;
        if (i >= head.size() || head[i] != '"') continue;
        const std::size_t end = head.find('"', i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view value = head.substr(i + 1, end - i - 1);
        if (value.ends_with("px")) value.remove_suffix(2);
        // A size that is not a plain positive number reads as none (the caller's default).
        float number = 0;
        const char* last = value.data() + value.size();
        const auto parsed = std::from_chars(value.data(), last, number, std::chars_format::fixed);
        const bool whole = parsed.ec == std::errc() && parsed.ptr == last;
        if (!whole || !std::isfinite(number) || number <= 0) return std::nullopt;
        return number;
    }
    return std::nullopt;
}

// width="256" height="160" on the root element, "px" allowed.
std::optional<Vec2> SvgSize(const std::string& svg) {
    std::size_t open = svg.find("<svg");
    while (open != std::string::npos && open + 4 < svg.size() &&
           !std::isspace(static_cast<unsigned char>(svg[open + 4])) && svg[open + 4] != '>')
        open = svg.find("<svg", open + 1);
    if (open == std::string::npos) return std::nullopt;
    const std::size_t close = svg.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    const std::string_view head = std::string_view(svg).substr(open, close - open);
    const auto width = SvgAttribute(head, "width");
    const auto height = SvgAttribute(head, "height");
    if (!width || !height) return std::nullopt;
    return Vec2{*width, *height};
}

// Numbers only: a manifest entry of another type is skipped rather than thrown on.
template <std::size_t N>
bool ReadNumbers(const nlohmann::json& j, const char* field, float (&out)[N]) {
    auto it = j.find(field);
    if (it == j.end() || !it->is_array() || it->size() != N) return false;
    for (const auto& value : *it)
        if (!value.is_number()) return false;
    for (std::size_t i = 0; i < N; ++i)
        out[i] = (*it)[i].get<float>();
    return true;
}

void ReadInfoFields(const nlohmann::json& j, SpriteInfo& info) {
    if (!j.is_object()) return;
    if (float pivot[2]; ReadNumbers(j, "pivot", pivot)) info.pivot = {pivot[0], pivot[1]};
    float border[4];
    if (ReadNumbers(j, "border", border)) {
        for (int i = 0; i < 4; ++i)
            info.border[i] = border[i];
        info.sliced = true;
    }
}

}  // namespace

SpriteLibrary::SpriteLibrary(std::filesystem::path root) : root_(std::move(root)) {
    LoadManifest();
}

SpriteLibrary::~SpriteLibrary() {
    Clear();
}

void SpriteLibrary::LoadManifest() {
    std::ifstream in(root_ / "sprites.json");
    if (!in) return;
    const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
    if (manifest.is_discarded()) {
        std::cerr << "sprites: " << (root_ / "sprites.json") << " is not valid JSON\n";
        return;
    }
    const nlohmann::json& list = manifest.contains("sprites") ? manifest["sprites"] : manifest;
    auto add = [&](const std::string& name, const nlohmann::json& fields) {
        SpriteInfo info;
        ReadInfoFields(fields, info);
        infos_[name] = info;  // the size comes from the file itself on first use
    };
    if (list.is_object()) {
        for (auto it = list.begin(); it != list.end(); ++it)
            add(it.key(), it.value());
    } else if (list.is_array()) {
        for (const auto& item : list) {
            if (item.is_object() && item.contains("name") && item["name"].is_string())
                add(item["name"].get<std::string>(), item);
        }
    }
}

void SpriteLibrary::SetRenderer(SDL_Renderer* renderer) {
    if (renderer == renderer_) return;
    Clear();
    renderer_ = renderer;
    SDL_RendererInfo info{};
    settles_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
               (info.flags & SDL_RENDERER_SOFTWARE) && (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

void SpriteLibrary::BeginFrame() {
    ++frame_;
    // A size missing from the last frame starts again from nothing.
    std::erase_if(settling_, [this](const auto& s) { return s.second.lastFrame < frame_ - 1; });
}

const std::string* SpriteLibrary::ReadSvg(std::string_view name) {
    if (auto it = svgText_.find(name); it != svgText_.end()) return &it->second;
    if (missing_.contains(name)) return nullptr;
    std::ifstream in;
    if (IsSafeName(name)) in.open(root_ / (std::string(name) + ".svg"), std::ios::binary);
    if (!in) {
        missing_.emplace(name);
        std::cerr << "sprites: no sprite \"" << name << "\" under " << root_ << "\n";
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return &svgText_.emplace(std::string(name), text.str()).first->second;
}

const SpriteInfo* SpriteLibrary::Info(std::string_view name) {
    // Every drawn sprite asks each frame: answer known ones without touching the file text.
    if (auto it = infos_.find(name); it != infos_.end() && it->second.size.x != 0)
        return &it->second;
    const std::string* svg = ReadSvg(name);
    if (!svg) return nullptr;
    SpriteInfo& info = infos_[std::string(name)];
    if (info.size.x == 0) {
        const auto size = SvgSize(*svg);
        info.size = size.value_or(Vec2{64, 64});
    }
    return &info;
}

int SpriteLibrary::QuantizeSize(float pixels) {
    if (pixels <= 16) return std::max(1, static_cast<int>(std::ceil(pixels)));
    // Steps of 2^(1/8), about 9%: a texture is drawn at most that much smaller than made.
    const float step = std::ceil(std::log2(pixels) * 8.f - 1e-4f) / 8.f;
    return static_cast<int>(std::ceil(std::exp2(step)));
}

std::string SpriteLibrary::Key(std::string_view name, int width, int height) {
    std::string key;
    key.reserve(name.size() + 12);
    key.append(name);
    key += '@';
    key += std::to_string(width);
    key += 'x';
    key += std::to_string(height);
    return key;
}

const SpriteTexture* SpriteLibrary::Find(const std::string& key) {
    const auto it = textures_.find(key);
    if (it == textures_.end()) return nullptr;
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    return &it->second.sprite;
}

SpriteTexture SpriteLibrary::Get(std::string_view name, int width, int height) {
    if (!renderer_ || width <= 0 || height <= 0) return {};
    const int gridWidth = QuantizeSize(static_cast<float>(width));
    const int gridHeight = QuantizeSize(static_cast<float>(height));
    const bool onGrid = gridWidth == width && gridHeight == height;
    const bool canSettle = settles_ && frame_ > 0;
    std::string exactKey;
    if (canSettle && !onGrid) {
        exactKey = Key(name, width, height);
        if (const SpriteTexture* exact = Find(exactKey)) return *exact;
    }
    const std::string gridKey = Key(name, gridWidth, gridHeight);
    SpriteTexture grid;
    if (const SpriteTexture* found = Find(gridKey)) {
        grid = *found;
    } else {
        grid = Rasterise(gridKey, name, gridWidth, gridHeight);
    }
    if (!canSettle || !grid.texture || (grid.width == width && grid.height == height)) return grid;
    if (onGrid) {
        // The rasteriser rounds a scaled size up, so a grid size can come out a pixel larger;
        // its exact texture needs a key of its own.
        exactKey = Key(name, width, height) + '!';
        if (const SpriteTexture* exact = Find(exactKey)) return *exact;
    }
    Settling& settling = settling_[exactKey];
    if (settling.lastFrame != frame_) {
        settling.frames = settling.lastFrame == frame_ - 1 ? settling.frames + 1 : 1;
        settling.lastFrame = frame_;
    }
    if (settling.frames < kSettleFrames) return grid;
    settling_.erase(exactKey);
    const SpriteTexture exact = Resample(std::move(exactKey), grid, width, height);
    if (!exact.texture) return grid;
    // The grid texture only serves the next zoom now: first to go when the budget is tight.
    if (const auto it = textures_.find(gridKey); it != textures_.end())
        lru_.splice(lru_.end(), lru_, it->second.lru);
    return exact;
}

namespace {
// True when no pixel of the surface lets anything show through.
bool IsOpaque(SDL_Surface* surface) {
    const Uint32 alpha = surface->format->Amask;
    if (alpha == 0) return true;
    if (surface->format->BytesPerPixel != 4) return false;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & alpha) != alpha) return false;
        }
    }
    return true;
}
}  // namespace

SpriteTexture SpriteLibrary::Rasterise(std::string key, std::string_view name, int width,
                                       int height) {
    auto svg = ReadSvg(name);
    if (!svg) return {};
    SDL_RWops* rw = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!surface) {
        std::cerr << "sprites: cannot rasterise \"" << name << "\": " << IMG_GetError() << "\n";
        missing_.emplace(name);
        return {};
    }
    // In the screen's own pixel order: the software renderer copies a texture of another order
    // through a slow converting blit on every draw.
    if (SDL_Surface* ordered = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
        SDL_FreeSurface(surface);
        surface = ordered;
    }
    SpriteTexture sprite{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h,
                         IsOpaque(surface)};
    SDL_FreeSurface(surface);
    if (!sprite.texture) return {};
    SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
    return Keep(std::move(key), sprite);
}

// Scales a texture once into a new one of exactly width × height, the way drawing it scaled
// would every frame.
SpriteTexture SpriteLibrary::Resample(std::string key, const SpriteTexture& from, int width,
                                      int height) {
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) return {};
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, target) != 0) {
        SDL_DestroyTexture(target);
        return {};
    }
    Uint8 r, g, b, a;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    // The source's pixels as they are, alpha included: no blending, no tint left by a draw.
    Uint8 mr, mg, mb, ma;
    SDL_GetTextureColorMod(from.texture, &mr, &mg, &mb);
    SDL_GetTextureAlphaMod(from.texture, &ma);
    SDL_SetTextureColorMod(from.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(from.texture, 255);
    SDL_SetTextureBlendMode(from.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, from.texture, nullptr, nullptr);
    SDL_SetTextureBlendMode(from.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(from.texture, mr, mg, mb);
    SDL_SetTextureAlphaMod(from.texture, ma);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    return Keep(std::move(key), {target, width, height, from.opaque});
}

SpriteTexture SpriteLibrary::Keep(std::string key, const SpriteTexture& sprite) {
    const std::size_t bytes = static_cast<std::size_t>(sprite.width) * sprite.height * 4;
    lru_.push_front(key);
    textures_[std::move(key)] = Entry{sprite, bytes, lru_.begin()};
    bytes_ += bytes;
    if (bytes_ > budget_) Evict();
    return sprite;
}

void SpriteLibrary::Evict() {
    while (bytes_ > budget_ * 3 / 4 && lru_.size() > 1) {
        auto it = textures_.find(lru_.back());
        bytes_ -= it->second.bytes;
        SDL_DestroyTexture(it->second.sprite.texture);
        textures_.erase(it);
        lru_.pop_back();
    }
}

void SpriteLibrary::Trim() {
    Evict();
}

void SpriteLibrary::Clear() {
    for (auto& [key, entry] : textures_)
        SDL_DestroyTexture(entry.sprite.texture);
    textures_.clear();
    lru_.clear();
    settling_.clear();
    bytes_ = 0;
}

}  // namespace engine
