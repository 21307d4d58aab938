/*
 * Reads tagged text in one left-to-right walk that parsing, plain text, length and prefix all
 * share, so they agree on what is a tag and what is visible. At each '<' the walk asks a scanner
 * for a tag, counts it as opened or closed and hands it to a callback; the rest goes out one code
 * point at a time. Parsing turns the tags into style stacks, while cutting a prefix copies them
 * through. Lengths are counted in grapheme clusters over the decoded visible text, then converted
 * back to code points for the cut.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>

#include "engine/text/breaks.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

constexpr int kMaxTagSize = 1000;

enum class TagKind { OpenColor, CloseColor, OpenBold, CloseBold, OpenSize, CloseSize };

struct Tag {
    TagKind kind;
    std::size_t length = 0;  // bytes, '<' and '>' included
    SDL_Color color{};
    int size = 0;
};

struct NamedColor {
    std::string_view name;
    SDL_Color color;
};

constexpr NamedColor kNamedColors[] = {
    {"red", {255, 0, 0, 255}},      {"green", {0, 128, 0, 255}},    {"blue", {0, 0, 255, 255}},
    {"yellow", {255, 255, 0, 255}}, {"orange", {255, 165, 0, 255}}, {"white", {255, 255, 255, 255}},
    {"black", {0, 0, 0, 255}},      {"grey", {128, 128, 128, 255}}, {"cyan", {0, 255, 255, 255}},
    {"purple", {128, 0, 128, 255}},
};

std::optional<int> HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Takes the digits after the '#'. The length check comes first, which keeps digits[i + 1] in
// range. Alpha starts at 255 and only an eight-digit value overwrites it, so "FF8000" gives 255,
// 128, 0, 255.
std::optional<SDL_Color> ParseHexColor(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    Uint8 channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const auto high = HexValue(digits[i]);
        const auto low = HexValue(digits[i + 1]);
        if (!high || !low) return std::nullopt;
        channels[i / 2] = static_cast<Uint8>(*high * 16 + *low);
    }
    return SDL_Color{channels[0], channels[1], channels[2], channels[3]};
}

// The number must use up the whole value, so "12px" and "+5" are refused, as are an empty value
// and one too large for an int.
std::optional<int> ParseTagSize(std::string_view value) {
    int size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    const bool whole = error == std::errc{} && end == value.data() + value.size();
    if (!whole || size < 1 || size > kMaxTagSize) return std::nullopt;
    return size;
}

// Tracks which tags are open, so a closing tag that closes nothing reads as text.
class TagScanner {
public:
    // The tag starting at rich[pos] (a '<'), given the tags open so far.
    std::optional<Tag> TagAt(std::string_view rich, std::size_t pos) const {
        // Stopping at either bracket lets a second '<' end the attempt: with two in a row before
        // "b>", the first is shown as text and the second opens the tag.
        const std::size_t close = rich.find_first_of("<>", pos + 1);
        if (close == std::string_view::npos || rich[close] != '>') return std::nullopt;
        std::optional<Tag> tag = Recognise(rich.substr(pos + 1, close - pos - 1));
        // Recognise leaves the length at 0 because it never sees the brackets. A bold tag at
        // position 0 closes at 2, which makes 3 bytes.
        if (tag) tag->length = close - pos + 1;
        return tag;
    }

    // Must be called only with a tag TagAt has just returned: that is what keeps a count from
    // dropping below zero.
    void Apply(const Tag& tag) {
        switch (tag.kind) {
            case TagKind::OpenColor:
                ++colors_;
                break;
            case TagKind::CloseColor:
                --colors_;
                break;
            case TagKind::OpenBold:
                ++bolds_;
                break;
            case TagKind::CloseBold:
                --bolds_;
                break;
            case TagKind::OpenSize:
                ++sizes_;
                break;
            case TagKind::CloseSize:
                --sizes_;
                break;
        }
    }

private:
    // Matches the text between the brackets exactly, so an upper-case "B" or an added space makes
    // it plain text. A closing tag looks only at the count of its own kind, so kinds may overlap:
    // bold can close while a size opened inside it stays open.
    std::optional<Tag> Recognise(std::string_view body) const {
        if (body == "b") return Tag{TagKind::OpenBold};
        if (body == "/b" && bolds_ > 0) return Tag{TagKind::CloseBold};
        if (body == "/color" && colors_ > 0) return Tag{TagKind::CloseColor};
        if (body == "/size" && sizes_ > 0) return Tag{TagKind::CloseSize};
        if (body.starts_with("color=")) {
            const auto color = ParseColor(body.substr(6));
            if (color) return Tag{TagKind::OpenColor, 0, *color};
        }
        if (body.starts_with("size=") && body.size() > 5) {
            const auto size = ParseTagSize(body.substr(5));
            if (size) return Tag{TagKind::OpenSize, 0, {}, *size};
        }
        return std::nullopt;
    }

    int colors_ = 0;
    int bolds_ = 0;
    int sizes_ = 0;
};

// Walks rich text once: onTag(tag, raw) for each tag, onChar(raw) for each visible code point.
template <class OnTag, class OnChar>
void Walk(std::string_view rich, OnTag&& onTag, OnChar&& onChar) {
    TagScanner scanner;
    for (std::size_t pos = 0; pos < rich.size();) {
        if (rich[pos] == '<') {
            if (const std::optional<Tag> tag = scanner.TagAt(rich, pos)) {
                // Applied before the next '<' is read, since whether a closing tag counts depends
                // on the tags before it.
                scanner.Apply(*tag);
                onTag(*tag, rich.substr(pos, tag->length));
                pos += tag->length;
                continue;
            }
        }
        // A '<' that starts no tag is sent out alone like any other character, and the walk goes
        // on right behind it, so a real tag further on is still found.
        const std::size_t start = pos;
        NextCodePoint(rich, pos);
        onChar(rich.substr(start, pos - start));
    }
}

// Two empty colours match, but an empty one differs from every set one, even if the label's own
// colour would turn out the same.
bool SameColor(const std::optional<SDL_Color>& a, const std::optional<SDL_Color>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->r == b->r && a->g == b->g && a->b == b->b && a->a == b->a);
}

bool SameStyle(const RichSpan& a, const RichSpan& b) {
    return a.bold == b.bold && a.size == b.size && SameColor(a.color, b.color);
}

// The style stacks of ParseRichText.
struct StyleState {
    // Closing a colour or size brings back the one outside it, hence stacks; bold is on or off, so
    // its depth is enough.
    std::vector<SDL_Color> colors;
    std::vector<int> sizes;
    int bolds = 0;

    void Apply(const Tag& tag) {
        switch (tag.kind) {
            case TagKind::OpenColor:
                colors.push_back(tag.color);
                break;
            case TagKind::CloseColor:
                // The stack holds something here, because the scanner accepts a closing tag only
                // while one of its kind is open.
                colors.pop_back();
                break;
            case TagKind::OpenBold:
                ++bolds;
                break;
            case TagKind::CloseBold:
                --bolds;
                break;
            case TagKind::OpenSize:
                sizes.push_back(tag.size);
                break;
            case TagKind::CloseSize:
                sizes.pop_back();
                break;
        }
    }

    // A span without text in the innermost open style. A field with no open tag stays empty, which
    // leaves the choice to the label.
    RichSpan Empty() const {
        RichSpan span;
        if (!colors.empty()) span.color = colors.back();
        if (!sizes.empty()) span.size = sizes.back();
        span.bold = bolds > 0;
        return span;
    }
};

// The visible code points, each decoded once as Walk cut it (a tag between two bytes of a
// broken sequence must not join them).
std::u32string VisibleCodePoints(std::string_view rich) {
    std::u32string out;
    Walk(
        rich, [](const Tag&, std::string_view) {},
        [&](std::string_view raw) {
            std::size_t pos = 0;
            out.push_back(NextCodePoint(raw, pos));
        });
    return out;
}

// How many code points the first count grapheme clusters of text hold.
std::size_t CodePointsOfGraphemes(std::u32string_view text, int count) {
    // Finds where cluster number count begins, counting from 0. For "e", a combining accent and
    // "x" with count 1, clusters start at 0 and 2, so the result is 2 and the accent stays with
    // its letter.
    const std::vector<bool> starts = GraphemeStarts(text);
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (starts[i] && seen++ == count) return i;
    }
    // A count beyond the last cluster keeps the whole text; a negative one never equals seen and
    // keeps nothing.
    return count <= 0 ? 0 : text.size();
}

}  // namespace

// A leading '#' commits to the hex form. Names are compared exactly, so "Red" is not a colour.
std::optional<SDL_Color> ParseColor(std::string_view value) {
    if (value.starts_with('#')) return ParseHexColor(value.substr(1));
    const auto named = std::find_if(std::begin(kNamedColors), std::end(kNamedColors),
                                    [&](const NamedColor& entry) { return entry.name == value; });
    if (named == std::end(kNamedColors)) return std::nullopt;
    return named->color;
}

// Spans are made when a visible character arrives, not when a tag does, so tags around nothing
// leave no span, and an empty bold pair between two letters does not split them. A text of tags
// alone gives an empty vector.
std::vector<RichSpan> ParseRichText(std::string_view rich) {
    std::vector<RichSpan> spans;
    StyleState state;
    Walk(
        rich, [&](const Tag& tag, std::string_view) { state.Apply(tag); },
        [&](std::string_view raw) {
            RichSpan current = state.Empty();
            if (spans.empty() || !SameStyle(spans.back(), current)) {
                spans.push_back(std::move(current));
            }
            spans.back().text += raw;
        });
    return spans;
}

std::string PlainText(std::string_view rich) {
    std::string out;
    Walk(
        rich, [](const Tag&, std::string_view) {}, [&](std::string_view raw) { out += raw; });
    return out;
}

// Clusters are found across tags, so a letter and its mark count once even with a tag between
// them.
int VisibleLength(std::string_view rich) {
    const std::vector<bool> starts = GraphemeStarts(VisibleCodePoints(rich));
    return static_cast<int>(std::count(starts.begin(), starts.end(), true));
}

std::string VisiblePrefix(std::string_view rich, int count) {
    std::string out;
    // Counted in code points, not clusters, because the walk below hands them out one by one.
    std::size_t left = CodePointsOfGraphemes(VisibleCodePoints(rich), count);
    Walk(
        rich, [&](const Tag&, std::string_view raw) { out += raw; },
        [&](std::string_view raw) {
            // Leaves only this call; the walk continues so that later tags are still copied. The
            // first visible character of "ab" in bold followed by "c" gives "a" with both bold
            // tags.
            if (left == 0) return;
            out += raw;
            --left;
        });
    return out;
}

}  // namespace engine
