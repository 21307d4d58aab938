#pragma once
// Small builders for interface nodes, so a panel reads as a short table of named nodes with
// anchors and sizes. Every builder makes one child of `parent` and returns it (or its widget).
// Sizes and positions are in reference units of the 1080 × 1920 canvas.

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"

namespace game::ui {

// The game's text colours.
inline const engine::Color kInk = engine::Color::FromBytes(74, 46, 38);     // body text
inline const engine::Color kPrice = engine::Color::FromBytes(133, 61, 21);  // affordable
inline const engine::Color kRed = engine::Color::FromBytes(255, 0, 0);      // unaffordable
inline const engine::Color kWhite{1, 1, 1, 1};

// A plain interface node (a group or an anchor).
engine::Node& Group(engine::Node& parent, std::string name, const engine::RectTransform& rect);
// An image node; sliced when the sprite has a border and `sliced` is asked.
engine::Image& Picture(engine::Node& parent, std::string name, const engine::RectTransform& rect,
                       std::string sprite, bool sliced = false);
// A flat colour rectangle.
engine::Image& Solid(engine::Node& parent, std::string name, const engine::RectTransform& rect,
                     engine::Color color);
// A label showing fixed or game-made text.
engine::Text& Label(engine::Node& parent, std::string name, const engine::RectTransform& rect,
                    std::string text, int size, engine::Color color = kInk,
                    engine::TextAnchor align = engine::TextAnchor::kMiddleCenter);
// A label showing a translation key in the current language.
engine::Text& Localized(engine::Node& parent, std::string name, const engine::RectTransform& rect,
                        std::string key, int size, engine::Color color = kInk,
                        engine::TextAnchor align = engine::TextAnchor::kMiddleCenter);
// A button with a sliced sprite and, when a key is given, a localized caption child "Text".
engine::Button& ButtonNode(engine::Node& parent, std::string name,
                           const engine::RectTransform& rect, std::string sprite,
                           std::string captionKey, std::function<void()> onClick,
                           int captionSize = 44);
// An icon button (no caption).
engine::Button& IconButton(engine::Node& parent, std::string name,
                           const engine::RectTransform& rect, std::string sprite,
                           std::function<void()> onClick);

// A vertical scroll view: a masked viewport filling `rect`, a content node of the given height
// anchored at its top (children placed from the top down), and a scroll bar on its right.
struct ScrollList {
    engine::ScrollRect* scroll;
    engine::Node* content;
    engine::Scrollbar* bar;
};
ScrollList VerticalList(engine::Node& parent, std::string name, const engine::RectTransform& rect,
                        float contentHeight);

// Shorthands for rectangles.
inline engine::RectTransform At(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                                engine::Vec2 pivot = {0.5f, 0.5f}) {
    return engine::RectTransform::At(anchor, position, size, pivot);
}
inline engine::RectTransform Centre(engine::Vec2 position, engine::Vec2 size) {
    return engine::RectTransform::At({0.5f, 0.5f}, position, size);
}
inline engine::RectTransform Fill(float left = 0, float bottom = 0, float right = 0,
                                  float top = 0) {
    return engine::RectTransform::Stretch(left, bottom, right, top);
}

}  // namespace game::ui
