#pragma once
// Reading a screenshot back for tests, through the image library the engine links anyway.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, rows top to bottom
};

// The picture in a PNG file; none with `error` set when it cannot be read.
inline std::optional<PngImage> ReadPng(const std::filesystem::path& file, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!surface) {
        error = SDL_GetError();
        return std::nullopt;
    }
    PngImage image{surface->w, surface->h, {}};
    image.rgb.reserve(static_cast<std::size_t>(surface->w) * surface->h * 3);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        image.rgb.insert(image.rgb.end(), row, row + surface->w * 3);
    }
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace testing_support
