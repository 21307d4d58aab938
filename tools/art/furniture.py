"""Furniture at every level, plus the room panel's icons.

Each piece stands on the floor: pivot bottom centre, feet FOOT pixels above the bottom edge
so the contact shadow fits. Level 0 is "not there yet": a faint dashed footprint. Every
level is visibly better than the one before: material, colour, details and size.
"""

import functools

import palette as P
import rooms
import shapes as S
from shapes import U
from svg import Svg

FOOT = 3                   # feet stand this many pixels above the sprite's bottom edge

SIZES = {                  # world units
    "bed": (3.2, 1.5), "table": (2.0, 1.3), "toilet": (0.9, 1.3), "bath": (2.2, 1.3),
    "kitchen": (2.4, 2.3), "deco": (1.2, 2.2),
}
LEVELS = {"bed": 5, "table": 5, "toilet": 3, "bath": 3, "kitchen": 5, "deco": 5}

# Room-local slots (units, origin at the room centre, y up) of each piece's pivot.
_FLOOR = rooms.FLOOR_STAND - FOOT / U
_LOFT = rooms.LOFT_STAND - FOOT / U
SLOTS = {
    "kitchen": (-2.75, _FLOOR), "table": (-0.25, _FLOOR), "bath": (1.95, _FLOOR),
    "toilet": (3.5, _FLOOR), "deco": (-0.75, _LOFT), "bed": (2.35, _LOFT),
}


def placeholder(s):
    """Level 0: the piece's footprint, dashed and faint."""
    w, h = s.width, s.height
    fh = min(12, h * 0.25)
    s.rect(3, h - FOOT - fh, w - 6, fh, 3, fill="#FFFFFF", opacity=0.18)
    top, bottom = h - FOOT - fh, h - FOOT
    S.dashes(s, [(3, top), (w - 3, top), (w - 3, bottom), (3, bottom)], P.INK, opacity=0.4)


def legs(s, xs, top, bottom, colour, width=3, taper=0):
    for x in xs:
        S.shape(s, [(x - width / 2, top), (x + width / 2, top),
                    (x + width / 2 - taper, bottom), (x - width / 2 + taper, bottom)],
                colour, edge=1.5)


def pillow(s, x, y, w, h, colour):
    d = (f"M{x + 2:.1f} {y + h:.1f} Q{x - 1:.1f} {y + h / 2:.1f} {x + 3:.1f} {y:.1f} "
         f"Q{x + w / 2:.1f} {y + 3:.1f} {x + w - 3:.1f} {y:.1f} "
         f"Q{x + w + 1:.1f} {y + h / 2:.1f} {x + w - 2:.1f} {y + h:.1f} "
         f"Q{x + w / 2:.1f} {y + h - 2:.1f} {x + 2:.1f} {y + h:.1f} Z")
    S.blob(s, d, colour, edge=1.5, fill=S.lit(s, colour, 0.25))


def cover(s, x0, x1, top, hang, colour, puff=0):
    """A blanket over a mattress: flat (or puffy) on top, draped down over the near side."""
    bumps = ""
    if puff:
        n = max(2, int((x1 - x0) // 16))
        step = (x1 - x0) / n
        for i in range(n):
            peak, end = x0 + step * (i + 0.5), x0 + step * (i + 1)
            bumps += f" Q{peak:.1f} {top - puff:.1f} {end:.1f} {top:.1f}"
    else:
        bumps = f" L{x1:.1f} {top:.1f}"
    d = (f"M{x0:.1f} {hang:.1f} Q{x0 - 3:.1f} {top + 2:.1f} {x0:.1f} {top:.1f}{bumps} "
         f"Q{x1 + 4:.1f} {top + 1:.1f} {x1 + 2:.1f} {hang + 1:.1f} "
         f"Q{(x0 + x1) / 2:.1f} {hang + 4:.1f} {x0:.1f} {hang:.1f} Z")
    S.blob(s, d, colour, fill=S.lit(s, colour, 0.22))
    s.path(f"M{x1 - 5:.1f} {top + 1:.1f} Q{x1 - 1:.1f} {(top + hang) / 2:.1f} "
           f"{x1 - 3:.1f} {hang:.1f}", fill="none", stroke=P.dark(colour, 0.25),
           stroke_width=1.2, opacity=0.6)


# --- bed -----------------------------------------------------------------------------------------


def _bed_1(s, w, f):
    S.box(s, 4, f - 8, w - 8, 5, P.WOOD_LIGHT, r=1)
    for x in (6, w / 2 - 3, w - 12):
        S.box(s, x, f - 4, 6, 4, P.WOOD, r=0.5, edge=1.5)
    S.box(s, 7, f - 17, w - 14, 9, "#E5DFD2", r=4)
    S.diagonal_stripes(s, 9, f - 15, w - 18, 5, "#CFC6B5", 2, 5, slant=0, opacity=0.7)
    pillow(s, w - 26, f - 23, 17, 7, "#F0ECE4")
    cover(s, 7, w - 62, f - 17, f - 7, "#9DB59A")


def _bed_2(s, w, f):
    legs(s, (9, w - 9), f - 8, f, P.WOOD_LIGHT, 4)
    S.box(s, w - 11, f - 34, 8, 34, P.WOOD_LIGHT, r=2)
    S.box(s, 3, f - 24, 7, 24, P.WOOD_LIGHT, r=2)
    S.box(s, 8, f - 22, w - 18, 9, "#FFFFFF", r=3)
    S.box(s, 5, f - 13, w - 12, 6, P.WOOD_LIGHT, r=1.5)
    S.grain(s, 5, f - 13, w - 12, 6, P.WOOD_LIGHT, "bed2", lines=1)
    pillow(s, w - 30, f - 28, 18, 8, "#FFFFFF")
    cover(s, 9, w - 36, f - 22, f - 10, P.BLUE)


def _bed_3(s, w, f):
    S.blob(s, f"M{w - 13:.1f} {f:.1f} V{f - 32:.1f} Q{w - 8:.1f} {f - 40:.1f} "
              f"{w - 3:.1f} {f - 32:.1f} V{f:.1f} Z", P.WOOD)
    S.box(s, w - 12, f - 26, 6, 16, P.light(P.WOOD, 0.2), r=2, edge=1)
    S.blob(s, f"M3 {f:.1f} V{f - 20:.1f} Q6.5 {f - 26:.1f} 10 {f - 20:.1f} V{f:.1f} Z",
           P.WOOD)
    S.box(s, 9, f - 24, w - 21, 10, "#FFFFFF", r=3)
    S.box(s, 6, f - 14, w - 16, 8, P.WOOD, r=2)
    S.grain(s, 6, f - 14, w - 16, 8, P.WOOD, "bed3", lines=2)
    legs(s, (10, w - 14), f - 6, f, P.WOOD_DARK, 4)
    pillow(s, w - 34, f - 32, 20, 9, P.light(P.YELLOW, 0.3))
    pillow(s, w - 30, f - 29, 17, 8, "#FFFFFF")
    cover(s, 10, w - 38, f - 25, f - 11, P.TEAL)
    for x in range(16, int(w - 40), 9):
        s.rect(x, f - 24, 3.5, 13, fill=P.light(P.TEAL, 0.45), opacity=0.8)
    S.box(s, 10, f - 25, 12, 15, P.ORANGE, r=2, edge=1.5)


def _bed_4(s, w, f):
    S.box(s, w - 15, f - 42, 13, 42, P.TEAL, r=5)
    for row in range(3):
        for col in range(2):
            s.circle(w - 11.5 + col * 6, f - 36 + row * 9, 1.2, fill=P.dark(P.TEAL, 0.35))
    S.gloss(s, w - 13, f - 40, 9, 16, r=4, opacity=0.3)
    legs(s, (10, w - 20), f - 6, f, P.WALNUT, 4, taper=1)
    S.box(s, 4, f - 16, w - 17, 10, P.GREY, r=3)
    S.box(s, 6, f - 26, w - 20, 11, "#FFFFFF", r=4)
    pillow(s, w - 40, f - 34, 22, 10, P.light(P.TEAL, 0.5))
    pillow(s, w - 34, f - 31, 19, 9, "#FFFFFF")
    pillow(s, w - 42, f - 27, 10, 7, P.YELLOW)
    cover(s, 7, w - 44, f - 27, f - 12, P.PINK, puff=2)
    S.dots(s, 10, f - 25, w - 56, 12, "#FFFFFF", 7, 1.2, opacity=0.7)
    S.box(s, 22, f - 28, 10, 17, P.YELLOW, r=2, edge=1.5)


def _bed_5(s, w, f):
    plum = "#8A4E8C"
    S.blob(s, f"M{w - 19:.1f} {f:.1f} V{f - 36:.1f} Q{w - 19:.1f} {f - 46:.1f} "
              f"{w - 10:.1f} {f - 46:.1f} Q{w - 1:.1f} {f - 46:.1f} {w - 1:.1f} {f - 36:.1f} "
              f"V{f:.1f} Z", P.GOLD)
    S.blob(s, f"M{w - 16:.1f} {f - 6:.1f} V{f - 35:.1f} Q{w - 16:.1f} {f - 43:.1f} "
              f"{w - 10:.1f} {f - 43:.1f} Q{w - 4:.1f} {f - 43:.1f} {w - 4:.1f} {f - 35:.1f} "
              f"V{f - 6:.1f} Z", plum, fill=S.lit(s, plum, 0.25))
    for row in range(4):
        for col in range(2 - row % 2):
            s.circle(w - 13 + col * 6 + (3 if row % 2 else 0), f - 36 + row * 7, 1.1,
                     fill=P.GOLD)
    s.circle(w - 10, f - 47, 2.5, fill=P.GOLD, stroke=P.outline(P.GOLD), stroke_width=1)
    for x in (8, w / 2 - 4, w - 24):
        s.circle(x, f - 2.5, 3, fill=P.GOLD, stroke=P.outline(P.GOLD), stroke_width=1.5)
    S.box(s, 3, f - 17, w - 21, 12, plum, r=4)
    s.line(5, f - 12, w - 20, f - 12, stroke=P.GOLD, stroke_width=1.5)
    S.box(s, 5, f - 27, w - 24, 11, "#FFFFFF", r=4)
    pillow(s, w - 46, f - 37, 25, 11, P.GOLD)
    pillow(s, w - 40, f - 33, 22, 10, "#FFFFFF")
    pillow(s, w - 48, f - 29, 12, 8, plum)
    s.path(S.heart(w - 28, f - 26, 5), fill=P.PINK, stroke=P.outline(P.PINK), stroke_width=1)
    satin = P.light(P.GOLD, 0.6)
    cover(s, 6, w - 50, f - 28, f - 11, satin, puff=2.5)
    s.rect(6, f - 16, w - 56, 3, fill=P.GOLD, opacity=0.9)
    for x in (18, 30, 42):
        s.path(f"M{x} {f - 26} Q{x - 3} {f - 20} {x + 1} {f - 12}", fill="none",
               stroke=P.dark(satin, 0.2), stroke_width=1.2, opacity=0.7)


# --- table ---------------------------------------------------------------------------------------


def chair(s, cx, f, back_side, colour, seat=None, tall=False, round_back=False, legs_colour=None):
    """A side-view chair; its back rises on `back_side` (-1 left, +1 right)."""
    seat_y = f - 15
    top = f - (36 if tall else 30)
    bx = cx + back_side * 6
    legs(s, (cx - 5, cx + 5), seat_y + 2, f, legs_colour or colour, 2.5)
    if round_back:
        S.blob(s, f"M{bx - 3:.1f} {seat_y:.1f} V{top + 5:.1f} Q{bx:.1f} {top - 1:.1f} "
                  f"{bx + 3:.1f} {top + 5:.1f} V{seat_y:.1f} Z", seat or colour)
    else:
        S.box(s, bx - 2, top, 4, seat_y - top + 2, colour, r=1.5, edge=1.5)
        S.box(s, bx - 3.5, top, 7, 7, colour, r=2, edge=1.5)
    S.box(s, cx - 8, seat_y - 1, 16, 4, seat or colour, r=2, edge=1.5)


def _table_1(s, w, f):
    cx = w / 2
    S.box(s, 4, f - 10, 12, 10, P.WOOD_LIGHT, r=1)
    s.line(5, f - 5, 15, f - 5, stroke=P.dark(P.WOOD_LIGHT, 0.3), stroke_width=1)
    S.box(s, cx - 12, f - 21, 30, 21, P.WOOD_LIGHT, r=1.5)
    S.planks(s, cx - 11, f - 20, 28, 19, P.WOOD_LIGHT, 3, "crate")
    S.box(s, cx - 14, f - 23, 34, 3, P.WOOD, r=1, edge=1.5)
    S.box(s, cx + 4, f - 30, 6, 7, P.GREY, r=1, edge=1.5)
    s.path(f"M{cx + 10} {f - 28} q4 1 0 4", fill="none", stroke=P.outline(P.GREY),
           stroke_width=1.5)


def _table_2(s, w, f):
    cx = w / 2
    chair(s, 9, f, -1, P.WOOD_LIGHT)
    legs(s, (cx - 12, cx + 16), f - 22, f, P.WOOD_LIGHT, 3)
    S.box(s, cx - 16, f - 25, 36, 4, P.WOOD_LIGHT, r=1.5)
    s.ellipse(cx + 3, f - 26, 8, 1.8, fill="#FFFFFF", stroke=P.GREY, stroke_width=1)


def _table_3(s, w, f):
    cx = w / 2
    chair(s, 10, f, -1, P.WOOD)
    chair(s, w - 10, f, 1, P.WOOD)
    legs(s, (cx - 13, cx + 13), f - 22, f, P.WOOD_DARK, 3.5, taper=0.8)
    S.box(s, cx - 16, f - 23, 32, 4, P.WOOD, r=1, edge=1.5)
    S.box(s, cx - 18, f - 27, 36, 4.5, P.WOOD, r=2)
    S.grain(s, cx - 18, f - 27, 36, 4.5, P.WOOD, "table3", lines=1)
    S.box(s, cx - 9, f - 34, 6, 7, P.CORAL, r=1.5, edge=1.5)
    s.ellipse(cx + 7, f - 28, 6, 1.5, fill="#FFFFFF", stroke=P.GREY, stroke_width=1)


def _table_4(s, w, f):
    cx = w / 2
    chair(s, 10, f, -1, P.WOOD, seat=P.TEAL, tall=True)
    chair(s, w - 10, f, 1, P.WOOD, seat=P.TEAL, tall=True)
    legs(s, (cx - 13, cx + 13), f - 18, f, P.WALNUT, 3.5, taper=0.8)
    cloth = "#FFFFFF"
    S.blob(s, f"M{cx - 19:.1f} {f - 27:.1f} H{cx + 19:.1f} L{cx + 20:.1f} {f - 15:.1f} "
              f"Q{cx + 10:.1f} {f - 12:.1f} {cx:.1f} {f - 15:.1f} "
              f"Q{cx - 10:.1f} {f - 12:.1f} {cx - 20:.1f} {f - 15:.1f} Z", cloth)
    for x in range(int(cx - 17), int(cx + 18), 6):
        s.rect(x, f - 26, 3, 10, fill=P.RED, opacity=0.55)
    s.rect(cx - 18, f - 24, 36, 3, fill=P.RED, opacity=0.45)
    S.box(s, cx - 4, f - 35, 8, 8, P.light(P.BLUE, 0.4), r=3, edge=1.5)
    s.line(cx, f - 35, cx, f - 40, stroke=P.LEAF_DARK, stroke_width=1.5)
    s.circle(cx, f - 41, 3, fill=P.YELLOW, stroke=P.outline(P.YELLOW), stroke_width=1)


def _table_5(s, w, f):
    cx = w / 2
    plum = "#8A4E8C"
    chair(s, 10, f, -1, plum, tall=True, round_back=True, legs_colour=P.GOLD)
    chair(s, w - 10, f, 1, plum, tall=True, round_back=True, legs_colour=P.GOLD)
    S.shape(s, [(cx - 3, f - 24), (cx + 3, f - 24), (cx + 2, f - 3), (cx - 2, f - 3)], P.GOLD,
            edge=1.5)
    S.box(s, cx - 10, f - 3, 20, 3, P.GOLD, r=1.5, edge=1.5)
    S.box(s, cx - 20, f - 28, 40, 5, P.MARBLE, r=2.5)
    s.path(f"M{cx - 14} {f - 27} q6 2 12 0 t10 1", fill="none", stroke=P.GREY,
           stroke_width=0.8, opacity=0.6)
    s.rect(cx - 4, f - 28, 8, 5, fill=P.GOLD, opacity=0.6)
    for dx in (-12, 12):
        S.box(s, cx + dx - 1.5, f - 38, 3, 10, "#FFFFFF", r=1, edge=1)
        S.glow(s, cx + dx, f - 41, 5, 6, P.LAMP, 0.8)
        s.ellipse(cx + dx, f - 41, 1.5, 2.5, fill=P.ORANGE)
    s.path(f"M{cx - 7:.1f} {f - 31:.1f} Q{cx:.1f} {f - 26:.1f} {cx + 7:.1f} {f - 31:.1f} Z",
           fill=P.GOLD, stroke=P.outline(P.GOLD), stroke_width=1)
    for dx, c in ((-3, P.RED), (2, P.ORANGE), (0, P.GREEN)):
        s.circle(cx + dx, f - 33 + (1 if dx else -1), 2.8, fill=c, stroke=P.outline(c),
                 stroke_width=0.8)


# --- toilet --------------------------------------------------------------------------------------


def toilet(s, w, f, level):
    """Side view: the cistern against the wall on the right, the bowl reaching left."""
    body = P.PORCELAIN if level > 1 else "#EEF0EE"
    if level == 3:
        s.ellipse(w / 2, f - 0.5, w * 0.46, 2.5, fill=P.PINK, stroke=P.outline(P.PINK),
                  stroke_width=1)
    rim = f - 18
    tank_top = 4 if level > 1 else 8
    S.box(s, w - 12, tank_top, 10, rim - tank_top + 2, body, r=2 if level < 3 else 3.5)
    S.blob(s, f"M{w - 6:.1f} {rim:.1f} L2 {rim:.1f} C2 {rim + 8:.1f} {w * 0.3:.1f} "
              f"{rim + 11:.1f} {w - 17:.1f} {rim + 11:.1f} L{w - 18:.1f} {f:.1f} "
              f"L{w - 6:.1f} {f:.1f} Z", body, fill=S.lit(s, body, 0.12))
    seat = {1: P.GREY, 2: P.WOOD_LIGHT, 3: "#FFFFFF"}[level]
    S.box(s, 1, rim - 3, w - 7, 3.5, seat, r=1.5, edge=1.5)
    if level == 1:
        s.line(w - 9, tank_top - 3, w - 9, tank_top, stroke=P.STEEL, stroke_width=2)
        return
    s.circle(w - 7, tank_top - 0.5, 1.8, fill=P.CHROME, stroke=P.STEEL, stroke_width=1)
    S.box(s, w - 4.5, rim + 3, 3.5, 4, P.CHROME if level == 2 else P.GOLD, r=1, edge=1)
    if level == 2:
        return
    s.rect(w - 11, tank_top + 3, 8, 2, fill=P.GOLD)
    s.rect(1, rim - 3.5, w - 7, 1.2, fill=P.GOLD)
    S.box(s, w - 10.5, rim - 10, 6, 5, "#3A4660", r=1, edge=1)
    s.circle(w - 7.5, rim - 7.5, 1.2, fill=P.WATER)


# --- bath ----------------------------------------------------------------------------------------


def _bath_1(s, w, f):
    cx = w / 2 - 4
    S.blob(s, f"M{cx - 22:.1f} {f - 18:.1f} L{cx + 22:.1f} {f - 18:.1f} "
              f"L{cx + 18:.1f} {f:.1f} L{cx - 18:.1f} {f:.1f} Z", P.GREY)
    for y in (f - 12, f - 6):
        s.line(cx - 20, y, cx + 20, y, stroke=P.light(P.GREY, 0.4), stroke_width=1.5)
    S.box(s, cx - 24, f - 21, 48, 4, P.light(P.GREY, 0.2), r=2)
    for dx in (-25, 25):
        s.circle(cx + dx, f - 19, 2.5, fill="none", stroke=P.GREY_DARK, stroke_width=1.5)
    S.shape(s, [(w - 16, f - 14), (w - 4, f - 14), (w - 5, f), (w - 15, f)], P.WOOD)
    s.path(f"M{w - 15} {f - 14} Q{w - 10} {f - 22} {w - 5} {f - 14}", fill="none",
           stroke=P.STEEL_DARK, stroke_width=1.2)


def _bath_2(s, w, f):
    s.rect(w - 8, 4, 2.5, f - 26, fill=P.CHROME, stroke=P.STEEL, stroke_width=1)
    S.box(s, w - 16, 2, 12, 4, P.CHROME, r=2, edge=1)
    S.box(s, 3, f - 20, w - 6, 20, P.PORCELAIN, r=4)
    S.box(s, 1, f - 22, w - 2, 5, "#FFFFFF", r=2.5)
    s.rect(8, f - 13, w - 16, 1.5, fill=P.light(P.BLUE, 0.4), opacity=0.8)
    S.box(s, 6, f - 28, 3, 7, P.CHROME, r=1, edge=1)
    S.box(s, 6, f - 28, 8, 2.5, P.CHROME, r=1, edge=1)


def _bath_3(s, w, f):
    S.box(s, w - 9, f - 34, 3, 14, P.GOLD, r=1.5, edge=1.5)
    S.tube(s, f"M{w - 7.5:.1f} {f - 33:.1f} Q{w - 7.5:.1f} {f - 37:.1f} {w - 14:.1f} "
              f"{f - 35:.1f}", P.GOLD, 2)
    for x in (10, w - 14):
        S.blob(s, f"M{x - 3:.1f} {f - 7:.1f} L{x + 3:.1f} {f - 7:.1f} L{x + 4:.1f} {f:.1f} "
                  f"L{x - 4:.1f} {f:.1f} Z", P.GOLD, edge=1.5)
    foam = [(10, f - 26, 5), (17, f - 29, 6), (25, f - 27, 5), (33, f - 30, 6),
            (42, f - 28, 5), (50, f - 29, 5), (56, f - 26, 4)]
    S.union(s, foam, "#FFFFFF", edge=1.5)
    S.blob(s, f"M3 {f - 25:.1f} L{w - 3:.1f} {f - 25:.1f} Q{w - 3:.1f} {f - 6:.1f} "
              f"{w - 18:.1f} {f - 6:.1f} L18 {f - 6:.1f} Q3 {f - 6:.1f} 3 {f - 25:.1f} Z",
           P.PORCELAIN, fill=S.vertical(s, "#FFFFFF", P.mix(P.PORCELAIN, P.PINK, 0.3)))
    S.box(s, 1, f - 27, w - 2, 4, P.GOLD, r=2)
    s.path(f"M8 {f - 20} Q{w / 2} {f - 14} {w - 8} {f - 20}", fill="none",
           stroke=P.light(P.PINK, 0.3), stroke_width=2, opacity=0.8)
    duck_x = 22
    S.oval(s, duck_x, f - 30, 5, 3.5, P.YELLOW, edge=1.2)
    S.disc(s, duck_x + 3, f - 34, 3, P.YELLOW, edge=1.2)
    s.polygon([(duck_x + 5.5, f - 34.5), (duck_x + 8, f - 33.5), (duck_x + 5.5, f - 32.8)],
              fill=P.ORANGE)
    s.circle(duck_x + 3.5, f - 35, 0.7, fill=P.INK)


# --- kitchen -------------------------------------------------------------------------------------


def _base_cabinet(s, x, top, w, f, colour, doors, handle=P.CHROME):
    S.box(s, x, top, w, f - top, colour, r=2)
    dw = w / doors
    for i in range(doors):
        S.box(s, x + i * dw + 2, top + 3, dw - 4, f - top - 6, colour, r=1.5, edge=1)
        hx = x + i * dw + (dw - 6 if i % 2 == 0 else 5)
        s.rect(hx - 1, top + 7, 2, 7, 1, fill=handle, stroke=P.outline(handle),
               stroke_width=0.6)


def _counter(s, x, y, w, colour):
    S.box(s, x, y, w, 4, colour, r=1.5)
    S.gloss(s, x + 2, y + 0.5, w - 4, 1.5, r=0.5, opacity=0.5)


def _sink(s, x, y):
    s.rect(x, y + 0.5, 18, 2.5, 1, fill=P.STEEL_DARK)
    S.tube(s, f"M{x + 13:.1f} {y:.1f} V{y - 8:.1f} Q{x + 13:.1f} {y - 11:.1f} {x + 9:.1f} "
              f"{y - 10:.1f}", P.CHROME, 2)


def _stove(s, x, top, w, f, body, glow=False):
    S.box(s, x, top, w, f - top, body, r=2)
    S.box(s, x + 3, top + 8, w - 6, f - top - 12, P.INK, r=2, edge=1)
    if glow:
        s.rect(x + 5, top + 10, w - 10, f - top - 16, 1.5, fill=S.vertical(
            s, P.ORANGE, P.RED), opacity=0.85)
    s.rect(x + 5, top + 3, w - 10, 2, 1, fill=P.CHROME)
    for k in range(3):
        s.circle(x + 5 + k * (w - 10) / 2, top + 1.5, 1.2, fill=P.INK)


def _upper_cabinets(s, x, y, w, h, colour, doors, glass=False):
    S.box(s, x, y, w, h, colour, r=2)
    dw = w / doors
    for i in range(doors):
        if glass:
            s.rect(x + i * dw + 3, y + 3, dw - 6, h - 6, 1, fill=P.light(P.LAMP, 0.3),
                   stroke=P.outline(colour), stroke_width=1)
            s.rect(x + i * dw + 3, y + h / 2, dw - 6, 1.5, fill=P.outline(colour))
            s.rect(x + i * dw + 5, y + h / 2 - 4, 3, 4, fill=P.BLUE, opacity=0.7)
            s.rect(x + i * dw + 9, y + h / 2 - 5, 3, 5, fill=P.CORAL, opacity=0.7)
        else:
            S.box(s, x + i * dw + 2, y + 2, dw - 4, h - 4, colour, r=1.5, edge=1)
        hx = x + i * dw + (dw - 5 if i % 2 == 0 else 4)
        s.rect(hx - 1, y + h - 9, 2, 5, 1, fill=P.CHROME)


def _pot(s, cx, bottom, r, colour):
    S.box(s, cx - r, bottom - r * 1.3, r * 2, r * 1.3, colour, r=1.5, edge=1.5)
    S.box(s, cx - r - 1.5, bottom - r * 1.3 - 2, r * 2 + 3, 2.5, P.dark(colour, 0.15), r=1,
          edge=1)
    s.rect(cx + r, bottom - r, 5, 1.8, fill=P.INK)


def _kitchen_1(s, w, f):
    S.box(s, 6, 24, 34, 3, P.WOOD, r=1, edge=1.5)
    for x in (10, 34):
        s.polygon([(x - 1, 27), (x + 2, 27), (x - 1, 32)], fill=P.WOOD_DARK)
    S.box(s, 10, 15, 7, 9, P.RED, r=1, edge=1.5)
    S.box(s, 20, 17, 7, 7, P.light(P.GREEN, 0.2), r=1, edge=1.5)
    S.box(s, 18, f - 24, 36, 24, P.WOOD_LIGHT, r=1.5)
    S.planks(s, 19, f - 23, 34, 22, P.WOOD_LIGHT, 3, "kitchen-crate")
    S.box(s, 21, f - 29, 30, 5, P.GREY_DARK, r=1.5)
    s.ellipse(36, f - 29, 8, 1.3, fill=P.RED, opacity=0.8)
    _pot(s, 36, f - 30, 6, P.GREY)
    S.shape(s, [(58, f - 16), (68, f - 16), (69, f), (57, f)], P.light(P.BLUE, 0.35),
            edge=1.5)
    s.rect(58, f - 10, 10, 6, fill=P.WATER, opacity=0.5)


def _kitchen_2(s, w, f):
    ctop = f - 30
    _upper_shelf_with_plates(s, 10, 22, 40)
    _base_cabinet(s, 8, ctop + 4, 60, f, P.WOOD_LIGHT, 2)
    _counter(s, 6, ctop, 64, P.light(P.GREY, 0.4))
    _sink(s, 16, ctop)
    S.box(s, 50, ctop - 7, 6, 7, P.ORANGE, r=1.5, edge=1.5)


def _kitchen_3(s, w, f):
    ctop = f - 30
    _upper_cabinets(s, 6, 6, 64, 20, P.WOOD_LIGHT, 3)
    _base_cabinet(s, 4, ctop + 4, 40, f, P.WOOD_LIGHT, 2)
    _stove(s, 44, ctop + 4, 28, f, P.PORCELAIN)
    _counter(s, 2, ctop, 72, P.light(P.GREY, 0.5))
    _sink(s, 10, ctop)
    s.path(f"M52 {ctop} q0 -9 8 -9 q8 0 8 9 z", fill=P.TEAL, stroke=P.outline(P.TEAL),
           stroke_width=1.5)
    s.path(f"M52 {ctop - 5} l-4 -3", stroke=P.outline(P.TEAL), stroke_width=2)


def _kitchen_4(s, w, f):
    ctop = f - 30
    S.tiles(s, 2, 26, 52, ctop - 26, 6, P.light(P.TEAL, 0.6))
    _upper_cabinets(s, 2, 4, 52, 22, P.TEAL, 2)
    _fridge(s, 55, 14, 20, f, P.PORCELAIN, doors=1)
    _base_cabinet(s, 2, ctop + 4, 28, f, P.TEAL, 1)
    _stove(s, 30, ctop + 4, 24, f, P.PORCELAIN)
    _counter(s, 1, ctop, 54, P.WOOD)
    _sink(s, 6, ctop)
    S.box(s, 31, ctop - 9, 16, 9, P.GREY_DARK, r=1.5, edge=1.5)
    s.rect(33, ctop - 7, 9, 5, 1, fill=P.INK)
    s.rect(4, 30, 46, 1.5, fill=P.STEEL)
    for i, x in enumerate((12, 20, 28)):
        s.line(x, 31, x, 37 + i, stroke=P.STEEL_DARK, stroke_width=1.5)


def _kitchen_5(s, w, f):
    ctop = f - 30
    marble = P.MARBLE
    s.rect(2, 24, 52, ctop - 24, fill=S.vertical(s, "#FFFFFF", marble))
    S.glow(s, 28, ctop - 2, 28, 8, P.LAMP, 0.6)
    _upper_cabinets(s, 2, 2, 22, 22, "#FFFFFF", 1, glass=True)
    _hood(s, 36, 2, ctop - 14)
    _fridge(s, 55, 2, 21, f, P.CHROME, doors=2)
    _base_cabinet(s, 2, ctop + 4, 26, f, "#FFFFFF", 1, handle=P.GOLD)
    _stove(s, 28, ctop + 4, 26, f, P.STEEL, glow=True)
    _counter(s, 1, ctop, 54, P.INK)
    _sink(s, 6, ctop)
    S.pot(s, 23, ctop - 7, 7, 7, P.TEAL)
    S.fan_of_leaves(s, 23, ctop - 8, 10, P.LEAF, "kitchen-plant", count=5, spread=110)
    _pot(s, 40, ctop, 5, P.RED)


def _upper_shelf_with_plates(s, x, y, w):
    for k, c in enumerate((P.light(P.BLUE, 0.5), "#FFFFFF", P.light(P.CORAL, 0.5))):
        s.ellipse(x + 8 + k * 8, y - 6, 3.5, 6, fill=c, stroke=P.GREY_DARK, stroke_width=1)
    S.box(s, x + 30, y - 7, 6, 7, P.YELLOW, r=1.5, edge=1.5)
    S.box(s, x, y, w, 3, P.WOOD, r=1, edge=1.5)


def _fridge(s, x, top, w, f, colour, doors):
    S.box(s, x, top, w, f - top, colour, r=3)
    S.gloss(s, x + 2, top + 2, w * 0.45, f - top - 4, r=2, opacity=0.35)
    split = top + (f - top) * (0.38 if doors == 2 else 0.0)
    if doors == 2:
        s.line(x + 1, split, x + w - 1, split, stroke=P.outline(colour), stroke_width=1.5)
    s.rect(x + 3, split + 4, 2, 10, 1, fill=P.GOLD if doors == 2 else P.STEEL)
    if doors == 2:
        s.rect(x + 3, top + 6, 2, 10, 1, fill=P.GOLD)


def _hood(s, cx, top, bottom):
    S.box(s, cx - 4, top, 8, bottom - top - 6, P.CHROME, r=1, edge=1.5)
    S.shape(s, [(cx - 5, bottom - 7), (cx + 5, bottom - 7), (cx + 13, bottom),
                (cx - 13, bottom)], P.CHROME, edge=1.5)
    S.glow(s, cx, bottom + 4, 12, 5, P.LAMP, 0.7)


# --- deco ----------------------------------------------------------------------------------------


# Plant, lamp, bookshelf, aquarium, art piece: one better thing per level.


def _deco_1(s, w, f):
    cx = w / 2
    S.fan_of_leaves(s, cx, f - 12, 18, P.LEAF, "deco-plant", count=7, spread=140)
    S.pot(s, cx, f - 12, 14, 12, P.CORAL)


def _deco_2(s, w, f):
    cx = w / 2
    S.glow(s, cx, 22, w / 2, 22, P.LAMP, 0.75)
    S.box(s, cx - 9, f - 3, 18, 3, P.WALNUT, r=1.5, edge=1.5)
    S.tube(s, S.through((cx, f - 3), (cx, 26)), P.GOLD, 2)
    S.shape(s, [(cx - 8, 12), (cx + 8, 12), (cx + 12, 28), (cx - 12, 28)],
            P.light(P.YELLOW, 0.5), edge=2)
    s.rect(cx - 12, 27, 24, 2, fill=P.ORANGE, opacity=0.6)


def _deco_3(s, w, f):
    cx = w / 2
    S.box(s, 3, 10, w - 6, f - 10, P.WOOD, r=2)
    shelves = (f - 4, f - 22, f - 40)
    for y in shelves:
        S.box(s, 5, y - 1.5, w - 10, 3, P.WOOD_DARK, r=1, edge=1)
    for i, y in enumerate(shelves):
        _books(s, 6, y - 1.5, w - 12, 14 + (i % 2) * 2, f"shelf{i}")
    S.fan_of_leaves(s, cx + 6, 10, 8, P.LEAF, "shelf-plant", count=5, spread=120)
    S.box(s, cx + 2, 5, 8, 5, P.light(P.TEAL, 0.3), r=1, edge=1.5)


def _deco_4(s, w, f):
    S.box(s, 3, f - 22, w - 6, 22, P.WALNUT, r=2)
    S.box(s, 6, f - 19, w - 12, 16, P.WALNUT, r=1.5, edge=1)
    S.box(s, 1, 12, w - 2, f - 35, P.GLASS, fill=S.vertical(
        s, P.light(P.WATER, 0.35), P.dark(P.WATER, 0.15)))
    s.rect(3, f - 29, w - 6, 4, fill=P.YELLOW, opacity=0.7)
    for x, k in ((8, 10), (28, 14)):
        S.fan_of_leaves(s, x, f - 27, k, P.GREEN, f"weed{x}", count=4, spread=60)
    _fish(s, 14, 28, 1, P.ORANGE)
    _fish(s, 26, 38, -1, P.CORAL)
    for y in (18, 24, 31):
        s.circle(30 - y * 0.1, y, 1.3, fill="none", stroke="#FFFFFF", stroke_width=0.8)
    S.gloss(s, 3, 14, 6, f - 40, r=1, opacity=0.45)
    S.box(s, 0, 9, w, 4, P.INK, r=1.5, edge=1)


def _deco_5(s, w, f):
    cx = w / 2
    S.glow(s, cx, 22, w / 2, 22, P.LAMP, 0.6)
    S.box(s, 6, f - 26, w - 12, 26, P.MARBLE, r=1.5)
    S.box(s, 4, f - 28, w - 8, 4, "#FFFFFF", r=1.5)
    S.box(s, 4, f - 3, w - 8, 3, "#FFFFFF", r=1, edge=1.5)
    s.rect(cx - 5, f - 16, 10, 4, 1, fill=P.GOLD, stroke=P.outline(P.GOLD), stroke_width=0.8)
    gold = s.linear([(0, P.light(P.YELLOW, 0.5)), (0.5, P.GOLD), (1, P.dark(P.GOLD, 0.25))],
                    0, 0, 100, 100)
    s.path(f"M{cx - 4:.1f} {f - 28:.1f} C{cx - 16:.1f} {f - 40:.1f} {cx + 14:.1f} "
           f"{f - 44:.1f} {cx + 2:.1f} {f - 52:.1f} C{cx - 10:.1f} {f - 58:.1f} "
           f"{cx + 8:.1f} {f - 64:.1f} {cx:.1f} {f - 66:.1f} C{cx + 12:.1f} {f - 62:.1f} "
           f"{cx - 2:.1f} {f - 54:.1f} {cx + 8:.1f} {f - 48:.1f} C{cx + 18:.1f} "
           f"{f - 40:.1f} {cx - 4:.1f} {f - 38:.1f} {cx + 4:.1f} {f - 28:.1f} Z",
           fill=gold, stroke=P.outline(P.GOLD), stroke_width=2, stroke_linejoin="round")
    s.circle(cx + 7, f - 58, 3.5, fill=gold, stroke=P.outline(P.GOLD), stroke_width=1.5)
    s.polygon(S.sparkle_points(cx - 8, f - 50, 4), fill="#FFFFFF")


def _books(s, x, bottom, w, tall, seed):
    r = S.rng(seed)
    colours = (P.RED, P.BLUE, P.YELLOW, P.TEAL, P.PURPLE, P.ORANGE, P.GREEN)
    bx = x
    while bx < x + w - 3:
        bw = r.choice((3, 3.5, 4))
        bh = tall * r.uniform(0.7, 1.0)
        c = r.choice(colours)
        if r.random() < 0.12 and bx + 10 < x + w:
            with s.group(transform=f"rotate(-18 {bx:.1f} {bottom:.1f})"):
                S.box(s, bx, bottom - bh, bw, bh, c, r=0.5, edge=1)
            bx += 6
            continue
        S.box(s, bx, bottom - bh, bw, bh, c, r=0.5, edge=1)
        s.rect(bx + 0.5, bottom - bh + 2, bw - 1, 1, fill="#FFFFFF", opacity=0.6)
        bx += bw


def _fish(s, cx, cy, facing, colour):
    k = facing
    s.polygon([(cx - 5 * k, cy), (cx - 8 * k, cy - 3), (cx - 8 * k, cy + 3)], fill=colour,
              stroke=P.outline(colour), stroke_width=0.8)
    S.oval(s, cx, cy, 4.5, 2.8, colour, edge=1)
    s.circle(cx + 2.2 * k, cy - 0.6, 0.7, fill=P.INK)


# --- catalogue -----------------------------------------------------------------------------------

DRAW = {     # one drawing per level, from level 1
    "bed": (_bed_1, _bed_2, _bed_3, _bed_4, _bed_5),
    "table": (_table_1, _table_2, _table_3, _table_4, _table_5),
    "toilet": tuple(functools.partial(toilet, level=n) for n in (1, 2, 3)),
    "bath": (_bath_1, _bath_2, _bath_3),
    "kitchen": (_kitchen_1, _kitchen_2, _kitchen_3, _kitchen_4, _kitchen_5),
    "deco": (_deco_1, _deco_2, _deco_3, _deco_4, _deco_5),
}
# Which level stands for each kind in the room panel, and the part of its sprite that is
# drawn (x, y, w, h in sprite pixels), so small pieces still fill their tile.
ICON_VIEW = {
    "bed": (3, (0, 6, 102.4, 42)), "table": (3, (0, 6, 64, 35.6)),
    "toilet": (2, (0, 0, 28.8, 41.6)), "bath": (3, (0, 0, 70.4, 41.6)),
    "kitchen": (3, (0, 4, 76.8, 69.6)), "deco": (1, (4, 32, 30.4, 38.4)),
}
ICON = 140


def draw_piece(s, kind, level):
    if level == 0:
        placeholder(s)
        return
    f = s.height - FOOT
    S.shadow(s, s.width / 2, f, s.width * 0.46, 3)
    DRAW[kind][level - 1](s, s.width, f)


def piece(kind, level):
    w, h = SIZES[kind]
    s = Svg(w * U, h * U)
    draw_piece(s, kind, level)
    return s


def icon(kind, on):
    """The room panel's icon: the piece fitted into the tile, in colour or as a grey shape."""
    s = Svg(ICON, ICON)
    level, (vx, vy, vw, vh) = ICON_VIEW[kind]
    scale = min(112 / vw, 112 / vh)
    x = (ICON - vw * scale) / 2 - vx * scale
    y = (ICON - vh * scale) / 2 - vy * scale
    w, h = SIZES[kind]
    with s.placed(x, y, scale):
        draw_piece(s.sub(w * U, h * U, mono=None if on else P.GREY), kind, level)
    return s


def sprites():
    out = []
    pivot = {"pivot": [0.5, 0]}
    for kind, top in LEVELS.items():
        for level in range(top + 1):
            out.append((f"furniture/{kind}_{level}", piece(kind, level), pivot))
        out.append((f"furniture_icon/{kind}_on", icon(kind, True), {}))
        out.append((f"furniture_icon/{kind}_off", icon(kind, False), {}))
    return out
