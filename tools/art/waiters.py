"""The waiters of the cafe (2) and the dining hall (4): small side-view figures of the
tenants' size (about 1.1 units, a big head on a short body) standing in the serving window,
facing left toward the customer in front of the counter.

Each waiter is one look drawn in every drawing of two clips:
  wait   looped while the waiter stands at the counter (breathing, a blink, a wipe)
  trade  played once, 2.6 s: takes the order, hands it over the counter, bows
Sprites are "public/waiter_{cafe|dining}{k}/{clip}{d}"; the clip table and the places the
game stands people on are written to content/Waiters.json, so the two cannot drift.
"""

import json
import math
import pathlib

import palette as P
import public
import shapes as S
import tenants
from shapes import U
from svg import Svg

# Body measures in sprite pixels, those of the tenant figures.
HEAD_R = 7.4
THIGH, SHIN = 4.6, 4.3
UPPER, FORE = 4.3, 3.9
LEG_W, ARM_W = 3.9, 3.0
TORSO = 9.4
HIP_Y = THIGH + SHIN + 1.0
SIDE_W = 8.6
EDGE = 1.1

FRAME = (1.25, 1.625)          # units (40 x 52 px): room for the reach forward and a hat
PIVOT = [0.5, 0]               # the feet
FACING = -1                    # drawn facing left (-x); the customer stands on that side
TROUSERS = "#3C3552"

BUILDINGS = {"cafe": 2, "dining": 4}
# The line's highest level per building (the panel's cap value + 1).
LINE_LEVELS = {"cafe": 10, "dining": 15}

LOOKS = {
    "cafe": (
        dict(woman=False, skin="fair", hair="brown", style="short", shirt=P.CREAM,
             apron=P.TEAL, apron_kind="bib", hat="cap", accent=P.TEAL, item="cup"),
        dict(woman=True, skin="tan", hair="ginger", style="ponytail", shirt=P.CORAL,
             apron=P.TEAL, apron_kind="bib", hat="bandana", accent=P.YELLOW, item="cake"),
    ),
    "dining": (
        dict(woman=False, skin="light", hair="black", style="short", shirt="#FFFFFF",
             vest="#3B3440", apron="#FFFFFF", apron_kind="long", bow=P.WINE, hat="",
             moustache=True, item="cloche"),
        dict(woman=True, skin="deep", hair="black", style="bob", shirt=P.WINE,
             apron="#FFFFFF", apron_kind="frill", hat="headband", skirt=True, item="plate"),
        dict(woman=False, skin="brown", hair="black", style="short", shirt=P.WINE,
             jacket=True, hat="sidecap", accent=P.GOLD, item="bowl"),
        dict(woman=True, skin="light", hair="blonde", style="bun", shirt="#FFFFFF",
             vest=P.WINE, apron=P.INK, apron_kind="long", bow=P.GOLD, hat="", item="glass"),
    ),
}

# Joint angles in degrees: 0 hangs down, 90 points forward, 180 up.
REST = dict(lean=0, rise=0, near=(30, 90), far=(12, 60), face="smile", head_dy=0)
WAIT = (
    dict(REST),
    dict(REST, rise=0.5),
    dict(REST, face="closed"),
    dict(REST, near=(42, 96), cloth=True, head_dy=0.6, face="down"),
)
TRADE = (
    dict(REST, lean=-3, near=(14, 4), far=(8, 8), head_dy=0.9, face="down"),
    dict(REST, near=(18, 150), far=(10, 40), hold=True),
    dict(REST, lean=6, near=(74, 94), far=(14, 50), hold=True, face="open"),
    dict(REST, lean=6, near=(74, 96), far=(14, 50), face="happy", palm=True),
    dict(REST, lean=22, near=(12, 20), far=(8, 14), head_dy=1.2, face="happy"),
)
CLIPS = {
    "wait": {"poses": WAIT, "sequence": [0, 1, 0, 1, 0, 1, 2, 1, 0, 1, 3, 3, 1, 0, 1, 0],
             "fps": 4, "loop": True},
    "trade": {"poses": TRADE, "sequence": [0, 0, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4],
              "fps": 5, "loop": False},
}


class Pen:
    """Coordinates of one figure: x measured forward from the ground point (mirrored by the
    facing), y up from the feet; every point the drawing uses goes through here."""

    def __init__(self, gx, gy, facing):
        self.gx, self.gy, self.f = gx, gy, facing

    def p(self, fwd, up):
        return self.gx + self.f * fwd, self.gy - up

    def path(self, pts):
        return S.through(*(self.p(*q) for q in pts))


def _chain(start, lengths, angles):
    pts = [start]
    fwd, up = start
    for length, angle in zip(lengths, angles):
        a = math.radians(angle)
        fwd += length * math.sin(a)
        up -= length * math.cos(a)
        pts.append((fwd, up))
    return pts


def _rot(fwd, up, lean):
    """A point above the hip turned forward by `lean` degrees."""
    a = math.radians(lean)
    return fwd * math.cos(a) + up * math.sin(a), -fwd * math.sin(a) + up * math.cos(a)


def joints(pose):
    hip = (0.0, HIP_Y + pose["rise"])
    dx, dy = _rot(0, TORSO, pose["lean"])
    shoulder = (hip[0] + dx, hip[1] + dy)
    hx, hy = _rot(0, HEAD_R - 0.9 - pose["head_dy"], pose["lean"] * 0.6)
    head = (shoulder[0] + hx, shoulder[1] + hy)
    ax, ay = _rot(0.6, -1.6, pose["lean"])
    root = (shoulder[0] + ax, shoulder[1] + ay)
    return {
        "hip": hip, "shoulder": shoulder, "head": head,
        "near_leg": _chain((hip[0] + 0.6, hip[1] + 0.5), (THIGH, SHIN), (0, 0)),
        "far_leg": _chain((hip[0] - 0.6, hip[1] + 0.5), (THIGH, SHIN), (-4, -2)),
        "near_arm": _chain(root, (UPPER, FORE), pose["near"]),
        "far_arm": _chain(root, (UPPER, FORE), pose["far"]),
    }


# --- parts ---------------------------------------------------------------------------------


def _limb(s, pen, pts, colour, width):
    d = pen.path(pts)
    attrs = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    s.path(d, stroke=P.outline(colour), stroke_width=width + 2 * EDGE, **attrs)
    s.path(d, stroke=colour, stroke_width=width, **attrs)


def _hand(s, pen, at, skin):
    x, y = pen.p(*at)
    s.circle(x, y, 1.75, fill=skin, stroke=P.outline(skin), stroke_width=EDGE * 0.9)


def _leg(s, pen, pts, look, shade):
    colour = look["skin"] if look.get("skirt") else TROUSERS
    _limb(s, pen, pts, P.dark(colour, 0.12) if shade else colour, LEG_W - (0.8 if
                                                                          look.get("skirt") else 0))
    x, y = pen.p(*pts[-1])
    shoe = P.dark(P.INK, 0.1) if shade else P.INK
    s.ellipse(x + pen.f * 1.2, y + 0.2, 2.7, 1.45, fill=shoe, stroke=P.outline(shoe),
              stroke_width=EDGE * 0.9)


def _sleeve(look):
    return look.get("sleeve") or look["shirt"]


def _arm(s, pen, pts, look, shade):
    colour = _sleeve(look)
    _limb(s, pen, pts, P.dark(colour, 0.12) if shade else colour, ARM_W)
    _hand(s, pen, pts[-1], look["skin"])


def _torso_outline(pen, j, width, lean, bottom=-1.2, top=0.0):
    """Corner points of the torso box, from the hip (minus `bottom`) to the shoulder."""
    half = width / 2
    corners = [(-half, bottom), (half, bottom), (half, TORSO + top), (-half, TORSO + top)]
    hip = j["hip"]
    out = []
    for fwd, up in corners:
        rx, ry = _rot(fwd, up, lean)
        out.append(pen.p(hip[0] + rx, hip[1] + ry))
    return out


def _rounded(pts, r):
    """Path data of a polygon with its corners rounded by r."""
    d = []
    n = len(pts)
    for i in range(n):
        a, b, c = pts[i - 1], pts[i], pts[(i + 1) % n]
        la, lc = math.dist(a, b), math.dist(b, c)
        ka, kc = min(r, la / 2) / la, min(r, lc / 2) / lc
        p0 = (b[0] + (a[0] - b[0]) * ka, b[1] + (a[1] - b[1]) * ka)
        p1 = (b[0] + (c[0] - b[0]) * kc, b[1] + (c[1] - b[1]) * kc)
        d.append(f"{'M' if i == 0 else 'L'}{p0[0]:.2f} {p0[1]:.2f} "
                 f"Q{b[0]:.2f} {b[1]:.2f} {p1[0]:.2f} {p1[1]:.2f}")
    return " ".join(d) + " Z"


def _band(pen, j, lean, fwd0, fwd1, up0, up1):
    """A part of the torso between two heights and two depths (aprons, vests)."""
    hip = j["hip"]
    pts = []
    for fwd, up in ((fwd0, up0), (fwd1, up0), (fwd1, up1), (fwd0, up1)):
        rx, ry = _rot(fwd, up, lean)
        pts.append(pen.p(hip[0] + rx, hip[1] + ry))
    return pts


def _torso(s, pen, j, look, lean):
    half = SIDE_W / 2
    shirt = look["shirt"]
    S.blob(s, _rounded(_torso_outline(pen, j, SIDE_W, lean), 3.2), shirt, edge=EDGE,
           fill=S.lit(s, shirt, 0.18))
    if look.get("vest"):
        vest = look["vest"]
        s.path(_rounded(_band(pen, j, lean, -half + 0.3, half - 0.3, -0.6, TORSO - 0.6), 2.4),
               fill=S.lit(s, vest, 0.2), stroke=P.outline(vest), stroke_width=EDGE * 0.8)
        s.polygon(_band(pen, j, lean, half - 2.6, half - 0.3, TORSO - 5.5, TORSO - 0.4),
                  fill=shirt)
        for k in range(2):
            x, y = pen.p(*_hip_plus(j, lean, half - 1.2, TORSO - 6.5 - k * 2.4))
            s.circle(x, y, 0.6, fill=P.GOLD)
    if look.get("jacket"):
        for col in (half - 1.3, half - 3.8):
            for k in range(3):
                x, y = pen.p(*_hip_plus(j, lean, col, TORSO - 2.6 - k * 2.5))
                s.circle(x, y, 0.65, fill=P.GOLD, stroke=P.outline(P.GOLD), stroke_width=0.3)
        s.polygon(_band(pen, j, lean, -half + 0.4, half - 0.4, -0.4, 0.8),
                  fill=P.dark(shirt, 0.25))
    kind = look.get("apron_kind")
    if kind == "bib":
        apron = look["apron"]
        pts = _band(pen, j, lean, -0.4, half + 0.5, -4.2, TORSO - 2.2)
        s.path(_rounded(pts, 1.4), fill=S.lit(s, apron, 0.2), stroke=P.outline(apron),
               stroke_width=EDGE * 0.8)
        strap = _band(pen, j, lean, 0.4, 1.4, TORSO - 2.4, TORSO + 0.2)
        s.polygon(strap, fill=apron)
        pocket = _band(pen, j, lean, 1.2, half - 0.4, 0.6, 2.6)
        s.polygon(pocket, fill=P.dark(apron, 0.15))
        x, y = pen.p(*_hip_plus(j, lean, -half + 0.4, 1.4))
        s.circle(x, y, 1.1, fill=P.light(apron, 0.2), stroke=P.outline(apron),
                 stroke_width=0.5)
    elif kind == "frill":
        apron = look["apron"]
        pts = _band(pen, j, lean, -1.0, half + 0.5, -4.6, TORSO - 3.0)
        s.path(_rounded(pts, 1.6), fill=S.lit(s, apron, 0.1), stroke=P.outline(P.GREY),
               stroke_width=EDGE * 0.8)
        for k in range(3):
            x, y = pen.p(*_hip_plus(j, lean, -0.2 + k * 1.9, -4.6))
            s.circle(x, y, 0.9, fill=apron, stroke=P.outline(P.GREY), stroke_width=0.4)
    elif kind == "long":
        apron = look["apron"]
        pts = _band(pen, j, lean, -1.2, half + 0.6, -7.5, 1.2)
        s.path(_rounded(pts, 1.2), fill=S.lit(s, apron, 0.12),
               stroke=P.outline(apron if apron != "#FFFFFF" else P.GREY),
               stroke_width=EDGE * 0.8)
        s.polygon(_band(pen, j, lean, -half + 0.2, half + 0.6, 0.6, 1.6),
                  fill=P.dark(apron, 0.2))
    if look.get("bow"):
        x, y = pen.p(*_hip_plus(j, lean, half - 0.6, TORSO - 0.9))
        bow = look["bow"]
        s.polygon([(x - 1.8, y - 1.2), (x + 1.8, y + 1.2), (x + 1.8, y - 1.2), (x - 1.8, y + 1.2)],
                  fill=bow, stroke=P.outline(bow), stroke_width=0.5, stroke_linejoin="round")
        s.circle(x, y, 0.7, fill=P.dark(bow, 0.2))


def _hip_plus(j, lean, fwd, up):
    rx, ry = _rot(fwd, up, lean)
    return j["hip"][0] + rx, j["hip"][1] + ry


# --- head ----------------------------------------------------------------------------------


def _h(pen, c, r, u, v):
    """A point of the head in head radii: u forward, v down."""
    return pen.p(c[0] + u * r, c[1] - v * r)


def _smooth(pen, c, r, pts):
    """A closed path through head-radius points, rounded with quadratic midpoints."""
    q = [_h(pen, c, r, u, v) for u, v in pts]
    mids = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(q, q[1:] + q[:1])]
    d = [f"M{mids[-1][0]:.2f} {mids[-1][1]:.2f}"]
    for point, mid in zip(q, mids):
        d.append(f"Q{point[0]:.2f} {point[1]:.2f} {mid[0]:.2f} {mid[1]:.2f}")
    return " ".join(d) + " Z"


def _ring(start, end, n, radius):
    return [(radius * math.cos(math.radians(start + (end - start) * i / (n - 1))),
             radius * math.sin(math.radians(start + (end - start) * i / (n - 1))))
            for i in range(n)]


def _hair_back(s, pen, c, look):
    r, hair = HEAD_R, look["hair"]
    if look["style"] == "ponytail":
        pts = [(-0.75, -0.75), (-1.45, -0.55), (-1.75, 0.2), (-1.6, 1.15), (-1.3, 0.45),
               (-0.95, -0.05)]
        S.blob(s, _smooth(pen, c, r, pts), hair, edge=EDGE, fill=P.dark(hair, 0.08))
    elif look["style"] == "bob":
        pts = [(-0.6, -0.95), (-1.2, -0.3), (-1.2, 0.8), (-0.3, 0.85), (-0.2, 0.2)]
        S.blob(s, _smooth(pen, c, r, pts), hair, edge=EDGE, fill=P.dark(hair, 0.12))


def _hair_cap(look):
    top = _ring(-25, -190, 8, 1.1)
    if look["style"] == "bob":
        back = [(-1.12, 0.35), (-1.05, 0.8), (-0.4, 0.8), (-0.32, 0.1)]
    else:
        back = [(-1.02, 0.3), (-0.58, 0.32), (-0.42, -0.05)]
    return top + back + [(-0.1, -0.42), (0.3, -0.3), (0.62, -0.5), (0.98, -0.32)]


def _face(s, pen, c, look, expression):
    r, skin = HEAD_R, look["skin"]
    ex, ey = _h(pen, c, r, -0.38, 0.12)
    S.oval(s, ex, ey, r * 0.2, r * 0.28, skin, edge=EDGE * 0.8)
    cx, cy = pen.p(*c)
    focus = 60 if pen.f > 0 else 40
    s.circle(cx, cy, r, fill=s.radial([(0, P.light(skin, 0.15)), (0.75, skin),
                                       (1, P.dark(skin, 0.1))], focus, 40, 65),
             stroke=P.outline(skin), stroke_width=EDGE)
    x, y = _h(pen, c, r, 0.62, 0.42)
    s.ellipse(x, y, 0.2 * r, 0.12 * r, fill=P.CORAL, opacity=0.5)
    eyes = [(-0.02, 0.12, 0.82), (0.5, 0.12, 1.0)]
    closed = expression in ("closed", "happy")
    for u, v, k in eyes:
        x, y = _h(pen, c, r, u, v + (0.06 if expression == "down" else 0))
        if closed:
            bend = -1 if expression == "happy" else 1
            w = 0.15 * r * k
            s.path(f"M{x - w:.2f} {y:.2f} Q{x:.2f} {y + bend * 0.14 * r:.2f} {x + w:.2f} "
                   f"{y:.2f}", fill="none", stroke=P.INK, stroke_width=r * 0.1,
                   stroke_linecap="round")
        else:
            s.ellipse(x, y, 0.13 * r * k, 0.19 * r if expression != "down" else 0.14 * r,
                      fill=P.INK)
            s.circle(x - pen.f * 0.03 * r, y - 0.07 * r, 0.06 * r, fill="#FFFFFF")
    if look["woman"] and not closed:
        x, y = _h(pen, c, r, 0.5, 0.12)
        s.line(x + pen.f * 0.1 * r, y - 0.12 * r, x + pen.f * 0.24 * r, y - 0.22 * r,
               stroke=P.INK, stroke_width=r * 0.08, stroke_linecap="round")
    mx, my = _h(pen, c, r, 0.32, 0.52)
    w = 0.2 * r
    if expression in ("open", "happy"):
        s.path(f"M{mx - w:.2f} {my - 0.04 * r:.2f} Q{mx:.2f} {my + 0.42 * r:.2f} {mx + w:.2f} "
               f"{my - 0.04 * r:.2f} Z", fill=P.WINE, stroke=P.INK, stroke_width=r * 0.06)
    else:
        ink = P.dark(P.CORAL, 0.45) if look["woman"] else P.INK
        s.path(f"M{mx - w:.2f} {my:.2f} Q{mx:.2f} {my + 0.2 * r:.2f} {mx + w:.2f} {my:.2f}",
               fill="none", stroke=ink, stroke_width=r * 0.1, stroke_linecap="round")
    if look.get("moustache"):
        pts = [(0.14, 0.44), (0.42, 0.3), (0.72, 0.44), (0.42, 0.38)]
        s.path(_smooth(pen, c, r, pts), fill=look["hair"], stroke=P.outline(look["hair"]),
               stroke_width=0.6)


def _hat(s, pen, c, look):
    r, hat = HEAD_R, look.get("hat")
    if hat == "cap":
        colour = look["accent"]
        crown = _ring(-20, -200, 7, 1.14) + [(-1.05, -0.15), (0.9, -0.35)]
        S.blob(s, _smooth(pen, c, r, crown), colour, edge=EDGE, fill=S.lit(s, colour, 0.2))
        brim = [(0.55, -0.52), (1.55, -0.42), (1.5, -0.26), (0.6, -0.3)]
        S.blob(s, _smooth(pen, c, r, brim), colour, edge=EDGE * 0.9,
               fill=P.dark(colour, 0.15))
        x, y = _h(pen, c, r, -0.1, -1.12)
        s.circle(x, y, 0.9, fill=P.dark(colour, 0.2))
    elif hat == "bandana":
        colour = look["accent"]
        band = [(0.85, -0.55), (0.1, -1.02), (-0.75, -0.8), (-1.05, -0.3), (-0.85, -0.12),
                (-0.1, -0.6), (0.8, -0.3)]
        S.blob(s, _smooth(pen, c, r, band), colour, edge=EDGE * 0.9, fill=S.lit(s, colour, 0.2))
        knot = [(-1.0, -0.35), (-1.55, -0.65), (-1.45, -0.1), (-1.05, -0.12)]
        S.blob(s, _smooth(pen, c, r, knot), colour, edge=EDGE * 0.8, fill=P.dark(colour, 0.1))
        for u, v in ((0.3, -0.78), (-0.4, -0.72)):
            x, y = _h(pen, c, r, u, v)
            s.circle(x, y, 0.7, fill="#FFFFFF", opacity=0.85)
    elif hat == "headband":
        band = [(0.55, -0.82), (-0.1, -1.12), (-0.75, -0.9), (-0.65, -0.7), (-0.05, -0.9),
                (0.5, -0.62)]
        S.blob(s, _smooth(pen, c, r, band), "#FFFFFF", edge=EDGE * 0.8,
               fill=S.vertical(s, "#FFFFFF", P.dark(P.PORCELAIN, 0.1)))
        for u in (-0.55, -0.15, 0.25):
            x, y = _h(pen, c, r, u, -1.08 + abs(u) * 0.25)
            s.circle(x, y, 0.9, fill="#FFFFFF", stroke=P.outline(P.GREY), stroke_width=0.4)
    elif hat == "sidecap":
        colour = look["shirt"]
        cap = [(0.5, -0.78), (0.1, -1.28), (-0.7, -1.2), (-0.95, -0.72)]
        S.blob(s, _smooth(pen, c, r, cap), colour, edge=EDGE, fill=S.lit(s, colour, 0.2))
        x0, y0 = _h(pen, c, r, -0.95, -0.74)
        x1, y1 = _h(pen, c, r, 0.5, -0.8)
        s.line(x0, y0, x1, y1, stroke=look["accent"], stroke_width=1.1, stroke_linecap="round")


def _head(s, pen, j, look, expression):
    c = j["head"]
    r = HEAD_R
    _face(s, pen, c, look, expression)
    hair = look["hair"]
    if look["style"] == "bun":
        x, y = _h(pen, c, r, -0.45, -1.05)
        S.disc(s, x, y, r * 0.5, hair, edge=EDGE, fill=S.lit(s, hair, 0.22))
    S.blob(s, _smooth(pen, c, r, _hair_cap(look)), hair, edge=EDGE, fill=S.lit(s, hair, 0.22))
    x0, y0 = _h(pen, c, r, -0.45, -0.8)
    x1, y1 = _h(pen, c, r, 0.25, -0.9)
    s.path(f"M{x0:.2f} {y0:.2f} Q{(x0 + x1) / 2:.2f} {y0 - r * 0.2:.2f} {x1:.2f} {y1:.2f}",
           fill="none", stroke=P.light(hair, 0.45), stroke_width=r * 0.16,
           stroke_linecap="round", opacity=0.8)
    if look["style"] == "ponytail":
        x, y = _h(pen, c, r, -0.98, -0.5)
        s.circle(x, y, r * 0.22, fill=look["accent"], stroke=P.outline(look["accent"]),
                 stroke_width=0.8)
    _hat(s, pen, c, look)


# --- what the hands carry ------------------------------------------------------------------


def item(s, x, y, kind, f):
    """The order, sitting on a hand at (x, y); f is the facing, so steam leans back."""
    if kind in ("cup", "glass"):
        if kind == "cup":
            s.ellipse(x, y - 0.8, 4.2, 1.1, fill="#FFFFFF", stroke=P.outline(P.GREY),
                      stroke_width=0.6)
            S.box(s, x - 2.6, y - 5.6, 5.2, 4.6, "#FFFFFF", r=1.4, edge=0.8,
                  stroke=P.outline(P.GREY))
            s.rect(x - 2.2, y - 5.4, 4.4, 1.2, 0.6, fill=P.WALNUT)
            s.circle(x - f * 3.1, y - 3.5, 1.2, fill="none", stroke=P.outline(P.GREY),
                     stroke_width=0.7)
            for dx in (-1, 1):
                s.path(f"M{x + dx:.1f} {y - 6.5:.1f} q{-f * 1:.1f} -1.5 0 -3", fill="none",
                       stroke="#FFFFFF", stroke_width=0.8, stroke_linecap="round", opacity=0.9)
        else:
            s.path(f"M{x - 2.4:.1f} {y - 8:.1f} Q{x:.1f} {y - 3.4:.1f} {x + 2.4:.1f} "
                   f"{y - 8:.1f} Z", fill=P.light(P.GLASS, 0.4), stroke=P.outline(P.GLASS),
                   stroke_width=0.6)
            s.path(f"M{x - 1.9:.1f} {y - 7:.1f} Q{x:.1f} {y - 3.9:.1f} {x + 1.9:.1f} "
                   f"{y - 7:.1f} Z", fill=P.WINE)
            s.line(x, y - 4.4, x, y - 1, stroke=P.outline(P.GLASS), stroke_width=0.8)
            s.ellipse(x, y - 0.8, 2.2, 0.7, fill=P.light(P.GLASS, 0.4),
                      stroke=P.outline(P.GLASS), stroke_width=0.5)
        return
    s.ellipse(x, y - 0.9, 5.2, 1.3, fill="#FFFFFF", stroke=P.outline(P.GREY),
              stroke_width=0.6)
    if kind == "cake":
        s.polygon([(x - 3, y - 1.6), (x + 3, y - 1.6), (x + 3, y - 4.8), (x - 3, y - 3.4)],
                  fill=P.CREAM, stroke=P.outline(P.CREAM), stroke_width=0.6,
                  stroke_linejoin="round")
        s.polygon([(x - 3, y - 3.4), (x + 3, y - 4.8), (x + 3, y - 5.8), (x - 3, y - 4.4)],
                  fill=P.PINK)
        s.circle(x + 1.8, y - 6.4, 1, fill=P.RED)
    elif kind == "cloche":
        s.path(f"M{x - 4.4:.1f} {y - 1.6:.1f} A4.4 4 0 0 1 {x + 4.4:.1f} {y - 1.6:.1f} Z",
               fill=S.vertical(s, "#FFFFFF", P.CHROME), stroke=P.outline(P.CHROME),
               stroke_width=0.7)
        s.circle(x, y - 6, 0.9, fill=P.CHROME, stroke=P.outline(P.CHROME), stroke_width=0.4)
        s.path(f"M{x - 2.6:.1f} {y - 3:.1f} Q{x - 2:.1f} {y - 4.6:.1f} {x - 0.4:.1f} "
               f"{y - 5:.1f}", fill="none", stroke="#FFFFFF", stroke_width=0.7)
    elif kind == "plate":
        s.ellipse(x - 0.6, y - 2.2, 2.8, 1.4, fill=P.mix(P.WALNUT, P.ORANGE, 0.3),
                  stroke=P.outline(P.WALNUT), stroke_width=0.5)
        s.circle(x + 2, y - 2, 1.1, fill=P.GREEN)
        s.circle(x + 1, y - 2.9, 0.9, fill=P.RED)
    elif kind == "bowl":
        s.path(f"M{x - 3.6:.1f} {y - 4.2:.1f} Q{x:.1f} {y + 0.4:.1f} {x + 3.6:.1f} "
               f"{y - 4.2:.1f} Z", fill=P.light(P.CORAL, 0.1), stroke=P.outline(P.CORAL),
               stroke_width=0.6)
        s.ellipse(x, y - 4.2, 3.6, 0.9, fill=P.mix(P.YELLOW, P.ORANGE, 0.4))
        for dx in (-1.2, 1.2):
            s.path(f"M{x + dx:.1f} {y - 5.2:.1f} q{-f * 1:.1f} -1.5 0 -3", fill="none",
                   stroke="#FFFFFF", stroke_width=0.8, stroke_linecap="round", opacity=0.9)


# --- the figure ----------------------------------------------------------------------------


def waiter(s, look, pose, gx, gy, facing=FACING):
    pen = Pen(gx, gy, facing)
    j = joints(pose)
    S.shadow(s, gx, gy, 7, 1.8, opacity=0.28)
    _hair_back(s, pen, j["head"], look)
    _arm(s, pen, j["far_arm"], look, shade=True)
    _leg(s, pen, j["far_leg"], look, True)
    _leg(s, pen, j["near_leg"], look, False)
    if look.get("skirt"):
        pts = _band(pen, j, 0, -SIDE_W / 2 - 0.6, SIDE_W / 2 + 0.8, -5.0, 0)
        S.shape(s, pts, look["shirt"], edge=EDGE, fill=S.lit(s, look["shirt"], 0.2))
    _torso(s, pen, j, look, pose["lean"])
    _head(s, pen, j, look, pose["face"])
    hand = j["near_arm"][-1]
    if pose.get("hold"):
        _arm(s, pen, j["near_arm"], look, shade=False)
        x, y = pen.p(hand[0] + 1.2, hand[1] + 1.6)
        item(s, x, y, look["item"], facing)
        _hand(s, pen, hand, look["skin"])
        return
    if pose.get("cloth"):
        x, y = pen.p(hand[0] + 0.5, hand[1] - 0.6)
        s.rect(x - 3, y - 1, 6, 2.4, 0.8, fill="#FFFFFF", stroke=P.outline(P.GREY),
               stroke_width=0.5)
    _arm(s, pen, j["near_arm"], look, shade=False)


def resolved_look(kind, k):
    look = dict(LOOKS[kind][k])
    look["skin"] = tenants.SKIN[look["skin"]]
    look["hair"] = tenants.HAIR[look["hair"]]
    look.setdefault("accent", P.GOLD)
    return look


def drawing(kind, k, pose):
    w, h = FRAME[0] * U, FRAME[1] * U
    s = Svg(w, h)
    waiter(s, resolved_look(kind, k), pose, w * PIVOT[0], h)
    return s


def sprites():
    out = []
    for kind, count in BUILDINGS.items():
        for k in range(count):
            for clip, clip_def in CLIPS.items():
                for d, pose in enumerate(clip_def["poses"]):
                    out.append((f"public/waiter_{kind}{k}/{clip}{d}", drawing(kind, k, pose),
                                {"pivot": PIVOT}))
    return out


# --- the manifest ---------------------------------------------------------------------------


def _longest_queue(data, kind):
    levels = min(LINE_LEVELS[kind], len(data["lineUpPrice"]))
    return int(data["lineValue"]) * levels


def manifest(data):
    """Content/Waiters.json: the waiter counts, frame, clips and every place in building
    units (origin at the building's centre, y up)."""
    return {
        "waiters": dict(BUILDINGS),
        "frameSize": [FRAME[0] * U, FRAME[1] * U],
        "pivot": PIVOT,
        "clips": {name: {"drawings": len(clip_def["poses"]), "sequence": clip_def["sequence"],
                         "fps": clip_def["fps"], "loop": clip_def["loop"]}
                  for name, clip_def in CLIPS.items()},
        "places": {kind: public.places(kind, _longest_queue(data, kind)) for kind in BUILDINGS},
    }


def manifests(content):
    data = json.loads((pathlib.Path(content) / "Data.json").read_text())
    return {"Waiters.json": manifest(data)}
