/*
 * Opens a window or an offscreen surface with its SDL renderer, and turns a world into a picture
 * once per Render call. Render swaps the two draw lists, has Record fill the current one, marks
 * where it differs from the previous one, then Repaint replays the list there and Present shows
 * the result. RefreshSize keeps the size-dependent state in step, from the sprite library to the
 * cache texture. Both factories return null and fill the error text on failure; otherwise they
 * hand their SDL objects to a Renderer, which destroys them.
 */
#include "engine/render/renderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/world_drawable.h"
#include "engine/text/text_renderer.h"
#include "engine/time/world.h"

namespace engine {

namespace {

constexpr std::uint64_t kBackgroundItem = 0;  // no object has id 0

std::string Lowered(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Whether an accelerated SDL renderer draws through an OpenGL that runs on the CPU.
bool DrawsOnTheCpu(SDL_Renderer* sdl) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // The context SDL made with the renderer has to be current here. A missing function or a null
    // string counts as not on the CPU, so the accelerated renderer is kept.
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name && IsSoftwareRasteriser(reinterpret_cast<const char*>(name));
}

// Starts hidden because OpenWindow may destroy the first window and make a second; only the one
// that ends up with a renderer is shown.
SDL_Window* NewWindow(const std::string& title, int width, int height) {
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                            height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

}  // namespace

// Matches anywhere in the string and ignores case, so "Software Rasterizer" counts. The names in
// the list must stay in lower case, as only the given string is lowered.
bool IsSoftwareRasteriser(std::string_view glRenderer) {
    const std::string name = Lowered(glRenderer);
    for (const char* cpu : {"llvmpipe", "softpipe", "software rasterizer", "swrast"}) {
        if (name.find(cpu) != std::string::npos) return true;
    }
    return false;
}

// Takes ownership of the three SDL objects. Name() queries sdl_, so sdl_ has to stay declared
// ahead of screenKeepsPicture_: members are initialised in declaration order.
Renderer::Renderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* sdl,
                   SpriteLibrary& sprites)
    : window_(window),
      surface_(surface),
      sdl_(sdl),
      screenKeepsPicture_(!window || Name() == "software"),
      sprites_(sprites) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    RefreshSize();
}

// The library's textures belong to sdl_, so it lets go of them first; then go the cache texture,
// the renderer, and last the surface or window the renderer draws on. The library is held by
// reference and must outlive this object.
Renderer::~Renderer() {
    sprites_.SetRenderer(nullptr);
    if (cache_) SDL_DestroyTexture(cache_);
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

std::unique_ptr<Renderer> Renderer::OpenWindow(const std::string& title, int width, int height,
                                               SpriteLibrary& sprites, std::string& error,
                                               RendererChoice choice) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Window* window = NewWindow(title, width, height);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* sdl = nullptr;
    if (choice != RendererChoice::kSoftware) {
        sdl = SDL_CreateRenderer(
            window, -1,
            SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
        // Only kAuto gives up an accelerated renderer for running on the CPU; kAccelerated keeps
        // it. When creation itself fails, sdl stays null and the software branch below takes over.
        if (sdl && choice == RendererChoice::kAuto && DrawsOnTheCpu(sdl)) {
            // The window carried an OpenGL context; a fresh one takes the software surface.
            SDL_DestroyRenderer(sdl);
            sdl = nullptr;
            SDL_DestroyWindow(window);
            window = NewWindow(title, width, height);
            if (!window) {
                error = std::string("cannot open a window: ") + SDL_GetError();
                return nullptr;
            }
        }
    }
    if (!sdl) {
        // The window's own surface, not one uploaded through another renderer each frame.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdl) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_ShowWindow(window);
    return std::unique_ptr<Renderer>(new Renderer(window, nullptr, sdl, sprites));
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height, SpriteLibrary& sprites,
                                                    std::string& error) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("cannot make a ") + std::to_string(width) + "x" +
                std::to_string(height) + " surface: " + SDL_GetError();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        error = std::string("cannot create a software renderer: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(nullptr, surface, sdl, sprites));
}

std::string Renderer::Name() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl_, &info) != 0) return "unknown";
    return info.name;
}

// A software window presents through its surface, never through SDL_RenderPresent, so nothing
// waits there even where SDL would simulate vsync.
bool Renderer::HasVsync() const {
    SDL_RendererInfo info{};
    return window_ && !screenKeepsPicture_ && SDL_GetRendererInfo(sdl_, &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void Renderer::RefreshSize() {
    SDL_GetRendererOutputSize(sdl_, &width_, &height_);
    sprites_.SetRenderer(sdl_, width_, height_);
    repaintAll_ = true;
    if (cache_) {
        SDL_DestroyTexture(cache_);
        cache_ = nullptr;
    }
}

// Where the screen does not keep its picture between frames, the kept picture is a texture,
// copied to the screen each frame.
bool Renderer::MakeCache() {
    if (screenKeepsPicture_ || cache_) return true;
    cache_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_,
                               height_);
    if (cache_) SDL_SetTextureBlendMode(cache_, SDL_BLENDMODE_NONE);
    // A new target texture has undefined contents, so the first frame into it must cover every
    // pixel.
    repaintAll_ = true;
    return cache_ != nullptr;
}

// Order matters: BeginFrame opens the sprite library's new frame before recording asks it for
// textures, and MakeCache runs before repaintAll_ is read because creating the cache sets that
// flag. The flag is cleared only once this frame has used it.
void Renderer::Render(World& world) {
    sprites_.BeginFrame();
    if (text_) text_->BeginFrame();
    // The finished list becomes the one to compare with, and Record resets and refills the older
    // one, so no list is copied.
    std::swap(current_, previous_);
    Record(world);
    // Without a kept picture every frame is drawn whole.
    const bool kept = MakeCache();
    dirty_.Reset(width_, height_);
    if (repaintAll_ || !kept) {
        dirty_.AddAll();
    } else {
        FindChanges(*previous_, *current_, dirty_);
        CoverStretchedCopies(*current_, dirty_);
    }
    repaintAll_ = false;
    Repaint();
    Present();
    sprites_.EndFrame();
}

void Renderer::Record(World& world) {
    DrawList& list = *current_;
    list.Reset(width_, height_);
    DrawContext ctx;
    ctx.sdl = sdl_;
    ctx.list = &list;
    ctx.sprites = &sprites_;
    ctx.text = text_;
    ctx.textSystem = textSystem_;
    ctx.width = width_;
    ctx.height = height_;
    Camera* camera = Camera::Main(world);
    // Without a camera the background is opaque black and no world drawable is recorded, but the
    // passes still run.
    const SDL_Color bg = ToSdl(camera ? camera->Background() : Color{0, 0, 0, 1});
    list.BeginItem(kBackgroundItem);
    list.Fill({0, 0, static_cast<float>(width_), static_cast<float>(height_)},
              {bg.r, bg.g, bg.b, 255}, SDL_BLENDMODE_NONE);
    if (camera) {
        ctx.space = camera->WorldSpace({static_cast<float>(width_), static_cast<float>(height_)});
        for (WorldDrawable* drawable : order_.Of(world)) {
            if (!drawable->IsActiveAndEnabled()) continue;
            list.BeginItem(drawable->Id());
            drawable->Draw(ctx);
        }
    }
    // Passes run in the order they were added and share one context, so a change one makes to it
    // is seen by the next.
    for (auto& pass : passes_)
        pass(world, ctx);
    list.SetClip(nullptr);
}

void Renderer::Repaint() {
    if (dirty_.Empty()) return;
    if (cache_) SDL_SetRenderTarget(sdl_, cache_);
    for (const SDL_Rect& rect : dirty_.Rects())
        current_->Replay(sdl_, dirty_.All() ? nullptr : &rect);
    if (cache_) SDL_SetRenderTarget(sdl_, nullptr);
}

// HasVsync relies on this split: only the cache path calls SDL_RenderPresent, and it does so even
// for an unchanged frame. The other paths need SDL_RenderFlush because SDL batches its commands.
void Renderer::Present() {
    if (!window_) {
        SDL_RenderFlush(sdl_);  // the surface holds the frame once queued commands ran
        return;
    }
    if (cache_) {
        SDL_RenderCopy(sdl_, cache_, nullptr, nullptr);
        SDL_RenderPresent(sdl_);  // every frame: vsync paces the loop
        return;
    }
    // The software window's surface holds the picture: send the display what changed only.
    SDL_RenderFlush(sdl_);
    if (dirty_.Empty()) return;
    const auto rects = dirty_.Rects();
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

// Offscreen, surface_ is written as it is. For a window the pixels are read back into a temporary
// surface, from the cache when there is one, since an accelerated window's own pixels may be gone
// after presenting. owned marks the temporary, which is freed on failure and success alike.
bool Renderer::SavePng(const std::filesystem::path& file, std::string& error) const {
    SDL_Surface* shot = surface_;
    SDL_Surface* owned = nullptr;
    if (!shot) {
        owned = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
        if (cache_) SDL_SetRenderTarget(sdl_, cache_);
        const bool read = owned && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                        owned->pixels, owned->pitch) == 0;
        if (cache_) SDL_SetRenderTarget(sdl_, nullptr);
        if (!read) {
            error = std::string("cannot read the frame: ") + SDL_GetError();
            if (owned) SDL_FreeSurface(owned);
            return false;
        }
        shot = owned;
    }
    const bool ok = IMG_SavePNG(shot, file.string().c_str()) == 0;
    if (!ok) error = std::string("cannot write ") + file.string() + ": " + IMG_GetError();
    if (owned) SDL_FreeSurface(owned);
    return ok;
}

}  // namespace engine
