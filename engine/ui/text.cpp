/*
 * Turns a label's fields into a layout request and draws the resulting layout. Layout, Fits and
 * DrawGraphic share Request, which refills one stored object, so a returned reference holds the
 * newest call's values. Drawing derives the output scale from canvas and node, asks the text
 * system for a layout near that scale, then corrects the remainder with a zoom and sends the runs
 * to the frame's draw list.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/i18n/localization.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/scene/services.h"
#include "engine/text/text_renderer.h"
#include "engine/text/text_system.h"

namespace engine {

namespace {

// The three centre anchors take the default branch.
HorizontalAlign HorizontalOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::kUpperLeft:
        case TextAnchor::kMiddleLeft:
        case TextAnchor::kLowerLeft:
            return HorizontalAlign::Left;
        case TextAnchor::kUpperRight:
        case TextAnchor::kMiddleRight:
        case TextAnchor::kLowerRight:
            return HorizontalAlign::Right;
        default:
            return HorizontalAlign::Center;
    }
}

VerticalAlign VerticalOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::kUpperLeft:
        case TextAnchor::kUpperCenter:
        case TextAnchor::kUpperRight:
            return VerticalAlign::Top;
        case TextAnchor::kLowerLeft:
        case TextAnchor::kLowerCenter:
        case TextAnchor::kLowerRight:
            return VerticalAlign::Bottom;
        default:
            return VerticalAlign::Middle;
    }
}

}  // namespace

// Both constructors allocate the request, because Request dereferences it unchecked.
Text::Text() : request_(std::make_unique<LayoutRequest>()) {}

Text::Text(std::string text, int fontSize)
    : text_(std::move(text)), fontSize_(fontSize), request_(std::make_unique<LayoutRequest>()) {}

// Defined here, where LayoutRequest is complete, as the unique_ptr must be able to delete it.
Text::~Text() = default;

const LayoutRequest& Text::Request(float scale) const {
    // Filled in place: its strings keep their storage, so drawing a label allocates nothing.
    static const LayoutRequest kDefault;
    LayoutRequest& request = *request_;
    request.text = text_;
    const Localization* l = GetServices().localization;
    // Without a localization service, or while its language is empty, the request's default
    // language stands in.
    request.language = l && !l->Language().empty() ? l->Language() : kDefault.language;
    request.fontSize = fontSize_;
    // Alpha is left out of the layout and applied when drawing, so a fade leaves the request
    // unchanged.
    request.color = ToSdl(GetColor().WithAlpha(1));
    request.bold = bold_;
    request.horizontal = HorizontalOf(alignment_);
    request.vertical = VerticalOf(alignment_);
    const Vec2 size = GetNode().RectSize();
    request.boxWidth = size.x;
    request.boxHeight = size.y;
    request.wrap = wrap_;
    request.bestFit = bestFit_;
    request.minSize = minSize_;
    request.maxSize = maxSize_;
    request.lineSpacing = lineSpacing_;
    request.scale = scale;
    return request;
}

std::shared_ptr<const TextLayout> Text::Layout(float scale) const {
    TextSystem* system = GetServices().text;
    if (!system || text_.empty()) return nullptr;
    return system->Layout(Request(scale));
}

bool Text::Fits() const {
    auto layout = Layout(1);
    // No layout counts as fitting, which includes empty text.
    return !layout || layout->fits;
}

void Text::DrawGraphic(const DrawContext& ctx) {
    if (!ctx.text || !ctx.textSystem || text_.empty()) return;
    const Vec3 lossy = GetNode().LossyScale();
    // Only the horizontal scale counts, and its absolute value keeps a mirrored node's scale
    // positive.
    const float scale = ctx.space.scale * std::abs(lossy.x);
    // This also keeps the rounded scale above zero, since it divides below: 0.011 * 64 is 0.704,
    // which rounds to 1.
    if (scale <= 0.01f) return;
    // Lay out at the output scale, rounded a little so a gently scaling label reuses layouts.
    const float rounded = std::round(scale * 64) / 64;
    // A scale of 1.3 becomes 83/64, or 1.296875, and the zoom of about 1.0024 makes up the
    // difference.
    auto layout = ctx.textSystem->Layout(Request(rounded));
    if (!layout) return;
    const engine::Rect rect = GetNode().LocalRect();
    const ScreenQuad quad = NodeQuad(GetNode(), rect.x, rect.y, rect.width, rect.height, ctx.space);
    TextPlacement placement;
    placement.origin = {quad.rect.x, quad.rect.y};
    placement.zoom = scale / rounded;
    placement.angle = quad.angle;
    placement.pivot = quad.pivot;
    const Color c = GetColor();
    // Into the frame's list, like every other drawing.
    struct Record final : RunSink {
        explicit Record(DrawList& l) : list(l) {}
        void DrawRun(SDL_Texture* texture, const SDL_FRect& rect, double angle,
                     SDL_Color mod) override {
            // The pivot passed is the middle of the run's own rectangle, not of the label.
            list.Copy(texture, nullptr, rect, mod, SDL_BLENDMODE_BLEND, angle,
                      {rect.w / 2, rect.h / 2});
        }
        DrawList& list;
    } record(*ctx.list);
    // The layout already carries the label's colour, so only the tint and the combined alpha go in
    // here: 0.5 under a tint alpha of 0.5 draws at 0.25.
    ctx.text->Draw(ctx.sdl, *layout, placement,
                   ToSdl({ctx.tint.r, ctx.tint.g, ctx.tint.b, c.a * ctx.tint.a}), record);
}

}  // namespace engine
