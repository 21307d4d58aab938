#pragma once
// Renderer: draws the world and its canvases with SDL2, into a window or offscreen.
//
// A frame is first recorded, not drawn: the camera's background, every world drawable through
// the camera (in DrawOrder), then every pass added with AddPass (the interface canvases), each
// into a DrawList. The renderer compares it with the last frame's list and repaints only the
// pixels where the two differ, on a picture it keeps between frames (the offscreen surface, a
// software window's own surface, or a texture of its own on an accelerated renderer). So a
// frame where nothing changed draws nothing, and a camera move, a tint or a changed label
// repaints exactly what it touches.
//
// Offscreen renderers use SDL's software renderer on a surface and need no display at all.
// Windows use the accelerated renderer with vsync, unless it is itself a software rasteriser
// (Mesa's llvmpipe on a machine without a GPU): SDL's own software renderer costs far less
// there.

#include <SDL2/SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/dirty_region.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/renderer_choice.h"
#include "engine/render/sprite_library.h"

namespace engine {

class World;
class TextRenderer;
class TextSystem;

// Whether an OpenGL renderer string names a rasteriser that runs on the CPU.
bool IsSoftwareRasteriser(std::string_view glRenderer);

class Renderer {
public:
    using Pass = std::function<void(World&, DrawContext&)>;

    // A resizable window; see above for the renderer it gets with kAuto.
    static std::unique_ptr<Renderer> OpenWindow(const std::string& title, int width, int height,
                                                SpriteLibrary& sprites, std::string& error,
                                                RendererChoice choice = RendererChoice::kAuto);
    // A surface of exactly width × height pixels drawn by the software renderer.
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height, SpriteLibrary& sprites,
                                                     std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    int Width() const { return width_; }  // output pixels
    int Height() const { return height_; }
    bool HasWindow() const { return window_ != nullptr; }
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Sdl() const { return sdl_; }
    std::string Name() const;  // the SDL render driver in use
    // Whether presenting waits for the display; without it the caller paces its frames.
    bool HasVsync() const;

    SpriteLibrary& Sprites() { return sprites_; }  // textures are made for this renderer
    const SpriteLibrary& Sprites() const { return sprites_; }
    void SetText(TextSystem* system, TextRenderer* text) {
        textSystem_ = system;
        text_ = text;
    }
    TextRenderer* Text() const { return text_; }
    TextSystem* Texts() const { return textSystem_; }

    void AddPass(Pass pass) { passes_.push_back(std::move(pass)); }
    // Records a frame, repaints what changed and presents it.
    void Render(World& world);
    // Re-reads the output size (after the window was resized); the next frame repaints all.
    void RefreshSize();
    // The next frame repaints everything (the window was uncovered, say).
    void RepaintAll() { repaintAll_ = true; }
    // Writes what was last drawn as a PNG of the output size.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

    // --- What the last frame did ---
    const DrawList& LastFrame() const { return *current_; }
    const DirtyRegion& LastRepaint() const { return dirty_; }

private:
    Renderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* sdl, SpriteLibrary& sprites);
    void Record(World& world);
    void Repaint();
    void Present();
    bool MakeCache();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen only
    SDL_Renderer* sdl_ = nullptr;
    // The offscreen surface and a software window's surface keep their pixels between frames;
    // an accelerated window's do not, and cache_ keeps the picture instead.
    bool screenKeepsPicture_ = true;
    SDL_Texture* cache_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    SpriteLibrary& sprites_;
    TextRenderer* text_ = nullptr;
    TextSystem* textSystem_ = nullptr;
    std::vector<Pass> passes_;
    DrawOrder order_;
    DrawList lists_[2];
    DrawList* current_ = &lists_[0];
    DrawList* previous_ = &lists_[1];
    DirtyRegion dirty_;
    bool repaintAll_ = true;
};

}  // namespace engine
