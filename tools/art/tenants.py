"""Tenant portraits (four kinds, four looks each) and the picture of each kind's job.

A portrait is a round medallion tinted by kind: head and shoulders inside it, hats may rise
above its rim. Even looks are men, odd looks women; looks 2 and 3 change hair, skin and
clothes. What the kind is must read at 90 px, so each has one big sign drawn the same way
on all four looks: the chef's hat, sunglasses pushed up on the hair, round glasses with
backpack straps, and a suit with collar and tie.
"""

import math

import palette as P
import shapes as S
from svg import Svg

PORTRAIT = 160
JOB = 120
EDGE = 3                   # outlines at portrait size; about 2 px in the build list

KINDS = ("gourmet", "model", "student", "worker")

# Head geometry shared by every portrait: centre and radii of the face.
CX, CY, RX, RY = 80.0, 78.0, 31.0, 34.0
EYE_Y = CY + 3
EYE_DX = 12.5
DISC = 74                  # medallion radius, centred on the canvas

SKIN = {
    "light": "#FFDCC2", "fair": "#F5C49C", "tan": "#D89C6C", "brown": "#A96F47",
    "deep": "#7B4B32",
}
HAIR = {
    "black": "#3B2C30", "brown": "#7A4A33", "chestnut": "#A5582E", "blonde": "#F0C45A",
    "ginger": "#DE7538", "pink": "#EE86B0", "silver": "#C9C6CF",
}
BACKDROP = {
    "gourmet": "#FFE1BF", "model": "#F8D3E6", "student": "#D6F0C8", "worker": "#D3E5F8",
}

# Per kind, looks 0..3: skin, hair colour, hair style, clothes colour, accent colour.
LOOKS = {
    "gourmet": (
        ("light", "brown", "short", P.PORCELAIN, P.RED),
        ("fair", "chestnut", "long", P.PORCELAIN, P.RED),
        ("brown", "black", "curly", P.CREAM, P.TEAL),
        ("deep", "black", "ponytail", P.CREAM, P.TEAL),
    ),
    "model": (
        ("fair", "blonde", "quiff", P.PURPLE, P.GOLD),
        ("light", "blonde", "wavy", P.PINK, P.GOLD),
        ("tan", "black", "quiff", P.TEAL, P.GOLD),
        ("brown", "pink", "bob", P.WINE, P.GOLD),
    ),
    "student": (
        ("light", "ginger", "spiky", P.GREEN, P.NAVY),
        ("fair", "brown", "ponytail", P.ORANGE, P.RED),
        ("deep", "black", "curly", P.BLUE, P.ORANGE),
        ("tan", "black", "long", P.PURPLE, P.NAVY),
    ),
    "worker": (
        ("tan", "black", "short", P.NAVY, P.RED),
        ("light", "brown", "bob", P.GREY_DARK, P.BLUE),
        ("brown", "silver", "short", P.GREY_DARK, P.YELLOW),
        ("fair", "black", "bun", P.NAVY, P.CORAL),
    ),
}


def path(*parts):
    return " ".join(parts)


def pt(x, y):
    return f"{x:.1f} {y:.1f}"


# --- medallion and body ----------------------------------------------------------------------


def backdrop(s, kind):
    c = PORTRAIT / 2
    tint = BACKDROP[kind]
    s.circle(c, c + 3, DISC, fill=P.UI_SHADOW, opacity=0.18)
    s.circle(c, c, DISC, fill=S.vertical(s, P.light(tint, 0.45), P.dark(tint, 0.08)))
    s.ellipse(c - 26, c - 44, 26, 12, fill="#FFFFFF", opacity=0.35,
              transform=f"rotate(-28 {c - 26} {c - 44})")


def rim(s, kind):
    s.circle(PORTRAIT / 2, PORTRAIT / 2, DISC, fill="none",
             stroke=P.dark(BACKDROP[kind], 0.45), stroke_width=EDGE)


def _disc_y(x):
    """Where the medallion's lower rim is at column x."""
    c = PORTRAIT / 2
    return c + (DISC ** 2 - (x - c) ** 2) ** 0.5


def low(x):
    """The lowest point at column x that still lies inside the rim."""
    return _disc_y(x) - EDGE / 2


def torso(s, colour, fill=None):
    """Shoulders cut off by the medallion's lower rim."""
    left, right = CX - 58, CX + 58
    d = path(f"M{pt(CX - 16, CY + 38)}", f"Q{pt(CX - 50, CY + 40)} {pt(left, _disc_y(left))}",
             f"A{DISC} {DISC} 0 0 0 {pt(right, _disc_y(right))}",
             f"Q{pt(CX + 50, CY + 40)} {pt(CX + 16, CY + 38)} Z")
    S.blob(s, d, colour, edge=EDGE, fill=fill or S.lit(s, colour, 0.2))


def neck(s, skin):
    S.box(s, CX - 11, CY + 22, 22, 22, skin, r=6, edge=EDGE,
          fill=S.vertical(s, P.dark(skin, 0.22), P.dark(skin, 0.1)))


def v_neck(s, skin, depth=22, width=13):
    """Skin showing in a V below the neck."""
    top = CY + 36
    s.polygon([(CX - width, top), (CX + width, top), (CX, top + depth)],
              fill=P.dark(skin, 0.1), stroke=P.outline(skin), stroke_width=EDGE * 0.7,
              stroke_linejoin="round")


# --- head ------------------------------------------------------------------------------------


def ears(s, skin):
    for side in (-1, 1):
        x = CX + side * (RX - 1)
        S.oval(s, x, CY + 5, 7, 9, skin, edge=EDGE)
        s.ellipse(x + side * 1.5, CY + 5, 3, 5, fill=P.dark(skin, 0.2), opacity=0.7)


def face(s, skin, round_cheeks=False):
    rx = RX + (2 if round_cheeks else 0)
    s.ellipse(CX, CY, rx, RY, fill=s.radial([(0, P.light(skin, 0.18)), (0.7, skin),
                                                (1, P.dark(skin, 0.12))], 40, 35, 70),
              stroke=P.outline(skin), stroke_width=EDGE)


def eyes(s, hair, woman):
    brow = P.dark(hair, 0.25) if hair != HAIR["silver"] else P.dark(hair, 0.45)
    for side in (-1, 1):
        x = CX + side * EYE_DX
        s.ellipse(x, EYE_Y, 4.2, 5.6, fill=P.INK)
        s.circle(x - 1.3, EYE_Y - 2, 1.7, fill="#FFFFFF")
        s.circle(x + 1.5, EYE_Y + 2.2, 0.8, fill="#FFFFFF", opacity=0.8)
        if woman:
            s.path(f"M{pt(x + side * 3, EYE_Y - 4)} Q{pt(x + side * 6, EYE_Y - 6)} "
                   f"{pt(x + side * 7.5, EYE_Y - 8)}", fill="none", stroke=P.INK,
                   stroke_width=2, stroke_linecap="round")
        by = EYE_Y - 11
        s.path(f"M{pt(x - 5.5, by + 1.5)} Q{pt(x, by - 2.5)} {pt(x + 5.5, by + 1.5)}",
               fill="none", stroke=brow, stroke_width=3.2 if not woman else 2.4,
               stroke_linecap="round")


def cheeks(s, big=False):
    for side in (-1, 1):
        s.ellipse(CX + side * 20, EYE_Y + 10, 7.5 if big else 6, 4.5 if big else 3.5,
                  fill=P.CORAL, opacity=0.55 if big else 0.4)


def nose(s, skin):
    s.path(f"M{pt(CX - 2.5, EYE_Y + 9)} Q{pt(CX, EYE_Y + 11.5)} {pt(CX + 2.5, EYE_Y + 9)}",
           fill="none", stroke=P.dark(skin, 0.35), stroke_width=2, stroke_linecap="round")


def smile(s, woman, open_mouth):
    y = EYE_Y + 16
    if open_mouth:
        s.path(f"M{pt(CX - 9, y)} Q{pt(CX, y + 13)} {pt(CX + 9, y)} Z", fill=P.WINE,
               stroke=P.INK, stroke_width=2.5, stroke_linejoin="round")
        s.ellipse(CX, y + 5.5, 4.5, 2, fill=P.CORAL)
        s.path(f"M{pt(CX - 7, y + 0.8)} L{pt(CX + 7, y + 0.8)}", stroke="#FFFFFF",
               stroke_width=2, stroke_linecap="round")
    else:
        colour = P.dark(P.CORAL, 0.25) if woman else P.INK
        s.path(f"M{pt(CX - 8, y + 1)} Q{pt(CX, y + 8)} {pt(CX + 8, y + 1)}", fill="none",
               stroke=colour, stroke_width=3, stroke_linecap="round")
        for side in (-1, 1):
            s.path(f"M{pt(CX + side * 9.5, y - 0.5)} L{pt(CX + side * 7.5, y + 1.5)}",
                   fill="none", stroke=colour, stroke_width=2, stroke_linecap="round")


def moustache(s, hair):
    y = EYE_Y + 13
    d = (f"M{pt(CX, y)} C{pt(CX - 5, y - 4)} {pt(CX - 12, y - 3)} {pt(CX - 14, y + 2)} "
         f"C{pt(CX - 15, y + 5)} {pt(CX - 11, y + 5)} {pt(CX - 12, y + 2)} "
         f"C{pt(CX - 8, y + 5)} {pt(CX - 3, y + 4)} {pt(CX, y + 2)} "
         f"C{pt(CX + 3, y + 4)} {pt(CX + 8, y + 5)} {pt(CX + 12, y + 2)} "
         f"C{pt(CX + 11, y + 5)} {pt(CX + 15, y + 5)} {pt(CX + 14, y + 2)} "
         f"C{pt(CX + 12, y - 3)} {pt(CX + 5, y - 4)} {pt(CX, y)} Z")
    S.blob(s, d, hair, edge=2)


# --- hair ------------------------------------------------------------------------------------
# Each style has an optional back part (behind head and neck, over the shoulders) and a front
# part laid over the top of the face. Front parts follow the head a little outside its edge.


def _cap(top_lift, side_low, fringe):
    """The crown of hair over the head: from one temple over the top to the other, back
    along a fringe given as (x, y) points from the right temple to the left one."""
    l, r = CX - RX - 2.5, CX + RX + 2.5
    d = [f"M{pt(l, CY + side_low)}",
         f"C{pt(l - 2, CY - RY * 0.75)} {pt(CX - RX * 0.7, CY - RY - top_lift)} "
         f"{pt(CX, CY - RY - top_lift)}",
         f"C{pt(CX + RX * 0.7, CY - RY - top_lift)} {pt(r + 2, CY - RY * 0.75)} "
         f"{pt(r, CY + side_low)}"]
    # Fringe: quadratic steps through midpoints give a smooth, slightly wavy edge.
    prev = (r - 4, CY + side_low)
    d.append(f"L{pt(*prev)}")
    for x, y in fringe:
        d.append(f"Q{pt(*prev)} {pt((prev[0] + x) / 2, (prev[1] + y) / 2)}")
        prev = (x, y)
    d.append(f"Q{pt(*prev)} {pt(l + 4, CY + side_low)} Z")
    return path(*d)


def _hair_shine(s, hair, y=None):
    y = CY - RY + 2 if y is None else y
    s.path(f"M{pt(CX - 18, y + 4)} Q{pt(CX - 8, y - 3)} {pt(CX + 4, y - 2)}", fill="none",
           stroke=P.light(hair, 0.45), stroke_width=3, stroke_linecap="round", opacity=0.8)


def hair_back(s, style, hair):
    colour = HAIR[hair]
    fill = S.vertical(s, P.dark(colour, 0.1), P.dark(colour, 0.3))
    if style in ("long", "wavy"):
        # The mass behind the head; what falls over the shoulders is drawn by hair_locks.
        d = path(f"M{pt(CX - RX - 8, CY)}",
                 f"C{pt(CX - RX - 10, CY - RY - 10)} {pt(CX + RX + 10, CY - RY - 10)} "
                 f"{pt(CX + RX + 8, CY)}",
                 f"L{pt(CX + RX + 6, CY + 42)} L{pt(CX - RX - 6, CY + 42)} Z")
        S.blob(s, d, colour, edge=EDGE, fill=fill)
    elif style == "bob":
        bottom = CY + 26
        d = path(f"M{pt(CX - RX - 7, CY - 4)}",
                 f"C{pt(CX - RX - 9, CY - RY - 10)} {pt(CX + RX + 9, CY - RY - 10)} "
                 f"{pt(CX + RX + 7, CY - 4)}",
                 f"Q{pt(CX + RX + 9, bottom - 6)} {pt(CX + RX + 4, bottom)}",
                 f"L{pt(CX - RX - 4, bottom)}",
                 f"Q{pt(CX - RX - 9, bottom - 6)} {pt(CX - RX - 7, CY - 4)} Z")
        S.blob(s, d, colour, edge=EDGE, fill=fill)
    elif style == "ponytail":
        d = path(f"M{pt(CX + RX - 6, CY - RY + 6)}",
                 f"C{pt(CX + RX + 22, CY - RY)} {pt(CX + RX + 24, CY + 10)} "
                 f"{pt(CX + RX + 14, CY + 36)}",
                 f"C{pt(CX + RX + 10, CY + 24)} {pt(CX + RX + 10, CY + 4)} "
                 f"{pt(CX + RX - 2, CY - 6)} Z")
        S.blob(s, d, colour, edge=EDGE, fill=fill)
    elif style == "bun":
        S.disc(s, CX, CY - RY - 8, 14, colour, edge=EDGE,
               fill=S.lit(s, colour, 0.2))
        s.path(f"M{pt(CX - 7, CY - RY - 14)} Q{pt(CX, CY - RY - 19)} {pt(CX + 6, CY - RY - 13)}",
               fill="none", stroke=P.light(colour, 0.4), stroke_width=2.5,
               stroke_linecap="round")


def hair_locks(s, style, hair):
    """Long hair falling in front of the shoulders on both sides of the neck."""
    if style not in ("long", "wavy"):
        return
    colour = HAIR[hair]
    bottom = CY + 50
    for side in (-1, 1):
        def x(dx):
            return CX + side * dx
        xo, xi = RX + 9, RX - 7
        if style == "wavy":
            outer = (f"Q{pt(x(xo + 6), CY + 8)} {pt(x(xo), CY + 22)} "
                     f"Q{pt(x(xo - 5), CY + 34)} {pt(x(xo + 2), bottom)}")
        else:
            outer = f"Q{pt(x(xo + 1), CY + 20)} {pt(x(xo), bottom)}"
        d = path(f"M{pt(x(xi - 2), CY - 8)}", f"Q{pt(x(xo), CY - 8)} {pt(x(xo), CY + 4)}",
                 outer, f"Q{pt(x(xo - 8), bottom + 8)} {pt(x(xi), bottom - 2)}",
                 f"Q{pt(x(xi + 3), CY + 20)} {pt(x(xi - 2), CY - 8)} Z")
        S.blob(s, d, colour, edge=EDGE, fill=S.vertical(s, colour, P.dark(colour, 0.2)))
        s.path(f"M{pt(x(RX + 4), CY + 8)} Q{pt(x(RX + 6), CY + 28)} {pt(x(RX + 3), bottom - 4)}",
               fill="none", stroke=P.dark(colour, 0.35), stroke_width=1.8,
               stroke_linecap="round", opacity=0.7)


def hair_front(s, style, hair, band):
    colour = HAIR[hair]
    fill = S.lit(s, colour, 0.22)
    l, r = CX - RX, CX + RX
    top = CY - RY
    if style == "short":
        d = _cap(6, -6, [(r - 4, top + 16), (CX + 12, top + 10), (CX - 4, top + 14),
                         (CX - 16, top + 10), (l + 5, top + 18)])
        S.blob(s, d, colour, edge=EDGE, fill=fill)
        _hair_shine(s, colour)
    elif style == "spiky":
        pts = [(l - 3, CY - 4), (l - 6, top + 8), (l + 2, top + 2), (CX - 20, top - 12),
               (CX - 10, top - 2), (CX - 2, top - 16), (CX + 6, top - 3), (CX + 18, top - 12),
               (CX + 21, top + 1), (r + 6, top + 2), (r + 1, top + 10), (r + 3, CY - 4),
               (r - 3, CY - 4), (r - 5, top + 16), (CX + 10, top + 12), (CX + 2, top + 17),
               (CX - 8, top + 12), (CX - 16, top + 17), (l + 5, top + 15), (l + 3, CY - 4)]
        S.shape(s, pts, colour, edge=EDGE, fill=fill)
        _hair_shine(s, colour, top + 1)
    elif style == "quiff":
        d = path(f"M{pt(l - 2, CY - 6)}",
                 f"C{pt(l - 5, top + 6)} {pt(CX - 22, top - 10)} {pt(CX - 8, top - 14)}",
                 f"C{pt(CX + 6, top - 22)} {pt(r + 8, top - 14)} {pt(r + 3, top + 4)}",
                 f"C{pt(r + 3, top + 12)} {pt(r + 2, CY - 12)} {pt(r + 1, CY - 6)}",
                 f"L{pt(r - 3, CY - 6)}",
                 f"Q{pt(r - 4, top + 16)} {pt(CX + 10, top + 12)}",
                 f"Q{pt(CX - 10, top + 8)} {pt(CX - 14, top + 16)}",
                 f"Q{pt(l + 4, top + 14)} {pt(l + 2, CY - 6)} Z")
        S.blob(s, d, colour, edge=EDGE, fill=fill)
        s.path(f"M{pt(CX - 14, top - 6)} Q{pt(CX, top - 14)} {pt(CX + 16, top - 8)}",
               fill="none", stroke=P.light(colour, 0.45), stroke_width=3,
               stroke_linecap="round", opacity=0.8)
        s.path(f"M{pt(CX - 4, top + 4)} Q{pt(CX + 10, top - 2)} {pt(CX + 22, top + 6)}",
               fill="none", stroke=P.dark(colour, 0.3), stroke_width=1.8,
               stroke_linecap="round", opacity=0.7)
    elif style == "curly":
        circles = []
        for i in range(9):
            t = i / 8
            ang = 3.3 + t * 2.8
            circles.append((CX + (RX + 1) * math.cos(ang), CY - 4 + (RY + 1) * math.sin(ang),
                            9.5 if i % 2 else 10.5))
        circles += [(CX - 12, top + 3, 10), (CX + 8, top + 2, 10), (CX - 2, top - 3, 9)]
        S.union(s, circles, colour, edge=EDGE)
    elif style in ("long", "wavy", "ponytail", "bun"):
        side = CY + (16 if style in ("long", "wavy") else -2)
        d = _cap(5, side - CY, [(r - 5, top + 22), (CX + 14, top + 12), (CX - 2, top + 13),
                                (CX - 14, top + 18), (l + 4, top + 24)])
        S.blob(s, d, colour, edge=EDGE, fill=fill)
        _hair_shine(s, colour)
        if style == "ponytail":
            S.box(s, r - 2, top + 6, 8, 9, band, r=3, edge=2)
    elif style == "bob":
        d = _cap(6, 20, [(r - 4, top + 20), (CX + 16, top + 15), (CX, top + 16),
                         (CX - 16, top + 15), (l + 4, top + 20)])
        S.blob(s, d, colour, edge=EDGE, fill=fill)
        _hair_shine(s, colour)


# --- kind marks ------------------------------------------------------------------------------


def chef_hat(s):
    band_y = CY - RY + 2
    puffs = [(CX - 19, band_y - 15, 13), (CX + 19, band_y - 15, 13), (CX - 8, band_y - 26, 14),
             (CX + 9, band_y - 26, 14), (CX, band_y - 14, 14)]
    S.union(s, puffs, P.PORCELAIN, edge=EDGE)
    S.box(s, CX - 27, band_y - 6, 54, 17, P.PORCELAIN, r=5, edge=EDGE,
          fill=S.vertical(s, "#FFFFFF", P.dark(P.PORCELAIN, 0.1)))
    s.rect(CX - 23, band_y - 3, 46, 4, 2, fill="#FFFFFF", opacity=0.9)
    for x in (CX - 12, CX + 12):
        s.path(f"M{pt(x, band_y - 8)} Q{pt(x * 0.5 + CX * 0.5, band_y - 18)} "
               f"{pt(x * 0.8 + CX * 0.2, band_y - 26)}", fill="none",
               stroke=P.dark(P.PORCELAIN, 0.18), stroke_width=1.5, stroke_linecap="round")


def chef_jacket(s, colour, accent, skin):
    torso(s, colour, fill=S.lit(s, colour, 0.1))
    for side in (-1, 1):
        for k in range(2):
            s.circle(CX + side * 13, CY + 56 + k * 12, 2.6, fill=P.light(P.GREY, 0.1),
                     stroke=P.GREY_DARK, stroke_width=1.2)
    s.path(f"M{pt(CX - 2, CY + 44)} L{pt(CX - 2, CY + 80)}", stroke=P.dark(colour, 0.2),
           stroke_width=1.5, fill="none")
    neck(s, skin)
    # Neckerchief: a band round the neck, knotted in front.
    S.box(s, CX - 17, CY + 34, 34, 9, accent, r=4.5, edge=EDGE)
    S.shape(s, [(CX - 7, CY + 40), (CX + 7, CY + 40), (CX + 2, CY + 56), (CX - 4, CY + 54)],
            accent, edge=EDGE)
    S.disc(s, CX, CY + 40, 5, accent, edge=2.2)


def sunglasses(s):
    y = CY - RY + 4
    for side in (-1, 1):
        x = CX + side * 13
        # A gold frame round dark lenses, so they still show on black hair.
        s.rect(x - 10, y - 6, 20, 13, 6, fill=P.INK, stroke=P.INK, stroke_width=EDGE + 2.5)
        s.rect(x - 10, y - 6, 20, 13, 6, fill=S.vertical(s, "#6E5A8C", P.INK),
               stroke=P.GOLD, stroke_width=2.2)
        s.path(f"M{pt(x - 6, y - 2)} L{pt(x - 1, y - 2)}", stroke="#FFFFFF", stroke_width=2,
               stroke_linecap="round", opacity=0.75)
    s.path(f"M{pt(CX - 4, y - 2)} Q{pt(CX, y - 5)} {pt(CX + 4, y - 2)}", fill="none",
           stroke=P.INK, stroke_width=EDGE + 2.5)
    s.path(f"M{pt(CX - 4, y - 2)} Q{pt(CX, y - 5)} {pt(CX + 4, y - 2)}", fill="none",
           stroke=P.GOLD, stroke_width=2.2)


def hoops(s):
    for side in (-1, 1):
        s.circle(CX + side * (RX + 1), CY + 19, 5.5, fill="none", stroke=P.outline(P.GOLD),
                 stroke_width=4)
        s.circle(CX + side * (RX + 1), CY + 19, 5.5, fill="none", stroke=P.GOLD,
                 stroke_width=2.2)


def model_top(s, colour, skin, woman):
    torso(s, colour)
    neck(s, skin)
    if woman:
        v_neck(s, skin, depth=20, width=15)
        s.path(f"M{pt(CX - 12, CY + 38)} Q{pt(CX, CY + 52)} {pt(CX + 12, CY + 38)}",
               fill="none", stroke=P.GOLD, stroke_width=2, stroke_linecap="round")
        S.disc(s, CX, CY + 47, 3, P.GOLD, edge=1.2)
    else:
        # Blazer lapels over a dark tee.
        s.polygon([(CX - 12, CY + 36), (CX + 12, CY + 36), (CX + 8, low(CX + 8)),
                   (CX - 8, low(CX - 8))], fill=P.INK)
        for side in (-1, 1):
            x = CX + side * 8
            S.shape(s, [(CX + side * 12, CY + 36), (CX + side * 22, CY + 40),
                        (CX + side * 15, CY + 52), (CX + side * 20, CY + 56),
                        (x, low(x) - 1)], P.dark(colour, 0.15), edge=2)


def glasses(s, frame):
    for side in (-1, 1):
        x = CX + side * EYE_DX
        s.circle(x, EYE_Y, 9.5, fill="#FFFFFF", opacity=0.22)
        s.circle(x, EYE_Y, 9.5, fill="none", stroke=frame, stroke_width=2.8)
        s.path(f"M{pt(x + side * 9.5, EYE_Y - 2)} L{pt(CX + side * (RX - 1), EYE_Y - 4)}",
               stroke=frame, stroke_width=2.4, stroke_linecap="round")
        s.path(f"M{pt(x - 5, EYE_Y - 5)} Q{pt(x - 3, EYE_Y - 7)} {pt(x, EYE_Y - 7.5)}",
               fill="none", stroke="#FFFFFF", stroke_width=1.6, stroke_linecap="round",
               opacity=0.8)
    s.path(f"M{pt(CX - 3, EYE_Y - 2)} Q{pt(CX, EYE_Y - 5)} {pt(CX + 3, EYE_Y - 2)}",
           fill="none", stroke=frame, stroke_width=2.4)


def hoodie(s, colour, strap, skin):
    torso(s, colour)
    neck(s, skin)
    # The hood lies round the neck; strings hang from it.
    d = path(f"M{pt(CX - 22, CY + 38)}", f"Q{pt(CX, CY + 30)} {pt(CX + 22, CY + 38)}",
             f"Q{pt(CX + 16, CY + 52)} {pt(CX, CY + 52)}",
             f"Q{pt(CX - 16, CY + 52)} {pt(CX - 22, CY + 38)} Z")
    S.blob(s, d, P.dark(colour, 0.12), edge=EDGE)
    s.path(f"M{pt(CX - 14, CY + 40)} Q{pt(CX, CY + 35)} {pt(CX + 14, CY + 40)} "
           f"Q{pt(CX, CY + 46)} {pt(CX - 14, CY + 40)} Z", fill=P.dark(skin, 0.25))
    for side in (-1, 1):
        S.stroke(s, [(CX + side * 6, CY + 48), (CX + side * 7, CY + 64)], "#FFFFFF", 2.5)
    # Backpack straps over both shoulders, with a buckle.
    for side in (-1, 1):
        x0 = CX + side * 26
        xa, xb = x0 + side * 12, x0 + side * 1
        pts = [(x0 - side * 2, CY + 39), (x0 + side * 10, CY + 40), (xa, low(xa) - 1),
               (xb, low(xb) - 1)]
        S.shape(s, pts, strap, edge=2.5, fill=S.lit(s, strap, 0.25))
        bx = x0 + side * 5.5
        S.box(s, bx - 5.5, CY + 58, 11, 7, P.GREY, r=2, edge=1.8)


def suit(s, colour, tie, skin, woman):
    torso(s, colour)
    neck(s, skin)
    top = CY + 36
    shirt = "#FFFFFF"
    s.polygon([(CX - 14, top), (CX + 14, top), (CX + 6, low(CX + 6)), (CX - 6, low(CX - 6))],
              fill=S.vertical(s, shirt, P.dark(shirt, 0.08)), stroke=P.outline(P.GREY),
              stroke_width=1.5, stroke_linejoin="round")
    # Tie: knot, then a blade widening downward; behind the lapels at the bottom.
    S.shape(s, [(CX - 5, top + 6), (CX + 5, top + 6), (CX + 3.5, top + 12),
                (CX - 3.5, top + 12)], tie, edge=2)
    S.shape(s, [(CX - 3.5, top + 12), (CX + 3.5, top + 12), (CX + 7, top + 30),
                (CX, top + 36), (CX - 7, top + 30)], tie, edge=2)
    s.path(f"M{pt(CX - 4, top + 20)} L{pt(CX + 5, top + 17)} M{pt(CX - 5, top + 28)} "
           f"L{pt(CX + 6, top + 25)}", stroke=P.light(tie, 0.35), stroke_width=2,
           stroke_linecap="round", fill="none")
    # Collar points.
    for side in (-1, 1):
        S.shape(s, [(CX + side * 1, top + 5), (CX + side * 15, top - 1),
                    (CX + side * 11, top + 13)], shirt, edge=2,
                fill=S.vertical(s, "#FFFFFF", P.dark(shirt, 0.06)))
    # Lapels.
    for side in (-1, 1):
        x = CX + side * 7
        S.shape(s, [(CX + side * 15, top + 1), (CX + side * 24, top + 4),
                    (CX + side * 18, top + 18), (CX + side * 23, top + 22),
                    (x, low(x) - 1)], P.dark(colour, 0.18), edge=2)
    if woman:
        s.circle(CX - 25, top + 26, 3.2, fill=P.GOLD, stroke=P.outline(P.GOLD),
                 stroke_width=1.2)


# --- portrait --------------------------------------------------------------------------------


def portrait(kind, variant):
    skin_name, hair, style, clothes, accent = LOOKS[kind][variant]
    skin = SKIN[skin_name]
    woman = variant % 2 == 1
    s = Svg(PORTRAIT, PORTRAIT)
    backdrop(s, kind)
    hair_back(s, style, hair)
    if kind == "gourmet":
        chef_jacket(s, clothes, accent, skin)
    elif kind == "model":
        model_top(s, clothes, skin, woman)
    elif kind == "student":
        hoodie(s, clothes, accent, skin)
    else:
        suit(s, clothes, accent, skin, woman)
    hair_locks(s, style, hair)
    ears(s, skin)
    face(s, skin, round_cheeks=kind == "gourmet")
    cheeks(s, big=kind == "gourmet")
    eyes(s, HAIR[hair], woman)
    nose(s, skin)
    smile(s, woman, open_mouth=variant in (0, 3))
    if kind == "gourmet" and variant == 0:
        moustache(s, HAIR[hair])
    hair_front(s, style, hair, accent)
    if kind == "gourmet":
        chef_hat(s)
    elif kind == "model":
        sunglasses(s)
        if woman:
            hoops(s)
    elif kind == "student":
        # Bright red frames would melt into the blush; a deeper red keeps them apart.
        glasses(s, P.WINE if accent == P.RED else accent)
    rim(s, kind)
    return s


# --- job pictures ----------------------------------------------------------------------------


def job_gourmet(s):
    S.shadow(s, 60, 104, 46, 6)
    S.oval(s, 60, 72, 42, 30, P.PORCELAIN, edge=EDGE,
           fill=S.vertical(s, "#FFFFFF", P.dark(P.PORCELAIN, 0.12)))
    s.ellipse(60, 70, 30, 20, fill=P.dark(P.PORCELAIN, 0.06), stroke=P.dark(P.PORCELAIN, 0.2),
              stroke_width=1.5)
    # A slice of cake with a cherry.
    S.shape(s, [(40, 74), (80, 66), (80, 80), (40, 86)], P.YELLOW, edge=EDGE,
            fill=S.vertical(s, P.light(P.YELLOW, 0.3), P.mix(P.YELLOW, P.ORANGE, 0.35)))
    s.polygon([(41, 79), (79, 72), (79, 75), (41, 82)], fill=P.PINK)
    S.blob(s, "M40 74 L80 66 L74 58 Q56 58 40 74 Z", P.CREAM, edge=EDGE,
           fill=S.vertical(s, "#FFFFFF", P.CREAM))
    S.disc(s, 70, 56, 6, P.RED, edge=2.5)
    s.circle(68, 54, 1.8, fill="#FFFFFF", opacity=0.8)
    # Fork on the left, knife on the right.
    S.box(s, 8, 50, 6, 52, P.CHROME, r=3, edge=2.5)
    S.box(s, 5, 20, 12, 32, P.CHROME, r=4, edge=2.5)
    for x in (8.5, 11, 13.5):
        s.line(x, 22, x, 40, stroke=P.outline(P.CHROME), stroke_width=1.5)
    S.box(s, 106, 58, 6, 44, P.CHROME, r=3, edge=2.5)
    S.blob(s, "M106 60 L106 22 Q116 28 113 60 Z", P.CHROME, edge=2.5,
           fill=S.horizontal(s, "#FFFFFF", P.CHROME))


def job_model(s):
    S.shadow(s, 60, 102, 48, 6)
    # Strap behind the body.
    s.path("M16 44 Q10 14 60 12 Q110 14 104 44", fill="none", stroke=P.outline(P.INK),
           stroke_width=7, stroke_linecap="round")
    s.path("M16 44 Q10 14 60 12 Q110 14 104 44", fill="none", stroke=P.WINE, stroke_width=4,
           stroke_linecap="round")
    S.box(s, 28, 30, 26, 14, P.GREY_DARK, r=4, edge=EDGE)
    S.box(s, 10, 40, 100, 58, P.INK, r=10, edge=EDGE,
          fill=S.vertical(s, "#5A4A60", P.INK))
    s.rect(10, 58, 100, 24, fill=P.dark(P.PINK, 0.05))
    s.rect(10, 58, 100, 24, fill="none", stroke=P.outline(P.PINK), stroke_width=1.5)
    S.box(s, 84, 32, 16, 10, P.RED, r=3, edge=2.5)
    S.box(s, 18, 46, 16, 9, P.GLASS, r=2, edge=2)
    S.disc(s, 60, 70, 24, P.GREY_DARK, edge=EDGE)
    s.circle(60, 70, 17, fill=s.radial([(0, "#6B8CC9"), (0.6, P.NAVY), (1, P.INK)], 40, 35,
                                       70), stroke=P.INK, stroke_width=2)
    s.ellipse(54, 63, 6, 4, fill="#FFFFFF", opacity=0.75,
              transform="rotate(-30 54 63)")
    s.circle(66, 77, 2.5, fill="#FFFFFF", opacity=0.5)
    S.gloss(s, 16, 43, 88, 10, r=5, opacity=0.3)


def job_student(s):
    S.shadow(s, 58, 106, 48, 6)
    books = [(14, 84, 88, 18, P.BLUE), (20, 66, 78, 18, P.RED), (10, 48, 86, 18, P.GREEN)]
    for x, y, w, h, c in books:
        S.box(s, x, y, w, h, c, r=3, edge=EDGE)
        s.rect(x + w - 10, y + 3, 7, h - 6, 1.5, fill=P.CREAM)
        for k in (0.33, 0.66):
            s.line(x + w - 10, y + 3 + (h - 6) * k, x + w - 3, y + 3 + (h - 6) * k,
                   stroke=P.dark(P.CREAM, 0.25), stroke_width=1)
        s.rect(x + 10, y + h / 2 - 2.5, 28, 5, 2.5, fill=P.light(c, 0.45), opacity=0.9)
    # An apple on top of the pile.
    S.blob(s, "M62 22 C80 14 90 30 84 40 C80 48 70 48 66 46 C62 48 52 48 48 40 "
              "C42 30 48 14 62 22 Z", P.RED, edge=EDGE)
    s.ellipse(56, 30, 4, 6, fill="#FFFFFF", opacity=0.55)
    S.tube(s, "M64 22 Q64 14 68 10", P.WOOD_DARK, 3)
    S.blob(s, "M66 16 Q72 6 82 10 Q76 18 66 16 Z", P.LEAF, edge=2)


def job_worker(s):
    S.shadow(s, 60, 104, 50, 6)
    S.tube(s, "M44 38 V24 Q44 18 50 18 H70 Q76 18 76 24 V38", P.WALNUT, 6)
    S.box(s, 8, 36, 104, 64, P.WALNUT, r=10, edge=EDGE,
          fill=S.vertical(s, P.light(P.WALNUT, 0.2), P.dark(P.WALNUT, 0.1)))
    S.gloss(s, 14, 39, 92, 12, r=6, opacity=0.3)
    s.line(10, 62, 110, 62, stroke=P.dark(P.WALNUT, 0.35), stroke_width=2)
    for x in (30, 90):
        S.box(s, x - 7, 54, 14, 16, P.GOLD, r=3, edge=2.5)
        s.rect(x - 2, 58, 4, 6, 1, fill=P.dark(P.GOLD, 0.35))
    S.box(s, 52, 58, 16, 8, P.GOLD, r=2, edge=2)
    for y in (46, 88):
        S.dashes(s, [(16, y), (104, y)], P.light(P.WALNUT, 0.3), dash=4, gap=3,
                 opacity=0.8, closed=False)


JOBS = {"gourmet": job_gourmet, "model": job_model, "student": job_student,
        "worker": job_worker}


def sprites():
    out = []
    for kind in KINDS:
        for variant in range(4):
            out.append((f"tenant/head_{kind}_{variant}", portrait(kind, variant), {}))
        s = Svg(JOB, JOB)
        JOBS[kind](s)
        out.append((f"tenant/job_{kind}", s, {}))
    return out
