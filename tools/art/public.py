"""The public building beside the tower (10 x 7 units): the empty lot, its construction,
the cafe, the dining hall, and the closed-door overlays drawn over the open buildings.

The overlays are full-size sprites, transparent except the door, so they sit at exactly the
building's position.
"""

import palette as P
import shapes as S
from shapes import U
from svg import Svg

W, H = 10 * U, 7 * U
GROUND = H - 6                       # the sidewalk line the building stands on
CAFE_DOOR = (W - 3.1 * U, GROUND - 3.1 * U, 1.6 * U, 3.1 * U)
DINING_DOOR = (W / 2 - 1.3 * U, GROUND - 3.2 * U, 2.6 * U, 3.2 * U)


def _ground(s, colour=P.GRASS):
    S.box(s, 2, GROUND - 4, W - 4, H - GROUND + 4, colour, r=3)
    s.rect(4, GROUND - 3, W - 8, 2, fill=P.light(colour, 0.3))


def _post_fence(s, y, colour=P.WOOD_LIGHT):
    """A low picket fence across the front."""
    rail = P.dark(colour, 0.1)
    S.box(s, 4, y + 10, W - 8, 4, rail, r=1.5, edge=1.5)
    S.box(s, 4, y + 24, W - 8, 4, rail, r=1.5, edge=1.5)
    for x in range(8, int(W) - 6, 14):
        S.shape(s, [(x, y + 4), (x + 4, y), (x + 8, y + 4), (x + 8, GROUND - 2),
                    (x, GROUND - 2)], colour, edge=1.5)


def _sign_board(s, cx, top, w, h, colour=P.CREAM):
    for x in (cx - w * 0.35, cx + w * 0.35):
        S.box(s, x - 2, top + h - 2, 4, GROUND - top - h + 2, P.WOOD_DARK, r=1)
    S.box(s, cx - w / 2, top, w, h, P.WOOD, r=4)
    S.box(s, cx - w / 2 + 5, top + 5, w - 10, h - 10, colour, r=3)


def lot(s):
    """An empty fenced lot with weeds and a blank sign: room for something new."""
    _ground(s)
    r = S.rng("lot")
    for _ in range(7):
        x = r.uniform(20, W - 20)
        s.ellipse(x, GROUND - 10, r.uniform(10, 22), 4, fill=P.dark(P.GRASS, 0.2), opacity=0.5)
    s.ellipse(W * 0.62, GROUND - 14, 46, 8, fill="#B89274")
    for x in (40, 100, 230, 285):
        S.fan_of_leaves(s, x, GROUND - 6, r.uniform(12, 18), P.LEAF, f"weed{x}", count=5,
                        spread=120)
    S.disc(s, 200, GROUND - 14, 7, P.GREY)
    S.disc(s, 212, GROUND - 11, 5, P.light(P.GREY, 0.2))
    _sign_board(s, W * 0.35, GROUND - 100, 96, 52)
    S.disc(s, W * 0.35, GROUND - 74, 15, P.GREEN)
    for dx, dy, ww, hh in ((-8, -2.5, 16, 5), (-2.5, -8, 5, 16)):
        s.rect(W * 0.35 + dx, GROUND - 74 + dy, ww, hh, 2, fill="#FFFFFF")
    _post_fence(s, GROUND - 36)


def _scaffold(s, x0, x1, top, bottom, levels):
    for x in (x0, (x0 + x1) / 2, x1):
        S.tube(s, S.through((x, top), (x, bottom)), P.STEEL, 3)
    for k in range(levels):
        y = top + (bottom - top) * (k + 1) / (levels + 1)
        S.box(s, x0 - 6, y - 5, x1 - x0 + 12, 5, P.YELLOW, r=1.5)
        s.line(x0, y, (x0 + x1) / 2, y + (bottom - top) / (levels + 1), stroke=P.STEEL_DARK,
               stroke_width=2)


def construction(s):
    """The building going up: walls half built, scaffold, a small crane, materials."""
    _ground(s, P.mix(P.GRASS, "#B89274", 0.6))
    wall_top = GROUND - 3.6 * U
    s.rect(40, wall_top, W - 80, GROUND - wall_top, fill=S.vertical(s, P.CONCRETE,
                                                                   P.dark(P.CONCRETE, 0.15)))
    S.bricks(s, 40, wall_top + 40, W - 80, GROUND - wall_top - 40, P.CONCRETE)
    for x in (80, 170):
        s.rect(x, wall_top + 30, 44, 48, 2, fill=P.dark(P.CONCRETE, 0.35))
    s.polygon([(40, wall_top + 40), (W - 40, wall_top + 40), (W - 40, wall_top + 20),
               (W - 90, wall_top), (40, wall_top + 26)], fill=P.CONCRETE,
              stroke=P.outline(P.CONCRETE), stroke_width=2, stroke_linejoin="round")
    _scaffold(s, 34, W - 34, wall_top - 30, GROUND - 4, 3)
    mast = W - 60
    S.tube(s, S.through((mast, GROUND - 4), (mast, 14)), P.YELLOW, 5)
    S.box(s, 60, 10, mast - 40, 7, P.YELLOW, r=2)
    S.diagonal_stripes(s, 62, 11, mast - 44, 5, P.INK, 3, 7, opacity=0.4)
    S.box(s, mast + 6, 8, 22, 14, P.GREY_DARK, r=2)
    s.line(110, 17, 110, 64, stroke=P.INK, stroke_width=1.5)
    S.box(s, 98, 64, 24, 12, P.WOOD, r=1.5)
    for i in range(3):
        S.box(s, 56 + i * 4, GROUND - 12 - i * 6, 60 - i * 8, 6, P.WOOD_LIGHT, r=1.5)
    for x in range(150, 200, 12):
        S.box(s, x, GROUND - 12, 11, 7, P.BRICK, r=1, edge=1.5)
        S.box(s, x + 5, GROUND - 19, 11, 7, P.BRICK, r=1, edge=1.5)
    for x in (24, W - 24):
        S.shape(s, [(x - 6, GROUND - 2), (x + 6, GROUND - 2), (x + 2, GROUND - 24),
                    (x - 2, GROUND - 24)], P.ORANGE)
        s.rect(x - 4, GROUND - 15, 8, 4, fill="#FFFFFF")
    S.box(s, 10, GROUND - 20, W - 20, 8, "#FFFFFF", r=2, edge=1.5)
    S.diagonal_stripes(s, 11, GROUND - 19, W - 22, 6, P.RED, 8, 8)


def _shop_window(s, x, y, w, h, goods):
    """A big window with a warm interior: a counter and what is sold."""
    S.window(s, x, y, w, h, "lit", bars=(1, 0))
    S.box(s, x + 8, y + h - 26, w - 16, 18, P.WOOD, r=2)
    r = S.rng(goods)
    for k in range(5):
        cx = x + 18 + k * (w - 36) / 4
        if goods == "cafe":
            S.disc(s, cx, y + h - 32, 6, r.choice((P.PINK, P.CORAL, P.YELLOW)), edge=1.5)
            s.circle(cx, y + h - 38, 2, fill=P.RED)
        else:
            s.ellipse(cx, y + h - 28, 8, 2.5, fill="#FFFFFF", stroke=P.GREY, stroke_width=1)
            S.disc(s, cx, y + h - 33, 4.5, r.choice((P.ORANGE, P.GREEN, P.RED)), edge=1.2)


def _cafe_door(s, open_):
    x, y, w, h = CAFE_DOOR
    S.box(s, x - 4, y - 4, w + 8, h + 4, P.WALNUT, r=3)
    if open_:
        s.rect(x, y, w, h, 2, fill=S.vertical(s, P.LAMP, P.mix(P.LAMP, P.ORANGE, 0.4)))
        S.box(s, x + w - 12, y + 2, 12, h - 2, P.TEAL, r=2)
        return
    S.box(s, x, y, w, h, P.TEAL, r=2)
    s.rect(x + 6, y + 8, w - 12, h * 0.35, 2, fill=P.NAVY, stroke=P.outline(P.TEAL),
           stroke_width=1.5)
    s.line(x + w / 2, y + 2, x + w / 2 - 10, y + h * 0.5, stroke=P.INK, stroke_width=1)
    s.line(x + w / 2, y + 2, x + w / 2 + 10, y + h * 0.5, stroke=P.INK, stroke_width=1)
    S.box(s, x + w / 2 - 16, y + h * 0.5, 32, 16, P.CREAM, r=3)
    s.path(S.crescent(x + w / 2, y + h * 0.5 + 8, 5), fill=P.NAVY)
    s.rect(x + w - 10, y + h * 0.6, 4, 10, 1.5, fill=P.GOLD)


def _cup(s, cx, cy, size):
    S.box(s, cx - size * 0.5, cy - size * 0.35, size, size * 0.7, "#FFFFFF", r=size * 0.18)
    s.circle(cx + size * 0.55, cy - size * 0.05, size * 0.2, fill="none",
             stroke=P.outline("#FFFFFF"), stroke_width=2)
    for dx in (-0.2, 0.15):
        s.path(f"M{cx + dx * size:.1f} {cy - size * 0.45:.1f} q-3 -5 0 -9 q3 -4 0 -8",
               fill="none", stroke="#FFFFFF", stroke_width=1.5, stroke_linecap="round")


def cafe(s):
    """A small corner cafe: mint walls, striped awning, a terrace table, warm windows."""
    _ground(s, P.light(P.CONCRETE, 0.25))
    wall = "#BFE6D6"
    top = GROUND - 5.0 * U
    S.box(s, 22, top, W - 44, GROUND - top, wall, r=4)
    S.box(s, 14, top - 14, W - 28, 18, P.TRIM, r=4)
    S.box(s, 40, top - 40, 130, 30, P.WOOD, r=6)
    S.box(s, 45, top - 35, 120, 20, P.CREAM, r=4)
    _cup(s, 105, top - 23, 14)
    S.box(s, W - 70, top - 46, 16, 34, P.BRICK, r=2)
    S.awning(s, 28, top + 34, W - 56, 22, P.TEAL, 10)
    _shop_window(s, 78, top + 66, 128, 76, "cafe")
    _cafe_door(s, True)
    s.rect(22, GROUND - 10, W - 44, 8, fill=P.dark(wall, 0.2))
    _terrace_table(s, 50, P.CORAL)
    for cx in (204, W - 24):
        S.fan_of_leaves(s, cx, GROUND - 18, 16, P.LEAF, f"cafe{cx}", count=6)
        S.box(s, cx - 8, GROUND - 18, 16, 16, P.CORAL, r=2)


def _terrace_table(s, cx, cloth):
    """A bistro table with two chairs on the sidewalk."""
    S.shadow(s, cx, GROUND - 1, 24, 3)
    for k in (-1, 1):
        x = cx + k * 17
        s.line(x - 4, GROUND - 2, x - 4, GROUND - 14, stroke=P.INK, stroke_width=2)
        s.line(x + 4, GROUND - 2, x + 4, GROUND - 14, stroke=P.INK, stroke_width=2)
        s.line(x + k * 4, GROUND - 14, x + k * 5, GROUND - 32, stroke=P.INK, stroke_width=2.5,
               stroke_linecap="round")
        S.box(s, x - 7, GROUND - 17, 14, 4, P.WOOD, r=2, edge=1.5)
    s.line(cx, GROUND - 24, cx, GROUND - 2, stroke=P.INK, stroke_width=2.5)
    S.box(s, cx - 8, GROUND - 4, 16, 3, P.INK, r=1.5, edge=1)
    S.box(s, cx - 13, GROUND - 28, 26, 5, cloth, r=2.5)
    _cup(s, cx + 2, GROUND - 33, 7)


def _dining_door(s, open_):
    x, y, w, h = DINING_DOOR
    S.blob(s, f"M{x - 6:.1f} {y + h:.1f} V{y + 18:.1f} A{w / 2 + 6:.1f} 24 0 0 1 "
              f"{x + w + 6:.1f} {y + 18:.1f} V{y + h:.1f} Z", P.WALNUT)
    inner = (f"M{x:.1f} {y + h:.1f} V{y + 20:.1f} A{w / 2:.1f} 20 0 0 1 {x + w:.1f} "
             f"{y + 20:.1f} V{y + h:.1f} Z")
    if open_:
        s.path(inner, fill=S.vertical(s, P.LAMP, P.mix(P.LAMP, P.ORANGE, 0.45)))
        for k in (0, 1):
            S.box(s, x + (0 if k == 0 else w - 10), y + 22, 10, h - 22, P.WINE, r=2)
        return
    S.blob(s, inner, P.WINE)
    s.line(x + w / 2, y + 6, x + w / 2, y + h, stroke=P.outline(P.WINE), stroke_width=2)
    for k in (0, 1):
        px = x + 8 + k * w / 2
        S.box(s, px, y + 30, w / 2 - 16, h * 0.35, P.WINE, r=3, edge=1.5)
        S.box(s, px, y + 34 + h * 0.38, w / 2 - 16, h * 0.25, P.WINE, r=3, edge=1.5)
    for k in (-1, 1):
        s.circle(x + w / 2 + k * 5, y + h * 0.6, 2.5, fill=P.GOLD, stroke=P.outline(P.GOLD),
                 stroke_width=1)
    S.box(s, x + w / 2 - 18, y + h * 0.2, 36, 18, P.CREAM, r=3)
    s.path(S.crescent(x + w / 2, y + h * 0.2 + 9, 5.5), fill=P.NAVY)


def _plate_emblem(s, cx, cy, r):
    S.disc(s, cx, cy, r, "#FFFFFF", edge=2)
    s.circle(cx, cy, r * 0.65, fill="none", stroke=P.GREY, stroke_width=1.5)
    for dx, tines in ((-r * 1.35, True), (r * 1.35, False)):
        S.box(s, cx + dx - 1.5, cy - r * 0.9, 3, r * 1.8, P.CHROME, r=1.5, edge=1)
        if tines:
            for t in (-3, 0, 3):
                s.line(cx + dx + t, cy - r * 0.9, cx + dx + t, cy - r * 0.5, stroke=P.STEEL,
                       stroke_width=1.2)


def dining(s):
    """The upgraded dining hall: two storeys, arched windows, a grand door, lights."""
    _ground(s, P.light(P.CONCRETE, 0.25))
    brick = P.mix(P.BRICK, P.RED, 0.25)
    top = GROUND - 5.8 * U
    S.box(s, 12, top, W - 24, GROUND - top, brick, r=3)
    S.bricks(s, 14, top + 2, W - 28, GROUND - top - 4, brick)
    S.box(s, 6, top - 10, W - 12, 14, P.TRIM, r=4)
    s.polygon([(W / 2 - 70, top - 8), (W / 2 + 70, top - 8), (W / 2, top - 30)],
              fill=P.TRIM, stroke=P.outline(P.TRIM), stroke_width=2, stroke_linejoin="round")
    _plate_emblem(s, W / 2, top - 14, 8)
    floor2 = top + 2.4 * U
    S.box(s, 8, floor2 - 4, W - 16, 10, P.TRIM, r=3)
    for x in (30, 120, 210):
        S.blob(s, f"M{x:.1f} {floor2 - 10:.1f} V{top + 30:.1f} A30 24 0 0 1 {x + 80:.1f} "
                  f"{top + 30:.1f} V{floor2 - 10:.1f} Z", P.TRIM)
        s.path(f"M{x + 5:.1f} {floor2 - 13:.1f} V{top + 31:.1f} A25 20 0 0 1 {x + 75:.1f} "
               f"{top + 31:.1f} V{floor2 - 13:.1f} Z", fill=S.vertical(s, P.LAMP, P.mix(
                   P.LAMP, P.ORANGE, 0.4)))
        s.line(x + 40, top + 12, x + 40, floor2 - 13, stroke=P.TRIM, stroke_width=3)
    S.awning(s, 20, floor2 + 10, W - 40, 20, P.WINE, 12)
    _shop_window(s, 26, floor2 + 40, 92, 70, "dining")
    _shop_window(s, W - 118, floor2 + 40, 92, 70, "dining")
    _dining_door(s, True)
    _bulbs(s, 20, W - 20, floor2 + 6)
    for cx in (W / 2 - 60, W / 2 + 60):
        S.box(s, cx - 10, GROUND - 20, 20, 18, P.CREAM, r=2)
        S.union(s, [(cx, GROUND - 28, 10), (cx - 7, GROUND - 22, 7), (cx + 7, GROUND - 22, 7)],
                P.LEAF, edge=1.5)


def _bulbs(s, x0, x1, y):
    n = 14
    for i in range(n + 1):
        t = i / n
        bx = x0 + (x1 - x0) * t
        by = y + 8 * 4 * t * (1 - t)
        S.glow(s, bx, by + 3, 6, 6, P.LAMP, 0.6)
        s.circle(bx, by + 3, 2.2, fill=P.LAMP, stroke=P.outline(P.LAMP), stroke_width=0.8)


def door_closed_cafe(s):
    _cafe_door(s, False)


def door_closed_dining(s):
    _dining_door(s, False)


def sprites():
    out = []
    for name, draw in (("lot", lot), ("construction", construction), ("cafe", cafe),
                       ("dining", dining), ("door_closed_cafe", door_closed_cafe),
                       ("door_closed_dining", door_closed_dining)):
        s = Svg(W, H)
        draw(s)
        out.append((f"public/{name}", s, {}))
    return out
