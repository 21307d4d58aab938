/*
 * Turns pointer events into a pressed state, a tint and a press scale, and runs the listeners on a
 * click. State changes tint the graphic at once through ApplyTint(), while Update() eases the
 * node's scale over the following frames. Both effects multiply a remembered resting value, so
 * releasing restores the original look.
 */
#include "engine/ui/button.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

constexpr float kSpringRate = 30;  // per second: the press scale settles in about 0.15 s

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void Button::Awake() {
    if (!target_) SetTargetGraphic(GetNode().GetComponent<Graphic>());
}

bool Button::Click() {
    if (!IsActiveAndEnabled() || !interactable_) return false;
    // A listener may clear the list or destroy the button.
    const auto listeners = listeners_;
    for (const auto& listener : listeners)
        listener();
    // Touches no member after the loop, since a listener may have destroyed the button.
    return true;
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // SetPressed() returns early when nothing was pressed, so the tint is applied again below.
    if (!interactable) SetPressed(false);
    ApplyTint();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    target_ = graphic;
    if (!graphic) return;
    baseColor_ = graphic->GetColor();
    written_ = baseColor_;
    ApplyTint();
}

void Button::SetColors(const ButtonColors& colors) {
    colors_ = colors;
    ApplyTint();
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    if (interactable_) SetPressed(true);
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    Click();
}

void Button::OnDisable() {
    SetPressed(false);
    // Writes only if the animation changed the scale; otherwise restScale_ may be stale or still
    // its default.
    if (scale_ != 1) GetNode().SetLocalScale(restScale_);
    scale_ = 1;
}

void Button::Update() {
    const float goal = pressed_ ? kPressedScale : 1.f;
    if (scale_ == goal) return;
    // Exponential easing keeps the speed independent of frame rate: at 1/60 s the step is 1 -
    // e^-0.5, about 0.39 of the remaining gap.
    const float step = 1 - std::exp(-kSpringRate * GetTime().UnscaledDeltaTime());
    scale_ += (goal - scale_) * step;
    if (std::abs(goal - scale_) < 1e-3f) scale_ = goal;
    GetNode().SetLocalScale(restScale_ * scale_);
}

Color Button::StateTint() const {
    if (!interactable_) return colors_.disabled;
    return pressed_ ? colors_.pressed : colors_.normal;
}

void Button::ApplyTint() {
    Graphic* graphic = target_.Get();
    if (!graphic) return;
    // A colour differing from the last write came from outside and becomes the new base: with base
    // 1 and 0.78 written, setting 0.5 while pressed gives base 0.5 and shows 0.39.
    if (graphic->GetColor() != written_) baseColor_ = graphic->GetColor();
    written_ = Multiply(baseColor_, StateTint());
    graphic->SetColor(written_);
}

void Button::SetPressed(bool pressed) {
    if (pressed_ == pressed) return;
    // Pressing again mid-spring keeps the old rest scale; sampling a node at 0.97 would shrink it
    // a little more each time.
    if (pressed && scale_ == 1) restScale_ = GetNode().LocalScale();
    pressed_ = pressed;
    ApplyTint();
}

}  // namespace engine
