"""The tower's structure: pillars, slabs, lobby, basement frame, roof, the outdoor stair and
its wall lanterns. Pillars, slabs and stair segments repeat per floor, so their top and bottom
edges (and the slab's ends) are drawn to meet seamlessly.
"""

import palette as P
import shapes as S
from shapes import U
from svg import Svg

FLOOR_H = 5 * U
SLAB_H = 0.5 * U
STAIR = P.mix(P.TEAL, P.NAVY, 0.35)


def _facade(s, x, y, w, h):
    """Terracotta brick lit from the left, with cream edging strips."""
    s.rect(x, y, w, h, fill=s.linear([(0, P.light(P.BRICK, 0.12)), (1, P.dark(P.BRICK, 0.1))],
                                     0, 0, 100, 0))
    S.bricks(s, x, y, w, h, P.BRICK, bw=16, bh=8)


def pillar(s):
    w, h = s.width, s.height
    _facade(s, 0, 0, w, h)
    for x in (0, w - 4):
        s.rect(x, 0, 4, h, fill=S.horizontal(s, P.light(P.TRIM, 0.2), P.dark(P.TRIM, 0.12)))
    s.line(4, 0, 4, h, stroke=P.BRICK_DARK, stroke_width=1)
    s.line(w - 4, 0, w - 4, h, stroke=P.BRICK_DARK, stroke_width=1)
    S.box(s, 2, h * 0.35, w - 4, 8, P.TRIM, r=1, edge=1)


def slab(s):
    w, h = s.width, s.height
    s.rect(0, 0, w, h, 2, fill=S.vertical(s, P.light(P.TRIM, 0.3), P.dark(P.TRIM, 0.2)))
    s.rect(0, 0, w, 3, fill=P.light(P.CONCRETE, 0.35))
    s.line(0, 3, w, 3, stroke=P.dark(P.TRIM, 0.3), stroke_width=1)
    for x in range(8, int(w), 16):
        s.rect(x, 9, 8, 4, 1, fill=P.dark(P.TRIM, 0.12))
    s.line(0, h - 0.75, w, h - 0.75, stroke=P.dark(P.TRIM, 0.45), stroke_width=1.5)


def lantern(s):
    """A wall lantern beside each stair landing: bracket, warm glass, a little roof."""
    w, h = s.width, s.height
    cx = w / 2
    s.line(cx, 2, cx, h - 2, stroke=P.INK, stroke_width=1.5, opacity=0.4)
    S.box(s, cx - 6, 9, 12, 14, P.INK, r=2, fill=P.INK)
    s.rect(cx - 4, 11, 8, 10, 1, fill=S.vertical(s, "#FFF6D0", P.LAMP))
    s.line(cx, 11, cx, 21, stroke=P.INK, stroke_width=1)
    S.shape(s, [(cx - 8, 9), (cx + 8, 9), (cx, 2)], P.INK, edge=1.5)
    S.box(s, cx - 3, 23, 6, 3, P.INK, r=1, edge=1)
    s.circle(cx, 1.8, 1.5, fill=P.GOLD)


def lantern_glow(s):
    c = s.width / 2
    s.circle(c, c, c, fill=s.radial([(0, P.LAMP, 0.75), (0.3, P.LAMP, 0.4),
                                     (0.7, P.ORANGE, 0.1), (1, P.ORANGE, 0)]))


# --- lobby ---------------------------------------------------------------------------------------


def _door(s, x, y, w, h):
    """Double glass doors in a wooden frame, warm light inside."""
    S.box(s, x - 6, y - 6, w + 12, h + 6, P.WALNUT, r=4)
    for k in range(2):
        dx = x + k * w / 2
        S.box(s, dx + 1, y, w / 2 - 2, h, P.WOOD, r=2)
        s.rect(dx + 5, y + 5, w / 2 - 10, h - 18, 2, fill=S.vertical(s, P.LAMP, P.mix(
            P.LAMP, P.ORANGE, 0.4)))
        s.polygon(S.clip([(dx + 5, y + h * 0.6), (dx + 12, y + h * 0.6), (dx + w / 2 - 5, y + 5),
                          (dx + w / 2 - 12, y + 5)], dx + 5, y + 5, dx + w / 2 - 5, y + h - 13),
                  fill="#FFFFFF", opacity=0.3)
        hx = dx + (w / 2 - 6 if k == 0 else 5)
        s.rect(hx - 1, y + h * 0.45, 2.5, 12, 1, fill=P.GOLD, stroke=P.outline(P.GOLD),
               stroke_width=0.6)


def _mailboxes(s, x, y, cols, rows):
    size = 14
    S.box(s, x - 4, y - 4, cols * size + 8, rows * size + 8, P.WALNUT, r=3)
    for r in range(rows):
        for c in range(cols):
            bx, by = x + c * size, y + r * size
            S.box(s, bx + 1, by + 1, size - 2, size - 2, P.GOLD, r=1.5, edge=1)
            s.rect(bx + 3.5, by + 4, size - 7, 2, 1, fill=P.dark(P.GOLD, 0.45))
            s.circle(bx + size - 4, by + size - 4, 1, fill=P.dark(P.GOLD, 0.4))


def _planter(s, cx, bottom, size, seed):
    S.shadow(s, cx, bottom, size * 0.7, 3)
    S.fan_of_leaves(s, cx, bottom - size * 0.55, size * 0.9, P.LEAF, seed, count=8, spread=160)
    S.box(s, cx - size * 0.45, bottom - size * 0.6, size * 0.9, size * 0.6, P.CREAM, r=3)
    s.rect(cx - size * 0.45, bottom - size * 0.35, size * 0.9, 3, fill=P.TEAL)


def lobby(s):
    """The ground floor: a warm hall behind big windows, entrance doors, mailboxes, plants."""
    w, h = s.width, s.height
    base = h - 0.6 * U
    _facade(s, 0, 0, w, base)
    S.box(s, -2, base, w + 4, h - base + 2, P.CONCRETE, r=0)
    s.rect(0, base, w, 3, fill=P.light(P.CONCRETE, 0.4))
    S.box(s, -2, 0, w + 4, 10, P.TRIM, r=0)
    s.rect(0, 10, w, 4, fill=P.UI_SHADOW, opacity=0.2)
    for x in (0, w - 48):
        s.rect(x, 10, 48, base - 10, fill=S.horizontal(s, P.light(P.BRICK, 0.06),
                                                       P.dark(P.BRICK, 0.12)))
        S.bricks(s, x, 10, 48, base - 10, P.BRICK, bw=16, bh=8)
        s.rect(x + (44 if x == 0 else 0), 10, 4, base - 10, fill=P.TRIM)
    door_w, door_h = 2.6 * U, 3.3 * U
    dx = w / 2 - door_w / 2
    _door(s, dx, base - door_h, door_w, door_h)
    for k in range(3):
        S.box(s, dx - 14 + k * 5, base + 3 + k * 5, door_w + 28 - k * 10, 5, P.light(
            P.CONCRETE, 0.2), r=1, edge=1)
    S.awning(s, dx - 22, base - door_h - 26, door_w + 44, 18, P.RED, 8)
    S.box(s, w / 2 - 26, 16, 52, 22, P.TRIM, r=6)
    S.box(s, w / 2 - 22, 19, 44, 16, P.TEAL, r=4)
    s.path("M{0} 31 l-7 -6 a4 4 0 0 1 7 -4 a4 4 0 0 1 7 4 z".format(w / 2), fill="#FFFFFF")
    left_win = (64, 26, 170, 100)
    right_win = (w - 64 - 170, 26, 170, 100)
    for x, y, ww, hh in (left_win, right_win):
        S.window(s, x, y, ww, hh, "lit", bars=(2, 1))
    _mailboxes(s, 82, 78, 7, 2)
    lx = right_win[0]
    S.box(s, lx + 26, 90, 110, 30, P.WOOD, r=3)
    s.rect(lx + 28, 92, 106, 4, fill=P.light(P.WOOD, 0.3))
    S.fan_of_leaves(s, lx + 150, 120, 26, P.LEAF, "lobby-inner", count=7)
    for cx in (dx - 36, dx + door_w + 36):
        _planter(s, cx, base, 34, f"planter{cx}")
    for cx in (dx - 62, dx + door_w + 62):
        _wall_lamp(s, cx, base - door_h + 14)
    S.shadow(s, 24, base, 20, 3)
    S.shadow(s, w - 24, base, 20, 3)


def _wall_lamp(s, cx, cy):
    S.glow(s, cx, cy + 6, 22, 22, P.LAMP, 0.55)
    S.box(s, cx - 2, cy - 8, 4, 8, P.INK, r=1, edge=1)
    S.box(s, cx - 6, cy, 12, 14, P.LAMP, r=3, fill=S.vertical(s, "#FFF8DC", P.LAMP))
    S.box(s, cx - 7, cy - 2, 14, 3, P.INK, r=1, edge=1)


# --- basement ------------------------------------------------------------------------------------


def basement(s):
    """The foundation around the two facility rooms; the rooms show through its openings."""
    w, h = s.width, s.height
    holes = [(1.5 * U, 0.5 * U, 8 * U, 5 * U), (10.5 * U, 0.5 * U, 8 * U, 5 * U)]
    d = f"M0 0 H{w} V{h} H0 Z"
    for x, y, hw, hh in holes:
        d += f" M{x} {y} V{y + hh} H{x + hw} V{y} Z"
    s.path(d, fill=S.vertical(s, P.light(P.CONCRETE, 0.1), P.dark(P.CONCRETE, 0.15)),
           fill_rule="evenodd")
    seam = P.dark(P.CONCRETE, 0.25)
    for y in (0.5 * U, 2.5 * U, 4.0 * U, 5.5 * U):
        for x0, x1 in ((0, 1.5 * U), (9.5 * U, 10.5 * U), (18.5 * U, w)):
            s.line(x0, y, x1, y, stroke=seam, stroke_width=1, opacity=0.6)
    for x, y, hw, hh in holes:
        s.rect(x - 3, y - 3, hw + 6, 3, fill=P.dark(P.CONCRETE, 0.3))
        s.rect(x - 3, y + hh, hw + 6, 3, fill=P.light(P.CONCRETE, 0.3))
        s.rect(x - 3, y, 3, hh, fill=P.dark(P.CONCRETE, 0.2))
        s.rect(x + hw, y, 3, hh, fill=P.light(P.CONCRETE, 0.15))
    s.rect(0, 0, w, 5, fill=P.dark(P.CONCRETE, 0.35))
    s.rect(0, 5, w, 3, fill=P.UI_SHADOW, opacity=0.25)


# --- roof ----------------------------------------------------------------------------------------


def roof(s):
    """Parapet and cornice, with a water tank and an antenna against the sky."""
    w, h = s.width, s.height
    cornice = h - 1.2 * U
    muted = P.mix(P.ROOF, P.SKY_DAY_TOP, 0.15)
    tx = 3 * U
    for lx in (tx + 6, tx + 50):
        S.box(s, lx, cornice - 30, 4, 30, muted, r=1, edge=1.5)
    s.line(tx + 8, cornice - 4, tx + 52, cornice - 26, stroke=P.outline(muted), stroke_width=1.5)
    s.line(tx + 8, cornice - 26, tx + 52, cornice - 4, stroke=P.outline(muted), stroke_width=1.5)
    S.box(s, tx, cornice - 70, 60, 42, muted, r=9)
    for y in (cornice - 58, cornice - 42):
        s.line(tx + 2, y, tx + 58, y, stroke=P.dark(muted, 0.25), stroke_width=2)
    S.shape(s, [(tx - 3, cornice - 68), (tx + 63, cornice - 68), (tx + 30, cornice - 84)],
            muted)
    S.gloss(s, tx + 4, cornice - 66, 12, 34, r=5, opacity=0.25)
    ax = w - 5 * U
    S.tube(s, S.through((ax, cornice), (ax, 8)), muted, 2)
    for y, half in ((20, 18), (34, 13), (46, 9)):
        s.line(ax - half, y, ax + half, y, stroke=muted, stroke_width=2.5,
               stroke_linecap="round")
    S.glow(s, ax, 7, 9, 9, P.RED, 0.5)
    s.circle(ax, 7, 3.5, fill=P.RED, stroke=P.outline(P.RED), stroke_width=1.5)
    hut = 8 * U
    S.box(s, hut, cornice - 36, 3 * U, 36, P.BRICK, r=3)
    S.box(s, hut + 30, cornice - 28, 36, 28, P.WALNUT, r=2)
    s.rect(hut + 38, cornice - 24, 20, 8, 2, fill=P.LAMP)
    S.box(s, hut - 4, cornice - 40, 3 * U + 8, 6, P.TRIM, r=2)
    S.railing(s, 13 * U, cornice - 14, 4 * U, 14, P.mix(P.TRIM, P.ROOF, 0.4), spacing=10)
    _facade(s, 1 * U, cornice, w - 2 * U, h - cornice)
    S.box(s, 0, cornice - 6, w, 14, P.TRIM, r=3)
    s.rect(2, cornice - 5, w - 4, 3, 1.5, fill="#FFFFFF", opacity=0.5)
    s.rect(U, cornice + 8, w - 2 * U, 5, fill=P.UI_SHADOW, opacity=0.25)
    for x in range(int(1.5 * U), int(w - U), 24):
        s.rect(x, cornice + 14, 10, 8, 1.5, fill=P.light(P.TRIM, 0.1),
               stroke=P.dark(P.TRIM, 0.3), stroke_width=1)


# --- outdoor stair -------------------------------------------------------------------------------


def _landing(s, y, w):
    S.box(s, 0, y, w, SLAB_H, STAIR, r=1)
    s.rect(0, y, w, 3, fill=P.light(STAIR, 0.3))
    S.railing(s, 2, y - 20, w - 4, 20, STAIR, spacing=8)


def stair(s):
    """One floor of the outdoor stair: a landing at the floor's slab, then a flight rising
    to the right, which the next segment's landing continues."""
    w, h = s.width, s.height
    for x in (3, w - 7):
        S.box(s, x, 0, 4, h, STAIR, r=0, edge=1.5)
    s.line(6, h - SLAB_H, w - 6, SLAB_H + 4, stroke=P.dark(STAIR, 0.2), stroke_width=1.5,
           opacity=0.5)
    x0, y0 = 14, h - SLAB_H
    x1, y1 = w - 4, SLAB_H
    steps = 14
    for i in range(steps):
        t = i / steps
        sx = x0 + (x1 - x0) * t
        sy = y0 + (y1 - y0) * t
        S.box(s, sx, sy - 3, (x1 - x0) / steps + 1.5, 3.5, P.light(STAIR, 0.2), r=0.5,
              edge=1)
    S.tube(s, S.through((x0, y0 + 4), (x1, y1 + 4)), STAIR, 3)
    for i in range(0, steps + 1, 2):
        t = i / steps
        bx = x0 + (x1 - x0) * t
        by = y0 + (y1 - y0) * t
        s.line(bx, by - 2, bx, by - 20, stroke=STAIR, stroke_width=1.5)
    S.tube(s, S.through((x0, y0 - 20), (x1, y1 - 20)), P.light(STAIR, 0.2), 2.5)
    _landing(s, h - SLAB_H, w)


def stair_top(s):
    """The roof landing at the top of the stair, under a small canopy."""
    w, h = s.width, s.height
    for x in (3, w - 7):
        S.box(s, x, 14, 4, h - 14, STAIR, r=0, edge=1.5)
    S.shape(s, [(-0, 16), (w, 16), (w - 6, 4), (6, 4)], P.RED)
    s.rect(2, 14, w - 4, 3, fill=P.dark(P.RED, 0.3))
    _landing(s, h - SLAB_H, w)


def stair_base(s):
    """Steps from the sidewalk up to the first landing."""
    w, h = s.width, s.height
    steps = 4
    for i in range(steps):
        sw = w - i * (w / steps) * 0.7
        S.box(s, w - sw, h - (i + 1) * h / steps, sw, h / steps, P.CONCRETE, r=1)
        s.rect(w - sw, h - (i + 1) * h / steps, sw, 2, fill=P.light(P.CONCRETE, 0.4))


# --- catalogue -----------------------------------------------------------------------------------


def sprites():
    bottom = {"pivot": [0.5, 0]}
    table = (
        ("tower/pillar", 1.5, 5, pillar, {}),
        ("tower/pillar_mid", 1, 5, pillar, {}),
        ("tower/slab", 20, 0.5, slab, {}),
        ("tower/lobby", 20, 6, lobby, {}),
        ("tower/basement", 20, 6, basement, {}),
        ("tower/roof", 22, 4, roof, {}),
        ("tower/stair", 3, 5, stair, {}),
        ("tower/stair_top", 3, 2, stair_top, bottom),
        ("tower/stair_base", 3, 1.5, stair_base, bottom),
        ("tower/lantern", 0.6, 0.9, lantern, {}),
        ("tower/lantern_glow", 2.5, 2.5, lantern_glow, {}),
    )
    out = []
    for name, w, h, draw, extra in table:
        s = Svg(w * U, h * U)
        draw(s)
        out.append((name, s, extra))
    return out
