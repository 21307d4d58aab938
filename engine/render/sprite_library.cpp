/*
 * Turns sprite names into SDL textures at the sizes asked for, from SVG files under a root folder
 * and an optional manifest. Get is the centre: Find reads the SVG on first use, RasterSize rounds
 * the size to a coarse grid, and a missing grid texture is stood in for, requested from the worker
 * or rasterised at once. Where textures settle, a size that holds still gets an exact copy through
 * Resample. New textures enter through Keep, which charges them to the byte budget and lets Evict
 * make room. BeginFrame must open each frame, since the frame number drives settling and eviction.
 */
#include "engine/render/sprite_library.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/content/resource_name.h"

namespace engine {

namespace {

// The number in name="256" or name="256px" inside the root tag; attribute names must stand
// alone, so "stroke-width" is not "width".
std::optional<float> SvgAttribute(std::string_view head, std::string_view name) {
    for (std::size_t at = head.find(name); at != std::string_view::npos;
         at = head.find(name, at + 1)) {
        // A hit that lacks a space before it, an equals sign or an opening double quote only moves
        // the search on; once an opening quote is found, that attribute decides the result.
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
        // The fixed format takes no exponent, and the parse must reach the end of the value. So
        // "256px" gives 256, while "100%" stops at the percent sign and "1e3" at the e, and both
        // read as none.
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
    // All values are checked before the first is written, so a false return leaves out untouched.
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

// Height is shifted up by one so that the lowest bit is free for the exact flag: 100x50 has 100 in
// its low bits as a grid key and 101 as an exact one.
std::size_t SpriteLibrary::KeyHash::operator()(const Key& key) const {
    const auto sizes = (static_cast<std::size_t>(key.width) << 32) ^
                       (static_cast<std::size_t>(key.height) << 1) ^ key.exact;
    return std::hash<const void*>{}(key.sprite) ^ (sizes * 0x9E3779B97F4A7C15ull);
}

// A missing manifest is accepted silently; broken JSON is reported and ignored, because parsing is
// told not to throw. Entries may sit under "sprites" or at the top level, as an object keyed by
// name or as an array of objects with a string "name".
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
        ReadInfoFields(fields, sprites_[name].info);  // the size comes from the file on first use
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

// Textures belong to one renderer, so a different one, null included, clears them all, and that
// has to happen while the old one still exists. The same renderer with a new size keeps its
// textures and only changes the limits.
void SpriteLibrary::SetRenderer(SDL_Renderer* renderer, int width, int height) {
    if (renderer != renderer_) {
        Clear();
        renderer_ = renderer;
        SDL_RendererInfo info{};
        settles_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                   (info.flags & SDL_RENDERER_SOFTWARE) &&
                   (info.flags & SDL_RENDERER_TARGETTEXTURE);
    }
    outputPixels_ = static_cast<long>(width) * height;
    // The 4 is bytes per pixel: a 1920x1080 output has 2,073,600 pixels, or 8,294,400 bytes, which
    // kBudgetOutputs multiplies and kMinimumBudget bounds from below.
    if (!budgetSet_ && outputPixels_ > 0) {
        budget_ =
            std::max(kMinimumBudget, kBudgetOutputs * static_cast<std::size_t>(outputPixels_) * 4);
    }
}

void SpriteLibrary::BeginFrame() {
    // The frame number goes up first, so rasters collected below are stamped with the new frame
    // and Evict spares them.
    ++frame_;
    rasterTimeLeft_ = rasterTime_;
    CollectRasters();
    // A size missing from the last frame starts again from nothing.
    std::erase_if(settling_, [this](const auto& s) { return s.second.lastFrame < frame_ - 1; });
}

// kBroken is final: Find reads a file only in the kUnread state, so the file is not tried again
// and Get returns nothing for the sprite, even if it has textures.
void SpriteLibrary::Refuse(Sprite& sprite, std::string_view name, const std::string& why) {
    sprite.state = Sprite::State::kBroken;
    sprite.svg.clear();
    std::cerr << "sprites: \"" << PrintableName(name) << "\" " << why << "; it draws nothing\n";
}

void SpriteLibrary::Read(Sprite& sprite, std::string_view name) {
    if (auto problem = ResourceNameProblem(name)) {
        return Refuse(sprite, name, "is not a sprite name: " + *problem);
    }
    const std::filesystem::path file = root_ / (std::string(name) + ".svg");
    std::ifstream in(file, std::ios::binary);
    if (!in) return Refuse(sprite, name, "has no file " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    sprite.svg = text.str();
    if (sprite.svg.empty()) return Refuse(sprite, name, "has an empty file " + file.string());
    sprite.state = Sprite::State::kRead;
    if (!sprite.sized) {
        sprite.info.size = SvgSize(sprite.svg).value_or(Vec2{64, 64});
        sprite.sized = true;
    }
}

// An unknown name gets a record too, so a missing file is looked for and reported once. Keys and
// deferred work hold Sprite pointers, so records must not move or be erased while those exist.
SpriteLibrary::Sprite* SpriteLibrary::Find(std::string_view name) {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) it = sprites_.emplace(std::string(name), Sprite{}).first;
    Sprite& sprite = it->second;
    sprite.name = it->first;
    if (sprite.state == Sprite::State::kUnread) Read(sprite, name);
    return sprite.state == Sprite::State::kRead ? &sprite : nullptr;
}

const SpriteInfo* SpriteLibrary::Info(std::string_view name) {
    Sprite* sprite = Find(name);
    return sprite ? &sprite->info : nullptr;
}

// Up to 16 pixels each whole size is its own step, at least 1. Above that, 100 gives log2 times 8
// = 53.15, rounded up to 54, and 2^(54/8) = 107.6 becomes 108. The 1e-4 keeps rounding error from
// pushing an exact step up: 64 stays 64. Pass asked sizes, not earlier results: 108 would become
// 118.
int SpriteLibrary::QuantizeSize(float pixels) {
    if (pixels <= 16) return std::max(1, static_cast<int>(std::ceil(pixels)));
    // Steps of 2^(1/8), about 9%: a texture is drawn at most that much smaller than made.
    const float step = std::ceil(std::log2(pixels) * 8.f - 1e-4f) / 8.f;
    return static_cast<int>(std::ceil(std::exp2(step)));
}

bool SpriteLibrary::Fits(int width, int height) const {
    return outputPixels_ <= 0 ||
           static_cast<long>(width) * height <= kLargestRasterOutputs * outputPixels_;
}

std::pair<int, int> SpriteLibrary::RasterSize(int width, int height) const {
    if (Fits(width, height))
        return {QuantizeSize(static_cast<float>(width)), QuantizeSize(static_cast<float>(height))};
    // The square root spreads the cut over both sides and keeps the shape: an area four times the
    // limit gives 0.5, so each side is halved. Rounding up to the grid may then exceed the limit
    // slightly.
    const float scale = std::sqrt(static_cast<float>(kLargestRasterOutputs * outputPixels_) /
                                  (static_cast<float>(width) * static_cast<float>(height)));
    return {QuantizeSize(static_cast<float>(width) * scale),
            QuantizeSize(static_cast<float>(height) * scale)};
}

SpriteLibrary::Entry* SpriteLibrary::Lookup(const Key& key) {
    const auto it = textures_.find(key);
    if (it == textures_.end()) return nullptr;
    MarkUsed(it->second);
    return &it->second;
}

// Counts consecutive frames that asked for this exact size: asked for in frames 5, 6 and 7 it
// gives 1, 2 and 3, and after a gap in 8 it gives 1 again in 9. Several requests in one frame
// count once. Before the first BeginFrame the answer is 0.
int SpriteLibrary::SteadyFrames(const Key& exactKey) {
    if (frame_ == 0) return 0;
    Settling& steady = settling_[exactKey];
    if (steady.lastFrame != frame_) {
        steady.frames = steady.lastFrame == frame_ - 1 ? steady.frames + 1 : 1;
        steady.lastFrame = frame_;
    }
    return steady.frames;
}

// Distance is the logarithm of the width ratio, so for a width of 100, textures of 50 and 200 are
// equally far and the first found wins. Height is left to Near.
SpriteLibrary::Entry* SpriteLibrary::Closest(const Sprite& sprite, int width) {
    Entry* best = nullptr;
    float bestDistance = 0;
    for (Entry* entry : sprite.made) {
        const float distance =
            std::abs(std::log(static_cast<float>(entry->sprite.width) / static_cast<float>(width)));
        if (!best || distance < bestDistance) {
            best = entry;
            bestDistance = distance;
        }
    }
    return best;
}

bool SpriteLibrary::Near(const Entry& entry, int width, int height) {
    const float x = static_cast<float>(entry.sprite.width) / static_cast<float>(width);
    const float y = static_cast<float>(entry.sprite.height) / static_cast<float>(height);
    return x >= kNearSmallest && x <= kNearLargest && y >= kNearSmallest && y <= kNearLargest;
}

SpriteTexture SpriteLibrary::Get(std::string_view name, int width, int height) {
    lastEntry_ = nullptr;
    lastFinal_ = false;
    if (!renderer_ || width <= 0 || height <= 0) return {};
    Sprite* sprite = Find(name);
    if (!sprite) return {};
    const auto [gridWidth, gridHeight] = RasterSize(width, height);
    const bool canSettle = Settles(width, height);
    const Key exactKey{sprite, width, height, true};
    if (canSettle) {
        if (Entry* exact = Lookup(exactKey)) {
            lastEntry_ = exact;
            lastFinal_ = true;
            return exact->sprite;
        }
    }
    const int steady = SteadyFrames(exactKey);
    const Key gridKey{sprite, gridWidth, gridHeight, false};
    Entry* grid = Lookup(gridKey);
    if (!grid && deferring_) {
        const bool noted = std::any_of(deferred_.begin(), deferred_.end(),
                                       [&](const Deferred& d) { return d.key == gridKey; });
        if (!noted) deferred_.push_back({gridKey, sprite, width, height});
        return {};
    }
    if (!grid) {
        // A moving size makes do with a texture near it, a still one or one far from all the
        // sprite has asks the worker for its own; meanwhile the closest is drawn scaled.
        Entry* standIn = frame_ > 0 ? Closest(*sprite, width) : nullptr;
        const bool wanted = !standIn || !Near(*standIn, width, height) || steady >= kSettleFrames;
        if (standIn && !(wanted && Improve(gridKey, *sprite))) {
            MarkUsed(*standIn);
            lastEntry_ = standIn;
            return standIn->sprite;
        }
        if (!standIn) Rasterise(gridKey, *sprite, name);
        grid = Lookup(gridKey);
        if (!grid) {
            lastEntry_ = nullptr;
            return {};
        }
    }
    lastEntry_ = grid;
    const SpriteTexture made = grid->sprite;
    if (!canSettle || (made.width == width && made.height == height)) {
        lastFinal_ = true;
        return made;
    }
    if (steady < kSettleFrames || rasterTimeLeft_ <= 0) return made;  // settles later
    settling_.erase(exactKey);
    const auto start = std::chrono::steady_clock::now();
    // grid survives this call although Keep may evict, because Lookup has marked it used in this
    // frame.
    const SpriteTexture exact = Resample(exactKey, made);
    Spend(start);
    if (!exact.texture) {
        lastEntry_ = grid;
        return made;
    }
    lastFinal_ = true;
    // The grid texture only serves the next zoom now: first to go when the budget is tight.
    grid->superseded = true;
    return exact;
}

SpriteTexture SpriteLibrary::Use(SpriteHandle& handle, std::string_view name, int width,
                                 int height) {
    // Evicting or clearing textures raises epoch_, so the raw entry pointer is followed only while
    // nothing has been destroyed since it was stored. The name is not compared.
    if (handle.final && handle.epoch == epoch_ && handle.width == width &&
        handle.height == height) {
        MarkUsed(*static_cast<Entry*>(handle.entry));
        return handle.texture;
    }
    const SpriteTexture texture = Get(name, width, height);
    handle.texture = texture;
    handle.width = width;
    handle.height = height;
    // Read after Get, because Get itself may evict and raise epoch_; the earlier value would make
    // the handle stale at once.
    handle.epoch = epoch_;
    handle.entry = lastEntry_;
    handle.final = lastFinal_;
    return texture;
}

void SpriteLibrary::RasteriseDeferred(double seconds) {
    if (deferred_.empty()) return;
    const auto start = std::chrono::steady_clock::now();
    std::size_t done = 0;
    // The clock is checked after each item, so a call takes at least one, even with zero seconds.
    // Items that are no longer due are dropped from the queue as well.
    while (done < deferred_.size()) {
        const Deferred& next = deferred_[done++];
        const bool due = renderer_ && next.sprite->state == Sprite::State::kRead &&
                         !textures_.contains(next.key);
        if (due) MakeAhead(next);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        if (spent.count() >= seconds) break;
    }
    deferred_.erase(deferred_.begin(), deferred_.begin() + static_cast<std::ptrdiff_t>(done));
}

// The grid texture, and the exact one the first frames would settle on, so those frames need
// neither.
void SpriteLibrary::MakeAhead(const Deferred& deferred) {
    const SpriteTexture grid = Rasterise(deferred.key, *deferred.sprite, deferred.sprite->name);
    const Key exactKey{deferred.sprite, deferred.width, deferred.height, true};
    const bool exact = grid.width == deferred.width && grid.height == deferred.height;
    if (grid.texture && !exact && Settles(deferred.width, deferred.height) &&
        !textures_.contains(exactKey))
        Resample(exactKey, grid);
}

SpriteTexture SpriteLibrary::Rasterise(const Key& key, Sprite& sprite, std::string_view name) {
    SvgRaster raster = RasteriseSvg(sprite.svg, key.width, key.height);
    if (!raster.surface) {
        Refuse(sprite, name, raster.error);
        return {};
    }
    return KeepRaster(key, raster);
}

SpriteTexture SpriteLibrary::KeepRaster(const Key& key, SvgRaster& raster) {
    SDL_Surface* surface = raster.surface;
    SpriteTexture made{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h,
                       raster.opaque};
    SDL_FreeSurface(surface);
    raster.surface = nullptr;
    if (!made.texture) return {};
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    return Keep(key, made);
}

// A better raster for a size that has a stand-in: from the worker, waited for only while the
// frame's share of waiting lasts. True once the texture is there.
bool SpriteLibrary::Improve(const Key& key, Sprite& sprite) {
    // The request is queued before the time check, so a frame with no time left still starts the
    // work, and later frames find it pending instead of asking twice.
    auto pending = std::find_if(pending_.begin(), pending_.end(),
                                [&](const Pending& p) { return p.key == key; });
    if (pending == pending_.end()) {
        pending_.push_back({key, worker_.Request(sprite.svg, key.width, key.height)});
        pending = pending_.end() - 1;
    }
    if (rasterTimeLeft_ <= 0) return false;
    const auto start = std::chrono::steady_clock::now();
    const bool done = worker_.Wait(pending->ticket, std::chrono::duration<double>(rasterTimeLeft_));
    Spend(start);
    if (!done) return false;
    // pending must not be used after this call, since collecting erases from pending_. The check
    // that follows is needed because the raster may have failed.
    CollectRasters();
    return textures_.contains(key);
}

// One allowance covers both waiting and resampling in a frame. It may end below zero, which is why
// callers test for zero or less.
void SpriteLibrary::Spend(std::chrono::steady_clock::time_point since) {
    rasterTimeLeft_ -=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void SpriteLibrary::CollectRasters() {
    for (RasterWorker::Done& done : worker_.Take()) {
        const auto pending = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) {
            return p.ticket == done.ticket;
        });
        if (pending == pending_.end()) {
            SDL_FreeSurface(done.raster.surface);
            continue;
        }
        const Key key = pending->key;
        pending_.erase(pending);
        if (!done.raster.surface) {
            Refuse(*key.sprite, key.sprite->name, done.raster.error);
        } else if (!textures_.contains(key)) {
            KeepRaster(key, done.raster);
        } else {
            SDL_FreeSurface(done.raster.surface);
        }
    }
}

// Scales a texture once into a new one of exactly the key's size, the way drawing it scaled
// would every frame.
SpriteTexture SpriteLibrary::Resample(const Key& key, const SpriteTexture& from) {
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!target) return {};
    // The target and the draw colour belong to whoever is drawing, so both are saved and put back.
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
    SDL_SetTextureColorMod(from.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(from.texture, 255);
    SDL_SetTextureBlendMode(from.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, from.texture, nullptr, nullptr);
    SDL_SetTextureBlendMode(from.texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    return Keep(key, {target, key.width, key.height, from.opaque});
}

// key must not be in textures_ yet, or the old texture would leak and its bytes be counted twice;
// callers look it up first. The sprite's made list keeps the address of the map entry. A 108x108
// texture counts as 46,656 bytes.
SpriteTexture SpriteLibrary::Keep(const Key& key, const SpriteTexture& sprite) {
    const std::size_t bytes = static_cast<std::size_t>(sprite.width) * sprite.height * 4;
    Entry& entry = textures_[key];
    entry = Entry{sprite, bytes, frame_};
    key.sprite->made.push_back(&entry);
    bytes_ += bytes;
    lastEntry_ = &entry;
    Evict();  // what this frame has not used can go at once
    return sprite;
}

// Down to three quarters of the budget, so a cache at its limit does not evict every frame.
// Only textures this frame has not used go: the frame's recorded list still names the others.
// A sprite keeps its last texture: drawn again, it stands in while the worker rasterises, where
// a sprite with none would be rasterised while the frame waits (dozens at once after a zoom).
void SpriteLibrary::Evict() {
    if (bytes_ <= budget_) return;
    struct Candidate {
        bool superseded;
        std::int64_t lastUsed;
        Key key;
    };
    std::vector<Candidate> old;
    for (const auto& [key, entry] : textures_) {
        if (entry.lastUsed < frame_) old.push_back({entry.superseded, entry.lastUsed, key});
    }
    std::sort(old.begin(), old.end(), [](const Candidate& a, const Candidate& b) {
        if (a.superseded != b.superseded) return a.superseded;
        return a.lastUsed < b.lastUsed;
    });
    for (const Candidate& candidate : old) {
        const Key& key = candidate.key;
        // With a budget of 100 MB nothing is removed up to 100, and above it removal stops once 75
        // or less is held.
        if (bytes_ <= budget_ / 4 * 3) break;
        if (key.sprite->made.size() == 1) continue;
        const auto it = textures_.find(key);
        bytes_ -= it->second.bytes;
        SDL_DestroyTexture(it->second.sprite.texture);
        std::erase(key.sprite->made, &it->second);
        textures_.erase(it);
        ++epoch_;
    }
}

// The made lists point into textures_, so both are emptied together. Sprite records keep their SVG
// text, so another renderer rasterises them without reading the files again. Raising epoch_ makes
// Use ignore the handles drawers still hold. deferred_ stays, as it refers to sprites and not to
// textures.
void SpriteLibrary::Clear() {
    for (auto& [key, entry] : textures_)
        SDL_DestroyTexture(entry.sprite.texture);
    for (auto& [name, sprite] : sprites_)
        sprite.made.clear();
    textures_.clear();
    settling_.clear();
    worker_.Drop();
    pending_.clear();
    bytes_ = 0;
    lastEntry_ = nullptr;
    ++epoch_;
}

}  // namespace engine
