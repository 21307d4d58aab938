#pragma once
// Input: the pointer, touches, wheel and keys as the game reads them each frame.
//
// Positions are screen pixels with the origin at the bottom-left corner (y up). The mouse is
// the primary pointer; a touch screen's first finger drives it too, and two fingers are read
// through Touches() for pinching. Per-frame flags (pressed, released, wheel, key presses) hold
// for the frame after BeginFrame() and the events that followed it.
// Tests drive it with the Inject* calls; the app feeds it SDL events with HandleEvent().

#include <array>
#include <vector>

#include "engine/scene/math.h"

union SDL_Event;  // SDL stays out of the headers the game includes

namespace engine {

enum class Key { kEscape, kLeft, kRight, kUp, kDown, kPlus, kMinus, kSpace, kReturn, kCount };

struct Touch {
    long long id = 0;
    Vec2 position;
};

class Input {
public:
    // Clears the per-frame flags; call once per frame before feeding the frame's events.
    void BeginFrame();
    // Feeds one SDL event (mouse, touch, wheel, keys, window size).
    void HandleEvent(const SDL_Event& event);
    void SetScreenSize(Vec2 size) { screen_ = size; }

    // --- Pointer (primary) ---
    Vec2 PointerPosition() const { return pointer_; }
    bool PointerHeld() const { return held_; }
    bool PointerPressed() const { return pressed_; }    // went down this frame
    bool PointerReleased() const { return released_; }  // went up this frame
    float WheelDelta() const { return wheel_; }         // notches this frame, up positive

    // --- Touches (fingers on a touch screen) ---
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const std::vector<Touch>& Touches() const { return touches_; }

    // --- Keys ---
    bool KeyHeld(Key key) const { return keysHeld_[static_cast<int>(key)]; }
    bool KeyPressed(Key key) const { return keysPressed_[static_cast<int>(key)]; }

    // --- Interface hit, set by the interface's event system each frame ---
    bool IsPointerOverUi() const { return overUi_; }
    void SetPointerOverUi(bool over) { overUi_ = over; }

    // --- Injection for tests and scripted play ---
    void InjectPointerDown(Vec2 position);
    void InjectPointerMove(Vec2 position);
    void InjectPointerUp(Vec2 position);
    void InjectWheel(float notches);
    void InjectTouches(std::vector<Touch> touches);  // replaces the fingers down
    void InjectKey(Key key, bool down);

private:
    Vec2 FromWindow(float x, float y) const { return {x, screen_.y - y}; }
    void SetKey(Key key, bool down);

    Vec2 screen_{540, 960};
    Vec2 pointer_{};
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    float wheel_ = 0;
    std::vector<Touch> touches_;
    std::array<bool, static_cast<int>(Key::kCount)> keysHeld_{};
    std::array<bool, static_cast<int>(Key::kCount)> keysPressed_{};
    bool overUi_ = false;
};

}  // namespace engine
