#pragma once
// Tweens of interface state: colour and alpha of images and texts, fill amounts, scroll bar
// values and typewriter text. Each targets the widget it drives, so KillTweensOf(widget) stops
// it, and each goes through the widget's own setters.

#include <string>

#include "engine/scene/math.h"
#include "engine/tween/tween.h"

namespace engine {

class Graphic;
class Image;
class Scrollbar;
class Text;

Tween Fade(Graphic& graphic, float alpha, float duration);
Tween TweenColor(Graphic& graphic, Color to, float duration);
Tween FillTo(Image& image, float amount, float duration);
Tween ScrollTo(Scrollbar& bar, float value, float duration);
// Types `text` out over the duration, character by character; rich-text tags appear whole.
Tween TypeText(Text& label, std::string text, float duration);

}  // namespace engine
