// svg_preview: rasterises sprites through SDL_image's SVG loader (the game's own rasteriser)
// and writes PNG sheets to look at.
//
//   svg_preview SHEET_DIR OUT.png [SCALE]   every .svg below the folder on a labelled sheet
//   svg_preview --compose LAYOUT OUT.png    sprites placed by a layout file (see Compose)
//
// Runs without a display: everything is drawn into surfaces.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kMaxCell = 360;  // sheet cells larger than this are shown scaled down
// A label starts 2 px down and is 14 px tall (7 rows of 2 px), which leaves 6 px before the
// picture.
constexpr int kLabelHeight = 22;
constexpr int kPad = 10;
constexpr int kSheetWidth = 1600;

// A 5x7 pixel font for labels: SDL_ttf is not a dependency of this tool.
struct Glyph {
    char c;
    // Top row first, five characters a row; '#' is ink and anything else is left blank.
    std::array<const char*, 7> rows;
};

constexpr Glyph kFont[] = {
    {'a', {"     ", "     ", " ### ", "    #", " ####", "#   #", " ####"}},
    {'b', {"#    ", "#    ", "#### ", "#   #", "#   #", "#   #", "#### "}},
    {'c', {"     ", "     ", " ####", "#    ", "#    ", "#    ", " ####"}},
    {'d', {"    #", "    #", " ####", "#   #", "#   #", "#   #", " ####"}},
    {'e', {"     ", "     ", " ### ", "#   #", "#####", "#    ", " ####"}},
    {'f', {"  ## ", " #   ", "#### ", " #   ", " #   ", " #   ", " #   "}},
    {'g', {"     ", " ####", "#   #", "#   #", " ####", "    #", " ### "}},
    {'h', {"#    ", "#    ", "#### ", "#   #", "#   #", "#   #", "#   #"}},
    {'i', {"  #  ", "     ", " ##  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'j', {"   # ", "     ", "  ## ", "   # ", "   # ", "#  # ", " ##  "}},
    {'k', {"#    ", "#    ", "#  # ", "# #  ", "##   ", "# #  ", "#  # "}},
    {'l', {" ##  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'m', {"     ", "     ", "## # ", "# # #", "# # #", "# # #", "# # #"}},
    {'n', {"     ", "     ", "#### ", "#   #", "#   #", "#   #", "#   #"}},
    {'o', {"     ", "     ", " ### ", "#   #", "#   #", "#   #", " ### "}},
    {'p', {"     ", "#### ", "#   #", "#   #", "#### ", "#    ", "#    "}},
    {'q', {"     ", " ####", "#   #", "#   #", " ####", "    #", "    #"}},
    {'r', {"     ", "     ", "# ## ", "##   ", "#    ", "#    ", "#    "}},
    {'s', {"     ", "     ", " ####", "#    ", " ### ", "    #", "#### "}},
    {'t', {" #   ", " #   ", "#### ", " #   ", " #   ", " #   ", "  ## "}},
    {'u', {"     ", "     ", "#   #", "#   #", "#   #", "#   #", " ####"}},
    {'v', {"     ", "     ", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'w', {"     ", "     ", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'x', {"     ", "     ", "#   #", " # # ", "  #  ", " # # ", "#   #"}},
    {'y', {"     ", "#   #", "#   #", "#   #", " ####", "    #", " ### "}},
    {'z', {"     ", "     ", "#####", "   # ", "  #  ", " #   ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#### ", "    #", "    #", " ### ", "    #", "    #", "#### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {" ### ", "#    ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "    #", " ### "}},
    {'_', {"     ", "     ", "     ", "     ", "     ", "     ", "#####"}},
    {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'(', {"   # ", "  #  ", " #   ", " #   ", " #   ", "  #  ", "   # "}},
    {')', {" #   ", "  #  ", "   # ", "   # ", "   # ", "  #  ", " #   "}},
    {'*', {"     ", "# # #", " ### ", "#####", " ### ", "# # #", "     "}},
};

// Knows lower-case letters, digits and a few signs. The caller folds capitals first and treats
// null as a blank.
const Glyph* FindGlyph(char c) {
    for (const Glyph& g : kFont) {
        if (g.c == c) return &g;
    }
    return nullptr;
}

// Draws each font pixel as a 2x2 dot, so a glyph is 10x14 px and the 12 px advance leaves a 2 px
// gap. Nothing wraps or is measured here: a caller reserves 12 px per character, as Sheet does.
void DrawLabel(SDL_Surface* target, int x, int y, const std::string& text, Uint32 colour) {
    for (char c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (const Glyph* g = FindGlyph(c)) {
            for (int row = 0; row < 7; ++row) {
                for (int col = 0; col < 5; ++col) {
                    if (g->rows[row][col] != '#') continue;
                    SDL_Rect dot{x + col * 2, y + row * 2, 2, 2};
                    SDL_FillRect(target, &dot, colour);
                }
            }
        }
        // Outside the glyph test, so a space or a character without a glyph still takes its 12 px
        // and the width stays length x 12.
        x += 12;
    }
}

// The caller owns the surface and frees it with SDL_FreeSurface.
SDL_Surface* NewCanvas(int width, int height) {
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}

// Grey squares behind a cell so transparent parts read as transparent.
void FillChecker(SDL_Surface* target, const SDL_Rect& area) {
    const Uint32 light = SDL_MapRGB(target->format, 205, 205, 205);
    const Uint32 dark = SDL_MapRGB(target->format, 160, 160, 160);
    constexpr int kSquare = 8;
    for (int y = 0; y < area.h; y += kSquare) {
        for (int x = 0; x < area.w; x += kSquare) {
            // The last square of a row or column is cut to the area: 20 px across gives squares of
            // 8, 8 and 4, so the pattern never spills into the next cell.
            SDL_Rect sq{area.x + x, area.y + y, std::min(kSquare, area.w - x),
                        std::min(kSquare, area.h - y)};
            // Both offsets are multiples of 8, so the sum over 8 counts squares: (8, 0) gives 1
            // and is dark, (8, 8) gives 2 and is light.
            SDL_FillRect(target, &sq, ((x + y) / kSquare) % 2 ? dark : light);
        }
    }
}

// Reads the bytes unchanged. A file that cannot be opened gives an empty string rather than an
// error, and NominalSize answers false for that.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The nominal width and height written on the root element.
bool NominalSize(const std::string& svg, int& width, int& height) {
    const auto root = svg.find("<svg");
    if (root == std::string::npos) return false;
    // Cut at the first '>' so that the width of a shape further down is not taken for the
    // picture's.
    const std::string head = svg.substr(root, svg.find('>', root) - root);
    auto number = [&](const char* key) {
        const auto at = head.find(key);
        // atof stops at the first character that is not part of a number, so "128px" reads as 128.
        // A missing attribute counts as 0, which the check at the end turns into false.
        return at == std::string::npos ? 0.0 : std::atof(head.c_str() + at + std::strlen(key));
    };
    // The space in the key keeps "stroke-width" from matching. Adding 0.5 before the cast rounds
    // to the nearest pixel: 127.5 becomes 128.
    width = static_cast<int>(number(" width=\"") + 0.5);
    height = static_cast<int>(number(" height=\"") + 0.5);
    return width > 0 && height > 0;
}

// Returns a new surface that the caller must free, or null when loading or converting fails. The
// result is in ARGB8888 whatever the loader produced, which Mirror relies on, and is set to blend
// so that transparent parts let the target show through.
SDL_Surface* Rasterise(const std::string& svg, int width, int height) {
    // The stream reads straight from the string's memory without a copy, so svg must stay alive
    // until the load is done.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, width, height);
    // The loader leaves the stream open, so it is closed here, before the null check, on both
    // paths.
    SDL_RWclose(rw);
    if (!raw) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (converted) SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_BLEND);
    return converted;
}

// Flips a surface left to right in place.
void Mirror(SDL_Surface* image) {
    SDL_LockSurface(image);
    for (int y = 0; y < image->h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(image->pixels) + y * image->pitch);
        std::reverse(row, row + image->w);
    }
    SDL_UnlockSurface(image);
}

// One sprite waiting to be placed on the sheet. The image is a plain pointer, so copies of a cell
// share it; Sheet frees it once, after drawing.
struct Cell {
    std::string name;
    std::string label;
    SDL_Surface* image = nullptr;
};

// Works in three passes: rasterise the files, find a place for each picture, then draw. The canvas
// can't be made earlier because its height comes from the places. A sprite that fails is reported
// and skipped; the sheet is still written, but the result is then 1.
int Sheet(const fs::path& folder, const fs::path& out, double scale) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") {
            files.push_back(entry.path());
        }
    }
    // A directory walk promises no order, so sorting keeps the sheet the same from run to run.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::cerr << "no .svg files under " << folder << "\n";
        return 1;
    }
    std::vector<Cell> cells;
    int failures = 0;
    Uint64 rasterTicks = 0;  // what the game would spend loading these at this scale
    for (const fs::path& file : files) {
        const std::string svg = ReadFile(file);
        int width = 0;
        int height = 0;
        Cell cell;
        // The path below the folder without its extension, with forward slashes on any platform:
        // room/shell.svg becomes "room/shell".
        cell.name = fs::relative(file, folder).replace_extension().generic_string();
        if (!NominalSize(svg, width, height)) {
            std::cerr << cell.name << ": no width/height\n";
            ++failures;
            continue;
        }
        // Rounded to the nearest pixel and never below 1, so a tiny scale can't ask for an empty
        // picture: 25 px at 0.5 gives 13.
        int drawW = std::max(1, static_cast<int>(width * scale + 0.5));
        int drawH = std::max(1, static_cast<int>(height * scale + 0.5));
        const int longest = std::max(drawW, drawH);
        if (longest > kMaxCell) {
            // Both sides shrink by the same ratio, taken from the longest side before either
            // changes: 720x180 becomes 360x90. The floor of 1 keeps a very thin sprite from
            // vanishing.
            drawW = std::max(1, drawW * kMaxCell / longest);
            drawH = std::max(1, drawH * kMaxCell / longest);
        }
        // The clock runs around the rasteriser alone, so reading files and drawing the sheet stay
        // out of the total. Failed attempts are counted in it.
        const Uint64 start = SDL_GetPerformanceCounter();
        cell.image = Rasterise(svg, drawW, drawH);
        rasterTicks += SDL_GetPerformanceCounter() - start;
        if (!cell.image) {
            std::cerr << cell.name << ": " << IMG_GetError() << "\n";
            ++failures;
            continue;
        }
        // The size shown is the nominal one from the file, not the drawn one; a star marks a
        // picture that was shrunk to fit its cell.
        cell.label = cell.name + " " + std::to_string(width) + "x" + std::to_string(height);
        if (longest > kMaxCell) cell.label += " *";
        cells.push_back(cell);
    }

    // Shelf packing: cells in name order, left to right, wrapping at the sheet width.
    struct Placed {
        int x, y;
    };
    std::vector<Placed> places;
    int x = kPad;
    int y = kPad;
    int rowHeight = 0;
    for (const Cell& cell : cells) {
        // A cell is as wide as the wider of picture and label, so a 20-character label takes 240
        // px even above a 64 px picture.
        const int w = std::max(cell.image->w, static_cast<int>(cell.label.size()) * 12);
        const int h = cell.image->h + kLabelHeight;
        // The second test keeps a cell wider than the sheet from wrapping when it already starts a
        // row, which would only add an empty one. Otherwise a 300 px cell at x 1300 wraps, since
        // 1300 + 300 + 10 is over 1600.
        if (x + w + kPad > kSheetWidth && x > kPad) {
            x = kPad;
            y += rowHeight + kPad;
            rowHeight = 0;
        }
        // Places are added in step with cells, so the same index finds both in the drawing loop.
        places.push_back({x, y});
        x += w + kPad * 2;
        rowHeight = std::max(rowHeight, h);
    }
    // With no cells this still gives 10 + 0 + 10 = 20 px, so the canvas has a valid height even
    // when no sprite could be drawn.
    const int sheetHeight = y + rowHeight + kPad;
    SDL_Surface* sheet = NewCanvas(kSheetWidth, sheetHeight);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 48, 52, 64));
    const Uint32 ink = SDL_MapRGB(sheet->format, 240, 240, 240);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        DrawLabel(sheet, places[i].x, places[i].y + 2, cell.label, ink);
        SDL_Rect area{places[i].x, places[i].y + kLabelHeight, cell.image->w, cell.image->h};
        // The squares go down first because the sprite is blended over them.
        FillChecker(sheet, area);
        SDL_BlitSurface(cell.image, nullptr, sheet, &area);
        SDL_FreeSurface(cell.image);
    }
    const int saved = IMG_SavePNG(sheet, out.string().c_str());
    SDL_FreeSurface(sheet);
    const double rasterMs = 1000.0 * static_cast<double>(rasterTicks) /
                            static_cast<double>(SDL_GetPerformanceFrequency());
    std::cout << cells.size() << " sprites, " << failures << " failed, rasterised in " << rasterMs
              << " ms -> " << out << "\n";
    return saved == 0 && failures == 0 ? 0 : 1;
}

// Draws a surface into dest as a nine-slice: corners unscaled, edges stretched one way, the
// middle both ways. border is left, bottom, right, top in source pixels, as in sprites.json.
void BlitNineSlice(SDL_Surface* image, SDL_Surface* target, const SDL_Rect& dest,
                   const std::array<int, 4>& border) {
    // The cut lines across source and target. Rows run downwards, so the top border (index 3)
    // comes first in y and the bottom (index 1) last. For a 64 px wide image with left 10 and
    // right 12, sx is 0, 10, 52, 64; drawn 200 px wide at x 100, dx is 100, 110, 288, 300. The
    // corners keep 10 and 12 px while the middle goes from 42 to 178.
    const int sx[4] = {0, border[0], image->w - border[2], image->w};
    const int sy[4] = {0, border[3], image->h - border[1], image->h};
    const int dx[4] = {dest.x, dest.x + border[0], dest.x + dest.w - border[2], dest.x + dest.w};
    const int dy[4] = {dest.y, dest.y + border[3], dest.y + dest.h - border[1], dest.y + dest.h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            SDL_Rect from{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            SDL_Rect to{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // A border of 0 makes an empty strip, and a target narrower than its two borders makes
            // a negative middle; both are skipped.
            if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0) {
                SDL_BlitScaled(image, &from, target, &to);
            }
        }
    }
}

// Layout file: a first line "WIDTH HEIGHT R G B" (canvas and its colour), then one sprite per
// line, "NAME X Y W H" in canvas pixels (top-left corner, y down), drawn in file order. Four
// more numbers (left bottom right top) draw the sprite as a nine-slice from its nominal size.
// NAME is a path relative to the layout file's "root DIR" line, or to the file's folder.
// A line "tint R G B A" multiplies the sprites after it by that colour, as the game's
// materials do (the night tint, a lantern's fade); "tint 255 255 255 255" ends it. A negative
// W draws the sprite mirrored, as a node with x scale -1 shows it. "scale S" draws what follows
// S times larger, nine-slice corners too, as the game draws a canvas on a smaller screen.
int Compose(const fs::path& layout, const fs::path& out) {
    std::ifstream in(layout);
    std::string line;
    std::getline(in, line);
    std::istringstream head(line);
    int width = 0;
    int height = 0;
    int r = 0;
    int g = 0;
    int b = 0;
    // A layout that cannot be opened ends here too, because its first line stays empty.
    if (!(head >> width >> height >> r >> g >> b) || width <= 0 || height <= 0) {
        std::cerr << layout << ": bad first line\n";
        return 1;
    }
    SDL_Surface* canvas = NewCanvas(width, height);
    SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, r, g, b));
    fs::path root = layout.parent_path();
    // The tint, scale and root are running state: a line changes them for the sprites below it,
    // until the next such line. Their keywords are tested before sprite names, so a sprite called
    // exactly "root", "tint" or "scale" can't be placed.
    std::array<int, 4> tint{255, 255, 255, 255};
    double scale = 1;
    int failures = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        // Skips blank lines.
        if (!(fields >> name)) continue;
        if (name == "root") {
            // Replaces the folder rather than being joined to it, so a relative DIR is taken from
            // the working directory. A path with spaces can be put in double quotes.
            fields >> root;
            continue;
        }
        if (name == "tint") {
            fields >> tint[0] >> tint[1] >> tint[2] >> tint[3];
            continue;
        }
        if (name == "scale") {
            fields >> scale;
            continue;
        }
        double x = 0;
        double y = 0;
        double w = 0;
        double h = 0;
        fields >> x >> y >> w >> h;
        // The position scales along with the size, so the whole layout grows from the canvas's
        // top-left corner; the canvas itself keeps its size.
        x *= scale;
        y *= scale;
        w *= scale;
        h *= scale;
        std::array<int, 4> border{};
        // True when all four border numbers can be read; with fewer, the sprite is drawn plain and
        // the border goes unused.
        const bool sliced =
            static_cast<bool>(fields >> border[0] >> border[1] >> border[2] >> border[3]);
        // Scaled by the same factor as the nominal size below, so the cuts fall on the same parts
        // of the picture: at scale 1.5 a border of 12 becomes 18, and a 64 px side becomes 96.
        for (int& edge : border)
            edge = static_cast<int>(edge * scale + 0.5);
        const std::string svg = ReadFile(root / (name + ".svg"));
        int nominalW = 0;
        int nominalH = 0;
        const bool sized = NominalSize(svg, nominalW, nominalH);
        nominalW = static_cast<int>(nominalW * scale + 0.5);
        nominalH = static_cast<int>(nominalH * scale + 0.5);
        const bool mirrored = w < 0;
        if (mirrored) {
            // With a negative width, X is the right edge. Moving it gives the left edge that the
            // blits need: X 100 and W -40 become x 60 and width 40.
            x += w;
            w = -w;
        }
        SDL_Surface* image =
            sliced && sized ? Rasterise(svg, nominalW, nominalH)
                            : Rasterise(svg, static_cast<int>(w + 0.5), static_cast<int>(h + 0.5));
        if (image && mirrored) Mirror(image);
        if (!image) {
            std::cerr << name << ": " << IMG_GetError() << "\n";
            ++failures;
            continue;
        }
        // The surface is fresh for this line, so the tint needs no undoing afterwards. 255 leaves
        // a channel unchanged and 0 removes it; the values are expected within 0 to 255, as the
        // cast keeps just the low eight bits.
        SDL_SetSurfaceColorMod(image, static_cast<Uint8>(tint[0]), static_cast<Uint8>(tint[1]),
                               static_cast<Uint8>(tint[2]));
        SDL_SetSurfaceAlphaMod(image, static_cast<Uint8>(tint[3]));
        SDL_Rect area{static_cast<int>(x + 0.5), static_cast<int>(y + 0.5),
                      static_cast<int>(w + 0.5), static_cast<int>(h + 0.5)};
        if (sliced) {
            BlitNineSlice(image, canvas, area, border);
        } else {
            // A plain blit copies without scaling, so the area takes the size the rasteriser
            // really gave, whatever was asked for.
            area.w = image->w;
            area.h = image->h;
            SDL_BlitSurface(image, nullptr, canvas, &area);
        }
        SDL_FreeSurface(image);
    }
    const int saved = IMG_SavePNG(canvas, out.string().c_str());
    SDL_FreeSurface(canvas);
    std::cout << "composed " << layout << " -> " << out << "\n";
    // Failed sprites don't stop the picture from being written, but they do make the result 1, so
    // a script can notice.
    return saved == 0 && failures == 0 ? 0 : 1;
}

}  // namespace

// Exits with 0 when everything was drawn and saved, 1 when something failed and 2 for too few
// arguments.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: svg_preview SHEET_DIR OUT.png [SCALE]\n"
                     "       svg_preview --compose LAYOUT OUT.png\n";
        return 2;
    }
    // No subsystem is asked for: surfaces need no video driver, which lets the tool run without a
    // display.
    if (SDL_Init(0) != 0) {
        std::cerr << SDL_GetError() << "\n";
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    int result = 0;
    if (std::string(argv[1]) == "--compose") {
        result = argc >= 4 ? Compose(argv[2], argv[3]) : 2;
    } else {
        const double scale = argc >= 4 ? std::atof(argv[3]) : 1.0;
        // atof gives 0 for text that is not a number, so a bad, zero or negative scale falls back
        // to 1.
        result = Sheet(argv[1], argv[2], scale > 0 ? scale : 1.0);
    }
    IMG_Quit();
    SDL_Quit();
    return result;
}
