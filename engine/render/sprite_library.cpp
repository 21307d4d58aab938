#include "engine/render/sprite_library.h"

#include <SDL2/SDL_image.h>

#include <cctype>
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
        while (i < head.size() && std::isspace(static_cast<unsigned char>(head[i]))) ++i;
        if (!alone || i >= head.size() || head[i] != '=') continue;
        ++i;
        while (i < head.size() && std::isspace(static_cast<unsigned char>(head[i]))) ++i;
        if (i >= head.size() || head[i] != '"') continue;
        const std::size_t end = head.find('"', i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view value = head.substr(i + 1, end - i - 1);
        if (value.ends_with("px")) value.remove_suffix(2);
        if (value.empty() || value.find_first_not_of("0123456789.") != std::string_view::npos)
            return std::nullopt;
        return std::stof(std::string(value));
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

void ReadInfoFields(const nlohmann::json& j, SpriteInfo& info) {
    if (auto it = j.find("pivot"); it != j.end() && it->is_array() && it->size() == 2) {
        info.pivot = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    }
    if (auto it = j.find("border"); it != j.end() && it->is_array() && it->size() == 4) {
        for (int i = 0; i < 4; ++i)
            info.border[i] = (*it)[i].get<float>();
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
            if (item.contains("name")) add(item["name"].get<std::string>(), item);
        }
    }
}

void SpriteLibrary::SetRenderer(SDL_Renderer* renderer) {
    if (renderer == renderer_) return;
    Clear();
    renderer_ = renderer;
}

std::optional<std::string> SpriteLibrary::ReadSvg(std::string_view name) {
    if (auto it = svgText_.find(name); it != svgText_.end()) return it->second;
    if (missing_.contains(name)) return std::nullopt;
    std::ifstream in;
    if (IsSafeName(name)) in.open(root_ / (std::string(name) + ".svg"), std::ios::binary);
    if (!in) {
        missing_.emplace(name);
        std::cerr << "sprites: no sprite \"" << name << "\" under " << root_ << "\n";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return svgText_.emplace(std::string(name), text.str()).first->second;
}

const SpriteInfo* SpriteLibrary::Info(std::string_view name) {
    auto svg = ReadSvg(name);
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

SDL_Texture* SpriteLibrary::Texture(std::string_view name, int width, int height) {
    if (!renderer_ || width <= 0 || height <= 0) return nullptr;
    width = QuantizeSize(static_cast<float>(width));
    height = QuantizeSize(static_cast<float>(height));
    std::string key(name);
    key += '@' + std::to_string(width) + 'x' + std::to_string(height);
    if (auto it = textures_.find(key); it != textures_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return it->second.texture;
    }
    auto svg = ReadSvg(name);
    if (!svg) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!surface) {
        std::cerr << "sprites: cannot rasterise \"" << name << "\": " << IMG_GetError() << "\n";
        missing_.emplace(name);
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const std::size_t bytes = static_cast<std::size_t>(surface->w) * surface->h * 4;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    lru_.push_front(key);
    textures_[key] = Entry{texture, bytes, lru_.begin()};
    bytes_ += bytes;
    if (bytes_ > budget_) Evict();
    return texture;
}

void SpriteLibrary::Evict() {
    while (bytes_ > budget_ * 3 / 4 && lru_.size() > 1) {
        auto it = textures_.find(lru_.back());
        bytes_ -= it->second.bytes;
        SDL_DestroyTexture(it->second.texture);
        textures_.erase(it);
        lru_.pop_back();
    }
}

void SpriteLibrary::Trim() {
    Evict();
}

void SpriteLibrary::Clear() {
    for (auto& [key, entry] : textures_)
        SDL_DestroyTexture(entry.texture);
    textures_.clear();
    lru_.clear();
    bytes_ = 0;
}

}  // namespace engine
