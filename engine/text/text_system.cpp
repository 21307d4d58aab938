/*
 * Ties SDL_ttf, the fonts and the layout cache to one lifetime: members are built in declaration
 * order and destroyed in reverse, so TTF_Quit runs after the fonts are gone.
 */
#include "engine/text/text_system.h"

#include <SDL2/SDL_ttf.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

TextSystem::TtfSession::TtfSession() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
}

TextSystem::TtfSession::~TtfSession() {
    TTF_Quit();
}

TextSystem::TextSystem() : TextSystem(FindNotoFaces()) {}

TextSystem::TextSystem(FaceFiles faces) : fonts_(std::move(faces)), layouts_(fonts_) {}

TextSystem::~TextSystem() = default;

}  // namespace engine
