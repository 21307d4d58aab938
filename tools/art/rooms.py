"""The room looks (8 x 5 units) and the room geometry furniture is placed in.

Every room has a sleeping loft on its right: the bed and the deco stand on it, the table, the
bath and the toilet under it, the kitchen on the open left. That is what lets all six pieces
stand side by side in eight units without overlapping. The bottom half unit of a room is
hidden behind the floor slab, so nothing important is drawn there.
"""

import math

import palette as P
import shapes as S
from shapes import U
from svg import Svg

W, H = 8 * U, 5 * U            # 256 x 160


def px(x_units):
    """Room-local x in units (origin at the centre) to sprite pixels."""
    return W / 2 + x_units * U


def py(y_units):
    """Room-local y in units (up) to sprite pixels (down)."""
    return H / 2 - y_units * U


FLOOR_BACK = py(-1.45)          # where the back wall meets the floor
FLOOR_STAND = -1.85             # feet of floor furniture (room units)
LOFT_STAND = -0.32              # feet of loft furniture
LOFT_X = -1.45                  # left end of the loft deck
LOFT_TOP = py(-0.07)            # back edge of the deck surface
LOFT_FRONT = py(-0.37)          # front edge of the deck surface
LOFT_UNDER = py(-0.55)          # underside of the deck
BATH_X = 0.8                    # left end of the tiled bathroom corner under the loft
WINDOW = (px(-3.5), py(2.1), 1.5 * U, 1.2 * U)   # the back-wall window above the kitchen
PORTHOLE = (px(2.35), py(1.85), 0.36 * U)        # small round window above the bed


# --- the built base ------------------------------------------------------------------------------


def _wall(s, colour):
    s.rect(0, 0, W, FLOOR_BACK, fill=S.vertical(s, P.light(colour, 0.25), P.dark(colour, 0.06)))


def _depth_shading(s):
    """Ambient shade in the corners of the box, so the room reads as a cut-away."""
    ink = P.UI_SHADOW
    s.rect(0, 0, 22, H, fill=s.linear([(0, ink, 0.22), (1, ink, 0)], 0, 0, 100, 0))
    s.rect(W - 22, 0, 22, H, fill=s.linear([(0, ink, 0), (1, ink, 0.22)], 0, 0, 100, 0))
    s.rect(0, 0, W, 18, fill=s.linear([(0, ink, 0.22), (1, ink, 0)]))


def _floor(s, colour, seed, boards=True):
    top = FLOOR_BACK
    if boards:
        S.planks(s, 0, top, W, H - top, colour, 4, seed)
    else:
        s.rect(0, top, W, H - top, fill=S.vertical(s, P.light(colour, 0.1), P.dark(colour, 0.1)))
    s.rect(0, top, W, 7, fill=s.linear([(0, P.UI_SHADOW, 0.3), (1, P.UI_SHADOW, 0)]))


def _skirting(s, colour=P.SKIRTING):
    S.box(s, -2, FLOOR_BACK - 5, W + 4, 5, colour, r=1, edge=1)


def _ladder(s):
    x0, x1 = px(LOFT_X) - 1.5, px(LOFT_X) + 6.5
    bottom = py(FLOOR_STAND) + 1
    for y in range(int(LOFT_FRONT) + 8, int(bottom) - 2, 8):
        S.box(s, x0, y, x1 - x0, 2.5, P.WOOD, r=1, edge=1)
    for x in (x0, x1):
        S.box(s, x - 1.5, LOFT_FRONT - 6, 3, bottom - LOFT_FRONT + 6, P.WOOD_DARK, r=1.5, edge=1)


def _loft(s, wood=P.WOOD):
    """The sleeping loft on the right: tiled bathroom corner under it, a ladder at its end."""
    x0 = px(LOFT_X)
    bath_x = px(BATH_X)
    S.tiles(s, bath_x, LOFT_UNDER, W - bath_x, FLOOR_BACK - 5 - LOFT_UNDER, 8, P.TILE)
    s.rect(x0, LOFT_UNDER, W - x0, 16, fill=s.linear([(0, P.UI_SHADOW, 0.35),
                                                     (1, P.UI_SHADOW, 0)]))
    S.box(s, bath_x - 2, LOFT_UNDER - 1, 4, py(FLOOR_STAND) - LOFT_UNDER + 2, P.TRIM, r=1,
          edge=1)
    s.rect(x0, LOFT_TOP, W - x0, LOFT_FRONT - LOFT_TOP, fill=S.vertical(
        s, P.dark(wood, 0.12), P.light(wood, 0.12)))
    S.grain(s, x0, LOFT_TOP, W - x0, LOFT_FRONT - LOFT_TOP, wood, "loft-top", lines=2)
    S.box(s, x0, LOFT_FRONT, W - x0 + 3, LOFT_UNDER - LOFT_FRONT, wood, r=1.5)
    S.gloss(s, x0 + 2, LOFT_FRONT + 1, W - x0 - 2, 2, r=1, opacity=0.5)
    _ladder(s)


def shell(s, wall=P.WALL, floor=P.FLOOR, seed="shell", pattern=None):
    """Back wall, ceiling, floor boards, skirting and the loft: what every built room has.
    `pattern` draws on the bare wall before the loft goes in front of it."""
    _wall(s, wall)
    if pattern:
        pattern(s)
    _floor(s, floor, seed)
    _skirting(s)
    _loft(s)
    s.rect(0, 0, W, 5, fill=P.light(wall, 0.4))
    s.line(0, 5, W, 5, stroke=P.dark(wall, 0.25), stroke_width=1)
    _depth_shading(s)


def _porthole(s, glass):
    cx, cy, r = PORTHOLE
    S.disc(s, cx, cy, r + 3, P.TRIM)
    s.circle(cx, cy, r, fill=S.vertical(s, *glass))
    s.path(f"M{cx - r * 0.6:.1f} {cy + r * 0.2:.1f} L{cx + r * 0.2:.1f} {cy - r * 0.6:.1f}",
           stroke="#FFFFFF", stroke_width=2.5, stroke_linecap="round", opacity=0.55)
    s.line(cx - r, cy, cx + r, cy, stroke=P.TRIM, stroke_width=2)


def _pendant(s, lit):
    """A ceiling lamp in the gap between the deco and the bed on the loft."""
    x = px(0.3)
    shade_top = py(1.85)
    s.line(x, 5, x, shade_top, stroke=P.INK, stroke_width=1.2, opacity=0.7)
    if lit:
        S.glow(s, x, shade_top + 10, 34, 26, P.LAMP, 0.55)
    S.shape(s, [(x - 4, shade_top), (x + 4, shade_top), (x + 9, shade_top + 9),
                (x - 9, shade_top + 9)], P.TEAL if lit else P.CREAM, edge=1.5)
    s.ellipse(x, shade_top + 9.5, 5, 2, fill=P.LAMP if lit else "#FFFFFF")


def empty_room(s):
    """Built and clean: bright plaster, sheer curtains, a porthole over the loft."""
    shell(s)
    x, y, w, h = WINDOW
    S.window(s, x, y, w, h, "day", bars=(1, 1))
    S.curtains(s, x - 6, y - 2, w + 12, h + 6, P.light(P.TEAL, 0.55))
    _porthole(s, (P.light(P.SKY_DAY_TOP, 0.3), P.light(P.GLASS, 0.5)))
    _pendant(s, lit=False)
    S.gloss(s, 24, 8, W - 48, 40, r=8, opacity=0.18)


def _wallpaper(s):
    S.dots(s, 0, 6, W, FLOOR_BACK - 12, P.light(P.CORAL, 0.5), 14, 1.6, opacity=0.45)


def _frame(s, x, y, w, h, picture):
    S.box(s, x, y, w, h, P.WALNUT, r=1.5)
    s.rect(x + 3, y + 3, w - 6, h - 6, fill=S.vertical(s, *picture))
    s.polygon([(x + 3, y + h - 3), (x + w * 0.45, y + h * 0.45), (x + w - 3, y + h - 3)],
              fill=P.LEAF, opacity=0.8)
    s.circle(x + w * 0.7, y + h * 0.32, min(w, h) * 0.1, fill=P.YELLOW)


def _string_lights(s, x0, x1, y, sag):
    mid = (x0 + x1) / 2
    s.path(f"M{x0:.1f} {y:.1f} Q{mid:.1f} {y + sag * 2:.1f} {x1:.1f} {y:.1f}", fill="none",
           stroke=P.INK, stroke_width=1, opacity=0.6)
    colours = (P.YELLOW, P.CORAL, P.TEAL, P.PINK)
    for i in range(1, 10):
        t = i / 10
        bx = x0 + (x1 - x0) * t
        by = y + sag * 4 * t * (1 - t) + 2.5
        S.glow(s, bx, by, 6, 6, colours[i % 4], 0.5)
        s.circle(bx, by, 2, fill=colours[i % 4])


def _rug(s):
    x0, x1 = px(-1.35), px(0.85)
    y0, y1 = py(-1.6), py(-2.02)
    s.ellipse((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2,
              fill=P.CORAL, stroke=P.outline(P.CORAL), stroke_width=1.5)
    S.dashes(s, S.ellipse_points((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - 6,
                                 (y1 - y0) / 2 - 2.5), P.YELLOW, dash=4)


def occupied_room(s):
    """The same room lived in: warm wall, wallpaper, pictures, rug, lamp light."""
    shell(s, wall=P.WALL_WARM, seed="occupied", pattern=_wallpaper)
    x, y, w, h = WINDOW
    S.window(s, x, y, w, h, "day", bars=(1, 1))
    S.curtains(s, x - 6, y - 2, w + 12, h + 6, P.CORAL)
    _porthole(s, (P.light(P.SKY_DAY_TOP, 0.3), P.light(P.GLASS, 0.5)))
    _frame(s, px(1.1), py(1.75), 22, 17, (P.light(P.BLUE, 0.4), P.light(P.YELLOW, 0.5)))
    _frame(s, px(3.3), py(2.05), 16, 20, (P.light(P.PINK, 0.3), P.light(P.ORANGE, 0.4)))
    _string_lights(s, px(0.0), px(4.0), py(2.25), 6)
    _pendant(s, lit=True)
    _rug(s)
    S.glow(s, W * 0.35, H * 0.4, W * 0.55, H * 0.55, P.LAMP, 0.28)


# --- the other looks -----------------------------------------------------------------------------


def _concrete(s, colour, seed):
    """Bare concrete: formwork panel seams and tie holes."""
    s.rect(0, 0, W, FLOOR_BACK, fill=S.vertical(s, P.light(colour, 0.15), P.dark(colour, 0.08)))
    seam = P.dark(colour, 0.18)
    for x in range(0, W + 1, 64):
        s.line(x, 0, x, FLOOR_BACK, stroke=seam, stroke_width=1, opacity=0.6)
    s.line(0, FLOOR_BACK / 2, W, FLOOR_BACK / 2, stroke=seam, stroke_width=1, opacity=0.6)
    for x in range(16, W, 32):
        for y in (FLOOR_BACK * 0.25, FLOOR_BACK * 0.75):
            s.circle(x, y, 1.6, fill=seam, opacity=0.7)
    r = S.rng(seed)
    for _ in range(10):
        x, y = r.uniform(10, W - 10), r.uniform(10, FLOOR_BACK - 10)
        s.ellipse(x, y, r.uniform(6, 14), r.uniform(3, 6), fill=seam, opacity=0.12)


def locked(s):
    """Dark and boarded up, with a padlock: not reachable yet."""
    base = "#4A4960"
    _concrete(s, base, "locked")
    _floor(s, "#3C3A4C", "locked-floor", boards=False)
    s.rect(0, 0, W, H, fill=s.radial([(0, "#000000", 0), (1, "#000000", 0.45)], 50, 45, 70))
    boards = [((-3.9, 1.7), (3.9, -0.9), 0.45), ((-3.9, -1.0), (3.9, 1.5), 0.45),
              ((-3.9, 0.35), (3.9, 0.25), 0.4)]
    for (xa, ya), (xb, yb), thick in boards:
        _board(s, px(xa), py(ya), px(xb), py(yb), thick * U)
    for x, y in ((12, 10), (W - 12, 10)):
        _cobweb(s, x, y, 1 if x < W / 2 else -1)
    S.shadow(s, W / 2 + 2, H / 2 + 20, 30, 6, 0.4)
    S.padlock(s, W / 2, H / 2 + 2, 30)


def _board(s, x0, y0, x1, y1, thick):
    """A plank nailed across the room between two points."""
    angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
    length = math.hypot(x1 - x0, y1 - y0)
    with s.group(transform=f"rotate({angle:.2f} {x0:.1f} {y0:.1f})"):
        S.box(s, x0, y0 - thick / 2, length, thick, P.WOOD_DARK, r=2)
        S.grain(s, x0, y0 - thick / 2, length, thick, P.WOOD_DARK, f"board{x0}{y0}", lines=2)
        for nx in (x0 + 10, x0 + length - 10):
            for ny in (y0 - thick * 0.25, y0 + thick * 0.25):
                s.circle(nx, ny, 1.5, fill=P.CHROME, stroke=P.INK, stroke_width=0.5)


def _cobweb(s, x, y, side):
    ink = "#D8D8E8"
    for k in range(4):
        a = math.radians(10 + k * 25)
        s.line(x, y, x + side * 22 * math.cos(a), y + 22 * math.sin(a),
               stroke=ink, stroke_width=0.8, opacity=0.5)
    for rad in (8, 15):
        s.path(f"M{x + side * rad:.1f} {y:.1f} Q{x + side * rad * 0.6:.1f} "
               f"{y + rad * 0.6:.1f} {x:.1f} {y + rad:.1f}", fill="none", stroke=ink,
               stroke_width=0.8, opacity=0.5)


def _dust_sheet(s, cx, bottom, w, h, seed):
    """A white sheet draped over something on the floor."""
    r = S.rng(seed)
    top = bottom - h
    d = (f"M{cx - w / 2:.1f} {bottom:.1f} "
         f"Q{cx - w * 0.45:.1f} {top + h * 0.3:.1f} {cx - w * 0.2:.1f} {top:.1f} "
         f"Q{cx:.1f} {top - h * 0.12:.1f} {cx + w * 0.22:.1f} {top + h * 0.05:.1f} "
         f"Q{cx + w * 0.48:.1f} {top + h * 0.35:.1f} {cx + w / 2:.1f} {bottom:.1f} Z")
    S.shadow(s, cx, bottom, w * 0.55, 4)
    S.blob(s, d, "#F4F1EA", fill=S.lit(s, "#F4F1EA", 0.1))
    for _ in range(3):
        fx = cx + r.uniform(-0.3, 0.3) * w
        s.path(f"M{fx:.1f} {bottom - 1:.1f} Q{fx + r.uniform(-4, 4):.1f} "
               f"{bottom - h * 0.5:.1f} {fx + r.uniform(-8, 8):.1f} {top + h * 0.25:.1f}",
               fill="none", stroke="#C9C2B6", stroke_width=1.2, opacity=0.8)


def _chalk(s, pts, closed=True):
    S.dashes(s, pts, "#FFFFFF", width=1.6, opacity=0.85, closed=closed)


def unbuilt(s):
    """Bare and ready: light concrete, dust sheets, the loft sketched in chalk, sunlight."""
    _concrete(s, "#D6D0C6", "unbuilt")
    _floor(s, "#BDB5A8", "unbuilt-floor", boards=False)
    s.polygon([(0, 0), (70, 0), (170, FLOOR_BACK), (60, FLOOR_BACK)], fill="#FFF8E0",
              opacity=0.35)
    s.polygon([(84, 0), (110, 0), (200, FLOOR_BACK), (176, FLOOR_BACK)], fill="#FFF8E0",
              opacity=0.25)
    x0 = px(LOFT_X)
    _chalk(s, [(x0, LOFT_FRONT), (W - 8, LOFT_FRONT), (W - 8, LOFT_UNDER), (x0, LOFT_UNDER)])
    _chalk(s, [(x0 + 3, LOFT_UNDER), (x0 + 3, py(FLOOR_STAND))], closed=False)
    _chalk(s, [(px(1.2), py(0.6)), (px(3.6), py(0.6)), (px(3.6), py(-0.2)),
               (px(1.2), py(-0.2))])
    _chalk(s, [(px(-3.8), py(0.3)), (px(-1.7), py(0.3)), (px(-1.7), py(-1.8)),
               (px(-3.8), py(-1.8))])
    _dust_sheet(s, px(-2.6), py(FLOOR_STAND), 70, 34, "sheet-a")
    _dust_sheet(s, px(2.0), py(FLOOR_STAND), 58, 26, "sheet-b")
    _bucket(s, px(0.2), py(FLOOR_STAND), P.TEAL)
    _bucket(s, px(0.75), py(FLOOR_STAND), P.YELLOW)
    _depth_shading(s)


def _bucket(s, cx, bottom, lid):
    S.shadow(s, cx, bottom, 9, 2.5)
    S.shape(s, [(cx - 7, bottom - 14), (cx + 7, bottom - 14), (cx + 6, bottom), (cx - 6, bottom)],
            "#F2F2F2")
    S.box(s, cx - 8, bottom - 16, 16, 4, lid, r=1.5, edge=1.5)
    s.rect(cx - 6, bottom - 9, 12, 3, fill=lid, opacity=0.8)


def _pole(s, x0, y0, x1, y1, colour=P.STEEL, width=3.5):
    S.tube(s, S.through((x0, y0), (x1, y1)), colour, width)


def _cone(s, cx, bottom, h):
    S.shadow(s, cx, bottom, h * 0.45, 3)
    S.box(s, cx - h * 0.4, bottom - 3, h * 0.8, 3, P.ORANGE, r=1, edge=1.5)
    S.shape(s, [(cx - h * 0.28, bottom - 3), (cx + h * 0.28, bottom - 3), (cx + 2, bottom - h),
                (cx - 2, bottom - h)], P.ORANGE)
    s.polygon([(cx - h * 0.2, bottom - h * 0.42), (cx + h * 0.2, bottom - h * 0.42),
               (cx + h * 0.13, bottom - h * 0.62), (cx - h * 0.13, bottom - h * 0.62)],
              fill="#FFFFFF")


def construction(s):
    """Scaffolding, a ladder, cones and a tarp, over the unbuilt look (gaps stay open)."""
    floor_y = py(FLOOR_STAND)
    deck_y = py(0.45)
    s.path(f"M{px(1.0):.1f} 6 L{W - 4:.1f} 6 L{W - 4:.1f} {py(-0.2):.1f} "
           f"Q{px(3.0):.1f} {py(0.3):.1f} {px(1.5):.1f} {py(-0.6):.1f} Z",
           fill=S.vertical(s, P.light(P.BLUE, 0.15), P.BLUE), opacity=0.55,
           stroke=P.outline(P.BLUE), stroke_width=1.5)
    for k in range(4):
        gx = px(1.3) + k * 22
        s.circle(gx, 9, 2, fill=P.CHROME, stroke=P.INK, stroke_width=0.6)
    for x in (px(-3.5), px(-0.7), px(2.1)):
        _pole(s, x, 8, x, floor_y)
    for y in (deck_y, py(-1.2)):
        _pole(s, px(-3.5), y, px(2.1), y, width=3)
    _pole(s, px(-3.5), deck_y, px(-0.7), py(-1.2), width=2.5)
    _pole(s, px(-0.7), deck_y, px(2.1), py(-1.2), width=2.5)
    S.box(s, px(-3.8), deck_y - 6, px(2.4) - px(-3.8), 6, P.YELLOW, r=1.5)
    S.diagonal_stripes(s, px(-3.8) + 1, deck_y - 5, px(2.4) - px(-3.8) - 2, 4, P.INK, 4, 10,
                       opacity=0.35)
    _ladder_leaning(s, px(2.6), floor_y, px(3.3), py(1.4))
    S.box(s, px(-2.6), deck_y - 16, 22, 10, P.RED, r=2)
    s.rect(px(-2.6) + 7, deck_y - 19, 8, 3, 1, fill="none", stroke=P.INK, stroke_width=1.5)
    _sawhorse(s, px(-1.6), floor_y)
    _cone(s, px(0.6), floor_y, 20)
    _cone(s, px(3.6), floor_y, 18)
    S.box(s, px(-0.8), floor_y - 10, 2.2 * U, 4, P.WOOD_LIGHT, r=1)
    S.box(s, px(-0.6), floor_y - 6, 1.9 * U, 4, P.WOOD, r=1)


def _ladder_leaning(s, x0, y0, x1, y1):
    length = math.hypot(x1 - x0, y1 - y0)
    angle = math.degrees(math.atan2(y1 - y0, x1 - x0)) + 90
    with s.group(transform=f"rotate({angle:.2f} {x0:.1f} {y0:.1f})"):
        for k in range(1, int(length // 10)):
            S.box(s, x0 - 7, y0 - k * 10, 14, 2.5, P.WOOD_LIGHT, r=1, edge=1)
        for x in (x0 - 8, x0 + 6):
            S.box(s, x, y0 - length, 3, length, P.WOOD, r=1.5, edge=1.5)


def _sawhorse(s, cx, bottom):
    S.shadow(s, cx, bottom, 16, 3)
    for dx in (-12, 8):
        _pole(s, cx + dx, bottom, cx + dx + 4 * (1 if dx < 0 else -1) + 4, bottom - 16,
              colour=P.WOOD, width=3)
    S.box(s, cx - 16, bottom - 20, 32, 5, P.WOOD_LIGHT, r=1.5)


def sleep_shadow(s):
    """Night over a sleeping tenant's room: dark blue, moonlight through the window."""
    s.rect(0, 0, W, H, fill=S.vertical(s, "#141A46", "#1E2660"), opacity=0.62)
    x, y, w, h = WINDOW
    s.polygon([(x, y), (x + w, y), (x + w + 70, FLOOR_BACK + 14), (x + 30, FLOOR_BACK + 14)],
              fill="#AFC4FF", opacity=0.12)
    s.rect(x + 3, y + 3, w - 6, h - 6, 2, fill="#AFC4FF", opacity=0.15)


def timer_badge(s):
    """Countdown plate: a small clock at the left, the rest blank for the game's digits."""
    w, h = s.width, s.height
    s.rect(1, 2.5, w - 2, h - 2.5, h / 2 - 1, fill=P.UI_SHADOW, opacity=0.35)
    s.rect(1, 1, w - 2, h - 3, (h - 3) / 2, fill=S.vertical(s, "#5A4A63", P.INK),
           stroke=P.light(P.INK, 0.55), stroke_width=1.5)
    S.gloss(s, 5, 3, w - 10, h * 0.35, r=h * 0.2, opacity=0.25)
    cx, cy, r = h * 0.5, h * 0.47, h * 0.32
    S.disc(s, cx, cy, r, P.CREAM, edge=1.5)
    s.polyline([(cx, cy - r * 0.65), (cx, cy), (cx + r * 0.5, cy)], stroke=P.INK,
               stroke_width=1.8, stroke_linecap="round")


def done_flash(s):
    """The completion burst: soft light, rays and twinkles, transparent at the edges."""
    c = s.width / 2
    s.circle(c, c, c, fill=S.fade(s, P.LAMP, 0.9))
    for k in range(12):
        a = math.radians(k * 30)
        length = c * (0.95 if k % 2 == 0 else 0.7)
        spread = math.radians(5)
        pts = [(c, c), (c + length * math.cos(a - spread), c + length * math.sin(a - spread)),
               (c + length * math.cos(a + spread), c + length * math.sin(a + spread))]
        s.polygon(pts, fill=P.LAMP, opacity=0.55)
    s.circle(c, c, c * 0.28, fill=S.fade(s, "#FFFFFF", 1.0))
    for x, y, r in ((0.3, 0.28, 0.1), (0.74, 0.36, 0.07), (0.66, 0.76, 0.09),
                    (0.24, 0.68, 0.06)):
        s.polygon(S.sparkle_points(x * s.width, y * s.width, r * s.width), fill="#FFFFFF")


# --- catalogue -----------------------------------------------------------------------------------


def sprites():
    looks = {
        "shell": shell, "locked": locked, "unbuilt": unbuilt, "construction": construction,
        "empty": empty_room, "occupied": occupied_room, "sleep_shadow": sleep_shadow,
    }
    out = []
    for name, draw in looks.items():
        s = Svg(W, H)
        draw(s)
        out.append((f"room/{name}", s, {}))
    s = Svg(3.2 * U, 1.1 * U)
    timer_badge(s)
    out.append(("room/timer_badge", s, {}))
    s = Svg(4 * U, 4 * U)
    done_flash(s)
    out.append(("room/done_flash", s, {}))
    return out
