"""The loading scene: the tower at dusk (its middle third left calm for the logo), the
emblem, and the progress bar.
"""

import palette as P
import shapes as S
from interface import EDGE, bar, ink, track
from svg import Svg

DUSK_TOP = "#2C2A6E"
DUSK_MID = "#8A5A9E"
GROUND_Y = 1790


def _sky(s):
    w, h = s.width, s.height
    s.rect(0, 0, w, h, fill=S.vertical(s, DUSK_TOP, P.DUSK_LOW, (0.45, "#4B3F88"),
                                       (0.7, DUSK_MID), (0.86, "#F08E8A")))
    r = S.rng("dusk")
    for _ in range(40):
        x, y = r.uniform(0, w), r.uniform(0, 600)
        s.circle(x, y, r.choice((2, 2.5, 3.5)), fill="#FFFFFF", opacity=r.uniform(0.35, 0.9))
    for x, y in ((160, 180), (930, 420), (420, 90)):
        s.polygon(S.sparkle_points(x, y, 12), fill="#FFF4D6")
    s.circle(860, 200, 160, fill=S.fade(s, P.MOON, 0.3))
    s.path(S.crescent(860, 200, 60), fill=P.MOON)
    for x, y, size in ((60, 980, 90), (1040, 1120, 110)):
        S.cloud(s, x, y, size, colour=P.mix(DUSK_MID, "#FFFFFF", 0.25), opacity=0.5)


def _city(s):
    w = s.width
    r = S.rng("dusk-city")
    for layer, (colour, low, high) in enumerate((("#6C4C8E", 1380, 1560),
                                                 ("#4A3670", 1480, 1640))):
        x = -20
        while x < w:
            bw = r.uniform(60, 130)
            top = r.uniform(low, high)
            s.rect(x, top, bw, GROUND_Y - top, fill=colour)
            for wy in range(int(top) + 20, GROUND_Y - 20, 34):
                for wx in range(int(x) + 12, int(x + bw) - 14, 24):
                    if r.random() < 0.3 + 0.2 * layer:
                        s.rect(wx, wy, 10, 14, 1.5, fill=P.LAMP, opacity=0.5 + 0.3 * layer)
            x += bw + r.uniform(0, 20)


def _tower(s):
    left, right, top = 330, 750, 1300
    floor_h = 72
    S.box(s, left - 14, top - 16, right - left + 28, 20, P.TRIM, r=6, edge=EDGE)
    S.box(s, left + 40, top - 86, 90, 64, P.mix(P.ROOF, DUSK_MID, 0.3), r=14, edge=EDGE)
    s.line(right - 70, top - 16, right - 70, top - 120, stroke=P.INK, stroke_width=5)
    s.circle(right - 70, top - 122, 7, fill=P.RED)
    S.glow(s, right - 70, top - 122, 22, 22, P.RED, 0.6)
    S.box(s, left, top, right - left, GROUND_Y - top, P.BRICK, r=4, edge=EDGE,
          fill=S.horizontal(s, P.light(P.BRICK, 0.1), P.dark(P.BRICK, 0.25)))
    r = S.rng("dusk-tower")
    floors = int((GROUND_Y - 110 - top) // floor_h)
    for k in range(floors):
        y = top + 16 + k * floor_h
        s.rect(left, y + floor_h - 10, right - left, 8, fill=P.TRIM, opacity=0.9)
        for col in range(4):
            wx = left + 24 + col * 100
            lit = r.random() < 0.75
            S.window(s, wx, y + 6, 72, floor_h - 24, "lit" if lit else "dark", bars=(1, 0),
                     sill=False)
    base_top = GROUND_Y - 110
    S.box(s, left - 6, base_top, right - left + 12, 12, P.TRIM, r=4, edge=EDGE)
    dx = (left + right) / 2 - 50
    S.box(s, dx, GROUND_Y - 92, 100, 92, P.WALNUT, r=6, edge=EDGE)
    s.rect(dx + 10, GROUND_Y - 82, 80, 82, 4, fill=S.vertical(s, P.LAMP, P.ORANGE))
    S.glow(s, dx + 50, GROUND_Y - 20, 140, 60, P.LAMP, 0.45)
    for x in range(int(right) + 4, int(right) + 64, 60):
        for y in range(top, GROUND_Y, floor_h):
            s.line(x, y + floor_h, x + 56, y, stroke="#3D6F78", stroke_width=6)
    s.rect(right + 2, top, 6, GROUND_Y - top, fill="#3D6F78")
    s.rect(right + 58, top, 6, GROUND_Y - top, fill="#3D6F78")


def _street(s):
    w, h = s.width, s.height
    s.rect(0, GROUND_Y, w, 26, fill=S.vertical(s, P.light(P.CONCRETE, 0.1), P.CONCRETE))
    s.rect(0, GROUND_Y + 26, w, h - GROUND_Y - 26, fill=S.vertical(s, "#4E4A5E", "#3A3648"))
    for x in range(20, w, 140):
        s.rect(x, GROUND_Y + 70, 80, 8, 4, fill="#FFF2C6", opacity=0.7)
    for x in (60, 1000):
        S.union(s, [(x, GROUND_Y - 120, 56), (x - 40, GROUND_Y - 80, 40),
                    (x + 40, GROUND_Y - 84, 42)], P.mix(P.LEAF_DARK, DUSK_MID, 0.3))
        s.rect(x - 8, GROUND_Y - 60, 16, 60, fill=P.WALNUT)
    for x in (240, 860):
        s.rect(x - 4, GROUND_Y - 170, 8, 170, fill="#2F4646")
        S.glow(s, x, GROUND_Y - 176, 60, 60, P.LAMP, 0.7)
        s.circle(x, GROUND_Y - 176, 12, fill=P.LAMP)


def background(s):
    _sky(s)
    _city(s)
    _tower(s)
    _street(s)


def logo(s):
    """The emblem: a house-shaped badge holding a little tower with a heart, over a ribbon."""
    cx = s.width / 2
    badge = (f"M{cx} 18 L{cx + 170} 140 Q{cx + 182} 150 {cx + 182} 166 L{cx + 182} 300 "
             f"Q{cx + 182} 330 {cx + 152} 330 L{cx - 152} 330 Q{cx - 182} 330 {cx - 182} 300 "
             f"L{cx - 182} 166 Q{cx - 182} 150 {cx - 170} 140 Z")
    s.path(badge, fill=P.UI_SHADOW, opacity=0.3, transform="translate(0 10)")
    s.path(badge, fill=S.vertical(s, P.light(P.UI_RIM, 0.2), P.UI_RIM), stroke=P.UI_RIM_DARK,
           stroke_width=8, stroke_linejoin="round")
    inner = (f"M{cx} 50 L{cx + 148} 158 L{cx + 152} 300 L{cx - 152} 300 L{cx - 148} 158 Z")
    s.path(inner, fill=S.vertical(s, "#7FC8F0", "#FFE2B8"), stroke=P.dark(P.UI_RIM, 0.25),
           stroke_width=4, stroke_linejoin="round")
    S.cloud(s, cx - 90, 200, 26)
    S.cloud(s, cx + 100, 176, 20)
    tl, tr, tt = cx - 62, cx + 62, 128
    S.box(s, tl - 10, tt - 14, tr - tl + 20, 18, P.TRIM, r=6, edge=EDGE)
    S.box(s, tl, tt, tr - tl, 300 - tt, P.BRICK, r=3, edge=EDGE,
          fill=S.horizontal(s, P.light(P.BRICK, 0.15), P.dark(P.BRICK, 0.15)))
    for row in range(4):
        for col in range(2):
            S.window(s, tl + 14 + col * 56, tt + 16 + row * 36, 40, 24,
                     "lit" if (row + col) % 3 else "day", bars=(1, 0), sill=False)
    S.box(s, cx - 18, 262, 36, 38, P.WALNUT, r=4, edge=EDGE)
    s.rect(cx - 12, 268, 24, 32, 3, fill=P.LAMP)
    s.circle(cx, 78, 52, fill=S.fade(s, P.PINK, 0.7))
    s.path(S.heart(cx, 82, 34), fill=S.vertical(s, P.light(P.RED, 0.35), P.RED),
           stroke=ink(P.RED), stroke_width=EDGE + 1, stroke_linejoin="round")
    s.ellipse(cx - 14, 68, 8, 5, fill="#FFFFFF", opacity=0.7)
    _ribbon(s, cx, 318)
    for x, y, r in ((cx - 230, 90, 16), (cx + 226, 70, 12), (cx + 250, 230, 10),
                    (cx - 250, 250, 9)):
        s.polygon(S.sparkle_points(x, y, r), fill="#FFFFFF")


def _ribbon(s, cx, y):
    band = P.CORAL
    for side in (-1, 1):
        x0 = cx + side * 290
        x1 = cx + side * 200
        s.polygon([(x0, y + 12), (x1, y + 12), (x1, y + 80), (x0, y + 80),
                   (x0 - side * 24, y + 46)], fill=P.dark(band, 0.25), stroke=ink(band),
                  stroke_width=EDGE, stroke_linejoin="round")
    s.rect(cx - 236, y - 8, 472, 74, 16, fill=S.vertical(s, P.light(band, 0.25), band),
           stroke=ink(band), stroke_width=EDGE)
    S.gloss(s, cx - 224, y - 3, 448, 24, r=10, opacity=0.45)


def bar_frame(s):
    track(s, 2, 2, s.width - 4, s.height - 4)


def bar_fill(s):
    bar(s, 8, 8, s.width - 16, s.height - 16, P.ORANGE)


def sprites():
    table = (
        ("loading/background", 1080, 1920, background, {}),
        ("loading/logo", 600, 420, logo, {}),
        ("loading/bar_frame", 800, 64, bar_frame, {"border": [32, 30, 32, 30]}),
        ("loading/bar_fill", 800, 64, bar_fill, {"border": [32, 30, 32, 30]}),
    )
    out = []
    for name, w, h, draw, extra in table:
        s = Svg(w, h)
        draw(s)
        out.append((name, s, extra))
    return out
