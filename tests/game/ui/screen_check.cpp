#include "tests/game/ui/screen_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "engine/scene/node.h"
#include "engine/text/breaks.h"
#include "engine/text/missing_glyphs.h"
#include "engine/text/rich_text.h"
#include "engine/text/script.h"
#include "engine/text/utf8.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/game/ui/test_screen.h"

namespace game::testing_ui {

namespace {

// Characters that join into one word with their neighbours of the same kind: letters and
// digits of the alphabets and Hangul, and runs of katakana. Han and hiragana are written
// without word spaces; their breaks are the line-breaking rules' business alone.
enum class WordKind { kNone, kAlphabetic, kKatakana };

WordKind KindOf(char32_t c) {
    const auto in = [c](char32_t from, char32_t to) { return c >= from && c <= to; };
    if (in(U'0', U'9') || in(U'A', U'Z') || in(U'a', U'z')) return WordKind::kAlphabetic;
    if ((in(0xC0, 0x24F) && c != 0xD7 && c != 0xF7) || in(0x300, 0x36F))
        return WordKind::kAlphabetic;  // accented Latin and combining marks
    if ((in(0x620, 0x669) || in(0x66E, 0x6D3) || in(0x6F0, 0x6FF) || in(0xFB50, 0xFDFF) ||
         in(0xFE70, 0xFEFF)) &&
        c != 0x640) {
        return WordKind::kAlphabetic;  // Arabic letters, marks and digits
    }
    if (in(0xAC00, 0xD7A3) || in(0x1100, 0x11FF) || in(0x3130, 0x318F))
        return WordKind::kAlphabetic;  // Hangul
    if (in(0xFF10, 0xFF19) || in(0xFF21, 0xFF3A) || in(0xFF41, 0xFF5A))
        return WordKind::kAlphabetic;  // full-width letters and digits
    if ((in(0x30A1, 0x30FA) || in(0x30FC, 0x30FF) || in(0x31F0, 0x31FF) || in(0xFF66, 0xFF9F)))
        return WordKind::kKatakana;
    return WordKind::kNone;
}

bool Joined(char32_t a, char32_t b) {
    const WordKind kind = KindOf(a);
    return kind != WordKind::kNone && kind == KindOf(b);
}

// A character that carries meaning on a line of its own: a letter, a digit or an ideograph.
bool IsLetterLike(char32_t c) {
    return KindOf(c) != WordKind::kNone || (c >= 0x3040 && c <= 0x309F) ||
           (c >= 0x3400 && c <= 0x9FFF);
}

std::string Quote(std::u32string_view text) {
    return "\"" + engine::EncodeUtf8(text) + "\"";
}

// The word around a break between text[at - 1] and text[at].
std::u32string_view WordAround(std::u32string_view text, std::size_t at) {
    std::size_t begin = at - 1, end = at;
    while (begin > 0 && Joined(text[begin - 1], text[begin]))
        --begin;
    while (end + 1 < text.size() && Joined(text[end], text[end + 1]))
        ++end;
    return text.substr(begin, end + 1 - begin);
}

std::size_t CodePoints(const engine::TextLine& line) {
    std::size_t n = 0;
    for (const engine::TextRun& run : line.runs)
        n += engine::DecodeUtf8(run.text).size();
    return n;
}

std::vector<std::u32string> Paragraphs(const std::string& rich) {
    std::vector<std::u32string> paragraphs(1);
    for (char32_t c : engine::DecodeUtf8(engine::PlainText(rich))) {
        if (c == U'\n') {
            paragraphs.emplace_back();
        } else if (c != U'\r') {
            paragraphs.back().push_back(c);
        }
    }
    return paragraphs;
}

// Where the layout broke the paragraph's lines: each line holds its code points with the
// spaces after it dropped, so the next line starts after them.
void CheckBreaks(std::u32string_view paragraph, const std::vector<std::size_t>& lineLengths,
                 std::vector<std::string>& problems) {
    const std::vector<bool> allowed = engine::BreakOpportunities(paragraph);
    std::size_t pos = 0;
    for (std::size_t i = 0; i < lineLengths.size(); ++i) {
        const std::size_t start = pos;
        const std::size_t end = pos + lineLengths[i];
        pos = end;
        while (pos < paragraph.size() && engine::IsSpace(paragraph[pos]))
            ++pos;
        const bool last = i + 1 == lineLengths.size();
        if (last && i > 0 &&
            std::count_if(paragraph.begin() + start, paragraph.begin() + end, IsLetterLike) <= 1) {
            problems.push_back("leaves " + Quote(paragraph.substr(start, end - start)) +
                               " alone on its last line");
        }
        if (last || pos >= paragraph.size()) continue;
        if (!allowed[pos]) {
            problems.push_back("breaks a line before " + Quote(paragraph.substr(pos, 1)) +
                               ", where the line-breaking rules allow none");
        } else if (pos == end && Joined(paragraph[pos - 1], paragraph[pos])) {
            problems.push_back("splits the word " + Quote(WordAround(paragraph, pos)) +
                               " across lines");
        }
    }
}

// The lines of the layout, paragraph by paragraph, as code-point counts.
void CheckWordBreaks(const engine::Text& label, const engine::TextLayout& layout,
                     std::vector<std::string>& problems) {
    std::size_t line = 0;
    for (const std::u32string& paragraph : Paragraphs(label.GetText())) {
        std::vector<std::size_t> lengths;
        std::size_t covered = 0;
        do {
            if (line >= layout.lines.size()) return;
            lengths.push_back(CodePoints(layout.lines[line++]));
            covered += lengths.back();
            while (covered < paragraph.size() && engine::IsSpace(paragraph[covered]))
                ++covered;
        } while (covered < paragraph.size() && lengths.back() > 0);
        CheckBreaks(paragraph, lengths, problems);
    }
}

std::string Hex(const std::vector<char32_t>& characters) {
    std::string out;
    for (char32_t c : characters) {
        char code[16];
        std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(c));
        out += code;
    }
    return out;
}

std::string Size(const engine::Rect& r) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f x %.0f", r.width, r.height);
    return text;
}

std::string Where(const engine::Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)-(%.0f, %.0f)", r.x, r.y, r.x + r.width,
                  r.y + r.height);
    return text;
}

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool IsUnder(const engine::Node& node, const engine::Node& ancestor) {
    for (const engine::Node* n = &node; n; n = n->Parent()) {
        if (n == &ancestor) return true;
    }
    return false;
}

bool IsUnderAny(const engine::Node& node, const std::vector<engine::Node*>& roots) {
    return std::any_of(roots.begin(), roots.end(),
                       [&node](const engine::Node* root) { return IsUnder(node, *root); });
}

// Labels flying in or fading out are checked where they come to rest, not on their way.
bool InMotion(const engine::Node& node) {
    for (const engine::Node* n = &node; n; n = n->Parent()) {
        if (engine::IsTweening(*n)) return true;
        for (const auto& c : n->Components()) {
            if (engine::IsTweening(*c)) return true;
        }
    }
    return false;
}

bool Shown(const engine::Node& node) {
    const engine::Vec3 scale = node.LossyScale();
    return std::abs(scale.x) > 0.01f && std::abs(scale.y) > 0.01f;
}

// The rectangle in the node's own space the text's lines cover.
engine::Rect TextExtent(const engine::Node& node, const engine::TextLayout& layout) {
    const engine::Rect box = node.LocalRect();
    float x0 = box.width, x1 = 0;
    for (const engine::TextLine& line : layout.lines) {
        x0 = std::min(x0, line.x);
        x1 = std::max(x1, line.x + line.width);
    }
    const float top = layout.lines.front().y;
    const float bottom = layout.lines.back().y + layout.lines.back().height;
    return {box.x + x0, box.y + box.height - bottom, std::max(0.f, x1 - x0), bottom - top};
}

// What a button or a text covers on the screen; nothing for what the player cannot see.
std::optional<engine::Rect> ElementRect(engine::World& world, const engine::Node& node) {
    if (!Shown(node) || InMotion(node)) return std::nullopt;
    if (auto* label = node.GetComponent<engine::Text>();
        label && label->IsActiveAndEnabled() && label->Alpha() > 0 && !label->GetText().empty()) {
        if (auto layout = label->Layout(1); layout && !layout->lines.empty()) {
            const engine::Rect extent = TextExtent(node, *layout);
            return ScreenRect(world, node, &extent);
        }
    }
    if (auto* button = node.GetComponent<engine::Button>(); button && button->IsActiveAndEnabled())
        return ScreenRect(world, node);
    return std::nullopt;
}

// Whether something that takes presses is drawn over the whole element (a page's darkening
// backdrop, say): the player sees it dimmed and cannot reach it, so its edges do not matter.
bool Covered(engine::World& world, const std::vector<engine::DrawnNode>& drawn, std::size_t index,
             const engine::Rect& rect) {
    for (std::size_t later = index + 1; later < drawn.size(); ++later) {
        const engine::Node& over = *drawn[later].node;
        if (IsUnder(*drawn[index].node, over) || !Shown(over)) continue;
        auto* graphic = over.GetComponent<engine::Graphic>();
        if (graphic && graphic->IsActiveAndEnabled() && graphic->RaycastTarget() &&
            graphic->Alpha() > 0 && Inside(rect, ScreenRect(world, over))) {
            return true;
        }
    }
    return false;
}

// An image that draws something: shown, enabled and not fully transparent.
const engine::Image* Drawn(const engine::Node& node) {
    auto* image = node.GetComponent<engine::Image>();
    return image && image->IsActiveAndEnabled() && image->Alpha() > 0 && Shown(node) ? image
                                                                                     : nullptr;
}

// The image a text is written on: the last one drawn before it under the text's centre.
const engine::Node* Backing(engine::World& world, const std::vector<engine::DrawnNode>& drawn,
                            std::size_t index, const engine::Rect& text) {
    for (std::size_t earlier = index; earlier-- > 0;) {
        const engine::Node& under = *drawn[earlier].node;
        if (Drawn(under) && ScreenRect(world, under).Contains(text.Center())) return &under;
    }
    return nullptr;
}

void Place(engine::World& world, const std::vector<engine::DrawnNode>& drawn, std::size_t index,
           std::vector<ScreenProblem>& problems) {
    const engine::DrawnNode& element = drawn[index];
    const std::optional<engine::Rect> rect = ElementRect(world, *element.node);
    if (!rect) return;
    const std::string path = PathOf(*element.node);
    const engine::Vec2 size = engine::ScreenSize(world);
    const engine::Rect screen{0, 0, size.x, size.y};
    const bool masked = element.clip.width < size.x || element.clip.height < size.y;
    if (masked && !Overlaps(*rect, element.clip)) return;  // scrolled out of its list
    if (masked && (rect->x < element.clip.x - 0.5f ||
                   rect->x + rect->width > element.clip.x + element.clip.width + 0.5f)) {
        problems.push_back({path, "is cut at the side of its scroll view"});
    }
    if (!Inside(*rect, screen)) {
        problems.push_back(
            {path, "lies off the screen at " + Where(*rect) + " on " + Size(screen)});
    }
    if (element.node->GetComponent<engine::Text>()) {
        const engine::Node* backing = Backing(world, drawn, index, *rect);
        if (backing && !Inside(*rect, ScreenRect(world, *backing)))
            problems.push_back({path, "runs past the edge of " + PathOf(*backing)});
    }
    if (Covered(world, drawn, index, *rect)) return;
    // Another panel, or an icon on the same one, drawn over part of it (what is drawn on the
    // element itself, like a button's icon, belongs to it).
    for (std::size_t later = index + 1; later < drawn.size(); ++later) {
        const engine::Node& over = *drawn[later].node;
        if (IsUnder(*element.node, over) || IsUnder(over, *element.node) || !Drawn(over) ||
            InMotion(over)) {
            continue;
        }
        const engine::Rect part = ScreenRect(world, over);
        if (Overlaps(*rect, part) && !Inside(*rect, part)) {
            problems.push_back({path, "lies under the edge of " + PathOf(over)});
            return;
        }
    }
}

}  // namespace

std::string PathOf(const engine::Node& node) {
    std::string path = node.Name();
    for (const engine::Node* n = node.Parent(); n && n->Parent(); n = n->Parent())
        path = n->Name() + "/" + path;
    return path;
}

std::vector<std::string> LabelProblems(engine::FontLibrary& fonts, const engine::Text& label,
                                       std::string_view language) {
    std::vector<std::string> problems;
    const auto layout = label.Layout(1);
    if (!layout) return problems;
    if (!layout->fits) {
        problems.push_back("overflows its box of " + Size(label.GetNode().LocalRect()) +
                           ": its text needs " + Size({0, 0, layout->width, layout->height}));
    }
    if (label.BestFit() && layout->fontSize < std::min(kReadableSize, label.FontSize())) {
        problems.push_back("is shrunk to size " + std::to_string(layout->fontSize) +
                           ", below the readable " + std::to_string(kReadableSize));
    }
    if (const auto missing = engine::MissingGlyphs(fonts, label.GetText(), language);
        !missing.empty()) {
        problems.push_back("has no glyph for" + Hex(missing));
    }
    // A button names one command; a caption that wraps reads as two.
    if (layout->lines.size() > 1 && label.GetNode().GetComponentInParent<engine::Button>()) {
        problems.push_back("wraps onto " + std::to_string(layout->lines.size()) +
                           " lines on its button");
    }
    if (label.Wrap()) CheckWordBreaks(label, *layout, problems);
    for (std::string& p : problems)
        p += " in \"" + label.GetText() + "\"";
    return problems;
}

std::vector<ScreenProblem> CheckScreen(engine::World& world, engine::FontLibrary& fonts,
                                       std::string_view language,
                                       const std::vector<engine::Node*>& own) {
    std::vector<ScreenProblem> problems;
    const std::vector<engine::DrawnNode> drawn = engine::DrawnNodes(world);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        engine::Node& node = *drawn[i].node;
        if (auto* label = node.GetComponent<engine::Text>();
            label && label->IsActiveAndEnabled() && IsUnderAny(node, own)) {
            for (std::string& what : LabelProblems(fonts, *label, language))
                problems.push_back({PathOf(node), std::move(what)});
        }
        Place(world, drawn, i, problems);
    }
    return problems;
}

}  // namespace game::testing_ui
