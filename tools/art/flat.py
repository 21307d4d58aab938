"""Shape helpers for the small sprites drawn by the hundred (the tenant figures' frames).

They draw what `shapes` draws, in the set's colours and outlines, but written so the game's
rasteriser takes a fraction of the time: measured on it, any curved element (a circle, a
rounded rect, a Bezier) costs about four times a polygon, a stroke about as much as a
second fill, and a gradient cannot be seen on a 20-pixel figure. So here every curve is
flattened into a polygon in the generator (fine enough for the largest zoom), outlines are
a larger polygon underneath, and fills are flat.
"""

import math
import re
from contextlib import contextmanager

import palette as P
from svg import Svg
from shapes import EDGE, heart, rng, sparkle_points, star_points  # noqa: F401

TOL = 0.12                 # largest gap between a curve and its polygon, in sprite pixels


def _n(v):
    text = f"{v:.1f}"
    return "0" if text in ("-0.0", "0.0") else text.rstrip("0").rstrip(".")


def pt(x, y):
    return f"{_n(x)} {_n(y)}"


def _steps(length_or_radius, angle=2 * math.pi):
    r = max(length_or_radius, 0.3)
    step = 2 * math.acos(max(-1.0, 1 - TOL / r))
    return max(2, min(32, math.ceil(angle / max(step, 1e-3))))


# --- curves to points --------------------------------------------------------------------------


def arc_pts(cx, cy, rx, ry, a0, a1, rotation=0.0, include_start=True):
    """Points on an ellipse from angle a0 to a1 (radians, y down)."""
    n = _steps(max(rx, ry), abs(a1 - a0))
    cr, sr = math.cos(rotation), math.sin(rotation)
    out = []
    for i in range(0 if include_start else 1, n + 1):
        a = a0 + (a1 - a0) * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * cr - y * sr, cy + x * sr + y * cr))
    return out


def circle_pts(cx, cy, r):
    return arc_pts(cx, cy, r, r, 0, 2 * math.pi)[:-1]


def ellipse_pts(cx, cy, rx, ry, rotation=0.0):
    return arc_pts(cx, cy, rx, ry, 0, 2 * math.pi, rotation)[:-1]


def rrect_pts(x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    if r < 0.2:
        return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    out = []
    for cx, cy, a in ((x + w - r, y + r, -math.pi / 2), (x + w - r, y + h - r, 0),
                      (x + r, y + h - r, math.pi / 2), (x + r, y + r, math.pi)):
        out += arc_pts(cx, cy, r, r, a, a + math.pi / 2)
    return out


def _quad(p0, c, p1):
    n = max(2, min(12, math.ceil(math.sqrt(math.dist(p0, c) + math.dist(c, p1)) * 0.9)))
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * c[0] + t * t * p1[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * c[1] + t * t * p1[1])
            for t in (i / n for i in range(1, n + 1))]


def _cubic(p0, c0, c1, p1):
    n = max(2, min(16, math.ceil(math.sqrt(math.dist(p0, c0) + math.dist(c0, c1) +
                                           math.dist(c1, p1)) * 0.9)))
    out = []
    for i in range(1, n + 1):
        t = i / n
        u = 1 - t
        a, b, c, d = u ** 3, 3 * u * u * t, 3 * u * t * t, t ** 3
        out.append((a * p0[0] + b * c0[0] + c * c1[0] + d * p1[0],
                    a * p0[1] + b * c0[1] + c * c1[1] + d * p1[1]))
    return out


def _svg_arc(p0, rx, ry, rot, large, sweep, p1):
    """Points of an SVG elliptical arc command (endpoint form), without p0."""
    if rx < 1e-6 or ry < 1e-6 or math.dist(p0, p1) < 1e-6:
        return [p1]
    phi = math.radians(rot)
    cp, sp = math.cos(phi), math.sin(phi)
    dx, dy = (p0[0] - p1[0]) / 2, (p0[1] - p1[1]) / 2
    x1, y1 = cp * dx + sp * dy, -sp * dx + cp * dy
    lam = (x1 / rx) ** 2 + (y1 / ry) ** 2
    if lam > 1:
        rx, ry = rx * math.sqrt(lam), ry * math.sqrt(lam)
    num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1
    den = rx * rx * y1 * y1 + ry * ry * x1 * x1
    k = math.sqrt(max(0.0, num / den)) * (-1 if large == sweep else 1)
    cx1, cy1 = k * rx * y1 / ry, -k * ry * x1 / rx
    cx = cp * cx1 - sp * cy1 + (p0[0] + p1[0]) / 2
    cy = sp * cx1 + cp * cy1 + (p0[1] + p1[1]) / 2
    a0 = math.atan2((y1 - cy1) / ry, (x1 - cx1) / rx)
    a1 = math.atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx)
    da = a1 - a0
    if sweep and da < 0:
        da += 2 * math.pi
    elif not sweep and da > 0:
        da -= 2 * math.pi
    pts = arc_pts(cx, cy, rx, ry, a0, a0 + da, phi, include_start=False)
    pts[-1] = p1
    return pts


_TOKEN = re.compile(r"[MmLlHhVvQqCcAaZz]|-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?")


def flatten(d):
    """Path data to subpaths of points: [(points, closed)]."""
    tokens = _TOKEN.findall(d)
    subpaths, pts = [], []
    cur = start = (0.0, 0.0)
    i, cmd = 0, "M"

    def num():
        nonlocal i
        i += 1
        return float(tokens[i - 1])

    while i < len(tokens):
        if re.match(r"[A-Za-z]", tokens[i]):
            cmd = tokens[i]
            i += 1
            if cmd in "Zz":
                if pts:
                    subpaths.append((pts, True))
                pts, cur = [], start
                continue
        rel = cmd.islower()
        ox, oy = cur if rel else (0.0, 0.0)
        c = cmd.upper()
        if c == "M":
            if pts:
                subpaths.append((pts, False))
            cur = start = (ox + num(), oy + num())
            pts = [cur]
            cmd = "l" if rel else "L"
        elif c == "L":
            cur = (ox + num(), oy + num())
            pts.append(cur)
        elif c == "H":
            cur = ((ox if rel else 0.0) + num(), cur[1])
            pts.append(cur)
        elif c == "V":
            cur = (cur[0], (oy if rel else 0.0) + num())
            pts.append(cur)
        elif c == "Q":
            q = (ox + num(), oy + num())
            p1 = (ox + num(), oy + num())
            pts += _quad(cur, q, p1)
            cur = p1
        elif c == "C":
            c0 = (ox + num(), oy + num())
            c1 = (ox + num(), oy + num())
            p1 = (ox + num(), oy + num())
            pts += _cubic(cur, c0, c1, p1)
            cur = p1
        elif c == "A":
            rx, ry, rot, large, sweep = num(), num(), num(), num(), num()
            p1 = (ox + num(), oy + num())
            pts += _svg_arc(cur, rx, ry, rot, int(large), int(sweep), p1)
            cur = p1
        else:
            raise ValueError(f"unsupported path command {cmd}")
    if pts:
        subpaths.append((pts, False))
    return subpaths


def _poly_d(subpaths):
    out = []
    for pts, _closed in subpaths:
        out.append("M" + " ".join(pt(x, y) for x, y in pts) + " Z")
    return " ".join(out)


# --- the document ------------------------------------------------------------------------------


def _flat_colour(stops):
    """A gradient's stand-in: the colour halfway along it."""
    a, b = stops[0][1], stops[-1][1]
    return P.mix(a, b, 0.5)


class FlatSvg(Svg):
    """An Svg whose circles, ellipses, rounded rects, curves and strokes are written as
    filled polygons, and whose gradients are flat: the same drawing code, drawn cheaply."""

    @contextmanager
    def group(self, transform=None, opacity=None):
        if transform is None and opacity is None:
            yield self
            return
        with Svg.group(self, transform, opacity):
            yield self

    def linear(self, stops, *args, **kw):
        return self.mono or _flat_colour(stops)

    def radial(self, stops, *args, **kw):
        return self.mono or _flat_colour(stops)

    def _poly(self, pts, attrs):
        self.el("polygon", points=" ".join(f"{_n(x)},{_n(y)}" for x, y in pts), **attrs)

    def _outlined(self, outline, attrs):
        """A closed shape given as outline(d): the points grown by d."""
        attrs = dict(attrs)
        stroke = attrs.pop("stroke", None)
        width = attrs.pop("stroke_width", None) or 1
        for key in ("stroke_linejoin", "stroke_linecap"):
            attrs.pop(key, None)
        fill = attrs.get("fill", "#000000")
        see_through = attrs.get("opacity") is not None or attrs.get("fill_opacity") is not None
        if not stroke or stroke == "none":
            self._poly(outline(0), attrs)
        elif fill == "none":
            ring = [outline(width / 2), outline(-width / 2)[::-1]]
            d = " ".join("M" + " ".join(pt(x, y) for x, y in pts) + " Z" for pts in ring)
            attrs.update(fill=stroke, fill_rule="evenodd")
            self.el("path", d=d, **attrs)
        elif see_through:
            self._poly(outline(0), dict(attrs, stroke=stroke, stroke_width=width))
        else:
            self._poly(outline(width / 2), dict(attrs, fill=stroke))
            self._poly(outline(-width / 2), attrs)

    def circle(self, cx, cy, r, **attrs):
        self._outlined(lambda d: circle_pts(cx, cy, max(0.1, r + d)), attrs)

    def ellipse(self, cx, cy, rx, ry, **attrs):
        self._outlined(lambda d: ellipse_pts(cx, cy, max(0.1, rx + d), max(0.1, ry + d)),
                       attrs)

    def rect(self, x, y, w, h, r=0, **attrs):
        self._outlined(lambda d: rrect_pts(x - d, y - d, w + 2 * d, h + 2 * d, max(0, r + d)),
                       attrs)

    def path(self, d, **attrs):
        subpaths = flatten(d)
        stroke = attrs.get("stroke")
        if attrs.get("fill") == "none":
            width = attrs.get("stroke_width") or 1
            for pts, closed in subpaths:
                if closed:
                    pts = pts + pts[:1]
                self._poly(capsule_pts(pts, width / 2),
                           {"fill": stroke, "opacity": attrs.get("opacity")})
            return
        attrs = {k: v for k, v in attrs.items() if k not in ("stroke_linejoin", "stroke_linecap")}
        if stroke and len(subpaths) == 1 and attrs.get("opacity") is None:
            # The outline as a grown copy underneath.
            pts = subpaths[0][0]
            width = attrs.get("stroke_width") or 1
            fill_attrs = {k: v for k, v in attrs.items() if k not in ("stroke", "stroke_width")}
            self._poly(grow(pts, width / 2), dict(fill_attrs, fill=stroke))
            self._poly(grow(pts, -width / 2), fill_attrs)
            return
        self.el("path", d=_poly_d(subpaths), **attrs)

    def line(self, x1, y1, x2, y2, **attrs):
        self.polyline([(x1, y1), (x2, y2)], **attrs)

    def polyline(self, pts, **attrs):
        width = attrs.get("stroke_width") or 1
        self._poly(capsule_pts(list(pts), width / 2),
                   {"fill": attrs.get("stroke"), "opacity": attrs.get("opacity")})

    def polygon(self, pts, **attrs):
        attrs = {k: v for k, v in attrs.items() if k != "stroke_linejoin"}
        if attrs.get("stroke") and attrs.get("fill") not in (None, "none") and \
                attrs.get("opacity") is None:
            width = attrs.pop("stroke_width", None) or 1
            stroke = attrs.pop("stroke")
            self._poly(grow(list(pts), width / 2), dict(attrs, fill=stroke))
            self._poly(grow(list(pts), -width / 2), attrs)
            return
        self._poly(list(pts), attrs)


# --- outlined shapes ---------------------------------------------------------------------------


def box(s, x, y, w, h, colour, r=3, edge=EDGE, fill=None, stroke=None, opacity=None):
    ink = (stroke or P.outline(colour)) if edge else None
    s.rect(x, y, w, h, r, fill=fill or colour, stroke=ink, stroke_width=edge or None,
           opacity=opacity)


def disc(s, cx, cy, r, colour, edge=EDGE, fill=None, stroke=None):
    ink = (stroke or P.outline(colour)) if edge else None
    s.circle(cx, cy, r, fill=fill or colour, stroke=ink, stroke_width=edge or None)


def oval(s, cx, cy, rx, ry, colour, edge=EDGE, fill=None, transform=None):
    s.ellipse(cx, cy, rx, ry, fill=fill or colour, stroke=P.outline(colour) if edge else None,
              stroke_width=edge or None, transform=transform)


def blob(s, d, colour, edge=EDGE, fill=None, opacity=None):
    s.path(d, fill=fill or colour, stroke=P.outline(colour) if edge else None,
           stroke_width=edge or None, opacity=opacity)


def grow(pts, d):
    """A polygon with every edge moved outward by d (inward when negative), corners mitred
    and kept from spiking: the outline of a shape without a stroke. Good for offsets small
    beside the shape's edges, which is what outlines are."""
    n = len(pts)
    area = sum(pts[i][0] * pts[(i + 1) % n][1] - pts[(i + 1) % n][0] * pts[i][1]
               for i in range(n))
    sign = 1 if area > 0 else -1
    lines = []
    for i in range(n):
        (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % n]
        length = math.hypot(x1 - x0, y1 - y0) or 1e-6
        nx, ny = (y1 - y0) / length * sign, -(x1 - x0) / length * sign
        lines.append(((x0 + nx * d, y0 + ny * d), (x1 - x0, y1 - y0)))
    out = []
    for i in range(n):
        (p, u), (q, v) = lines[i - 1], lines[i]
        cross = u[0] * v[1] - u[1] * v[0]
        if abs(cross) < 1e-9:
            out.append(q)
            continue
        t = ((q[0] - p[0]) * v[1] - (q[1] - p[1]) * v[0]) / cross
        x, y = p[0] + u[0] * t, p[1] + u[1] * t
        ox, oy = pts[i]
        far = math.hypot(x - ox, y - oy)
        if far > abs(d) * 2.5:          # keep sharp corners from spiking
            k = abs(d) * 2.5 / far
            x, y = ox + (x - ox) * k, oy + (y - oy) * k
        out.append((x, y))
    return out


def shape(s, pts, colour, edge=EDGE, fill=None, opacity=None):
    """A polygon with a darker outline."""
    s.polygon(pts, fill=fill or colour, stroke=P.outline(colour) if edge else None,
              stroke_width=edge or None, opacity=opacity)


def shadow(s, cx, cy, rx, ry, opacity=0.22):
    s.ellipse(cx, cy, rx, ry, fill=P.UI_SHADOW, opacity=opacity)


# --- lines and limbs ---------------------------------------------------------------------------


def capsule_pts(pts, half):
    """The outline of a stroke of half-width `half` along the polyline: round ends, round
    outer bends, as one polygon."""
    if len(pts) == 1 or all(math.dist(pts[0], p) < 1e-6 for p in pts):
        return circle_pts(pts[0][0], pts[0][1], half)
    pts = [p for i, p in enumerate(pts) if i == 0 or math.dist(p, pts[i - 1]) > 1e-6]
    angles = [math.atan2(b[1] - a[1], b[0] - a[0]) for a, b in zip(pts, pts[1:])]
    out = []

    def offset(p, a, side):
        return (p[0] - math.sin(a) * half * side, p[1] + math.cos(a) * half * side)

    # Down one side, round the end, back along the other, round the start.
    # The same side of travel on the way back is the other side of the limb.
    side = 1
    for seq, angs in ((pts, angles), (pts[::-1], [a + math.pi for a in angles[::-1]])):
        out.append(offset(seq[0], angs[0], side))
        for k in range(1, len(seq) - 1):
            a0, a1 = angs[k - 1], angs[k]
            turn = (a1 - a0 + math.pi) % (2 * math.pi) - math.pi
            if turn * side < 0:         # the outer side of the bend: round it
                out += arc_pts(seq[k][0], seq[k][1], half, half, a0 + side * math.pi / 2,
                               a0 + side * math.pi / 2 + turn)
            else:                       # the inner side: where the two edges meet
                m = (a0 + a1) / 2
                k_len = half / max(0.3, math.cos(turn / 2))
                out.append((seq[k][0] - math.sin(m) * k_len * side,
                            seq[k][1] + math.cos(m) * k_len * side))
        end = seq[-1]
        a = angs[-1]
        out += arc_pts(end[0], end[1], half, half, a + side * math.pi / 2,
                       a + side * math.pi / 2 - side * math.pi)[:-1]
    return out


def limb(s, pts, colour, width, edge=1.1):
    """A limb of the given width with a darker outline `edge` wide: two polygons."""
    s._poly(capsule_pts(pts, width / 2 + edge), {"fill": P.outline(colour)})
    s._poly(capsule_pts(pts, width / 2), {"fill": colour})


def line(s, pts, colour, width, opacity=None):
    """A line through the points with round ends, as one polygon."""
    s.polygon(capsule_pts(list(pts), width / 2), fill=colour, opacity=opacity)


def bar(s, x0, y0, x1, y1, width, colour, opacity=None):
    """A straight line with square ends."""
    length = math.hypot(x1 - x0, y1 - y0) or 1e-6
    nx, ny = (y0 - y1) / length * width / 2, (x1 - x0) / length * width / 2
    s.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)],
              fill=colour, opacity=opacity)


def bumpy(pts, bulge=0.45, centre=None):
    """Path data of a closed outline through pts whose every edge bulges outward by
    `bulge` of its length: curls, puffs and foam as one shape."""
    if centre is None:
        centre = (sum(x for x, _ in pts) / len(pts), sum(y for _, y in pts) / len(pts))
    cx, cy = centre
    d = [f"M{pt(*pts[0])}"]
    for a, b in zip(pts, pts[1:] + pts[:1]):
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        ex, ey = b[0] - a[0], b[1] - a[1]
        length = math.hypot(ex, ey) or 1e-6
        nx, ny = ey / length, -ex / length
        if nx * (mx - cx) + ny * (my - cy) < 0:
            nx, ny = -nx, -ny
        k = length * bulge
        d.append(f"Q{pt(mx + nx * k, my + ny * k)} {pt(*b)}")
    return " ".join(d) + " Z"
