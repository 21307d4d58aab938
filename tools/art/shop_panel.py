"""The cafe and dining-hall panel's pictures, in reference canvas units (1080 x 1920):

  public/food_{cafe|dining}_{1..10}   what the shop serves at each food level, as the
                                      menu texts tell it (a drink and a dish, then feasts)
  public/attr_{food|efficiency|line}  the three upgradeable attributes
  public/icon_hire, public/icon_fire  hiring and firing a waiter
  public/waiter_head_{cafe|dining}    the waiter portraits, in the tenants' medallion style
  public/entry_cafe                   the build list's lot that becomes a cafe
  public/upgrade_dining               the cafe that becomes a dining hall
  public/entry_dining                 the finished dining hall

Outlines are the interface's 4 units; every picture keeps its subject inside the tile so
it reads at half size on a phone.
"""

import math

import interface as I
import palette as P
import public
import shapes as S
import tenants
from svg import Svg

EDGE = I.EDGE
FOOD = 200
ATTR = 160
ICON = 120
CARD = (360, 200)

CAFE_TINT = "#CFEFE2"
DINING_TINT = "#F9D9D2"

COFFEE = "#6B3F2A"
FOAM = "#F3E3C8"
CRUST = "#D9954E"
DOUGH = "#F4CC86"
BERRY = "#5A5CC8"
STRAWBERRY = P.RED
MATCHA = "#9CC45A"
CHOCOLATE = "#7A4A33"
HONEY = "#F5B52E"
RICE = "#FFFDF4"
BROTH = "#E9A24C"
NOODLE = "#F7DE8F"
MEAT = "#B4573A"
SEAR = "#7A3422"
GREENS = P.LEAF


def ink(colour):
    return I.ink(colour)


def blob(s, d, colour, fill=None, edge=EDGE):
    s.path(d, fill=fill or S.lit(s, colour, 0.2), stroke=ink(colour), stroke_width=edge,
           stroke_linejoin="round")


def rect(s, x, y, w, h, colour, r=6, fill=None, edge=EDGE):
    s.rect(x, y, w, h, r, fill=fill or S.lit(s, colour, 0.2), stroke=ink(colour),
           stroke_width=edge, stroke_linejoin="round")


def ellipse(s, cx, cy, rx, ry, colour, fill=None, edge=EDGE):
    s.ellipse(cx, cy, rx, ry, fill=fill or S.lit(s, colour, 0.2), stroke=ink(colour),
              stroke_width=edge)


def circle(s, cx, cy, r, colour, fill=None, edge=EDGE):
    s.circle(cx, cy, r, fill=fill or S.lit(s, colour, 0.2), stroke=ink(colour),
             stroke_width=edge)


def shine(s, x, y, w, h, opacity=0.6):
    s.ellipse(x, y, w, h, fill="#FFFFFF", opacity=opacity)


def steam(s, x, y, n=2, height=26, gap=12):
    for k in range(n):
        sx = x + (k - (n - 1) / 2) * gap
        s.path(f"M{sx:.1f} {y:.1f} q-7 -{height * 0.25:.1f} 0 -{height * 0.5:.1f} "
               f"q7 -{height * 0.25:.1f} 0 -{height * 0.5:.1f}", fill="none",
               stroke="#FFFFFF", stroke_width=5, stroke_linecap="round", opacity=0.9)


def backdrop(s, tint):
    c = s.width / 2
    s.circle(c, c + 4, c - 6, fill=P.UI_SHADOW, opacity=0.12)
    s.circle(c, c, c - 6, fill=S.vertical(s, P.light(tint, 0.45), tint))
    s.ellipse(c - c * 0.32, c - c * 0.5, c * 0.3, c * 0.14, fill="#FFFFFF", opacity=0.45,
              transform=f"rotate(-28 {c - c * 0.32:.1f} {c - c * 0.5:.1f})")


def table(s, y, colour=P.WOOD_LIGHT):
    """The table edge everything stands on, cut by the backdrop's round."""
    c = s.width / 2
    r = c - 6
    half = math.sqrt(max(0.0, r * r - (y - c) ** 2))
    s.path(f"M{c - half:.1f} {y:.1f} L{c + half:.1f} {y:.1f} A{r:.1f} {r:.1f} 0 0 1 "
           f"{c - half:.1f} {y:.1f} Z", fill=S.vertical(s, P.light(colour, 0.2), colour))
    s.line(c - half + 4, y, c + half - 4, y, stroke=P.dark(colour, 0.3), stroke_width=3)


def plate(s, cx, cy, rx, colour="#FFFFFF"):
    ry = rx * 0.32
    ellipse(s, cx, cy, rx, ry, P.GREY, fill=colour)
    s.ellipse(cx, cy - ry * 0.12, rx * 0.7, ry * 0.6, fill="none",
              stroke=P.light(P.GREY, 0.35), stroke_width=2.5)


# --- drinks -------------------------------------------------------------------------------


def mug(s, cx, base, w, h, body, drink, topping=None):
    """A mug seen from the side, the drink's surface just showing."""
    x = cx - w / 2
    s.circle(cx + w / 2 + 2, base - h * 0.55, h * 0.22, fill="none", stroke=ink(body),
             stroke_width=EDGE + 7)
    s.circle(cx + w / 2 + 2, base - h * 0.55, h * 0.22, fill="none", stroke=body,
             stroke_width=7)
    blob(s, f"M{x:.1f} {base - h:.1f} L{x + w:.1f} {base - h:.1f} L{x + w - 3:.1f} "
            f"{base - 8:.1f} Q{x + w - 4:.1f} {base:.1f} {x + w - 12:.1f} {base:.1f} "
            f"L{x + 12:.1f} {base:.1f} Q{x + 4:.1f} {base:.1f} {x + 3:.1f} {base - 8:.1f} Z",
         body)
    ellipse(s, cx, base - h, w / 2, w * 0.14, body, fill=drink)
    if topping == "foam":
        s.ellipse(cx, base - h - 1, w * 0.4, w * 0.1, fill=FOAM)
    elif topping == "heart":
        s.ellipse(cx, base - h, w * 0.42, w * 0.11, fill=FOAM)
        s.path(S.heart(cx, base - h - 1, w * 0.09), fill=COFFEE, opacity=0.8)
    elif topping == "cream":
        S.union(s, [(cx - w * 0.2, base - h - 6, w * 0.18), (cx + w * 0.18, base - h - 5,
                                                            w * 0.17),
                    (cx, base - h - 14, w * 0.2)], "#FFFFFF", edge=EDGE * 0.8, shade=False)
        for dx in (-0.15, 0.08, 0.2):
            s.circle(cx + dx * w, base - h - 10 + dx * 20, 3, fill=P.PINK)
    s.rect(x + 7, base - h + 8, 6, h - 20, 3, fill="#FFFFFF", opacity=0.45)


def cup_saucer(s, cx, base, w, h, body, drink, topping="foam"):
    ellipse(s, cx, base - 3, w * 0.78, w * 0.16, P.GREY, fill=body)
    mug(s, cx, base - 7, w, h, body, drink, topping)


def tall_glass(s, cx, base, w, h, drink, straw=P.RED, topping=None):
    x = cx - w / 2
    if straw:
        s.line(cx + 6, base - h + 10, cx + 20, base - h - 24, stroke=ink(straw),
               stroke_width=10, stroke_linecap="round")
        s.line(cx + 6, base - h + 10, cx + 20, base - h - 24, stroke=straw, stroke_width=6,
               stroke_linecap="round")
    blob(s, f"M{x:.1f} {base - h:.1f} L{x + w:.1f} {base - h:.1f} L{x + w - 6:.1f} "
            f"{base:.1f} L{x + 6:.1f} {base:.1f} Z", P.GLASS, fill=P.light(P.GLASS, 0.5))
    s.path(f"M{x + 4:.1f} {base - h + 10:.1f} L{x + w - 4:.1f} {base - h + 10:.1f} "
           f"L{x + w - 8:.1f} {base - 4:.1f} L{x + 8:.1f} {base - 4:.1f} Z",
           fill=S.vertical(s, P.light(drink, 0.2), drink))
    if topping:
        S.union(s, [(cx - w * 0.2, base - h + 6, w * 0.2), (cx + w * 0.18, base - h + 5,
                                                           w * 0.19),
                    (cx, base - h - 2, w * 0.22)], topping, edge=EDGE * 0.8, shade=False)
    s.rect(x + 10, base - h + 16, 5, h - 30, 2.5, fill="#FFFFFF", opacity=0.55)


def wine_glass(s, cx, base, size, wine=P.WINE):
    top = base - size * 1.3
    blob(s, f"M{cx - size * 0.42:.1f} {top:.1f} L{cx + size * 0.42:.1f} {top:.1f} "
            f"Q{cx + size * 0.45:.1f} {top + size * 0.6:.1f} {cx:.1f} {top + size * 0.62:.1f} "
            f"Q{cx - size * 0.45:.1f} {top + size * 0.6:.1f} {cx - size * 0.42:.1f} {top:.1f} Z",
         P.GLASS, fill=P.light(P.GLASS, 0.55))
    s.path(f"M{cx - size * 0.38:.1f} {top + size * 0.25:.1f} L{cx + size * 0.38:.1f} "
           f"{top + size * 0.25:.1f} Q{cx + size * 0.36:.1f} {top + size * 0.56:.1f} "
           f"{cx:.1f} {top + size * 0.58:.1f} Q{cx - size * 0.36:.1f} {top + size * 0.56:.1f} "
           f"{cx - size * 0.38:.1f} {top + size * 0.25:.1f} Z", fill=wine)
    rect(s, cx - 3, top + size * 0.6, 6, size * 0.62, P.GLASS, r=3, edge=3,
         fill=P.light(P.GLASS, 0.4))
    ellipse(s, cx, base - 2, size * 0.32, size * 0.08, P.GLASS, edge=3,
            fill=P.light(P.GLASS, 0.4))


def dripper(s, cx, base, size):
    """Hand-brewed coffee: a ribbed cone dripper sitting on a glass carafe."""
    w = size
    blob(s, f"M{cx - w * 0.4:.1f} {base - w * 0.72:.1f} Q{cx - w * 0.62:.1f} {base - w * 0.3:.1f} "
            f"{cx - w * 0.4:.1f} {base:.1f} L{cx + w * 0.4:.1f} {base:.1f} "
            f"Q{cx + w * 0.62:.1f} {base - w * 0.3:.1f} {cx + w * 0.4:.1f} {base - w * 0.72:.1f} Z",
         P.GLASS, fill=P.light(P.GLASS, 0.55))
    s.path(f"M{cx - w * 0.46:.1f} {base - w * 0.34:.1f} Q{cx - w * 0.5:.1f} {base - w * 0.1:.1f} "
           f"{cx - w * 0.36:.1f} {base - 4:.1f} L{cx + w * 0.36:.1f} {base - 4:.1f} "
           f"Q{cx + w * 0.5:.1f} {base - w * 0.1:.1f} {cx + w * 0.46:.1f} {base - w * 0.34:.1f} Z",
           fill=COFFEE)
    s.rect(cx - w * 0.3, base - w * 0.62, 5, w * 0.5, 2.5, fill="#FFFFFF", opacity=0.6)
    rect(s, cx - w * 0.3, base - w * 0.82, w * 0.6, 10, P.WOOD, r=4, edge=3)
    top = base - w * 0.82
    blob(s, f"M{cx - w * 0.62:.1f} {top - w * 0.52:.1f} L{cx + w * 0.62:.1f} {top - w * 0.52:.1f} "
            f"L{cx + w * 0.16:.1f} {top:.1f} L{cx - w * 0.16:.1f} {top:.1f} Z", P.CORAL)
    for t in (-0.3, 0, 0.3):
        s.line(cx + t * w * 1.6, top - w * 0.48, cx + t * w * 0.4, top - 3,
               stroke=P.dark(P.CORAL, 0.25), stroke_width=2.5)
    rect(s, cx - w * 0.68, top - w * 0.6, w * 1.36, 10, P.CORAL, r=5, edge=3)
    steam(s, cx, top - w * 0.62, n=2, height=22)


# --- cafe dishes --------------------------------------------------------------------------


def toast(s, cx, base, size):
    w, h = size, size * 0.9
    x, y = cx - w / 2, base - h
    blob(s, f"M{x + 6:.1f} {base:.1f} L{x + 4:.1f} {y + h * 0.35:.1f} "
            f"Q{x - 6:.1f} {y + 4:.1f} {x + w * 0.3:.1f} {y:.1f} Q{cx:.1f} {y - 6:.1f} "
            f"{x + w * 0.7:.1f} {y:.1f} Q{x + w + 6:.1f} {y + 4:.1f} {x + w - 4:.1f} "
            f"{y + h * 0.35:.1f} L{x + w - 6:.1f} {base:.1f} Z", CRUST)
    s.path(f"M{x + 12:.1f} {base - 6:.1f} L{x + 11:.1f} {y + h * 0.38:.1f} "
           f"Q{x + 4:.1f} {y + 12:.1f} {x + w * 0.32:.1f} {y + 9:.1f} Q{cx:.1f} {y + 4:.1f} "
           f"{x + w * 0.68:.1f} {y + 9:.1f} Q{x + w - 4:.1f} {y + 12:.1f} {x + w - 11:.1f} "
           f"{y + h * 0.38:.1f} L{x + w - 12:.1f} {base - 6:.1f} Z", fill=DOUGH)
    rect(s, cx - 12, y + h * 0.4, 24, 16, P.YELLOW, r=4, edge=3,
         fill=S.vertical(s, "#FFF1A8", P.YELLOW))


def muffin(s, cx, base, size, dots=BERRY):
    w = size
    blob(s, f"M{cx - w * 0.4:.1f} {base:.1f} L{cx - w * 0.5:.1f} {base - w * 0.45:.1f} "
            f"L{cx + w * 0.5:.1f} {base - w * 0.45:.1f} L{cx + w * 0.4:.1f} {base:.1f} Z",
         P.CORAL)
    for k in range(1, 5):
        x = cx - w * 0.45 + k * w * 0.18
        s.line(x, base - w * 0.43, x - 1 + (k - 2.5) * 1.5, base - 3, stroke=P.dark(P.CORAL, 0.25),
               stroke_width=2.5)
    S.union(s, [(cx - w * 0.28, base - w * 0.55, w * 0.25), (cx + w * 0.28, base - w * 0.55,
                                                            w * 0.25),
                (cx, base - w * 0.72, w * 0.32)], DOUGH, edge=EDGE, shade=False)
    for dx, dy in ((-0.3, -0.55), (0.05, -0.85), (0.25, -0.6), (-0.08, -0.6)):
        s.circle(cx + dx * w, base + dy * w, w * 0.07, fill=dots)


def croissant(s, cx, cy, size):
    """A crescent of rolled dough: fat in the middle, thin horns curling down."""
    k = size / 2
    segs = [(-0.86, 0.34, 0.2, 40), (-0.55, 0.0, 0.3, 20), (0, -0.16, 0.4, 0),
            (0.55, 0.0, 0.3, -20), (0.86, 0.34, 0.2, -40)]
    for dx, dy, r, a in segs:
        x, y = cx + dx * k, cy + dy * k
        s.ellipse(x, y, r * k * 1.05, r * k * 0.85, fill=S.lit(s, CRUST, 0.25),
                  stroke=ink(CRUST), stroke_width=EDGE, transform=f"rotate({a} {x:.1f} {y:.1f})")
    for dx, dy, r, a in segs[1:-1]:
        x, y = cx + dx * k, cy + dy * k
        s.path(f"M{x - r * k * 0.45:.1f} {y - r * k * 0.3:.1f} Q{x:.1f} {y - r * k * 0.65:.1f} "
               f"{x + r * k * 0.45:.1f} {y - r * k * 0.3:.1f}", fill="none",
               stroke=P.light(DOUGH, 0.4), stroke_width=3, stroke_linecap="round",
               transform=f"rotate({a} {x:.1f} {y:.1f})")


def sandwich(s, cx, base, size):
    w = size
    pts = [(cx - w / 2, base), (cx + w / 2, base), (cx - w * 0.2, base - w * 0.72)]
    for dy, colour in ((0, DOUGH), (-9, GREENS), (-15, P.CORAL), (-21, "#FFE08A"),
                       (-27, DOUGH)):
        shifted = [(x, y + dy) for x, y in pts]
        s.polygon(shifted, fill=S.lit(s, colour, 0.2), stroke=ink(colour), stroke_width=EDGE,
                  stroke_linejoin="round")
    s.line(cx - w * 0.2, base - w * 0.72 - 27, cx - w * 0.2, base - w * 0.72 - 50,
           stroke=P.WOOD_DARK, stroke_width=4, stroke_linecap="round")
    s.circle(cx - w * 0.2, base - w * 0.72 - 50, 5, fill=P.RED, stroke=ink(P.RED),
             stroke_width=3)


def cake_slice(s, cx, base, size, layers=("#FFF0D6", P.PINK), top=P.PINK, fruit=STRAWBERRY,
               depth=0.55):
    """A wedge of cake: the cut face toward the viewer, its point to the right."""
    w, h = size, size * depth
    x = cx - w / 2
    blob(s, f"M{x:.1f} {base:.1f} L{x:.1f} {base - h:.1f} L{x + w:.1f} {base - h * 0.72:.1f} "
            f"L{x + w:.1f} {base - h * 0.1:.1f} Z", layers[0])
    for k in range(1, len(layers)):
        y0 = base - h * k / len(layers)
        s.path(f"M{x + 2:.1f} {y0:.1f} L{x + w - 2:.1f} {y0 + h * 0.2 * k / len(layers):.1f}",
               stroke=layers[k], stroke_width=6, fill="none")
    blob(s, f"M{x:.1f} {base - h:.1f} L{x + w:.1f} {base - h * 0.72:.1f} "
            f"L{x + w * 0.88:.1f} {base - h * 0.98:.1f} L{x + 6:.1f} {base - h - 10:.1f} Z", top)
    if fruit:
        circle(s, x + w * 0.3, base - h - 12, 9, fruit, edge=3)
        s.path(f"M{x + w * 0.3 - 5:.1f} {base - h - 21:.1f} l5 3 l5 -3", fill="none",
               stroke=GREENS, stroke_width=3, stroke_linecap="round")


def cheesecake(s, cx, base, size):
    cake_slice(s, cx, base, size, layers=("#FFF3C9", "#FFF3C9"), top="#FFE49A",
               fruit=BERRY, depth=0.5)
    s.rect(cx - size / 2, base - 10, size, 8, 3, fill=P.WOOD_LIGHT, opacity=0.9)


def pancakes(s, cx, base, size):
    w = size
    plate(s, cx, base - 6, w * 0.62)
    for k in range(4):
        y = base - 14 - k * 14
        ellipse(s, cx, y, w * 0.46, 11, CRUST, fill=S.vertical(s, DOUGH, CRUST))
    top = base - 14 - 3 * 14
    s.path(f"M{cx - w * 0.38:.1f} {top - 2:.1f} Q{cx:.1f} {top - 14:.1f} {cx + w * 0.38:.1f} "
           f"{top - 2:.1f} L{cx + w * 0.3:.1f} {top + 16:.1f} Q{cx + w * 0.26:.1f} "
           f"{top + 26:.1f} {cx + w * 0.22:.1f} {top + 16:.1f} L{cx - w * 0.1:.1f} "
           f"{top + 6:.1f} Q{cx - w * 0.16:.1f} {top + 30:.1f} {cx - w * 0.22:.1f} "
           f"{top + 8:.1f} Z", fill=HONEY, stroke=ink(HONEY), stroke_width=3, opacity=0.95)
    rect(s, cx - 11, top - 16, 22, 12, P.YELLOW, r=3, edge=3,
         fill=S.vertical(s, "#FFF6B8", P.YELLOW))


def cream_puff(s, cx, base, size):
    """A round choux bun dusted with sugar, a swirl of cream on top."""
    k = size / 2
    blob(s, f"M{cx - k:.1f} {base - k * 0.3:.1f} Q{cx - k * 1.05:.1f} {base - k * 1.25:.1f} "
            f"{cx:.1f} {base - k * 1.25:.1f} Q{cx + k * 1.05:.1f} {base - k * 1.25:.1f} "
            f"{cx + k:.1f} {base - k * 0.3:.1f} Q{cx + k * 0.9:.1f} {base:.1f} {cx:.1f} "
            f"{base:.1f} Q{cx - k * 0.9:.1f} {base:.1f} {cx - k:.1f} {base - k * 0.3:.1f} Z",
         CRUST, fill=S.vertical(s, P.light(DOUGH, 0.2), CRUST))
    S.union(s, [(cx - k * 0.3, base - k * 1.2, k * 0.32), (cx + k * 0.28, base - k * 1.18,
                                                          k * 0.3),
                (cx, base - k * 1.5, k * 0.34)], "#FFFFFF", edge=3, shade=False)
    for dx, dy in ((-0.55, -0.55), (-0.2, -0.75), (0.45, -0.65), (0.2, -0.45), (-0.5, -0.9)):
        s.circle(cx + dx * k, base + dy * k, 1.8, fill="#FFFFFF", opacity=0.9)


def waffle(s, cx, base, size):
    w = size
    plate(s, cx, base - 6, w * 0.62)
    pts = [(cx - w * 0.45, base - 18), (cx + w * 0.25, base - 10), (cx + w * 0.48, base - 38),
           (cx - w * 0.22, base - 48)]
    s.polygon(pts, fill=S.lit(s, HONEY, 0.2), stroke=ink(CRUST), stroke_width=EDGE,
              stroke_linejoin="round")
    for t in (0.25, 0.5, 0.75):
        a = (pts[0][0] + (pts[3][0] - pts[0][0]) * t, pts[0][1] + (pts[3][1] - pts[0][1]) * t)
        b = (pts[1][0] + (pts[2][0] - pts[1][0]) * t, pts[1][1] + (pts[2][1] - pts[1][1]) * t)
        s.line(*a, *b, stroke=P.dark(HONEY, 0.35), stroke_width=3)
        a = (pts[0][0] + (pts[1][0] - pts[0][0]) * t, pts[0][1] + (pts[1][1] - pts[0][1]) * t)
        b = (pts[3][0] + (pts[2][0] - pts[3][0]) * t, pts[3][1] + (pts[2][1] - pts[3][1]) * t)
        s.line(*a, *b, stroke=P.dark(HONEY, 0.35), stroke_width=3)
    for dx, dy, colour in ((-0.1, -50, STRAWBERRY), (0.1, -46, BERRY), (0.22, -52, BERRY),
                           (0.0, -58, STRAWBERRY)):
        circle(s, cx + dx * w, base + dy, 8, colour, edge=3)


def tier_stand(s, cx, base, size):
    """The house special: a three-tier stand with a little of everything."""
    w = size
    s.line(cx, base - 6, cx, base - w * 1.05, stroke=ink(P.GOLD), stroke_width=9)
    s.line(cx, base - 6, cx, base - w * 1.05, stroke=P.GOLD, stroke_width=5)
    circle(s, cx, base - w * 1.08, 7, P.GOLD, edge=3)
    for k, (rx, y) in enumerate(((w * 0.58, base - 10), (w * 0.44, base - w * 0.42),
                                 (w * 0.3, base - w * 0.76))):
        plate(s, cx, y, rx)
        if k == 0:
            for dx, colour in ((-0.36, P.PINK), (-0.1, MATCHA), (0.16, CHOCOLATE),
                               (0.4, P.YELLOW)):
                x = cx + dx * w
                rect(s, x - 11, y - 20, 22, 16, colour, r=5, edge=3)
                s.circle(x, y - 24, 4, fill=STRAWBERRY if colour != P.PINK else "#FFFFFF")
        elif k == 1:
            for dx in (-0.24, 0.02, 0.26):
                cream_puff(s, cx + dx * w, y - 2, 22)
        else:
            for dx, colour in ((-0.14, P.PINK), (0.14, MATCHA)):
                S.union(s, [(cx + dx * w, y - 10, 9)], colour, edge=3, shade=False)


def cafe_food(level):
    """The picture of cafe food level 1..10."""
    s = Svg(FOOD, FOOD)
    backdrop(s, CAFE_TINT)
    table(s, 150)
    base = 152
    if level == 1:
        mug(s, 66, base, 58, 62, "#FFFFFF", COFFEE)
        steam(s, 66, base - 72)
        toast(s, 136, base, 68)
    elif level == 2:
        tall_glass(s, 64, base, 50, 84, "#D9B38C", straw=P.WALNUT, topping=None)
        for dx, dy in ((-10, 14), (0, 10), (10, 15), (-4, 20), (7, 22)):
            s.circle(64 + dx, base - dy, 4, fill=P.INK)
        muffin(s, 134, base, 66)
    elif level == 3:
        cup_saucer(s, 70, base, 54, 44, "#FFFFFF", COFFEE, "foam")
        steam(s, 70, base - 60)
        croissant(s, 138, base - 24, 86)
    elif level == 4:
        tall_glass(s, 62, base, 50, 92, P.PINK, straw=P.YELLOW, topping=None)
        sandwich(s, 134, base, 78)
    elif level == 5:
        cup_saucer(s, 66, base, 56, 42, P.light(P.TEAL, 0.5), COFFEE, "heart")
        cheesecake(s, 138, base - 4, 70)
    elif level == 6:
        pancakes(s, 100, base + 2, 128)
    elif level == 7:
        tall_glass(s, 60, base, 50, 82, MATCHA, straw=None, topping="#FFFFFF")
        cream_puff(s, 118, base - 4, 42)
        cream_puff(s, 158, base - 2, 38)
    elif level == 8:
        mug(s, 60, base, 54, 58, P.CORAL, CHOCOLATE, "cream")
        waffle(s, 136, base + 2, 80)
    elif level == 9:
        dripper(s, 62, base, 60)
        cake_slice(s, 138, base - 4, 70, layers=("#FFF0D6", STRAWBERRY, "#FFF0D6"),
                   top="#FFFFFF")
    else:
        tier_stand(s, 100, base + 2, 120)
        s.polygon(S.sparkle_points(158, 52, 14), fill=P.YELLOW)
        s.polygon(S.sparkle_points(44, 70, 10), fill=P.YELLOW)
    return s


# --- dining dishes ------------------------------------------------------------------------


def bowl(s, cx, base, w, h, colour, food, rim=None):
    """A bowl from the side with its food showing over the rim."""
    ellipse(s, cx, base - h, w / 2, w * 0.12, colour, fill=food)
    blob(s, f"M{cx - w / 2:.1f} {base - h:.1f} Q{cx - w / 2:.1f} {base:.1f} {cx:.1f} {base:.1f} "
            f"Q{cx + w / 2:.1f} {base:.1f} {cx + w / 2:.1f} {base - h:.1f} Z", colour)
    if rim:
        s.path(f"M{cx - w * 0.44:.1f} {base - h * 0.55:.1f} Q{cx:.1f} {base - h * 0.3:.1f} "
               f"{cx + w * 0.44:.1f} {base - h * 0.55:.1f}", fill="none", stroke=rim,
               stroke_width=4)
    s.ellipse(cx - w * 0.26, base - h * 0.5, 4, h * 0.2, fill="#FFFFFF", opacity=0.5)


def rice_bowl(s, cx, base, w):
    S.union(s, [(cx - w * 0.22, base - w * 0.5, w * 0.2), (cx + w * 0.2, base - w * 0.5,
                                                         w * 0.2),
                (cx, base - w * 0.62, w * 0.24)], RICE, edge=EDGE, shade=False)
    bowl(s, cx, base, w, w * 0.45, P.light(P.BLUE, 0.55), RICE, rim=P.BLUE)


def tray(s, cx, base, w, h):
    rect(s, cx - w / 2, base - h, w, h, P.WOOD, r=8,
         fill=S.vertical(s, P.light(P.WOOD, 0.15), P.WOOD))


def drumstick(s, cx, cy, size, angle=-20):
    k = size / 2
    with s.group(transform=f"rotate({angle} {cx:.1f} {cy:.1f})"):
        rect(s, cx + k * 0.3, cy - 5, k * 1.0, 10, P.CREAM, r=5, edge=3)
        circle(s, cx + k * 1.3, cy - 6, 7, P.CREAM, edge=3)
        circle(s, cx + k * 1.3, cy + 6, 7, P.CREAM, edge=3)
        s.rect(cx + k * 1.2, cy - 5, 10, 10, fill=P.CREAM)
        ellipse(s, cx - k * 0.15, cy, k * 0.72, k * 0.55, CRUST,
                fill=S.vertical(s, P.light(CRUST, 0.25), P.dark(CRUST, 0.15)))
        for dx in (-0.4, 0, 0.3):
            s.line(cx + dx * k - 4, cy - k * 0.25, cx + dx * k + 4, cy + k * 0.25,
                   stroke=SEAR, stroke_width=3, stroke_linecap="round")


def veg(s, x, y, kind):
    if kind == "carrot":
        s.polygon([(x - 9, y - 4), (x + 9, y - 6), (x + 14, y + 2), (x - 7, y + 6)],
                  fill=P.ORANGE, stroke=ink(P.ORANGE), stroke_width=3, stroke_linejoin="round")
    elif kind == "broccoli":
        s.line(x, y + 8, x, y - 2, stroke=ink(GREENS), stroke_width=8, stroke_linecap="round")
        s.line(x, y + 8, x, y - 2, stroke=P.light(GREENS, 0.3), stroke_width=4)
        S.union(s, [(x - 7, y - 6, 7), (x + 7, y - 6, 7), (x, y - 12, 8)], P.LEAF_DARK,
                edge=3, shade=False)
    elif kind == "potato":
        circle(s, x, y, 9, P.YELLOW, edge=3, fill=S.lit(s, "#F4D27A", 0.2))
    elif kind == "tomato":
        circle(s, x, y, 8, P.RED, edge=3)
        s.path(f"M{x - 4:.1f} {y - 7:.1f} l4 2 l4 -2", fill="none", stroke=GREENS,
               stroke_width=3, stroke_linecap="round")
    elif kind == "leaf":
        S.leaf(s, x, y, 22, 8, -30, GREENS, edge=3)
    elif kind == "lemon":
        s.path(f"M{x - 12:.1f} {y:.1f} A12 12 0 0 1 {x + 12:.1f} {y:.1f} Z", fill=P.YELLOW,
               stroke=ink(P.YELLOW), stroke_width=3)
        s.path(f"M{x - 8:.1f} {y - 1:.1f} A8 8 0 0 1 {x + 8:.1f} {y - 1:.1f} Z",
               fill="#FFF6B0")


def noodles(s, cx, base, w):
    bowl(s, cx, base, w, w * 0.42, P.light(P.RED, 0.1), BROTH, rim="#FFFFFF")
    top = base - w * 0.42
    for k in range(5):
        x = cx - w * 0.3 + k * w * 0.15
        s.path(f"M{x:.1f} {top - 2:.1f} q6 -6 0 -12 q-6 -6 0 -12", fill="none", stroke=NOODLE,
               stroke_width=5, stroke_linecap="round")
    circle(s, cx + w * 0.2, top - 3, 10, "#FFFFFF", edge=3)
    s.circle(cx + w * 0.2, top - 3, 5, fill=P.YELLOW)
    for dx in (-0.14, -0.02):
        s.ellipse(cx + dx * w, top - 1, 8, 4, fill=GREENS)
    for dx in (18, 30):
        s.line(cx + dx, top - 56, cx + dx - 14, top + 4, stroke=ink(P.WOOD), stroke_width=8,
               stroke_linecap="round")
        s.line(cx + dx, top - 56, cx + dx - 14, top + 4, stroke=P.WOOD, stroke_width=4,
               stroke_linecap="round")
    steam(s, cx - 20, top - 26, n=2, height=24)


def steamer(s, cx, base, w):
    rect(s, cx - w / 2, base - w * 0.32, w, w * 0.32, P.WOOD_LIGHT, r=6)
    for k in (1, 2):
        s.line(cx - w / 2 + 4, base - w * 0.32 * k / 3, cx + w / 2 - 4, base - w * 0.32 * k / 3,
               stroke=P.dark(P.WOOD_LIGHT, 0.3), stroke_width=3)
    for dx in (-0.28, 0, 0.28):
        x = cx + dx * w
        y = base - w * 0.34
        blob(s, f"M{x - 14:.1f} {y:.1f} Q{x - 14:.1f} {y - 20:.1f} {x:.1f} {y - 22:.1f} "
                f"Q{x + 14:.1f} {y - 20:.1f} {x + 14:.1f} {y:.1f} Z", "#FFFFFF",
             fill=S.vertical(s, "#FFFFFF", P.dark("#FFFFFF", 0.08)))
        for t in (-6, 0, 6):
            s.line(x + t * 0.5, y - 20, x + t, y - 12, stroke=P.light(P.GREY, 0.2),
                   stroke_width=2)
    steam(s, cx, base - w * 0.34 - 26, n=3, height=20, gap=18)


def sizzle_plate(s, cx, base, w):
    ellipse(s, cx, base - 8, w / 2, w * 0.16, P.INK, fill=P.GREY_DARK)
    for dx, dy, colour in ((-0.25, -12, P.RED), (0.0, -16, GREENS), (0.22, -12, P.ORANGE),
                           (-0.1, -20, MEAT), (0.14, -22, P.YELLOW)):
        s.ellipse(cx + dx * w, base + dy, 9, 5, fill=colour, stroke=ink(colour),
                  stroke_width=2.5)
    for dx in (-0.3, 0.3):
        s.path(f"M{cx + dx * w:.1f} {base - 26:.1f} l-4 -8 l6 -4 l-4 -8", fill="none",
               stroke=P.YELLOW, stroke_width=3, stroke_linecap="round", stroke_linejoin="round")


def roast_slices(s, cx, cy, w):
    for k in range(3):
        x = cx - w * 0.25 + k * w * 0.22
        ellipse(s, x, cy - k * 3, w * 0.2, w * 0.15, MEAT,
                fill=s.radial([(0, P.PINK), (0.7, MEAT), (1, SEAR)]))


def mash(s, cx, cy, w):
    S.union(s, [(cx - w * 0.2, cy, w * 0.22), (cx + w * 0.2, cy, w * 0.22),
                (cx, cy - w * 0.16, w * 0.26)], "#FFF1C4", edge=EDGE, shade=False)
    blob(s, f"M{cx - w * 0.22:.1f} {cy - w * 0.18:.1f} Q{cx:.1f} {cy - w * 0.36:.1f} "
            f"{cx + w * 0.22:.1f} {cy - w * 0.18:.1f} Q{cx + w * 0.18:.1f} {cy + w * 0.05:.1f} "
            f"{cx + w * 0.1:.1f} {cy - w * 0.08:.1f} Q{cx:.1f} {cy:.1f} {cx - w * 0.12:.1f} "
            f"{cy - w * 0.06:.1f} Z", CHOCOLATE, fill=P.mix(CHOCOLATE, BROTH, 0.35), edge=3)


def pasta(s, cx, cy, w):
    S.union(s, [(cx - w * 0.2, cy, w * 0.2), (cx + w * 0.2, cy, w * 0.2),
                (cx, cy - w * 0.12, w * 0.24)], NOODLE, edge=EDGE, shade=False)
    for k in range(4):
        s.path(f"M{cx - w * 0.28 + k * w * 0.16:.1f} {cy + 4:.1f} q8 -10 0 -20 q-8 -8 4 -14",
               fill="none", stroke=P.dark(NOODLE, 0.15), stroke_width=2.5,
               stroke_linecap="round")
    for dx, dy in ((-0.2, -0.12), (0.14, -0.2)):
        x, y = cx + dx * w, cy + dy * w
        s.path(f"M{x - 10:.1f} {y:.1f} A10 9 0 1 1 {x + 6:.1f} {y + 6:.1f}", fill="none",
               stroke=ink(P.CORAL), stroke_width=10, stroke_linecap="round")
        s.path(f"M{x - 10:.1f} {y:.1f} A10 9 0 1 1 {x + 6:.1f} {y + 6:.1f}", fill="none",
               stroke=P.CORAL, stroke_width=6, stroke_linecap="round")
    for dx in (-0.05, 0.22, -0.28):
        s.circle(cx + dx * w, cy - w * 0.05, 3, fill=GREENS)


def hot_pot(s, cx, base, w):
    rect(s, cx - w * 0.3, base - 22, w * 0.6, 22, P.GREY_DARK, r=5)
    for dx in (-0.12, 0, 0.12):
        s.path(f"M{cx + dx * w - 5:.1f} {base - 22:.1f} q5 -10 10 0", fill=P.ORANGE)
    top = base - 24 - w * 0.32
    blob(s, f"M{cx - w / 2:.1f} {top:.1f} Q{cx - w / 2:.1f} {base - 24:.1f} {cx:.1f} "
            f"{base - 24:.1f} Q{cx + w / 2:.1f} {base - 24:.1f} {cx + w / 2:.1f} {top:.1f} Z",
         P.STEEL)
    for side in (-1, 1):
        rect(s, cx + side * w / 2 - (12 if side < 0 else 0), top + 4, 12, 8, P.STEEL, r=4,
             edge=3)
    ellipse(s, cx, top, w / 2, w * 0.13, P.STEEL, fill=P.RED)
    s.path(f"M{cx:.1f} {top - w * 0.13:.1f} Q{cx + w * 0.12:.1f} {top:.1f} {cx:.1f} "
           f"{top + w * 0.13:.1f} A{w / 2:.1f} {w * 0.13:.1f} 0 0 1 {cx:.1f} "
           f"{top - w * 0.13:.1f} Z", fill="#FFE9B8")
    for dx, dy, colour in ((-0.3, 0, GREENS), (-0.15, -3, "#FFFFFF"), (0.2, 2, MEAT),
                           (0.32, -2, P.ORANGE)):
        s.circle(cx + dx * w, top + dy, 5, fill=colour, stroke=ink(colour), stroke_width=2)
    for dx, dy, r in ((-0.2, -16, 5), (0.05, -26, 4), (0.25, -14, 6), (-0.05, -40, 3)):
        s.circle(cx + dx * w, top + dy, r, fill="none", stroke="#FFFFFF", stroke_width=2.5)


def steak(s, cx, cy, w):
    rect(s, cx - w * 0.55, cy - 4, w * 1.1, 18, P.WOOD, r=8)
    blob(s, f"M{cx - w * 0.42:.1f} {cy:.1f} Q{cx - w * 0.5:.1f} {cy - w * 0.3:.1f} "
            f"{cx - w * 0.1:.1f} {cy - w * 0.32:.1f} Q{cx + w * 0.2:.1f} {cy - w * 0.42:.1f} "
            f"{cx + w * 0.42:.1f} {cy - w * 0.2:.1f} Q{cx + w * 0.5:.1f} {cy:.1f} "
            f"{cx + w * 0.3:.1f} {cy + 2:.1f} Z", SEAR,
         fill=S.vertical(s, P.mix(MEAT, SEAR, 0.4), SEAR))
    for k in range(4):
        x = cx - w * 0.28 + k * w * 0.16
        s.line(x, cy - w * 0.3, x + w * 0.1, cy - 2, stroke=P.dark(SEAR, 0.35), stroke_width=3)
    s.path(f"M{cx - w * 0.25:.1f} {cy - w * 0.26:.1f} q{w * 0.2:.1f} -8 {w * 0.4:.1f} 0",
           fill="none", stroke="#FFFFFF", stroke_width=3, opacity=0.35, stroke_linecap="round")


def salad(s, cx, base, w):
    for dx, ang in ((-0.25, -130), (-0.05, -100), (0.15, -70), (0.3, -50), (-0.35, -160)):
        S.leaf(s, cx + dx * w * 0.5, base - w * 0.38, w * 0.34, w * 0.11, ang, GREENS,
               edge=3)
    for dx in (-0.18, 0.14):
        veg(s, cx + dx * w, base - w * 0.44, "tomato")
    bowl(s, cx, base, w, w * 0.38, "#FFFFFF", GREENS, rim=P.light(GREENS, 0.4))


def cloche(s, cx, base, w, lifted=False):
    plate(s, cx, base - 4, w * 0.62)
    if lifted:
        return
    blob(s, f"M{cx - w / 2:.1f} {base - 8:.1f} A{w / 2:.1f} {w * 0.42:.1f} 0 0 1 "
            f"{cx + w / 2:.1f} {base - 8:.1f} Z", P.CHROME,
         fill=S.vertical(s, "#FFFFFF", P.CHROME))
    circle(s, cx, base - 8 - w * 0.44, 7, P.CHROME, edge=3)
    s.path(f"M{cx - w * 0.32:.1f} {base - 18:.1f} Q{cx - w * 0.28:.1f} {base - w * 0.32:.1f} "
           f"{cx - w * 0.08:.1f} {base - w * 0.38:.1f}", fill="none", stroke="#FFFFFF",
           stroke_width=5, stroke_linecap="round", opacity=0.8)


def menu_card(s, x, y, w, h):
    rect(s, x, y, w, h, P.CREAM, r=4, edge=3)
    s.rect(x + 5, y + 5, w - 10, 6, 3, fill=P.GOLD)
    for k in range(4):
        s.rect(x + 7, y + 17 + k * 9, w - 14 - (k % 2) * 8, 3.5, 1.5, fill=P.GREY)


def tasting(s, cx, base, w):
    plate(s, cx, base - 6, w * 0.6)
    ellipse(s, cx, base - 14, w * 0.16, w * 0.06, MEAT, fill=S.vertical(s, MEAT, SEAR), edge=3)
    s.path(f"M{cx - w * 0.3:.1f} {base - 8:.1f} q{w * 0.1:.1f} -8 {w * 0.2:.1f} 0 "
           f"q{w * 0.1:.1f} 8 {w * 0.2:.1f} 0", fill="none", stroke=P.WINE, stroke_width=4,
           stroke_linecap="round")
    for dx in (-0.06, 0.04, 0.1):
        s.circle(cx + dx * w, base - 26 + abs(dx) * 40, 3.5, fill=GREENS)
    s.circle(cx + w * 0.25, base - 10, 5, fill=P.ORANGE, stroke=ink(P.ORANGE), stroke_width=2)


def banquet(s, cx, base, w):
    """A roast bird on a platter, its legs dressed in paper frills, vegetables round it."""
    plate(s, cx, base - 6, w * 0.62)
    for side in (-1, 1):
        x = cx + side * w * 0.34
        with s.group(transform=f"rotate({side * 35} {x:.1f} {base - w * 0.3:.1f})"):
            rect(s, x - 5, base - w * 0.56, 10, w * 0.24, P.CREAM, r=5, edge=3)
            s.path(f"M{x - 8:.1f} {base - w * 0.52:.1f} l2 -10 l3 7 l3 -8 l3 8 l3 -7 l2 10 Z",
                   fill="#FFFFFF", stroke=ink("#FFFFFF"), stroke_width=2.5,
                   stroke_linejoin="round")
    blob(s, f"M{cx - w * 0.4:.1f} {base - 12:.1f} Q{cx - w * 0.44:.1f} {base - w * 0.52:.1f} "
            f"{cx:.1f} {base - w * 0.52:.1f} Q{cx + w * 0.44:.1f} {base - w * 0.52:.1f} "
            f"{cx + w * 0.4:.1f} {base - 12:.1f} Z", CRUST,
         fill=S.vertical(s, P.light(CRUST, 0.3), P.dark(CRUST, 0.2)))
    s.path(f"M{cx - w * 0.26:.1f} {base - w * 0.38:.1f} Q{cx - w * 0.1:.1f} {base - w * 0.47:.1f} "
           f"{cx + w * 0.06:.1f} {base - w * 0.43:.1f}", fill="none", stroke="#FFFFFF",
           stroke_width=5, stroke_linecap="round", opacity=0.5)
    for dx, kind in ((-0.46, "potato"), (-0.3, "carrot"), (0.32, "broccoli"), (0.46, "tomato")):
        veg(s, cx + dx * w, base - 12, kind)


def whole_cake(s, cx, base, w):
    """A round two-tier cake with cream, strawberries and candles."""
    for k, (cw, ch) in enumerate(((w, w * 0.36), (w * 0.68, w * 0.3))):
        y = base - k * w * 0.36
        rect(s, cx - cw / 2, y - ch, cw, ch, P.CREAM, r=6, fill=S.vertical(s, "#FFFFFF",
                                                                          P.CREAM))
        s.path(f"M{cx - cw / 2 + 3:.1f} {y - ch + 6:.1f} " + " ".join(
            f"q{cw / 10:.1f} 8 {cw / 5:.1f} 0" for _ in range(5)), fill="none",
            stroke=P.PINK, stroke_width=4, stroke_linecap="round")
    top = base - w * 0.66
    for dx in (-0.22, 0, 0.22):
        x = cx + dx * w
        rect(s, x - 2.5, top - 16, 5, 16, P.BLUE, r=2, edge=2)
        s.ellipse(x, top - 21, 3, 5, fill=P.YELLOW, stroke=P.ORANGE, stroke_width=1.5)
    for dx in (-0.3, 0.3):
        circle(s, cx + dx * w, top + 2, 6, STRAWBERRY, edge=2.5)


def dining_food(level):
    """The picture of dining-hall food level 1..10."""
    s = Svg(FOOD, FOOD)
    backdrop(s, DINING_TINT)
    table(s, 150, P.mix(P.WOOD_LIGHT, P.WINE, 0.15))
    base = 152
    if level == 1:
        tray(s, 100, base, 150, 18)
        rice_bowl(s, 66, base - 16, 56)
        bowl(s, 124, base - 16, 50, 22, P.WINE, BROTH, rim=P.GOLD)
        steam(s, 124, base - 46, n=2, height=22)
        plate(s, 156, base - 22, 22)
        veg(s, 152, base - 30, "broccoli")
        veg(s, 162, base - 26, "carrot")
    elif level == 2:
        noodles(s, 96, base, 118)
    elif level == 3:
        plate(s, 100, base - 10, 78)
        drumstick(s, 88, base - 32, 70, angle=-15)
        for dx, kind in ((-46, "potato"), (26, "carrot"), (48, "broccoli"), (34, "potato")):
            veg(s, 100 + dx, base - 22 - (dx % 3) * 2, kind)
    elif level == 4:
        steamer(s, 64, base, 86)
        sizzle_plate(s, 144, base, 78)
    elif level == 5:
        plate(s, 100, base - 10, 80)
        roast_slices(s, 76, base - 26, 90)
        mash(s, 134, base - 26, 64)
        veg(s, 70, base - 16, "broccoli")
    elif level == 6:
        plate(s, 100, base - 10, 80, colour=P.light(P.BLUE, 0.7))
        pasta(s, 94, base - 30, 110)
        veg(s, 154, base - 22, "lemon")
    elif level == 7:
        hot_pot(s, 100, base, 124)
    elif level == 8:
        steak(s, 82, base - 14, 104)
        salad(s, 150, base, 62)
    elif level == 9:
        tasting(s, 94, base, 110)
        wine_glass(s, 156, base - 4, 40)
        menu_card(s, 22, 60, 40, 58)
    else:
        banquet(s, 82, base, 118)
        whole_cake(s, 156, base - 2, 50)
        s.polygon(S.sparkle_points(40, 56, 12), fill=P.YELLOW)
        s.polygon(S.sparkle_points(120, 40, 9), fill=P.YELLOW)
    return s


# --- attributes -----------------------------------------------------------------------------


def attr_food(s):
    backdrop(s, P.light(P.ORANGE, 0.5))
    c = s.width / 2
    plate(s, c, 108, 52)
    cloche(s, c, 110, 80)
    for dx, tines in ((-62, True), (62, False)):
        rect(s, c + dx - 5, 46, 10, 66, P.CHROME, r=5, edge=3)
        if tines:
            for t in (-4, 0, 4):
                s.line(c + dx + t, 40, c + dx + t, 58, stroke=ink(P.CHROME), stroke_width=3,
                       stroke_linecap="round")
        else:
            s.path(f"M{c + dx - 5:.1f} 46 Q{c + dx - 6:.1f} 30 {c + dx + 5:.1f} 34 V 60",
                   fill=S.lit(s, P.CHROME), stroke=ink(P.CHROME), stroke_width=3)


def attr_efficiency(s):
    backdrop(s, P.light(P.BLUE, 0.5))
    c = s.width / 2
    cy = 86
    for k, y in enumerate((62, 84, 106)):
        s.line(18 + k * 6, y, 44 + k * 6, y, stroke="#FFFFFF", stroke_width=7,
               stroke_linecap="round", opacity=0.9)
    rect(s, c - 8, cy - 56, 16, 12, P.RED, r=4)
    rect(s, c + 28, cy - 46, 12, 10, P.RED, r=3, edge=3)
    circle(s, c + 8, cy, 44, P.RED, fill=S.vertical(s, P.light(P.RED, 0.3), P.RED))
    s.circle(c + 8, cy, 34, fill="#FFFFFF", stroke=ink(P.RED), stroke_width=3)
    for k in range(12):
        a = math.radians(k * 30)
        r0 = 28 if k % 3 else 24
        s.line(c + 8 + r0 * math.sin(a), cy - r0 * math.cos(a), c + 8 + 31 * math.sin(a),
               cy - 31 * math.cos(a), stroke=P.INK, stroke_width=2.5)
    s.path(f"M{c + 8:.1f} {cy:.1f} L{c + 8:.1f} {cy - 34:.1f} A34 34 0 0 1 {c + 8 + 34:.1f} "
           f"{cy:.1f} Z", fill=P.light(P.RED, 0.4), opacity=0.6)
    S.stroke(s, [(c + 8, cy), (c + 8 + 20, cy - 14)], P.INK, 5)
    s.circle(c + 8, cy, 5, fill=P.INK)


def little_person(s, cx, base, size, colour, hair):
    """A plain round-headed figure, for the line picture and the hire icons."""
    k = size
    blob(s, f"M{cx - k * 0.42:.1f} {base:.1f} Q{cx - k * 0.44:.1f} {base - k * 0.62:.1f} "
            f"{cx:.1f} {base - k * 0.64:.1f} Q{cx + k * 0.44:.1f} {base - k * 0.62:.1f} "
            f"{cx + k * 0.42:.1f} {base:.1f} Z", colour)
    circle(s, cx, base - k * 0.92, k * 0.34, "#F5C49C", edge=3)
    blob(s, f"M{cx - k * 0.36:.1f} {base - k * 0.9:.1f} Q{cx - k * 0.38:.1f} "
            f"{base - k * 1.32:.1f} {cx:.1f} {base - k * 1.3:.1f} Q{cx + k * 0.38:.1f} "
            f"{base - k * 1.32:.1f} {cx + k * 0.36:.1f} {base - k * 0.9:.1f} "
            f"Q{cx:.1f} {base - k * 1.12:.1f} {cx - k * 0.36:.1f} {base - k * 0.9:.1f} Z",
         hair, edge=3)
    for dx in (-0.12, 0.12):
        s.circle(cx + dx * k, base - k * 0.9, k * 0.045, fill=P.INK)


def attr_line(s):
    backdrop(s, P.light(P.PURPLE, 0.5))
    for k, (colour, hair) in enumerate(((P.TEAL, "#7A4A33"), (P.CORAL, "#3B2C30"),
                                        (P.YELLOW, "#A5582E"))):
        little_person(s, 50 + k * 32, 130 - k * 3, 46 - k * 4, colour, hair)
    for x in (24, 136):
        rect(s, x - 4, 96, 8, 38, P.GOLD, r=4, edge=3)
        circle(s, x, 94, 7, P.GOLD, edge=3)
    s.path("M28 104 Q80 124 132 104", fill="none", stroke=ink(P.WINE), stroke_width=10,
           stroke_linecap="round")
    s.path("M28 104 Q80 124 132 104", fill="none", stroke=P.WINE, stroke_width=6,
           stroke_linecap="round")
    S.box(s, 20, 132, 120, 8, P.GOLD, r=4, edge=3)


# --- waiters ------------------------------------------------------------------------------


def _badge(s, cx, cy, r, colour, plus):
    circle(s, cx, cy, r, colour, fill=S.vertical(s, P.light(colour, 0.3), colour))
    s.rect(cx - r * 0.55, cy - r * 0.16, r * 1.1, r * 0.32, r * 0.12, fill="#FFFFFF")
    if plus:
        s.rect(cx - r * 0.16, cy - r * 0.55, r * 0.32, r * 1.1, r * 0.12, fill="#FFFFFF")


def _waiter_bust(s, cx, base, size):
    k = size
    blob(s, f"M{cx - k * 0.5:.1f} {base:.1f} Q{cx - k * 0.5:.1f} {base - k * 0.5:.1f} "
            f"{cx:.1f} {base - k * 0.52:.1f} Q{cx + k * 0.5:.1f} {base - k * 0.5:.1f} "
            f"{cx + k * 0.5:.1f} {base:.1f} Z", "#FFFFFF",
         fill=S.vertical(s, "#FFFFFF", P.dark("#FFFFFF", 0.1)))
    s.polygon([(cx - k * 0.18, base - k * 0.5), (cx + k * 0.18, base - k * 0.5), (cx, base - k * 0.2)],
              fill="#F5C49C")
    s.polygon([(cx - k * 0.2, base - k * 0.44), (cx + k * 0.2, base - k * 0.36),
               (cx + k * 0.2, base - k * 0.44), (cx - k * 0.2, base - k * 0.36)], fill=P.WINE,
              stroke=ink(P.WINE), stroke_width=3, stroke_linejoin="round")
    rect(s, cx - k * 0.3, base - k * 0.28, k * 0.6, k * 0.28, P.TEAL, r=4, edge=3)
    circle(s, cx, base - k * 0.84, k * 0.3, "#F5C49C")
    blob(s, f"M{cx - k * 0.32:.1f} {base - k * 0.82:.1f} Q{cx - k * 0.34:.1f} "
            f"{base - k * 1.2:.1f} {cx:.1f} {base - k * 1.18:.1f} Q{cx + k * 0.34:.1f} "
            f"{base - k * 1.2:.1f} {cx + k * 0.32:.1f} {base - k * 0.82:.1f} "
            f"Q{cx:.1f} {base - k * 1.02:.1f} {cx - k * 0.32:.1f} {base - k * 0.82:.1f} Z",
         "#7A4A33", edge=3)
    for dx in (-0.11, 0.11):
        s.circle(cx + dx * k, base - k * 0.82, k * 0.04, fill=P.INK)
    s.path(f"M{cx - k * 0.08:.1f} {base - k * 0.72:.1f} Q{cx:.1f} {base - k * 0.66:.1f} "
           f"{cx + k * 0.08:.1f} {base - k * 0.72:.1f}", fill="none", stroke=P.INK,
           stroke_width=3, stroke_linecap="round")


def icon_hire(s):
    _waiter_bust(s, 52, 110, 86)
    _badge(s, 90, 84, 24, P.GREEN, True)


def icon_fire(s):
    _waiter_bust(s, 52, 110, 86)
    _badge(s, 90, 84, 24, P.RED, False)


def waiter_head(kind):
    """The panel's portrait of the shop's waiters: the first waiter of each, in the
    tenants' medallion."""
    import waiters
    look = waiters.LOOKS[kind][0]
    skin = tenants.SKIN[look["skin"]]
    hair = look["hair"]
    tint = CAFE_TINT if kind == "cafe" else DINING_TINT
    size = tenants.PORTRAIT
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c + 3, tenants.DISC, fill=P.UI_SHADOW, opacity=0.18)
    s.circle(c, c, tenants.DISC, fill=S.vertical(s, P.light(tint, 0.45), P.dark(tint, 0.08)))
    tenants.torso(s, look["shirt"])
    tenants.neck(s, skin)
    cx, cy = tenants.CX, tenants.CY
    top = cy + 36
    if kind == "cafe":
        apron = look["apron"]
        s.path(f"M{cx - 26:.1f} {tenants.low(cx - 26):.1f} L{cx - 22:.1f} {top + 22:.1f} "
               f"L{cx + 22:.1f} {top + 22:.1f} L{cx + 26:.1f} {tenants.low(cx + 26):.1f} Z",
               fill=S.lit(s, apron, 0.2), stroke=P.outline(apron), stroke_width=tenants.EDGE)
        for side in (-1, 1):
            s.line(cx + side * 19, top + 22, cx + side * 13, top + 2, stroke=apron,
                   stroke_width=5, stroke_linecap="round")
        s.rect(cx - 9, top + 30, 18, 10, 3, fill=P.dark(apron, 0.15))
    else:
        vest = look["vest"]
        for side in (-1, 1):
            s.path(f"M{cx + side * 14:.1f} {top:.1f} L{cx + side * 40:.1f} {top + 8:.1f} "
                   f"L{cx + side * 46:.1f} {tenants.low(cx + side * 46):.1f} L{cx + side * 6:.1f} "
                   f"{tenants.low(cx + side * 6):.1f} Z", fill=S.lit(s, vest, 0.15),
                   stroke=P.outline(vest), stroke_width=tenants.EDGE, stroke_linejoin="round")
        bow = look["bow"]
        for side in (-1, 1):
            s.polygon([(cx, top + 6), (cx + side * 15, top - 1), (cx + side * 15, top + 13)],
                      fill=S.lit(s, bow, 0.2), stroke=P.outline(bow),
                      stroke_width=tenants.EDGE * 0.8, stroke_linejoin="round")
        s.circle(cx, top + 6, 4.5, fill=P.dark(bow, 0.15), stroke=P.outline(bow),
                 stroke_width=2)
    tenants.ears(s, skin)
    tenants.face(s, skin)
    tenants.cheeks(s)
    tenants.eyes(s, tenants.HAIR[hair], look["woman"])
    tenants.nose(s, skin)
    tenants.smile(s, look["woman"], open_mouth=True)
    if look.get("moustache"):
        tenants.moustache(s, tenants.HAIR[hair])
    tenants.hair_front(s, look["style"], hair, look.get("accent", P.GOLD))
    if look.get("hat") == "cap":
        colour = look["accent"]
        s.path(f"M{cx - 34:.1f} {cy - 14:.1f} Q{cx - 34:.1f} {cy - 48:.1f} {cx:.1f} {cy - 48:.1f} "
               f"Q{cx + 34:.1f} {cy - 48:.1f} {cx + 34:.1f} {cy - 14:.1f} Z",
               fill=S.lit(s, colour, 0.2), stroke=P.outline(colour), stroke_width=tenants.EDGE)
        s.path(f"M{cx - 36:.1f} {cy - 16:.1f} Q{cx:.1f} {cy - 24:.1f} {cx + 40:.1f} {cy - 14:.1f} "
               f"Q{cx + 44:.1f} {cy - 6:.1f} {cx + 30:.1f} {cy - 6:.1f} Q{cx:.1f} {cy - 12:.1f} "
               f"{cx - 36:.1f} {cy - 8:.1f} Z", fill=P.dark(colour, 0.12),
               stroke=P.outline(colour), stroke_width=tenants.EDGE, stroke_linejoin="round")
        s.circle(cx, cy - 47, 4, fill=P.dark(colour, 0.2))
    s.circle(c, c, tenants.DISC, fill="none", stroke=P.dark(tint, 0.45),
             stroke_width=tenants.EDGE)
    return s


# --- build pictures -----------------------------------------------------------------------


def _building(s, draw, x, y, width):
    """A public building's world drawing placed in the card, `width` wide."""
    scale = width / public.W
    with s.placed(x, y, scale):
        draw(s.sub(public.W, public.H))


def _arrow(s, cx, cy, size):
    pts = [(cx - size * 0.5, cy - size * 0.22), (cx + size * 0.05, cy - size * 0.22),
           (cx + size * 0.05, cy - size * 0.5), (cx + size * 0.55, cy),
           (cx + size * 0.05, cy + size * 0.5), (cx + size * 0.05, cy + size * 0.22),
           (cx - size * 0.5, cy + size * 0.22)]
    s.polygon(pts, fill=S.vertical(s, P.light(P.GREEN, 0.35), P.GREEN), stroke=ink(P.GREEN),
              stroke_width=EDGE, stroke_linejoin="round")


def _card_back(s, tint):
    w, h = s.width, s.height
    s.rect(4, 6, w - 8, h - 8, 26, fill=P.UI_SHADOW, opacity=0.15)
    s.rect(4, 4, w - 8, h - 8, 26, fill=S.vertical(s, P.light(tint, 0.4), tint))
    s.rect(4, h - 44, w - 8, 40, 0, fill=P.light(P.CONCRETE, 0.35))
    s.rect(4, 4, w - 8, h - 8, 26, fill="none", stroke=P.dark(tint, 0.3), stroke_width=3)


def entry_cafe(s):
    _card_back(s, "#CDEBFA")
    _building(s, public.lot, 14, 60, 140)
    _arrow(s, 180, 104, 40)
    _building(s, public.cafe, 206, 40, 146)
    s.polygon(S.sparkle_points(336, 34, 14), fill=P.YELLOW, stroke=ink(P.YELLOW), stroke_width=3)


def upgrade_dining(s):
    _card_back(s, "#F7DCCF")
    _building(s, public.cafe, 12, 62, 136)
    _arrow(s, 176, 104, 40)
    _building(s, lambda sub: public.dining(sub, bricks=False), 200, 38, 150)
    s.polygon(S.sparkle_points(338, 30, 14), fill=P.YELLOW, stroke=ink(P.YELLOW), stroke_width=3)


def entry_dining(s):
    _card_back(s, "#F7DCCF")
    _building(s, lambda sub: public.dining(sub, bricks=False), 60, 8, 240)
    for x, y, r in ((38, 40, 16), (322, 52, 12), (300, 24, 8)):
        s.polygon(S.sparkle_points(x, y, r), fill=P.YELLOW, stroke=ink(P.YELLOW), stroke_width=3)


def sprites():
    out = []
    for level in range(1, 11):
        out.append((f"public/food_cafe_{level}", cafe_food(level), {}))
        out.append((f"public/food_dining_{level}", dining_food(level), {}))
    table = (("attr_food", ATTR, ATTR, attr_food), ("attr_efficiency", ATTR, ATTR,
                                                    attr_efficiency),
             ("attr_line", ATTR, ATTR, attr_line), ("icon_hire", ICON, ICON, icon_hire),
             ("icon_fire", ICON, ICON, icon_fire), ("entry_cafe", *CARD, entry_cafe),
             ("upgrade_dining", *CARD, upgrade_dining), ("entry_dining", *CARD, entry_dining))
    for name, w, h, draw in table:
        s = Svg(w, h)
        draw(s)
        out.append((f"public/{name}", s, {}))
    for kind in ("cafe", "dining"):
        out.append((f"public/waiter_head_{kind}", waiter_head(kind), {}))
    return out
