"""Sky, distant city, street and street furniture.

The skies are huge (64 x 110 units), so they are a gradient and a handful of shapes. The
city strips and the street tile horizontally: whatever leaves one edge enters at the other.
"""

import palette as P
import shapes as S
from shapes import U
from svg import Svg

SKY = (64 * U, 110 * U)
CITY = (64 * U, 14 * U)
STREET = (64 * U, 6 * U)


def sky_day(s):
    w, h = s.width, s.height
    s.rect(0, 0, w, h, fill=S.vertical(s, P.dark(P.SKY_DAY_TOP, 0.1), P.SKY_DAY_LOW,
                                       (0.6, P.SKY_DAY_TOP)))
    sun_x, sun_y = w * 0.22, h * 0.2
    s.circle(sun_x, sun_y, 360, fill=S.fade(s, "#FFF6C8", 0.55))
    s.circle(sun_x, sun_y, 70, fill=s.radial([(0, "#FFFBE6"), (0.8, "#FFF1B0"),
                                              (1, "#FFE48A")]))
    r = S.rng("sky-day")
    for i in range(9):
        cx = (i * 0.37 % 1.0) * w + r.uniform(-80, 80)
        cy = h * (0.08 + 0.09 * i) + r.uniform(-60, 60)
        S.cloud(s, cx, cy, r.uniform(70, 130), opacity=r.uniform(0.75, 0.95))


def _moon(s, cx, cy, r):
    s.circle(cx, cy, r * 3.2, fill=S.fade(s, P.MOON, 0.35))
    s.path(S.crescent(cx, cy, r), fill=S.vertical(s, "#FFFBE8", P.MOON))


def sky_night(s):
    w, h = s.width, s.height
    s.rect(0, 0, w, h, fill=S.vertical(s, P.dark(P.SKY_NIGHT_TOP, 0.2), P.SKY_NIGHT_LOW,
                                       (0.65, P.mix(P.SKY_NIGHT_TOP, P.SKY_NIGHT_LOW, 0.5))))
    _moon(s, w * 0.76, h * 0.16, 70)
    r = S.rng("sky-night")
    for _ in range(90):
        x, y = r.uniform(0, w), r.uniform(0, h * 0.85)
        s.circle(x, y, r.choice((2, 2.5, 3, 4)), fill="#FFFFFF", opacity=r.uniform(0.4, 0.95))
    for _ in range(10):
        x, y = r.uniform(0, w), r.uniform(0, h * 0.7)
        s.polygon(S.sparkle_points(x, y, r.uniform(9, 14)), fill="#FFF6D8")
    for i in range(4):
        S.cloud(s, (0.2 + 0.23 * i) * w, h * (0.3 + 0.14 * i), 110,
                colour=P.mix(P.SKY_NIGHT_LOW, "#FFFFFF", 0.12), opacity=0.45)


def _skyline(s, seed, base, tall, colour, windows, lit_share, window_colour):
    """One layer of buildings along the strip, wrapped around its two ends."""
    w = s.width
    r = S.rng(seed)
    x = 0
    blocks = []
    while x < w:
        bw = r.uniform(2.2, 4.5) * U
        bh = r.uniform(0.35, 1.0) * tall
        blocks.append((x, bw, bh, r.random()))
        x += bw + r.uniform(0, 0.4) * U
    for bx, bw, bh, shape_kind in blocks:
        for shift in (0, -w) if bx + bw > w else (0,):
            _building(s, bx + shift, base - bh, bw, bh, colour, shape_kind)
            if windows:
                _windows(s, bx + shift, base - bh, bw, bh, f"{seed}{bx:.0f}", lit_share,
                         window_colour)


def _building(s, x, top, w, h, colour, kind):
    s.rect(x, top, w, h + 2, fill=colour)
    if kind < 0.3:
        s.polygon([(x, top), (x + w / 2, top - w * 0.3), (x + w, top)], fill=colour)
    elif kind < 0.55:
        s.rect(x + w * 0.3, top - 18, w * 0.4, 18, fill=colour)
        s.rect(x + w * 0.48, top - 40, 3, 22, fill=colour)
    elif kind < 0.7:
        s.path(f"M{x:.1f} {top:.1f} A{w / 2:.1f} {w * 0.25:.1f} 0 0 1 {x + w:.1f} {top:.1f} Z",
               fill=colour)
    s.rect(x, top, 4, h, fill=P.light(colour, 0.08))


def _windows(s, x, top, w, h, seed, lit_share, colour):
    r = S.rng(seed)
    cols = max(1, int(w // 22))
    rows = max(1, int(h // 28))
    gap = (w - cols * 10) / (cols + 1)
    for row in range(rows):
        for col in range(cols):
            if r.random() > lit_share:
                continue
            s.rect(x + gap + col * (10 + gap), top + 14 + row * 28, 10, 14, 1.5, fill=colour,
                   opacity=r.uniform(0.55, 0.95))


def city_day(s):
    h = s.height
    far = P.mix(P.SKY_DAY_TOP, P.SKY_DAY_LOW, 0.55)
    near = P.mix(P.SKY_DAY_TOP, P.PURPLE, 0.25)
    _skyline(s, "city-far", h, h * 0.95, P.light(far, 0.15), False, 0, None)
    _skyline(s, "city-near", h, h * 0.6, P.light(near, 0.15), True, 0.45, P.light(near, 0.55))
    s.rect(0, h - 18, s.width, 18, fill=P.light(near, 0.1))


def city_night(s):
    h = s.height
    far = P.mix(P.SKY_NIGHT_TOP, P.SKY_NIGHT_LOW, 0.7)
    near = P.dark(P.SKY_NIGHT_TOP, 0.1)
    _skyline(s, "city-far", h, h * 0.95, far, True, 0.15, P.mix(P.LAMP, far, 0.5))
    _skyline(s, "city-near", h, h * 0.6, near, True, 0.5, P.LAMP)
    s.rect(0, h - 18, s.width, 18, fill=near)


def street(s):
    """Sidewalk on top (where people walk, y = 0), kerb, road, then the ground below."""
    w, h = s.width, s.height
    walk = 0.55 * U
    kerb = walk + 0.3 * U
    road = kerb + 2.6 * U
    s.rect(0, 0, w, walk, fill=S.vertical(s, P.light(P.CONCRETE, 0.45), P.light(P.CONCRETE,
                                                                               0.2)))
    for x in range(0, int(w), 48):
        s.line(x, 0, x - 6, walk, stroke=P.dark(P.CONCRETE, 0.1), stroke_width=1)
    s.rect(0, walk, w, kerb - walk, fill=S.vertical(s, P.light(P.CONCRETE, 0.1),
                                                    P.dark(P.CONCRETE, 0.2)))
    s.line(0, walk, w, walk, stroke=P.dark(P.CONCRETE, 0.35), stroke_width=1.5)
    asphalt = "#5E5A6A"
    s.rect(0, kerb, w, road - kerb, fill=S.vertical(s, P.light(asphalt, 0.08),
                                                   P.dark(asphalt, 0.1)))
    mid = (kerb + road) / 2
    for x in range(0, int(w), 96):
        s.rect(x + 12, mid - 2, 56, 4, 2, fill="#FFF2C6", opacity=0.9)
    s.rect(0, road, w, 3, fill=P.light(P.CONCRETE, 0.2))
    soil = "#8A6A55"
    s.rect(0, road + 3, w, h - road - 3, fill=S.vertical(s, soil, P.dark(soil, 0.3)))
    r = S.rng("street")
    for _ in range(60):
        x, y = r.uniform(0, w), r.uniform(road + 8, h - 4)
        s.ellipse(x, y, r.uniform(2, 5), r.uniform(1.5, 3), fill=P.light(soil, 0.25),
                  opacity=0.6)


def tree(s):
    w, h = s.width, s.height
    cx = w / 2
    S.shadow(s, cx, h - 4, w * 0.35, 5)
    S.shape(s, [(cx - 6, h - 3), (cx + 6, h - 3), (cx + 4, h * 0.45), (cx - 4, h * 0.45)],
            P.WOOD_DARK)
    s.line(cx, h * 0.6, cx + 14, h * 0.45, stroke=P.WOOD_DARK, stroke_width=4,
           stroke_linecap="round")
    crown = [(cx, h * 0.3, w * 0.3), (cx - w * 0.24, h * 0.42, w * 0.22),
             (cx + w * 0.24, h * 0.4, w * 0.23), (cx - w * 0.1, h * 0.17, w * 0.22),
             (cx + w * 0.14, h * 0.2, w * 0.2), (cx, h * 0.46, w * 0.22)]
    S.union(s, crown, P.LEAF)
    for x, y in ((cx - 14, h * 0.3), (cx + 16, h * 0.36), (cx + 2, h * 0.15)):
        s.circle(x, y, 3, fill=P.CORAL, stroke=P.outline(P.CORAL), stroke_width=1)


def lamp_post(s):
    w, h = s.width, s.height
    cx = w / 2
    iron = "#3E5A5A"
    S.shadow(s, cx, h - 3, 12, 3)
    S.box(s, cx - 7, h - 12, 14, 10, iron, r=2)
    S.box(s, cx - 2.5, 28, 5, h - 40, iron, r=2)
    S.box(s, cx - 5, 46, 10, 4, iron, r=1.5, edge=1.5)
    s.circle(cx, 18, 16, fill=S.fade(s, P.LAMP, 0.55))
    S.shape(s, [(cx - 8, 12), (cx + 8, 12), (cx + 5, 28), (cx - 5, 28)], P.LAMP,
            fill=S.vertical(s, "#FFF8DC", P.LAMP))
    S.shape(s, [(cx - 11, 12), (cx + 11, 12), (cx, 3)], iron)
    s.circle(cx, 3, 2, fill=iron)
    S.box(s, cx - 6, 27, 12, 3, iron, r=1, edge=1)


def sprites():
    bottom = {"pivot": [0.5, 0]}
    table = (
        ("bg/sky_day", SKY, sky_day, {}),
        ("bg/sky_night", SKY, sky_night, {}),
        ("bg/city_day", CITY, city_day, {}),
        ("bg/city_night", CITY, city_night, {}),
        ("bg/street", STREET, street, {"pivot": [0.5, 1]}),
        ("bg/tree", (3 * U, 4.5 * U), tree, bottom),
        ("bg/lamp_post", (1 * U, 4 * U), lamp_post, bottom),
    )
    out = []
    for name, (w, h), draw, extra in table:
        s = Svg(w, h)
        draw(s)
        out.append((name, s, extra))
    return out
