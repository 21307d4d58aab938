/*
 * Builds interface nodes in layers: Group adds a child with a rectangle, Picture and Label put an
 * image or a text on such a node, and the remaining builders add colour, translation, clicks or
 * scrolling on top of those two. A change to Group, Picture or Label therefore reaches the
 * builders above it. The results are references or pointers into the node tree, so a caller can go
 * on adjusting a widget after it is made.
 */
#include "game/scenes/ui_builder.h"

#include "engine/ui/localized_text.h"
#include "engine/ui/rect_mask.h"

namespace game::ui {

engine::Node& Group(engine::Node& parent, std::string name, const engine::RectTransform& rect) {
    engine::Node& node = parent.AddChild(std::move(name));
    node.SetRect(rect);
    return node;
}

engine::Image& Picture(engine::Node& parent, std::string name, const engine::RectTransform& rect,
                       std::string sprite, bool sliced) {
    engine::Node& node = Group(parent, std::move(name), rect);
    auto& image = node.AddComponent<engine::Image>(std::move(sprite));
    if (sliced) image.SetType(engine::ImageType::kSliced);
    return image;
}

engine::Image& Solid(engine::Node& parent, std::string name, const engine::RectTransform& rect,
                     engine::Color color) {
    engine::Image& image = Picture(parent, std::move(name), rect, "");
    image.SetColor(color);
    return image;
}

engine::Text& Label(engine::Node& parent, std::string name, const engine::RectTransform& rect,
                    std::string text, int size, engine::Color color, engine::TextAnchor align) {
    engine::Node& node = Group(parent, std::move(name), rect);
    auto& label = node.AddComponent<engine::Text>(std::move(text), size);
    label.SetColor(color);
    label.SetAlignment(align);
    // The text may shrink to two thirds of its size but not below 12: a label of 52 can go down to
    // 34, while one of 15 stops at 12 instead of 10.
    label.SetBestFit(true, std::max(12, size * 2 / 3), size);
    // A label lets taps through, so a caption does not take the click meant for the button under
    // it.
    label.SetRaycastTarget(false);
    return label;
}

engine::Text& Localized(engine::Node& parent, std::string name, const engine::RectTransform& rect,
                        std::string key, int size, engine::Color color, engine::TextAnchor align) {
    engine::Text& label = Label(parent, std::move(name), rect, "", size, color, align);
    // The translation component goes on the label's own node and receives only the key; the label
    // itself starts without text.
    label.GetNode().AddComponent<engine::LocalizedText>(std::move(key));
    return label;
}

engine::Button& ButtonNode(engine::Node& parent, std::string name,
                           const engine::RectTransform& rect, std::string sprite,
                           std::string captionKey, std::function<void()> onClick, int captionSize) {
    engine::Image& image = Picture(parent, std::move(name), rect, std::move(sprite), true);
    auto& button = image.GetNode().AddComponent<engine::Button>();
    // An empty callback is skipped, so a caller may pass nullptr and add its listener later
    // through the returned button.
    if (onClick) button.AddListener(std::move(onClick));
    if (!captionKey.empty()) {
        // The bottom inset is 4 larger than the top one, which lifts the caption 2 units above the
        // middle: in a button 100 high it runs from 14 to 90, centred at 52.
        Localized(image.GetNode(), "Text", Fill(24, 14, 24, 10), std::move(captionKey), captionSize,
                  kWhite);
    }
    return button;
}

engine::Button& IconButton(engine::Node& parent, std::string name,
                           const engine::RectTransform& rect, std::string sprite,
                           std::function<void()> onClick) {
    engine::Image& image = Picture(parent, std::move(name), rect, std::move(sprite));
    auto& button = image.GetNode().AddComponent<engine::Button>();
    if (onClick) button.AddListener(std::move(onClick));
    return button;
}

ScrollList VerticalList(engine::Node& parent, std::string name, const engine::RectTransform& rect,
                        float contentHeight) {
    // The viewport's image has zero alpha, so it covers the whole rectangle without hiding what is
    // behind the list.
    engine::Image& view = Solid(parent, std::move(name), rect, engine::Color{1, 1, 1, 0});
    engine::Node& viewport = view.GetNode();
    viewport.AddComponent<engine::RectMask>();
    engine::Node& content =
        Group(viewport, "Content",
              engine::RectTransform::At({0.5f, 1}, {}, {0, contentHeight}, {0.5f, 1}));
    // Stretches the content across the viewport's top edge and keeps 40 units free on the right.
    // In a viewport 900 wide it spans 0 to 860, and the bar below takes 870 to 894.
    engine::RectTransform contentRect = content.Rect();
    contentRect.anchorMin = {0, 1};
    contentRect.anchorMax = {1, 1};
    contentRect.sizeDelta = {-40, contentHeight};
    contentRect.anchoredPosition = {-20, 0};
    content.SetRect(contentRect);
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetVertical(true);
    scroll.SetHorizontal(false);
    engine::Image& track = Picture(
        viewport, "Scrollbar", At({1, 0.5f}, {-6, 0}, {24, 0}, {1, 0.5f}), "ui/scroll_bar", true);
    engine::RectTransform trackRect = track.GetNode().Rect();
    // Ties the track to the full right edge, 20 units shorter than the viewport, so it follows any
    // height with 10 units free at each end.
    trackRect.anchorMin = {1, 0};
    trackRect.anchorMax = {1, 1};
    trackRect.sizeDelta = {24, -20};
    track.GetNode().SetRect(trackRect);
    engine::Image& handle = Picture(track.GetNode(), "Handle", Fill(), "ui/scroll_handle", true);
    auto& bar = track.GetNode().AddComponent<engine::Scrollbar>();
    bar.SetDirection(engine::ScrollbarDirection::kBottomToTop);
    bar.SetHandle(&handle.GetNode());
    scroll.SetVerticalScrollbar(&bar);
    return {&scroll, &content, &bar};
}

}  // namespace game::ui
