/*
 * Builds tweens from a widget's getter, its setter, an end value and a duration. The callbacks
 * hold the widget by reference, so it must be alive whenever they run.
 */
#include "engine/ui/ui_tweens.h"

#include <cmath>

#include "engine/text/rich_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"

namespace engine {

Tween Fade(Graphic& g, float alpha, float duration) {
    return To(
        g, [&g] { return g.Alpha(); }, [&g](float a) { g.SetAlpha(a); }, alpha, duration);
}

Tween TweenColor(Graphic& g, Color to, float duration) {
    return To(
        g, [&g] { return g.GetColor(); }, [&g](Color c) { g.SetColor(c); }, to, duration);
}

Tween FillTo(Image& image, float amount, float duration) {
    return To(
        image, [&image] { return image.FillAmount(); },
        [&image](float v) { image.SetFillAmount(v); }, amount, duration);
}

// Steps go through SetValue, so listeners hear each change and an end value outside 0..1 is
// clamped.
Tween ScrollTo(Scrollbar& bar, float value, float duration) {
    return To(
        bar, [&bar] { return bar.Value(); }, [&bar](float v) { bar.SetValue(v); }, value, duration);
}

Tween TypeText(Text& label, std::string text, float duration) {
    // Measured before the text moves into the callback.
    const int length = VisibleLength(text);
    label.SetText("");
    return To(
        label, [] { return 0.f; },
        [&label, text = std::move(text)](float shown) {
            // The small addition absorbs float error: 2.99995 shows three characters instead of
            // two.
            label.SetText(VisiblePrefix(text, static_cast<int>(std::floor(shown + 1e-4f))));
        },
        static_cast<float>(length), duration);
}

}  // namespace engine
