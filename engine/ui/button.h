#pragma once
// Button: a pressable interface element on a node with a graphic (its Image, the target
// graphic). A click is a press and a release over the button with no drag in between; a press
// alone never clicks. While pressed the graphic is tinted darker and the node shrinks a little,
// springing back on release; a button that is not interactable is greyed and half transparent,
// still takes presses (so nothing under it does) and never clicks.
//
// Pitfalls:
// - The tint multiplies the graphic's own colour. A colour set on the graphic from outside is
//   taken as its new base colour.
// - The press animation runs on real time, so buttons respond at time scale 0.
// - The target graphic is looked up when the button wakes: add the Image before the Button.

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

// The tints of the three looks, multiplied with the graphic's colour.
struct ButtonColors {
    Color normal{1, 1, 1, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
public:
    static constexpr float kPressedScale = 0.95f;

    // --- Clicks ---
    // Adds a listener run on every click, in the order added.
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Clicks as a press and release would: runs the listeners when the button is active,
    // enabled and interactable; true when it did.
    bool Click();

    // --- State and looks ---
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return pressed_; }
    // The graphic that shows the state; the node's first Graphic unless set.
    Graphic* TargetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ButtonColors& Colors() const { return colors_; }
    void SetColors(const ButtonColors& colors);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    Color StateTint() const;
    void ApplyTint();
    void SetPressed(bool pressed);

    std::vector<std::function<void()>> listeners_;
    bool interactable_ = true;
    bool pressed_ = false;
    ButtonColors colors_;
    Ref<Graphic> target_;
    Color baseColor_{1, 1, 1, 1};
    Color written_{1, 1, 1, 1};  // what the tint last wrote, to notice outside changes
    float scale_ = 1;            // current press scale factor
    Vec3 restScale_{1, 1, 1};    // the node's own scale when not pressed
};

}  // namespace engine
