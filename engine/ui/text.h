#pragma once
// Text: a label in its node's rectangle: rich text (<color>, <b>, <size>), a size in reference
// units, alignment, wrapping and best fit between a minimum and a maximum size. It is laid out
// in the current interface language (faces, right-to-left Arabic) at the canvas's scale and
// drawn from cached run textures, so an unchanged label is never rendered twice.

#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

struct LayoutRequest;
struct TextLayout;

enum class TextAnchor {
    kUpperLeft,
    kUpperCenter,
    kUpperRight,
    kMiddleLeft,
    kMiddleCenter,
    kMiddleRight,
    kLowerLeft,
    kLowerCenter,
    kLowerRight
};

class Text : public Graphic {
public:
    Text();
    explicit Text(std::string text, int fontSize = 40);
    ~Text() override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    bool BestFit() const { return bestFit_; }
    // Best fit picks the largest size in [minSize, maxSize] at which the text fits its box.
    void SetBestFit(bool on, int minSize = 10, int maxSize = 40) {
        bestFit_ = on;
        minSize_ = minSize;
        maxSize_ = maxSize;
    }
    void SetBold(bool bold) { bold_ = bold; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }

    // The layout at a given output scale, in the current language; null without fonts.
    std::shared_ptr<const TextLayout> Layout(float scale = 1) const;
    // Whether the text fits its box at reference scale (true without fonts to measure).
    bool Fits() const;

    void DrawGraphic(const DrawContext& ctx) override;

private:
    // The request for the layout at scale; valid until the next call.
    const LayoutRequest& Request(float scale) const;

    std::string text_;
    int fontSize_ = 40;
    TextAnchor alignment_ = TextAnchor::kMiddleCenter;
    bool wrap_ = true;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    bool bold_ = false;
    float lineSpacing_ = 1;
    // The last request, its strings reused by the next; held apart so this header, which the
    // game includes, stays free of the text layout's SDL types.
    std::unique_ptr<LayoutRequest> request_;
};

}  // namespace engine
