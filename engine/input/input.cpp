/*
 * Turns SDL events into input state that the game polls. Mouse events go through the same Inject
 * calls as scripted input, so both follow the same press and release rules. Finger events only
 * maintain the touch list; the pointer follows a finger through the mouse events SDL makes from
 * touches by default. Held state lasts across frames, while presses, releases and wheel movement
 * gather until the next BeginFrame.
 */
#include "engine/input/input.h"

#include <SDL2/SDL_events.h>

#include <algorithm>
#include <optional>

namespace engine {

namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        // Android's back button arrives as this key.
        case SDLK_AC_BACK:
            return Key::kEscape;
        case SDLK_LEFT:
            return Key::kLeft;
        case SDLK_RIGHT:
            return Key::kRight;
        case SDLK_UP:
            return Key::kUp;
        case SDLK_DOWN:
            return Key::kDown;
        case SDLK_PLUS:
        // Plus shares this key on a US layout, so it works without Shift.
        case SDLK_EQUALS:
        case SDLK_KP_PLUS:
            return Key::kPlus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return Key::kMinus;
        case SDLK_SPACE:
            return Key::kSpace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::kReturn;
        default:
            return std::nullopt;
    }
}

}  // namespace

void Input::BeginFrame() {
    pressed_ = false;
    released_ = false;
    wheel_ = 0;
    keysPressed_.fill(false);
}

void Input::SetKey(Key key, bool down) {
    const int i = static_cast<int>(key);
    // Key repeat sends more downs while a key is held, and only the change from up to down is a
    // press. A tap within one frame leaves pressed true and held false.
    if (down && !keysHeld_[i]) keysPressed_[i] = true;
    keysHeld_[i] = down;
}

void Input::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                InjectPointerDown(
                    FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                InjectPointerUp(
                    FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            InjectPointerMove(
                FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL:
            // Smooth wheels report fractions of a notch in preciseY; the whole count serves when
            // that is zero.
            InjectWheel(e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION: {
            // SDL gives finger positions as fractions of the window. On a 540 by 960 screen, (0.5,
            // 0.25) scales to (270, 240), then flips to (270, 720).
            const Vec2 p = FromWindow(e.tfinger.x * screen_.x, e.tfinger.y * screen_.y);
            auto it = std::find_if(touches_.begin(), touches_.end(),
                                   [&](const Touch& t) { return t.id == e.tfinger.fingerId; });
            // A motion from a finger not in the list adds it, just as a down does.
            if (it == touches_.end()) {
                touches_.push_back({e.tfinger.fingerId, p});
            } else {
                it->position = p;
            }
            break;
        }
        case SDL_FINGERUP:
            std::erase_if(touches_, [&](const Touch& t) { return t.id == e.tfinger.fingerId; });
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (auto key = KeyOf(e.key.keysym.sym)) SetKey(*key, e.type == SDL_KEYDOWN);
            break;
        default:
            break;
    }
}

void Input::InjectPointerDown(Vec2 position) {
    pointer_ = position;
    if (!held_) pressed_ = true;
    held_ = true;
}

void Input::InjectPointerMove(Vec2 position) {
    pointer_ = position;
}

void Input::InjectPointerUp(Vec2 position) {
    pointer_ = position;
    // An up with no down before it is not a release.
    if (held_) released_ = true;
    held_ = false;
}

void Input::InjectWheel(float notches) {
    // Wheel events within a frame add up: 1, 1 and -0.5 give 1.5.
    wheel_ += notches;
}

void Input::InjectTouches(std::vector<Touch> touches) {
    touches_ = std::move(touches);
}

void Input::InjectKey(Key key, bool down) {
    SetKey(key, down);
}

}  // namespace engine
