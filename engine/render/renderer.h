#pragma once
// Renderer: draws the world and its canvases with SDL2, into a window or offscreen.
//
// A frame: clear to the main camera's background, draw every world drawable through the camera
// (sorted), then every pass added with AddPass (the interface canvases), then present.
// Offscreen renderers use SDL's software renderer on a surface and need no display at all.

#include <SDL2/SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_context.h"
#include "engine/render/sprite_library.h"

namespace engine {

class World;
class TextRenderer;
class TextSystem;

class Renderer {
public:
    using Pass = std::function<void(World&, DrawContext&)>;

    // A resizable window; hardware accelerated where the machine has it, software otherwise.
    static std::unique_ptr<Renderer> OpenWindow(const std::string& title, int width, int height,
                                                SpriteLibrary& sprites, std::string& error);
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

    SpriteLibrary& Sprites() { return sprites_; }  // textures are made for this renderer
    void SetText(TextSystem* system, TextRenderer* text) {
        textSystem_ = system;
        text_ = text;
    }
    TextRenderer* Text() const { return text_; }

    void AddPass(Pass pass) { passes_.push_back(std::move(pass)); }
    void Render(World& world);
    // Re-reads the output size (after the window was resized).
    void RefreshSize();
    // Writes what was last drawn as a PNG of the output size.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

private:
    Renderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* sdl, SpriteLibrary& sprites);
    void DrawWorld(World& world, DrawContext& ctx);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen only
    SDL_Renderer* sdl_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    SpriteLibrary& sprites_;
    TextRenderer* text_ = nullptr;
    TextSystem* textSystem_ = nullptr;
    std::vector<Pass> passes_;
};

}  // namespace engine
