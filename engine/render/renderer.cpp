#include "engine/render/renderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/world_drawable.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/text/text_renderer.h"
#include "engine/time/world.h"

namespace engine {

Renderer::Renderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* sdl,
                   SpriteLibrary& sprites)
    : window_(window), surface_(surface), sdl_(sdl), sprites_(sprites) {
    sprites_.SetRenderer(sdl_);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    RefreshSize();
}

Renderer::~Renderer() {
    sprites_.SetRenderer(nullptr);
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

std::unique_ptr<Renderer> Renderer::OpenWindow(const std::string& title, int width, int height,
                                               SpriteLibrary& sprites, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* sdl =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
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

void Renderer::RefreshSize() {
    SDL_GetRendererOutputSize(sdl_, &width_, &height_);
}

void Renderer::Render(World& world) {
    sprites_.BeginFrame();
    if (text_) text_->BeginFrame();
    DrawContext ctx;
    ctx.sdl = sdl_;
    ctx.sprites = &sprites_;
    ctx.text = text_;
    ctx.textSystem = textSystem_;
    ctx.width = width_;
    ctx.height = height_;
    Camera* camera = Camera::Main(world);
    const SDL_Color bg = ToSdl(camera ? camera->Background() : Color{0, 0, 0, 1});
    SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(sdl_);
    if (camera) {
        ctx.space = camera->WorldSpace({static_cast<float>(width_), static_cast<float>(height_)});
        DrawWorld(world, ctx);
    }
    for (auto& pass : passes_)
        pass(world, ctx);
    if (window_) {
        SDL_RenderPresent(sdl_);
    } else {
        SDL_RenderFlush(sdl_);  // the surface holds the frame once queued commands ran
    }
}

namespace {

struct Sortable {
    std::tuple<int, int, int, int, int, int> key;
    WorldDrawable* drawable;
};

struct Group {
    int layer, order, seq;
};

void Collect(Node& node, const Group* group, int& seq, std::vector<Sortable>& out) {
    if (!node.ActiveInHierarchy()) return;
    Group own{};
    if (auto* sg = node.GetComponent<SortingGroup>(); sg && sg->IsActiveAndEnabled()) {
        own = {sg->SortingLayer(), sg->SortingOrder(), seq};
        group = &own;
    }
    for (const auto& c : node.Components()) {
        auto* d = dynamic_cast<WorldDrawable*>(c.get());
        if (!d || !d->IsActiveAndEnabled()) continue;
        const int s = seq++;
        if (group) {
            out.push_back(
                {{group->layer, group->order, group->seq, d->SortingLayer(), d->SortingOrder(), s},
                 d});
        } else {
            out.push_back({{d->SortingLayer(), d->SortingOrder(), s, 0, 0, 0}, d});
        }
    }
    ++seq;
    for (int i = 0; i < node.ChildCount(); ++i)
        Collect(*node.Child(i), group, seq, out);
}

}  // namespace

void Renderer::DrawWorld(World& world, DrawContext& ctx) {
    std::vector<Sortable> items;
    int seq = 0;
    for (Scene* scene : world.Scenes()) {
        if (scene->IsLoaded()) Collect(scene->Root(), nullptr, seq, items);
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Sortable& a, const Sortable& b) { return a.key < b.key; });
    for (const auto& item : items)
        item.drawable->Draw(ctx);
}

bool Renderer::SavePng(const std::filesystem::path& file, std::string& error) const {
    SDL_Surface* shot = surface_;
    SDL_Surface* owned = nullptr;
    if (!shot) {
        owned = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!owned || SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, owned->pixels,
                                           owned->pitch) != 0) {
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
