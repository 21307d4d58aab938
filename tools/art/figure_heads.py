"""Heads of the tenant figures: face, hair in the portraits' nine styles, and each kind's
head sign (chef's hat, sunglasses pushed up, round glasses).

A head is drawn in one of two views: "side" is three-quarter facing right (the face fills
the right of the circle, the hair the back on the left), "front" faces the viewer. A left
facing head is the side view mirrored by the caller. Coordinates are sprite pixels, y down;
(cx, cy) is the head's centre and r its radius.
"""

import math

import flat as S
import palette as P

EDGE = 1.2                 # outline of head parts at figure size


def _p(cx, cy, r, u, v):
    return f"{cx + u * r:.2f} {cy + v * r:.2f}"


def _arc_path(cx, cy, r, pts, close=True):
    """Path data through (u, v) points in head units, smoothed with quadratic midpoints."""
    if len(pts) < 3:
        return "M" + " L".join(_p(cx, cy, r, u, v) for u, v in pts) + (" Z" if close else "")
    mids = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(pts, pts[1:] + pts[:1])]
    d = [f"M{_p(cx, cy, r, *mids[-1])}"]
    for point, mid in zip(pts, mids):
        d.append(f"Q{_p(cx, cy, r, *point)} {_p(cx, cy, r, *mid)}")
    return " ".join(d) + " Z"


def _ring(start, end, n, radius, v_scale=1.0):
    """(u, v) points on a circle from angle start to end (degrees, 0 = right, 90 = down)."""
    out = []
    for i in range(n):
        a = math.radians(start + (end - start) * i / (n - 1))
        out.append((radius * math.cos(a), radius * math.sin(a) * v_scale))
    return out


# --- hair ------------------------------------------------------------------------------------
# Each style is a list of (u, v) outline points for the part over the head ("cap"), and
# optionally a part behind head and shoulders ("back"). Points run round the shape once.


def _cap_side(style):
    """The crown of hair in the three-quarter view: over the top from the forehead on the
    right to the nape on the left, back along the hairline."""
    top = _ring(-25, -190, 8, 1.1)
    if style in ("bob",):
        back = [(-1.12, 0.35), (-1.05, 0.78), (-0.4, 0.78), (-0.32, 0.1)]
    elif style in ("long", "wavy"):
        back = [(-1.1, 0.45), (-0.55, 0.45), (-0.4, 0.0)]
    else:
        back = [(-1.02, 0.3), (-0.58, 0.32), (-0.42, -0.05)]
    fringe = [(-0.1, -0.42), (0.3, -0.3), (0.62, -0.5), (0.98, -0.32)]
    return top + back + fringe


def _cap_front(style):
    top = _ring(-5, -175, 9, 1.1)
    if style == "bob":
        sides = ([(-1.14, 0.3), (-1.06, 0.8), (-0.78, 0.8), (-0.8, 0.0)],
                 [(0.8, 0.0), (0.78, 0.8), (1.06, 0.8), (1.14, 0.3)])
    elif style in ("long", "wavy"):
        sides = ([(-1.12, 0.4), (-0.84, 0.45), (-0.84, 0.0)],
                 [(0.84, 0.0), (0.84, 0.45), (1.12, 0.4)])
    else:
        sides = ([(-1.06, 0.18), (-0.86, 0.12)], [(0.86, 0.12), (1.06, 0.18)])
    fringe = [(-0.6, -0.38), (-0.2, -0.5), (0.2, -0.36), (0.6, -0.5)]
    return top + sides[0] + fringe + sides[1]


def _back(style, view):
    """Hair behind head and shoulders: drawn before the body."""
    if style == "long":
        side = [(-0.7, -0.9), (-1.2, -0.2), (-1.25, 1.3), (-1.05, 2.05), (-0.2, 1.95),
                (-0.1, 0.6)]
        front = [(-1.15, -0.4), (-1.3, 1.0), (-1.2, 2.0), (1.2, 2.0), (1.3, 1.0), (1.15, -0.4)]
    elif style == "wavy":
        side = [(-0.7, -0.9), (-1.2, -0.2), (-1.35, 0.7), (-1.1, 1.3), (-1.3, 1.95),
                (-0.35, 2.05), (-0.45, 1.35), (-0.1, 0.6)]
        front = [(-1.15, -0.4), (-1.4, 0.7), (-1.15, 1.3), (-1.35, 2.0), (1.35, 2.0),
                 (1.15, 1.3), (1.4, 0.7), (1.15, -0.4)]
    else:
        return None
    return side if view == "side" else front


def _ponytail(view):
    if view == "side":
        return [(-0.75, -0.75), (-1.45, -0.55), (-1.75, 0.2), (-1.6, 1.15), (-1.3, 0.45),
                (-0.95, -0.05)]
    return [(0.7, -0.8), (1.35, -0.6), (1.55, 0.2), (1.35, 0.95), (1.1, 0.3), (0.85, -0.2)]


def hair_back(s, cx, cy, r, look, view):
    """The part of the hair that lies behind the body (long hair, ponytail)."""
    colour = look.hair
    pts = _back(look.style, view)
    if pts:
        S.blob(s, _arc_path(cx, cy, r, pts), colour, edge=EDGE, fill=P.dark(colour, 0.12))
    if look.style == "ponytail":
        S.blob(s, _arc_path(cx, cy, r, _ponytail(view)), colour, edge=EDGE,
               fill=P.dark(colour, 0.08))
        u, v = (-0.98, -0.5) if view == "side" else (0.85, -0.55)
        S.disc(s, cx + u * r, cy + v * r, r * 0.22, look.accent, edge=0.8)


def _spikes(view):
    if view == "side":
        return [(-0.95, -0.55), (-0.75, -1.45), (-0.4, -0.95), (-0.1, -1.6), (0.15, -1.0),
                (0.55, -1.45), (0.65, -0.8), (1.15, -0.7), (0.9, -0.25)]
    return [(-1.0, -0.3), (-1.1, -1.05), (-0.55, -0.9), (-0.3, -1.6), (0.05, -1.0),
            (0.4, -1.6), (0.6, -0.9), (1.1, -1.05), (1.0, -0.3)]


def _quiff(view):
    if view == "side":
        return [(-0.2, -0.95), (0.2, -1.5), (0.85, -1.55), (1.25, -1.1), (1.0, -0.45),
                (0.5, -0.75)]
    return [(-0.75, -0.85), (-0.35, -1.5), (0.4, -1.6), (0.95, -1.15), (0.8, -0.6),
            (0.1, -0.95)]


def hair_front(s, cx, cy, r, look, view):
    """The crown of hair over the head, with the style's volume on top."""
    colour = look.hair
    style = look.style
    fill = colour
    if style == "curly":
        if view == "side":
            ring = _ring(-15, -195, 8, 1.18) + [(-1.1, 0.38), (-0.62, 0.42), (-0.5, -0.05),
                                                (0.1, -0.46), (0.7, -0.42)]
        else:
            ring = ([(-1.12, 0.3)] + _ring(-172, -8, 9, 1.2) +
                    [(1.12, 0.3), (0.8, 0.0), (0.3, -0.46), (-0.3, -0.46), (-0.8, 0.0)])
        pts = [(cx + u * r, cy + v * r) for u, v in ring]
        S.blob(s, S.bumpy(pts, 0.32, (cx, cy - 0.3 * r)), colour, edge=EDGE, fill=colour)
        return
    if style == "spiky":
        S.blob(s, _arc_path(cx, cy, r, _spikes(view)), colour, edge=EDGE, fill=fill)
    if style == "quiff":
        S.blob(s, _arc_path(cx, cy, r, _quiff(view)), colour, edge=EDGE, fill=fill)
    if style == "bun":
        u, v = (-0.45, -1.05) if view == "side" else (0, -1.15)
        S.disc(s, cx + u * r, cy + v * r, r * 0.5, colour, edge=EDGE, fill=fill)
    cap = _cap_side(style) if view == "side" else _cap_front(style)
    S.blob(s, _arc_path(cx, cy, r, cap), colour, edge=EDGE, fill=fill)
    if style == "quiff":
        # The swoop again over the crown's outline, so the two read as one shape.
        s.path(_arc_path(cx, cy, r, _quiff(view)), fill=colour)


# --- face ------------------------------------------------------------------------------------
# Outlines here are filled shapes, not strokes: a stroke costs the rasteriser several times
# what a fill does, and a frame has a dozen of them.


def _arc(x0, y0, x1, y1, bend, thick):
    """Path data of a curved line drawn as a thin filled crescent, thick in the middle and
    pointed at the ends: a smile, a closed eye, a brow."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    return (f"M{S.pt(x0, y0)} Q{S.pt(mx, my + bend)} {S.pt(x1, y1)} "
            f"Q{S.pt(mx, my + bend - thick * (1 if bend >= 0 else -1))} {S.pt(x0, y0)} Z")


def eye_points(cx, cy, r, view):
    if view == "side":
        return [(cx - 0.02 * r, cy + 0.12 * r, 0.82), (cx + 0.5 * r, cy + 0.12 * r, 1.0)]
    return [(cx - 0.38 * r, cy + 0.12 * r, 1.0), (cx + 0.38 * r, cy + 0.12 * r, 1.0)]


def face(s, cx, cy, r, look, view, expression="smile", lenses=None):
    skin = look.skin
    if view == "side":
        S.oval(s, cx - 0.38 * r, cy + 0.12 * r, r * 0.2, r * 0.28, skin, edge=EDGE * 0.8)
    S.disc(s, cx, cy, r, skin, edge=EDGE)
    cheek_x = cx + (0.62 * r if view == "side" else 0.55 * r)
    s.ellipse(cheek_x, cy + 0.42 * r, 0.2 * r, 0.12 * r, fill=P.CORAL, opacity=0.5)
    if view == "front":
        s.ellipse(cx - 0.55 * r, cy + 0.42 * r, 0.2 * r, 0.12 * r, fill=P.CORAL, opacity=0.5)
    if lenses:
        lenses(s)
    closed = expression in ("closed", "happy", "sleep")
    for ex, ey, k in eye_points(cx, cy, r, view):
        if closed:
            bend = -0.16 * r if expression == "happy" else 0.16 * r
            w = 0.17 * r * k
            s.path(_arc(ex - w, ey, ex + w, ey, bend, 0.1 * r), fill=P.INK)
        else:
            s.ellipse(ex, ey, 0.13 * r * k, 0.19 * r, fill=P.INK)
    if look.woman and not closed:
        ex, ey, _ = eye_points(cx, cy, r, view)[-1]
        s.polygon([(ex + 0.06 * r, ey - 0.16 * r), (ex + 0.3 * r, ey - 0.26 * r),
                   (ex + 0.12 * r, ey - 0.06 * r)], fill=P.INK)
    mouth(s, cx + (0.32 * r if view == "side" else 0), cy + 0.52 * r, r, expression,
          look.woman)
    if look.moustache:
        mx = cx + (0.42 * r if view == "side" else 0)
        s.path(f"M{S.pt(mx - 0.3 * r, cy + 0.44 * r)} Q{S.pt(mx, cy + 0.24 * r)} "
               f"{S.pt(mx + 0.3 * r, cy + 0.44 * r)} Q{S.pt(mx, cy + 0.38 * r)} "
               f"{S.pt(mx - 0.3 * r, cy + 0.44 * r)} Z", fill=P.dark(look.hair, 0.1))


def mouth(s, x, y, r, expression, woman):
    ink = P.dark(P.CORAL, 0.45) if woman else P.INK
    w = 0.2 * r
    if expression in ("open", "happy", "talk"):
        h = (0.26 if expression != "talk" else 0.18) * r * 1.6
        e = 0.06 * r
        s.path(f"M{S.pt(x - w - e, y - 0.06 * r)} Q{S.pt(x, y + h + e * 2)} "
               f"{S.pt(x + w + e, y - 0.06 * r)} Z", fill=P.INK)
        s.path(f"M{S.pt(x - w, y - 0.02 * r)} Q{S.pt(x, y + h)} {S.pt(x + w, y - 0.02 * r)} Z",
               fill=P.WINE)
    elif expression == "o":
        s.ellipse(x, y + 0.04 * r, 0.13 * r, 0.16 * r, fill=P.INK)
        s.ellipse(x, y + 0.05 * r, 0.07 * r, 0.1 * r, fill=P.WINE)
    elif expression == "sleep":
        s.ellipse(x, y + 0.02 * r, 0.07 * r, 0.06 * r, fill=P.dark(P.CORAL, 0.3))
    else:
        s.path(_arc(x - w, y, x + w, y, 0.2 * r, 0.11 * r), fill=ink)


# --- kind signs on the head ------------------------------------------------------------------


def chef_hat(s, cx, cy, r, view):
    """A puffy hat: the gourmet's sign, white against every hair colour."""
    x = cx + (0.12 * r if view == "side" else 0)
    band_y = cy - 0.74 * r
    top = [(x - 0.8 * r, band_y), (x - 0.95 * r, band_y - 0.55 * r),
           (x - 0.5 * r, band_y - 1.05 * r), (x + 0.1 * r, band_y - 1.2 * r),
           (x + 0.62 * r, band_y - 1.0 * r), (x + 0.95 * r, band_y - 0.5 * r),
           (x + 0.8 * r, band_y)]
    S.blob(s, S.bumpy(top, 0.28, (x, band_y)), P.PORCELAIN, edge=EDGE, fill="#FFFFFF")
    S.box(s, x - 0.84 * r, band_y - 0.3 * r, 1.68 * r, 0.55 * r, P.PORCELAIN, r=0.2 * r,
          edge=EDGE, fill=P.PORCELAIN)


def sunglasses(s, cx, cy, r, view):
    """Dark lenses in a gold frame pushed up on the hair: the model's sign."""
    if view == "side":
        lenses = [(cx + 0.2 * r, cy - 0.78 * r, 0.3), (cx + 0.78 * r, cy - 0.6 * r, 0.26)]
    else:
        lenses = [(cx - 0.42 * r, cy - 0.72 * r, 0.3), (cx + 0.42 * r, cy - 0.72 * r, 0.3)]
    (x0, y0, _), (x1, y1, _) = lenses
    t = 0.07 * r
    s.polygon([(x0, y0 - t), (x1, y1 - t), (x1, y1 + t), (x0, y0 + t)], fill=P.GOLD)
    for x, y, k in lenses:
        s.ellipse(x, y, k * r * 1.05 + t, 0.24 * r + t, fill=P.GOLD)
        s.ellipse(x, y, k * r * 1.05 - t * 0.4, 0.24 * r - t * 0.4, fill="#4A3A5E")


def hoop(s, cx, cy, r, view):
    spots = ([(cx - 0.38 * r, cy + 0.55 * r)] if view == "side" else
             [(cx - 1.0 * r, cy + 0.45 * r), (cx + 1.0 * r, cy + 0.45 * r)])
    for x, y in spots:
        s.circle(x, y, 0.14 * r, fill=P.GOLD)


def glasses(cx, cy, r, view, frame):
    """Round frames, the student's sign: drawn under the eyes so they show through."""
    def draw(s):
        eyes = eye_points(cx, cy, r, view)
        t = 0.05 * r
        (x0, y0, k0), (x1, y1, k1) = eyes
        s.polygon([(x0, y0 - t), (x1, y1 - t), (x1, y1 + t), (x0, y0 + t)], fill=frame)
        if view == "side":
            s.polygon([(x0, y0 - t), (cx - 0.42 * r, cy - 0.02 * r - t),
                       (cx - 0.42 * r, cy - 0.02 * r + t), (x0, y0 + t)], fill=frame)
        for ex, ey, k in eyes:
            s.ellipse(ex, ey, 0.27 * r * k + t, 0.27 * r + t, fill=frame)
            s.ellipse(ex, ey, 0.27 * r * k - t, 0.27 * r - t, fill=P.mix(frame, "#FFFFFF", 0.8))
    return draw


def head(s, cx, cy, r, look, view="side", expression="smile", hat=True):
    """The whole head: face, hair and the kind's sign. The back part of long hair is drawn
    separately (hair_back), before the body."""
    lenses = glasses(cx, cy, r, view, look.glasses) if look.kind == "student" else None
    face(s, cx, cy, r, look, view, expression, lenses)
    hair_front(s, cx, cy, r, look, view)
    if look.kind == "model":
        sunglasses(s, cx, cy, r, view)
        if look.woman:
            hoop(s, cx, cy, r, view)
    elif look.kind == "gourmet" and hat:
        chef_hat(s, cx, cy, r, view)
