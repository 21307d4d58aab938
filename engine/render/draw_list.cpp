/*
 * Records a frame as commands grouped into items, finds what differs from another recorded frame,
 * and replays the commands to SDL. Each draw call appends a command, and Finish folds its hash and
 * clipped bounds into the item opened under the current id. FindChanges compares items by id, hash
 * and order and adds the affected bounds to a DirtyRegion, which CoverStretchedCopies widens
 * around small scaled copies. Replay then draws either everything or just what meets one area.
 * Geometry is built in steps on the last command, so nothing else may be recorded until
 * EndGeometry.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <utility>

#include "engine/render/dirty_region.h"

namespace engine {

namespace {

// The running hash is shifted and multiplied with each value, so the same values in another order
// give another result.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash * 0xFF51AFD7ED558CCDull;
}

std::uint64_t Bits(float v) {
    // Widened from 32 bits so that callers can shift one float into the upper half and pack two
    // into a single value. Comparison is by bit pattern, so 0 and -0 count as different.
    return std::bit_cast<std::uint32_t>(v);
}

std::uint64_t Mix(std::uint64_t hash, const SDL_Rect& r) {
    hash = Mix(hash, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.x)) << 32) |
                         static_cast<std::uint32_t>(r.y));
    return Mix(hash, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.w)) << 32) |
                         static_cast<std::uint32_t>(r.h));
}

std::uint64_t Mix(std::uint64_t hash, SDL_Color c) {
    return Mix(hash, (std::uint64_t{c.r} << 24) | (std::uint64_t{c.g} << 16) |
                         (std::uint64_t{c.b} << 8) | c.a);
}

std::uint64_t Hash(const DrawCommand& c, const std::vector<SDL_Vertex>& vertices,
                   const std::vector<int>& indices) {
    // Small fields are packed into separate bits of one word. Anything that affects how a command
    // looks must enter this hash, or FindChanges would take a changed item for an unchanged one.
    std::uint64_t h = Mix(0, (static_cast<std::uint64_t>(c.kind) << 24) |
                                 (static_cast<std::uint64_t>(c.blend) << 8) |
                                 (static_cast<std::uint64_t>(c.flip) << 2) |
                                 (std::uint64_t{c.hasSource} << 1) | c.hasClip);
    h = Mix(h, c.color);
    // The serial stands in for the texture pointer, because a new texture can be given a freed
    // one's address.
    h = Mix(h, c.serial);
    if (c.hasSource) h = Mix(h, c.source);
    if (c.hasClip) h = Mix(h, c.clip);
    h = Mix(h, (Bits(c.dest.x) << 32) | Bits(c.dest.y));
    h = Mix(h, (Bits(c.dest.w) << 32) | Bits(c.dest.h));
    h = Mix(h, std::bit_cast<std::uint64_t>(c.angle));
    h = Mix(h, (Bits(c.center.x) << 32) | Bits(c.center.y));
    for (int i = 0; i < c.vertexCount; ++i) {
        const SDL_Vertex& v = vertices[c.firstVertex + i];
        h = Mix(h, (Bits(v.position.x) << 32) | Bits(v.position.y));
        h = Mix(h, (Bits(v.tex_coord.x) << 32) | Bits(v.tex_coord.y));
        h = Mix(h, v.color);
    }
    // Indices count from the command's own first vertex, so the hash does not change when earlier
    // items add or drop vertices.
    for (int i = 0; i < c.indexCount; ++i)
        h = Mix(h, static_cast<std::uint32_t>(indices[c.firstIndex + i]));
    return h;
}

// The whole pixels a float box can touch, a pixel of margin for filtering and rounding.
SDL_Rect Outer(float x0, float y0, float x1, float y1) {
    // A span from 10.2 to 20.5 becomes 9 to 22: floor and ceil give 10 and 21, then the margin
    // widens both ends.
    const int left = static_cast<int>(std::floor(x0)) - 1;
    const int top = static_cast<int>(std::floor(y0)) - 1;
    const int right = static_cast<int>(std::ceil(x1)) + 1;
    const int bottom = static_cast<int>(std::ceil(y1)) + 1;
    return {left, top, right - left, bottom - top};
}

SDL_Rect CopyBounds(const SDL_FRect& dest, double angle, SDL_FPoint center) {
    if (angle == 0) return Outer(dest.x, dest.y, dest.x + dest.w, dest.y + dest.h);
    const double radians = angle * std::numbers::pi / 180;
    const auto cos = static_cast<float>(std::cos(radians));
    const auto sin = static_cast<float>(std::sin(radians));
    // The centre is given relative to the destination's corner, so it is moved into screen
    // coordinates before the corners are turned around it.
    const float cx = dest.x + center.x, cy = dest.y + center.y;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const SDL_FPoint corner :
         {SDL_FPoint{dest.x, dest.y}, SDL_FPoint{dest.x + dest.w, dest.y},
          SDL_FPoint{dest.x, dest.y + dest.h}, SDL_FPoint{dest.x + dest.w, dest.y + dest.h}}) {
        const float dx = corner.x - cx, dy = corner.y - cy;
        // With y growing downward this turns clockwise for positive angles, as SDL does. A corner
        // 10 pixels right of the centre lands 10 pixels below it at 90 degrees.
        const float x = cx + dx * cos - dy * sin, y = cy + dx * sin + dy * cos;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    SDL_Rect r = Outer(x0, y0, x1, y1);
    // SDL turns a copy through a surface of its own rounding: one more pixel all round.
    return {r.x - 1, r.y - 1, r.w + 2, r.h + 2};
}

bool IsEmpty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

SDL_Rect Joined(const SDL_Rect& a, const SDL_Rect& b) {
    // An empty box adds nothing, so a command clipped away, with bounds of all zeros, does not
    // stretch its item's box to the output's corner.
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

// Copies of at least this many pixels are cropped to the area they are replayed in.
constexpr float kCropArea = 256 * 256;

// A copy SDL scales without turning it: its source's size is not the whole pixels it is drawn at.
bool IsStretched(const DrawCommand& c) {
    if (c.kind != DrawCommand::Kind::kCopy || c.angle != 0 || c.flip != SDL_FLIP_NONE) return false;
    int width = c.source.w, height = c.source.h;
    if (!c.hasSource) SDL_QueryTexture(c.texture, nullptr, nullptr, &width, &height);
    // The cast drops the fraction as SDL does: a source 64 wide drawn at 64.9 still counts as
    // unscaled.
    return width != static_cast<int>(c.dest.w) || height != static_cast<int>(c.dest.h);
}

// The texel range [first, last) a pixel range [from, to) of a stretched copy samples, with a
// texel of margin for filtering, inside [begin, end).
std::pair<int, int> Texels(int from, int to, int origin, float perPixel, int begin, int end) {
    const int first = static_cast<int>(std::floor(static_cast<float>(from - origin) * perPixel));
    const int last = static_cast<int>(std::ceil(static_cast<float>(to - origin) * perPixel));
    return {std::max(begin, begin + first - 1), std::min(end, begin + last + 1)};
}

// The part of a scaled, unturned copy that lands in area: SDL stretches the whole source for
// every clipped copy, however little of it shows. SDL draws a copy at whole pixels, its corner
// and size cut to integers; the part keeps that mapping to within a pixel and is drawn at
// whole pixels too, so no column is lost between parts.
bool CropToArea(const DrawCommand& c, const SDL_Rect& area, SDL_Rect& source, SDL_FRect& dest) {
    if (c.angle != 0 || c.flip != SDL_FLIP_NONE) return false;
    // Stretching a small copy whole costs little, and only a whole copy samples exactly as an
    // unclipped one.
    if (c.dest.w * c.dest.h < kCropArea) return false;
    SDL_Rect full = c.source;
    if (!c.hasSource) {
        full.x = full.y = 0;
        SDL_QueryTexture(c.texture, nullptr, nullptr, &full.w, &full.h);
    }
    const SDL_Rect drawn{static_cast<int>(c.dest.x), static_cast<int>(c.dest.y),
                         static_cast<int>(c.dest.w), static_cast<int>(c.dest.h)};
    // A copy drawn at its source's size needs no stretching, so cropping would gain nothing; an
    // empty one would divide by zero below.
    if (drawn.w <= 0 || drawn.h <= 0 || (drawn.w == full.w && drawn.h == full.h)) return false;
    const float perPixelX = static_cast<float>(full.w) / static_cast<float>(drawn.w);
    const float perPixelY = static_cast<float>(full.h) / static_cast<float>(drawn.h);
    const auto [x0, x1] =
        Texels(area.x, area.x + area.w, drawn.x, perPixelX, full.x, full.x + full.w);
    const auto [y0, y1] =
        Texels(area.y, area.y + area.h, drawn.y, perPixelY, full.y, full.y + full.h);
    // The command's bounds are wider than the drawn pixels, so the area may touch only that
    // margin. Replay then falls back to the whole copy under its clip.
    if (x1 <= x0 || y1 <= y0) return false;
    source = {x0, y0, x1 - x0, y1 - y0};
    const auto pixel = [](int origin, int texel, int first, float perPixel) {
        return static_cast<float>(origin) + static_cast<float>(texel - first) / perPixel;
    };
    // Maps the chosen texels back to pixels and rounds outward. Texels 4 to 11 at 0.5 per pixel
    // from 100 give 108 to 122, which covers the wanted 110 to 120; the clip set by Replay cuts
    // the excess.
    const float left = std::floor(pixel(drawn.x, x0, full.x, perPixelX));
    const float top = std::floor(pixel(drawn.y, y0, full.y, perPixelY));
    const float right = std::ceil(pixel(drawn.x, x1, full.x, perPixelX));
    const float bottom = std::ceil(pixel(drawn.y, y1, full.y, perPixelY));
    dest = {left, top, right - left, bottom - top};
    return true;
}

}  // namespace

std::uint64_t TextureSerial(SDL_Texture* texture) {
    static std::uint64_t next = 0;
    if (!texture) return 0;
    // The serial is kept in the texture's user data, so that slot must hold nothing else: another
    // pointer there would be read back as a serial.
    auto serial = reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture));
    if (serial == 0) {
        // Counting starts at 1, leaving 0 to mean both a null texture and one not yet numbered.
        serial = ++next;
        SDL_SetTextureUserData(texture, reinterpret_cast<void*>(serial));
    }
    return serial;
}

void DrawList::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    // Clearing the vectors keeps their capacity, so a list reused for later frames rarely
    // allocates. The item id is not reset, so BeginItem must come before the first draw.
    items_.clear();
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    stretched_.clear();
    itemOpen_ = false;
    hasClip_ = false;
}

void DrawList::BeginItem(std::uint64_t id) {
    itemId_ = id;
    // The item itself is created by the first command added, so an id that draws nothing leaves no
    // entry for FindChanges to match.
    itemOpen_ = false;
}

void DrawList::SetClip(const SDL_Rect* clip) {
    // The clip is copied and holds for all later commands, across items, until the next SetClip or
    // Reset.
    hasClip_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

DrawCommand& DrawList::Add(DrawCommand::Kind kind) {
    if (!itemOpen_) {
        itemOpen_ = true;
        // The item remembers where its commands start; its count, hash and bounds start empty and
        // are built up by Finish.
        items_.push_back({itemId_, static_cast<int>(commands_.size()), 0, 0, {}});
    }
    // The reference points into the vector and is good only until the next command is added.
    DrawCommand& c = commands_.emplace_back();
    c.kind = kind;
    c.hasClip = hasClip_;
    c.clip = clip_;
    return c;
}

// Clips the command's bounds and adds the command to its item's hash and bounds.
void DrawList::Finish(DrawCommand& c, SDL_Rect bounds) {
    // Call this once the command's fields are complete, since the hash is taken from them here. A
    // command that falls outside the output or its clip stays in the list with empty bounds, which
    // Replay skips.
    const SDL_Rect output{0, 0, width_, height_};
    if (!SDL_IntersectRect(&bounds, &output, &c.bounds)) c.bounds = {};
    if (c.hasClip && !SDL_IntersectRect(&c.bounds, &c.clip, &c.bounds)) c.bounds = {};
    DrawItem& item = items_.back();
    ++item.commandCount;
    item.hash = Mix(item.hash, Hash(c, vertices_, indices_));
    item.bounds = Joined(item.bounds, c.bounds);
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dest,
                    SDL_Color mod, SDL_BlendMode blend, double angle, SDL_FPoint center,
                    SDL_RendererFlip flip) {
    if (!texture || dest.w <= 0 || dest.h <= 0 || mod.a == 0) return;
    DrawCommand& c = Add(DrawCommand::Kind::kCopy);
    c.texture = texture;
    c.serial = TextureSerial(texture);
    c.hasSource = source != nullptr;
    if (source) c.source = *source;
    c.dest = dest;
    c.color = mod;
    c.blend = blend;
    c.angle = angle;
    c.center = center;
    c.flip = flip;
    Finish(c, CopyBounds(dest, angle, center));
    // Only the copies too small for CropToArea are noted; CoverStretchedCopies later makes sure
    // these are repainted whole.
    if (IsStretched(c) && c.dest.w * c.dest.h < kCropArea)
        stretched_.push_back(static_cast<int>(commands_.size()) - 1);
}

void DrawList::Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) {
    // A fully transparent fill is dropped unless blending is off, when it still overwrites the
    // pixels beneath.
    if (rect.w <= 0 || rect.h <= 0 || (color.a == 0 && blend != SDL_BLENDMODE_NONE)) return;
    DrawCommand& c = Add(DrawCommand::Kind::kFill);
    c.dest = rect;
    c.color = color;
    c.blend = blend;
    Finish(c, Outer(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h));
}

void DrawList::BeginGeometry(SDL_Texture* texture) {
    // A null texture is allowed and gives triangles in plain vertex colours. The command is not
    // counted or hashed until EndGeometry, when its vertices are known.
    DrawCommand& c = Add(DrawCommand::Kind::kGeometry);
    c.texture = texture;
    c.serial = TextureSerial(texture);
    c.firstVertex = static_cast<int>(vertices_.size());
    c.firstIndex = static_cast<int>(indices_.size());
}

int DrawList::AddVertex(const SDL_Vertex& vertex) {
    assert(!commands_.empty() && commands_.back().kind == DrawCommand::Kind::kGeometry);
    vertices_.push_back(vertex);
    // Returns the vertex's place within this command, not in the shared array: the first is 0 even
    // when firstVertex is 8. AddTriangle expects these numbers.
    return commands_.back().vertexCount++;
}

void DrawList::AddTriangle(int a, int b, int c) {
    DrawCommand& command = commands_.back();
    indices_.insert(indices_.end(), {a, b, c});
    command.indexCount += 3;
}

void DrawList::EndGeometry() {
    DrawCommand& c = commands_.back();
    if (c.indexCount == 0) {
        // Nothing to draw: forget it, and its item when it was the only command.
        vertices_.resize(c.firstVertex);
        commands_.pop_back();
        // A zero count means this command opened the item, since earlier ones would have been
        // counted by Finish. Closing it lets the next draw under the same id open a new one.
        if (items_.back().commandCount == 0) {
            items_.pop_back();
            itemOpen_ = false;
        }
        return;
    }
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < c.vertexCount; ++i) {
        const SDL_FPoint p = vertices_[c.firstVertex + i].position;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    Finish(c, Outer(x0, y0, x1, y1));
}

void DrawList::Replay(SDL_Renderer* sdl, const SDL_Rect* area) const {
    bool clipped = false;
    SDL_Rect current{};
    auto setClip = [&](const SDL_Rect* clip) {
        // Skips clip calls that would change nothing. This relies on the renderer having no clip
        // when Replay starts.
        if (!clip && !clipped) return;
        if (clip && clipped && SDL_RectEquals(clip, &current)) return;
        clipped = clip != nullptr;
        if (clip) current = *clip;
        SDL_RenderSetClipRect(sdl, clip);
    };
    SDL_FRect dest;
    for (const DrawCommand& c : commands_) {
        if (IsEmpty(c.bounds) || (area && !SDL_HasIntersection(&c.bounds, area))) continue;
        SDL_Rect clip = c.clip;
        // Bounds already lie inside the command's clip, so a clipped command that meets the area
        // always has a real intersection here; the area alone serves commands without a clip.
        if (area && (!c.hasClip || !SDL_IntersectRect(&c.clip, area, &clip))) clip = *area;
        setClip(area || c.hasClip ? &clip : nullptr);
        switch (c.kind) {
            case DrawCommand::Kind::kCopy:
                // Colour, alpha and blend mode belong to the texture, which several commands may
                // share, so they are set again before each copy.
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                SDL_SetTextureBlendMode(c.texture, c.blend);
                if (SDL_Rect source; area && CropToArea(c, *area, source, dest)) {
                    SDL_RenderCopyF(sdl, c.texture, &source, &dest);
                } else if (c.angle == 0 && c.flip == SDL_FLIP_NONE) {
                    SDL_RenderCopyF(sdl, c.texture, c.hasSource ? &c.source : nullptr, &c.dest);
                } else {
                    SDL_RenderCopyExF(sdl, c.texture, c.hasSource ? &c.source : nullptr, &c.dest,
                                      c.angle, &c.center, c.flip);
                }
                break;
            case DrawCommand::Kind::kFill:
                SDL_SetRenderDrawBlendMode(sdl, c.blend);
                SDL_SetRenderDrawColor(sdl, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(sdl, &c.dest);
                break;
            case DrawCommand::Kind::kGeometry:
                if (c.texture) {
                    // Vertex colours tint the triangles: nothing else may.
                    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(c.texture, 255);
                    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                }
                SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
                // Passing the arrays from this command's first vertex is what makes its local
                // indices valid.
                SDL_RenderGeometry(sdl, c.texture, vertices_.data() + c.firstVertex, c.vertexCount,
                                   indices_.data() + c.firstIndex, c.indexCount);
                break;
        }
    }
    // Leaves the renderer unclipped for whatever draws next.
    setClip(nullptr);
}

// The region is only added to, so it must first be Reset to the output's size; Add clips against
// that size.
void FindChanges(const DrawList& before, const DrawList& after, DirtyRegion& region) {
    const auto& old = before.Items();
    const auto& now = after.Items();
    if (before.Width() != after.Width() || before.Height() != after.Height()) {
        region.AddAll();
        return;
    }
    // Most frames: the same items in the same order, a few of them changed.
    std::size_t same = 0;
    for (; same < old.size() && same < now.size() && old[same].id == now[same].id; ++same) {
        if (old[same].hash == now[same].hash) continue;
        // Both places are needed: the old one to erase what was there, the new one to draw it.
        region.Add(old[same].bounds);
        region.Add(now[same].bounds);
    }
    if (same == old.size() && same == now.size()) return;
    // Items came, went or moved in the order: match the rest by id.
    std::unordered_map<std::uint64_t, std::size_t> oldAt;
    for (std::size_t i = same; i < old.size(); ++i) {
        // Matching by id needs unique ids among the remaining old items, so a repeat gives up and
        // repaints everything.
        if (!oldAt.emplace(old[i].id, i).second) return region.AddAll();  // an item drawn twice
    }
    std::vector<bool> matched(old.size(), false);
    std::size_t latest = same;  // the furthest old place matched so far
    for (std::size_t i = same; i < now.size(); ++i) {
        const auto found = oldAt.find(now[i].id);
        // An item that is new, or that repeats an id already matched, dirties only where it is
        // now.
        if (found == oldAt.end() || matched[found->second]) {
            region.Add(now[i].bounds);
            continue;
        }
        const std::size_t at = found->second;
        matched[at] = true;
        // Of two items that swapped places, the one found out of order covers where they meet.
        if (old[at].hash != now[i].hash || at < latest) {
            // Going from A B C to B A C, B matches place 1 and raises latest to 1; A then matches
            // place 0, below it, and is repainted although its hash is the same. C at place 2 is
            // left alone.
            region.Add(old[at].bounds);
            region.Add(now[i].bounds);
        }
        latest = std::max(latest, at);
    }
    for (std::size_t i = same; i < old.size(); ++i) {
        // Old items that found no partner are gone, so what they covered must be redrawn.
        if (!matched[i]) region.Add(old[i].bounds);
    }
}

void CoverStretchedCopies(const DrawList& list, DirtyRegion& region) {
    const auto& commands = list.Commands();
    // Each pass may grow a rectangle into another copy; a handful of passes settles it.
    for (int pass = 0; pass < 8 && !region.All(); ++pass) {
        bool grew = false;
        for (const int index : list.StretchedCopies()) {
            const SDL_Rect& bounds = commands[index].bounds;
            for (const SDL_Rect& rect : region.Rects()) {
                SDL_Rect both;
                // Copies that miss the rectangle or lie wholly inside it need nothing. One at {0,
                // 0, 40, 40} meeting {30, 30, 20, 20} is only partly covered, so its full bounds
                // are added and the two merge into {0, 0, 50, 50}.
                if (!SDL_IntersectRect(&bounds, &rect, &both) || SDL_RectEquals(&both, &bounds))
                    continue;
                region.Add(bounds);
                grew = true;
                // Add may have rearranged the rectangles this loop is walking, so it must stop
                // here; the next pass looks at the new set.
                break;
            }
        }
        if (!grew) return;
    }
}

}  // namespace engine
