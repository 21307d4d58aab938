"""The basement's water and electricity facilities: their rooms, the wall that covers them,
and the four units of each (a main machine and three extra boxes) at levels 0 to 3.

Units stand on the floor (pivot bottom centre) and grow with their level; level 0 is the
empty concrete base waiting for a unit.
"""

import math

import palette as P
import rooms
import shapes as S
from shapes import U
from svg import Svg

MACHINE = (3 * U, 3.4 * U)
BOX = (1.5 * U, 3.4 * U)
FOOT = 3
STAND = -2.1                    # feet line in the facility room (room units)
_PIVOT_Y = STAND - FOOT / U
SLOTS = {"machine": (-2.4, _PIVOT_Y), "box1": (-0.05, _PIVOT_Y), "box2": (1.55, _PIVOT_Y),
         "box3": (3.15, _PIVOT_Y)}

THEMES = {
    "water": {"paint": "#CFE3EA", "band": P.TEAL, "pipe": P.BLUE},
    "electric": {"paint": "#E9E1CF", "band": P.ORANGE, "pipe": P.YELLOW},
}


def _plinth(s, w, f, width):
    """The concrete base every unit stands on (all that is there at level 0)."""
    x = (w - width) / 2
    S.box(s, x, f - 7, width, 7, P.CONCRETE, r=1.5)
    s.rect(x + 1, f - 7, width - 2, 2, fill=P.light(P.CONCRETE, 0.4))
    for bx in (x + 5, x + width - 5):
        s.circle(bx, f - 3.5, 1.5, fill=P.STEEL_DARK)


def _gauge(s, cx, cy, r, needle_angle=-40):
    S.disc(s, cx, cy, r, P.CHROME, edge=1.5)
    s.circle(cx, cy, r - 2, fill="#FFFFFF")
    a = math.radians(needle_angle - 90)
    s.line(cx, cy, cx + (r - 3) * math.cos(a), cy + (r - 3) * math.sin(a), stroke=P.RED,
           stroke_width=1.2, stroke_linecap="round")


def _pipe(s, pts, colour, width=5):
    S.tube(s, S.through(*pts), colour, width, highlight=True)


def _tank(s, cx, top, bottom, width, colour, level):
    """An upright tank with domed ends; bands and fittings are added with the level."""
    S.box(s, cx - width / 2, top, width, bottom - top, colour, r=width * 0.3,
          fill=S.horizontal(s, P.light(colour, 0.35), P.dark(colour, 0.15)))
    S.gloss(s, cx - width / 2 + 3, top + 4, width * 0.22, bottom - top - 8, r=3, opacity=0.35)
    if level >= 2:
        for y in (top + (bottom - top) * 0.3, top + (bottom - top) * 0.7):
            s.rect(cx - width / 2, y - 1.5, width, 3, fill=P.dark(colour, 0.3))
    return top


def water_machine(s, level):
    w, h = s.width, s.height
    f = h - FOOT
    S.shadow(s, w / 2, f, w * 0.44, 3)
    _plinth(s, w, f, w * (0.55 + 0.13 * level) if level else w * 0.8)
    if not level:
        return
    base = f - 7
    size = (0, 0.55, 0.75, 1.0)[level]
    mw, mh = 40 * size + 10, 26 * size + 8
    mx = w / 2 - mw / 2 - (8 if level == 3 else 0)
    S.box(s, mx, base - mh, mw, mh, P.STEEL, r=mh * 0.45)
    for k in range(1, 5):
        s.line(mx + mw * k / 5, base - mh + 3, mx + mw * k / 5, base - 3,
               stroke=P.dark(P.STEEL, 0.3), stroke_width=1.2)
    px = mx + mw + 2
    pr = 10 * size + 6
    S.disc(s, px + pr * 0.6, base - pr, pr, P.BLUE)
    s.circle(px + pr * 0.6, base - pr, pr * 0.45, fill=P.dark(P.BLUE, 0.3))
    _pipe(s, [(px + pr * 0.6, base - pr * 2), (px + pr * 0.6, 12), (w - 2, 12)], P.BLUE,
          4 + level)
    if level >= 2:
        tw = 20 + 6 * level
        _tank(s, w * 0.28, base - mh - 30 - 10 * level, base - mh - 2, tw, P.WATER, level)
        _gauge(s, w * 0.28, base - mh - 18 - 5 * level, 5 + level)
    if level == 3:
        S.box(s, mx - 2, base - 12, 10, 12, P.GREY_DARK, r=2)
        s.circle(mx + 3, base - 8, 2, fill=P.GREEN)
    S.drop(s, mx + mw / 2, base - mh / 2 + 3, 4 + 1.5 * level, edge=1)


def water_box(s, level):
    w, h = s.width, s.height
    f = h - FOOT
    S.shadow(s, w / 2, f, w * 0.44, 3)
    _plinth(s, w, f, w * 0.9)
    if not level:
        return
    base = f - 7
    tall = (0, 1.3, 2.1, 3.0)[level] * U
    width = (0, 28, 34, 40)[level]
    top = _tank(s, w / 2, base - tall, base, width, P.WATER, level)
    s.rect(w / 2 - 3, top + tall * 0.3, 6, tall * 0.45, 2, fill=P.dark(P.WATER, 0.4))
    s.rect(w / 2 - 2, top + tall * 0.5, 4, tall * 0.25, 1, fill=P.light(P.WATER, 0.5))
    if level == 3:
        for y in range(int(top + 10), int(base - 6), 7):
            s.rect(w / 2 + width / 2 - 6, y, 5, 1.5, fill=P.STEEL_DARK)
        _gauge(s, w / 2 - width / 2 + 8, top + 12, 5)
    S.drop(s, w / 2, top + tall * 0.18 + 4, 3 + level, edge=1)


def electric_machine(s, level):
    w, h = s.width, s.height
    f = h - FOOT
    S.shadow(s, w / 2, f, w * 0.44, 3)
    _plinth(s, w, f, w * (0.55 + 0.13 * level) if level else w * 0.8)
    if not level:
        return
    base = f - 7
    size = (0, 0.6, 0.8, 1.0)[level]
    gw, gh = 62 * size + 8, 44 * size + 12
    gx = w / 2 - gw / 2
    S.box(s, gx, base - gh, gw, gh, P.YELLOW, r=5)
    S.gloss(s, gx + 3, base - gh + 3, gw - 6, gh * 0.3, r=4, opacity=0.35)
    S.diagonal_stripes(s, gx + 2, base - 8, gw - 4, 6, P.INK, 4, 6, opacity=0.7)
    S.vent(s, gx + 6, base - gh + 8, gw * 0.35, gh * 0.45, P.STEEL, slats=3 + level)
    S.box(s, gx + gw * 0.55, base - gh + 8, gw * 0.35, gh * 0.45, P.INK, r=2)
    for k in range(level + 1):
        s.circle(gx + gw * 0.6 + k * 6, base - gh + 14, 1.8,
                 fill=(P.GREEN, P.ELECTRIC, P.RED, P.GREEN)[k])
    S.bolt(s, gx + gw * 0.72, base - gh * 0.45, 10 + 3 * level, edge=1.2)
    stack = 8 + 6 * level
    S.box(s, gx + 6, base - gh - stack, 7, stack + 2, P.STEEL_DARK, r=1.5)
    if level == 3:
        for x in (gx - 2, gx + gw - 8):
            S.box(s, x, base - gh - 22, 10, 22, P.STEEL, r=2)
            for y in range(int(base - gh - 20), int(base - gh), 5):
                s.rect(x - 1, y, 12, 2, 1, fill=P.dark(P.STEEL, 0.3))
        S.glow(s, w / 2, base - gh - 8, 30, 12, P.ELECTRIC, 0.5)


def electric_box(s, level):
    w, h = s.width, s.height
    f = h - FOOT
    S.shadow(s, w / 2, f, w * 0.44, 3)
    _plinth(s, w, f, w * 0.9)
    if not level:
        return
    base = f - 7
    tall = (0, 1.2, 2.0, 2.9)[level] * U
    width = (0, 28, 34, 40)[level]
    x = w / 2 - width / 2
    S.box(s, x, base - tall, width, tall, P.GREY, r=4)
    S.gloss(s, x + 2, base - tall + 2, width * 0.4, tall - 4, r=3, opacity=0.3)
    cells = 2 + level
    cell_h = (tall - 16) / cells
    for k in range(cells):
        y = base - tall + 8 + k * cell_h
        s.rect(x + 5, y + 1, width - 10, cell_h - 3, 1.5, fill=P.INK)
        charge = P.GREEN if k >= cells // 3 else P.ELECTRIC
        s.rect(x + 7, y + 3, width - 14, cell_h - 7, 1, fill=charge, opacity=0.9)
    if level == 3:
        for dx in (-8, 0, 8):
            S.box(s, w / 2 + dx - 2.5, base - tall - 10, 5, 10, P.PORCELAIN, r=2, edge=1.5)
        S.glow(s, w / 2, base - tall - 6, 18, 8, P.ELECTRIC, 0.55)
    S.bolt(s, w / 2, base - tall + 4 + cell_h * 0.1, 8 + level * 2, edge=1)


# --- rooms and cover -----------------------------------------------------------------------------


def _facility_room(s, theme):
    t = THEMES[theme]
    w, h = s.width, s.height
    floor_back = rooms.py(-1.6)
    s.rect(0, 0, w, floor_back, fill=S.vertical(s, P.light(t["paint"], 0.2),
                                                P.dark(t["paint"], 0.05)))
    s.rect(0, floor_back - 36, w, 30, fill=P.light(t["band"], 0.55))
    s.rect(0, floor_back - 38, w, 3, fill=t["band"])
    s.rect(0, floor_back, w, h - floor_back, fill=S.vertical(s, P.CONCRETE,
                                                            P.dark(P.CONCRETE, 0.2)))
    s.rect(0, floor_back, w, 5, fill=P.UI_SHADOW, opacity=0.25)
    for x in range(0, int(w), 32):
        s.line(x, floor_back, x - 8, h, stroke=P.dark(P.CONCRETE, 0.2), stroke_width=1)
    _pipe(s, [(-4, 14), (w + 4, 14)], t["pipe"], 6)
    _pipe(s, [(-4, 24), (w * 0.6, 24), (w * 0.6, 30)], P.mix(t["pipe"], P.GREY, 0.5), 4)
    for x in (40, 120, 200):
        S.box(s, x - 3, 10, 6, 8, P.STEEL_DARK, r=1, edge=1)
    if theme == "electric":
        S.diagonal_stripes(s, 0, floor_back - 4, w, 4, P.INK, 6, 6, opacity=0.5)
    s.rect(0, 0, w, h, fill=s.radial([(0, "#000000", 0), (1, "#000000", 0.25)], 50, 40, 75))


def water_room(s):
    _facility_room(s, "water")


def electric_room(s):
    _facility_room(s, "electric")


def cover(s):
    """The front wall closing a facility room while its panel is not open."""
    w, h = s.width, s.height
    paint = "#D9D2C4"
    s.rect(0, 0, w, h, fill=S.vertical(s, P.light(paint, 0.15), P.dark(paint, 0.1)))
    for x in range(0, int(w) + 1, 64):
        s.line(x, 0, x, h, stroke=P.dark(paint, 0.2), stroke_width=1, opacity=0.8)
    for y in (h * 0.33, h * 0.66):
        s.line(0, y, w, y, stroke=P.dark(paint, 0.2), stroke_width=1, opacity=0.8)
    S.vent(s, 22, 26, 64, 36, P.STEEL, slats=5)
    S.vent(s, 22, 78, 64, 36, P.STEEL, slats=5)
    dx, dw, dh = 150, 58, 118
    S.box(s, dx - 4, h - dh - 24, dw + 8, dh + 8, P.STEEL_DARK, r=3)
    S.box(s, dx, h - dh - 20, dw, dh, P.STEEL, r=2)
    s.rect(dx + 14, h - dh - 10, dw - 28, 24, 2, fill=P.NAVY, stroke=P.STEEL_DARK,
           stroke_width=1.5)
    s.rect(dx + dw - 12, h - dh / 2 - 24, 6, 14, 2, fill=P.CHROME, stroke=P.outline(P.CHROME),
           stroke_width=1)
    S.glow(s, dx + dw / 2, h - dh - 32, 16, 10, P.ORANGE, 0.6)
    S.box(s, dx + dw / 2 - 7, h - dh - 36, 14, 7, P.ORANGE, r=3, edge=1.5)
    S.diagonal_stripes(s, 0, h - 20, w, 8, P.YELLOW, 8, 8, opacity=0.9)
    s.rect(0, h - 12, w, 12, fill=P.dark(paint, 0.25))
    _pipe(s, [(w - 20, -4), (w - 20, h - 20)], P.GREY, 5)


# --- panel pictures --------------------------------------------------------------------------
# The facility panel shows the selected unit large (the world drawing at 2.5 times, its
# native size, so machine and box pictures share a height), four unit icons in slots, and
# the owned / not owned icon of each extra unit. A unit at level 0 shows its empty base with
# the outline of what can stand there.

PANEL_SCALE = 2.5
ICON = 140
DRAW = {("water", "machine"): water_machine, ("water", "box"): water_box,
        ("electric", "machine"): electric_machine, ("electric", "box"): electric_box}


def panel_picture(theme, unit, level):
    w, h = MACHINE if unit == "machine" else BOX
    s = Svg(w * PANEL_SCALE, h * PANEL_SCALE)
    draw = DRAW[(theme, unit)]
    with s.placed(0, 0, PANEL_SCALE):
        if level == 0:
            with s.group(opacity=0.28):
                draw(s.sub(w, h, mono=P.GREY_DARK), 1)
        draw(s.sub(w, h), level)
    return s


# What of each unit's top-level drawing an icon shows (x, y, w, h in its sprite pixels).
ICON_VIEW = {"machine": (0, 4, 96, 105), "box": (0, 0, 48, 109)}


def unit_icon(theme, unit, on):
    """A slot icon: the unit at its top level fitted into the tile, or its grey shape when
    the extra unit is not owned yet."""
    w, h = MACHINE if unit == "machine" else BOX
    vx, vy, vw, vh = ICON_VIEW[unit]
    s = Svg(ICON, ICON)
    scale = min(112 / vw, 112 / vh)
    with s.placed((ICON - vw * scale) / 2 - vx * scale, (ICON - vh * scale) / 2 - vy * scale,
                  scale):
        DRAW[(theme, unit)](s.sub(w, h, mono=None if on else P.GREY), 3)
    return s


def badge_complete(s):
    """The completion rosette; the game writes the percentage in its middle."""
    c = s.width / 2
    cy = c - 8
    for side in (-1, 1):
        x = c + side * 22
        s.polygon([(x - 16, cy + 30), (x + 16, cy + 30), (x + 18 * side + 8, cy + 74),
                   (x + 6 * side, cy + 62), (x - 8 + side * 4, cy + 76)],
                  fill=S.vertical(s, P.light(P.RED, 0.2), P.dark(P.RED, 0.1)),
                  stroke=P.dark(P.RED, 0.55), stroke_width=4, stroke_linejoin="round")
    pts = []
    for i in range(48):
        a = math.radians(i * 7.5)
        r = 60 if i % 2 == 0 else 54
        pts.append((c + r * math.cos(a), cy + r * math.sin(a)))
    s.polygon(pts, fill=S.vertical(s, P.light(P.GOLD, 0.35), P.mix(P.GOLD, P.ORANGE, 0.3)),
              stroke=P.dark(P.GOLD, 0.55), stroke_width=4, stroke_linejoin="round")
    s.circle(c, cy, 44, fill=S.vertical(s, P.UI_CARD, P.dark(P.UI_PANEL, 0.06)),
             stroke=P.dark(P.GOLD, 0.45), stroke_width=4)
    s.circle(c, cy, 38, fill="none", stroke=P.light(P.GOLD, 0.2), stroke_width=2.5)
    s.path(f"M{c - 34:.1f} {cy - 28:.1f} A46 46 0 0 1 {c + 8:.1f} {cy - 50:.1f}",
           fill="none", stroke="#FFFFFF", stroke_width=5, stroke_linecap="round", opacity=0.6)


# --- catalogue -----------------------------------------------------------------------------------


def sprites():
    out = []
    units = (("water_machine", MACHINE, water_machine), ("water_box", BOX, water_box),
             ("electric_machine", MACHINE, electric_machine), ("electric_box", BOX, electric_box))
    for name, (w, h), draw in units:
        for level in range(4):
            s = Svg(w, h)
            draw(s, level)
            out.append((f"facility/{name}_{level}", s, {"pivot": [0.5, 0]}))
    for name, draw in (("water_room", water_room), ("electric_room", electric_room),
                       ("cover", cover)):
        s = Svg(rooms.W, rooms.H)
        draw(s)
        out.append((f"facility/{name}", s, {}))
    for theme in THEMES:
        for unit in ("machine", "box"):
            for level in range(4):
                out.append((f"facility/panel_{theme}_{unit}_{level}",
                            panel_picture(theme, unit, level), {}))
        out.append((f"facility/icon_{theme}_machine", unit_icon(theme, "machine", True), {}))
        out.append((f"facility/icon_{theme}_box_on", unit_icon(theme, "box", True), {}))
        out.append((f"facility/icon_{theme}_box_off", unit_icon(theme, "box", False), {}))
    s = Svg(160, 160)
    badge_complete(s)
    out.append(("ui/badge_complete", s, {}))
    return out
