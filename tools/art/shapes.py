"""Shape helpers every sprite is drawn with, so the whole set shares one look:
soft gradients lit from the upper left, rounded corners, a 2 px darker outline on props.

Coordinates are SVG pixels (y down). World sprites use U pixels per world unit.
"""

import math
import random
import zlib

import palette as P

U = 32          # nominal pixels per world unit
EDGE = 2        # outline width of props, in nominal pixels


def rng(name):
    """A random generator seeded by a name, so every sprite comes out the same each run."""
    return random.Random(zlib.crc32(name.encode()))


# --- paint -------------------------------------------------------------------------------------


def lit(s, colour, amount=0.18):
    """The standard fill: lighter toward the upper left, darker toward the lower right."""
    return s.linear([(0, P.light(colour, amount)), (1, P.dark(colour, amount * 0.8))],
                    0, 0, 45, 100)


def vertical(s, top, bottom, *middle):
    """A top-to-bottom gradient; optional (offset, colour) stops in between."""
    return s.linear([(0, top), *middle, (1, bottom)])


def horizontal(s, left, right):
    return s.linear([(0, left), (1, right)], 0, 0, 100, 0)


def fade(s, colour, opacity=1.0, cx=50, cy=50):
    """A radial fade from colour to fully transparent at the edge."""
    return s.radial([(0, colour, opacity), (0.55, colour, opacity * 0.45), (1, colour, 0)],
                    cx, cy, 50)


# --- basic props -------------------------------------------------------------------------------


def box(s, x, y, w, h, colour, r=3, edge=EDGE, fill=None, stroke=None, opacity=None):
    """A rounded box in the lit fill with a darker outline: the basic prop shape."""
    s.rect(x, y, w, h, r, fill=fill or lit(s, colour), opacity=opacity,
           stroke=(stroke or P.outline(colour)) if edge else None,
           stroke_width=edge if edge else None, stroke_linejoin="round" if edge else None)


def gloss(s, x, y, w, h, r=2, opacity=0.4):
    """A white highlight fading downward across the top part of a shape."""
    s.rect(x, y, w, h, r, fill=s.linear([(0, "#FFFFFF", opacity), (1, "#FFFFFF", 0)]))


def shadow(s, cx, cy, rx, ry, opacity=0.32):
    """A soft contact shadow; silhouettes have none."""
    if s.mono:
        return
    s.ellipse(cx, cy, rx, ry, fill=fade(s, P.UI_SHADOW, opacity))


def glow(s, cx, cy, rx, ry, colour, opacity=0.6):
    if s.mono:
        return
    s.ellipse(cx, cy, rx, ry, fill=fade(s, colour, opacity))


def disc(s, cx, cy, r, colour, edge=EDGE, fill=None):
    s.circle(cx, cy, r, fill=fill or lit(s, colour), stroke=P.outline(colour),
             stroke_width=edge)


def oval(s, cx, cy, rx, ry, colour, edge=EDGE, fill=None):
    s.ellipse(cx, cy, rx, ry, fill=fill or lit(s, colour), stroke=P.outline(colour),
              stroke_width=edge)


def shape(s, pts, colour, edge=EDGE, fill=None):
    s.polygon(pts, fill=fill or lit(s, colour), stroke=P.outline(colour), stroke_width=edge,
              stroke_linejoin="round")


def blob(s, d, colour, edge=EDGE, fill=None):
    """A path in the lit fill with outline."""
    s.path(d, fill=fill or lit(s, colour), stroke=P.outline(colour), stroke_width=edge,
           stroke_linejoin="round")


def stroke(s, pts, colour, width=EDGE, opacity=None):
    s.polyline(pts, stroke=colour, stroke_width=width, stroke_linecap="round",
               stroke_linejoin="round", opacity=opacity)


def tube(s, d, colour, width, highlight=False):
    """A stroked path with an outline on both sides: pipes, poles, taps, rails."""
    attrs = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    s.path(d, stroke=P.outline(colour), stroke_width=width + EDGE, **attrs)
    s.path(d, stroke=colour, stroke_width=width, **attrs)
    if highlight:
        s.path(d, stroke=P.light(colour, 0.4), stroke_width=width * 0.3, opacity=0.7, **attrs)


def through(*pts):
    """Path data of straight segments through the points."""
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts)


def union(s, circles, colour, edge=EDGE, shade=True):
    """Overlapping circles outlined as one shape (bushes, tree crowns, clouds, foam).

    The outline pass is drawn first, thick; the fill pass covers its inner half, so only the
    outer edge of the union stays outlined."""
    ink = P.outline(colour)
    if edge:
        for cx, cy, r in circles:
            s.circle(cx, cy, r + edge / 2, fill=ink)
    for cx, cy, r in circles:
        s.circle(cx, cy, r, fill=colour)
    if shade:
        for cx, cy, r in circles:
            s.circle(cx + r * 0.18, cy + r * 0.22, r * 0.8, fill=P.dark(colour, 0.12),
                     opacity=0.5)
        for cx, cy, r in circles:
            s.circle(cx - r * 0.25, cy - r * 0.3, r * 0.5, fill=P.light(colour, 0.25),
                     opacity=0.7)


# --- geometry ----------------------------------------------------------------------------------


def star_points(cx, cy, outer, inner, n=5, rotation=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(rotation + i * 180 / n)
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def clip(poly, x0, y0, x1, y1):
    """A polygon cut to a rectangle (Sutherland-Hodgman): stripes and patterns stay inside
    their shape without clip-path, which the rasteriser ignores."""
    def cut(pts, inside, cross):
        out = []
        for i, cur in enumerate(pts):
            prev = pts[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cross(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cross(prev, cur))
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    pts = list(poly)
    for inside, cross in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                          (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        if not pts:
            break
        pts = cut(pts, inside, cross)
    return pts


def diagonal_stripes(s, x, y, w, h, colour, width, gap, slant=1.0, opacity=None):
    """Slanted stripes inside a rectangle (hazard bands, wallpaper, awnings)."""
    step = width + gap
    start = x - h * abs(slant) - step
    k = 0
    while start + k * step < x + w + step:
        x0 = start + k * step
        quad = [(x0, y + h), (x0 + width, y + h), (x0 + width + h * slant, y),
                (x0 + h * slant, y)]
        pts = clip(quad, x, y, x + w, y + h)
        if len(pts) >= 3:
            s.polygon(pts, fill=colour, opacity=opacity)
        k += 1


# --- surfaces ----------------------------------------------------------------------------------


def grain(s, x, y, w, h, colour, seed, lines=3, opacity=0.35):
    """Wood grain: a few long soft waves across a board."""
    r = rng(seed)
    ink = P.dark(colour, 0.35)
    for i in range(lines):
        gy = y + h * (i + 0.5 + r.uniform(-0.25, 0.25)) / lines
        amp = h / lines * 0.25
        x1 = x + w * r.uniform(0.05, 0.2)
        x2 = x + w * r.uniform(0.75, 0.95)
        mid = (x1 + x2) / 2
        s.path(f"M{x1:.1f} {gy:.1f} Q{mid:.1f} {gy + amp * r.choice((-1, 1)):.1f} "
               f"{x2:.1f} {gy:.1f}", fill="none", stroke=ink, stroke_width=1,
               stroke_linecap="round", opacity=opacity)


def planks(s, x, y, w, h, colour, rows, seed, joint=1.0):
    """Boards in rows with staggered joints (floors, crates, fences)."""
    r = rng(seed)
    row_h = h / rows
    seam = P.dark(colour, 0.3)
    for i in range(rows):
        ry = y + i * row_h
        tone = P.mix(colour, P.light(colour, 0.15) if i % 2 else P.dark(colour, 0.06), 0.6)
        s.rect(x, ry, w, row_h, fill=tone)
        grain(s, x, ry, w, row_h, colour, f"{seed}{i}", lines=1, opacity=0.25)
        jx = x + r.uniform(0.1, 0.4) * w
        while jx < x + w - 4:
            s.line(jx, ry + 1, jx, ry + row_h - 1, stroke=seam, stroke_width=joint,
                   opacity=0.6)
            jx += w * r.uniform(0.3, 0.5)
        if i:
            s.line(x, ry, x + w, ry, stroke=seam, stroke_width=joint, opacity=0.7)


def tiles(s, x, y, w, h, size, colour, grout_opacity=0.5):
    """A square tile grid with light grout lines."""
    s.rect(x, y, w, h, fill=lit(s, colour, 0.1))
    grout = P.dark(colour, 0.2)
    gx = x + size
    while gx < x + w - 0.5:
        s.line(gx, y, gx, y + h, stroke=grout, stroke_width=1, opacity=grout_opacity)
        gx += size
    gy = y + size
    while gy < y + h - 0.5:
        s.line(x, gy, x + w, gy, stroke=grout, stroke_width=1, opacity=grout_opacity)
        gy += size


def bricks(s, x, y, w, h, colour, bw=16, bh=8, opacity=0.35):
    """Running-bond brick joints over a facade colour."""
    joint = P.light(colour, 0.35)
    rows = int(h // bh)
    for i in range(1, rows + 1):
        s.line(x, y + i * bh, x + w, y + i * bh, stroke=joint, stroke_width=1,
               opacity=opacity)
    for i in range(rows + 1):
        offset = (bw / 2) * (i % 2)
        bx = x + offset
        while bx < x + w:
            if bx > x:
                s.line(bx, y + i * bh, bx, min(y + h, y + (i + 1) * bh), stroke=joint,
                       stroke_width=1, opacity=opacity)
            bx += bw


def dots(s, x, y, w, h, colour, step, r, opacity=0.6):
    """A polka-dot print (fabric, wallpaper)."""
    row = 0
    py = y + step / 2
    while py < y + h:
        px = x + step / 2 + (step / 2 if row % 2 else 0)
        while px < x + w:
            s.circle(px, py, r, fill=colour, opacity=opacity)
            px += step
        py += step / 2
        row += 1


def dashes(s, pts, colour, dash=5, gap=3, width=1.5, opacity=None, closed=True):
    """A dashed line through the points, cut into segments here: the rasteriser's own
    dash patterns break up when a sprite is drawn large."""
    pts = list(pts) + ([pts[0]] if closed else [])
    d = []
    on, left = True, dash
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        at = 0.0
        while at < length - 1e-6:
            step = min(left, length - at)
            if on:
                a, b = at / length, (at + step) / length
                d.append(f"M{x0 + (x1 - x0) * a:.1f} {y0 + (y1 - y0) * a:.1f} "
                         f"L{x0 + (x1 - x0) * b:.1f} {y0 + (y1 - y0) * b:.1f}")
            at += step
            left -= step
            if left <= 1e-6:
                on = not on
                left = dash if on else gap
    s.path(" ".join(d), fill="none", stroke=colour, stroke_width=width,
           stroke_linecap="round", opacity=opacity)


def ellipse_points(cx, cy, rx, ry, n=32):
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n))
            for i in range(n)]


# --- parts shared by many sprites --------------------------------------------------------------


def window(s, x, y, w, h, glass="day", frame=P.TRIM, bars=(1, 1), sill=True, r=3):
    """A framed window. glass: "day" (sky reflection), "lit" (warm lamp light), "dark"."""
    if sill:
        box(s, x - 3, y + h - 2, w + 6, 6, frame, r=2)
    box(s, x, y, w, h, frame, r=r)
    inset = max(3, min(w, h) * 0.09)
    gx, gy, gw, gh = x + inset, y + inset, w - 2 * inset, h - 2 * inset
    colours = {
        "day": (P.light(P.SKY_DAY_TOP, 0.2), P.light(P.GLASS, 0.5)),
        "lit": (P.LAMP, P.mix(P.LAMP, P.ORANGE, 0.35)),
        "dark": (P.mix(P.NAVY, P.SKY_NIGHT_TOP, 0.4), P.NAVY),
    }[glass]
    s.rect(gx, gy, gw, gh, max(1, r - 1), fill=vertical(s, *colours))
    if glass != "dark":
        streak = [(gx + gw * 0.15, gy + gh), (gx + gw * 0.4, gy + gh), (gx + gw * 0.75, gy),
                  (gx + gw * 0.5, gy)]
        s.polygon(clip(streak, gx, gy, gx + gw, gy + gh), fill="#FFFFFF", opacity=0.3)
    cols, rows = bars
    bar = max(2, inset * 0.7)
    for i in range(1, cols + 1):
        bx = gx + gw * i / (cols + 1) - bar / 2
        s.rect(bx, gy, bar, gh, fill=lit(s, frame))
    for i in range(1, rows + 1):
        by = gy + gh * i / (rows + 1) - bar / 2
        s.rect(gx, by, gw, bar, fill=lit(s, frame))


def curtain(s, x, y, w, h, colour, side):
    """One drape gathered toward its outer side ("left" or "right"), with folds."""
    outer = x if side == "left" else x + w
    inner = x + w if side == "left" else x
    waist = y + h * 0.62
    pinch = outer + (inner - outer) * 0.35
    d = (f"M{outer:.1f} {y:.1f} L{inner:.1f} {y:.1f} "
         f"Q{inner:.1f} {waist - h * 0.2:.1f} {pinch:.1f} {waist:.1f} "
         f"Q{pinch + (inner - pinch) * 0.5:.1f} {y + h * 0.85:.1f} "
         f"{outer + (inner - outer) * 0.55:.1f} {y + h:.1f} L{outer:.1f} {y + h:.1f} Z")
    blob(s, d, colour, fill=lit(s, colour, 0.2))
    fold = P.dark(colour, 0.25)
    for k in (0.3, 0.6):
        fx = outer + (inner - outer) * k * 0.6
        s.line(fx, y + 3, fx, y + h - 3, stroke=fold, stroke_width=1.5, opacity=0.5)
    s.rect(min(outer, pinch) - 1 if side == "left" else pinch - 2, waist - 2,
           abs(pinch - outer) + 3, 4, 1, fill=P.GOLD)


def curtains(s, x, y, w, h, colour, rod=P.WOOD_DARK):
    """A pair of drapes on a rod around a window area."""
    cw = w * 0.3
    curtain(s, x, y, cw, h, colour, "left")
    curtain(s, x + w - cw, y, cw, h, colour, "right")
    box(s, x - 4, y - 4, w + 8, 4, rod, r=2)
    disc(s, x - 5, y - 2, 3, rod, edge=1)
    disc(s, x + w + 5, y - 2, 3, rod, edge=1)


def leaf(s, bx, by, length, width, angle, colour, edge=1.5):
    """A pointed leaf from its base along `angle` degrees (0 = right, -90 = up)."""
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    tx, ty = bx + dx * length, by + dy * length
    nx, ny = -dy * width, dx * width
    mx, my = bx + dx * length * 0.45, by + dy * length * 0.45
    d = (f"M{bx:.1f} {by:.1f} Q{mx + nx:.1f} {my + ny:.1f} {tx:.1f} {ty:.1f} "
         f"Q{mx - nx:.1f} {my - ny:.1f} {bx:.1f} {by:.1f} Z")
    blob(s, d, colour, edge=edge, fill=lit(s, colour, 0.22))
    s.line(bx, by, bx + dx * length * 0.8, by + dy * length * 0.8,
           stroke=P.light(colour, 0.35), stroke_width=1, opacity=0.7)


def fan_of_leaves(s, bx, by, size, colour, seed, count=7, spread=150):
    """Leaves fanning up from one point (pot plants, palms, weeds)."""
    r = rng(seed)
    for i in range(count):
        t = i / max(1, count - 1)
        angle = -90 - spread / 2 + spread * t + r.uniform(-8, 8)
        length = size * (0.7 + 0.3 * math.sin(math.pi * t)) * r.uniform(0.85, 1.05)
        tone = P.mix(colour, P.LEAF_DARK, r.uniform(0, 0.35))
        leaf(s, bx, by, length, length * 0.28, angle, tone)


def pot(s, cx, top, w, h, colour):
    """A tapered flower pot with a rim."""
    shape(s, [(cx - w / 2, top), (cx + w / 2, top), (cx + w * 0.38, top + h),
              (cx - w * 0.38, top + h)], colour)
    box(s, cx - w / 2 - 2, top - 2, w + 4, h * 0.22 + 2, colour, r=2)


def awning(s, x, y, w, h, colour, stripes):
    """A striped canvas awning leaning out, with a scalloped hem."""
    sw = w / stripes
    ink = P.outline(colour)
    for i in range(stripes):
        c = colour if i % 2 == 0 else "#FFFFFF"
        s.polygon([(x + i * sw, y), (x + (i + 1) * sw, y), (x + (i + 1) * sw + 4, y + h),
                   (x + i * sw + 4, y + h)], fill=c)
        cx = x + i * sw + sw / 2 + 4
        s.path(f"M{cx - sw / 2:.1f} {y + h:.1f} A{sw / 2:.1f} {sw / 2.6:.1f} 0 0 0 "
               f"{cx + sw / 2:.1f} {y + h:.1f} Z", fill=c, stroke=ink, stroke_width=1.5)
    s.polygon([(x, y), (x + w, y), (x + w + 4, y + h), (x + 4, y + h)], fill="none",
              stroke=ink, stroke_width=2, stroke_linejoin="round")


def railing(s, x, y, w, h, colour, spacing=8, edge=1.5):
    """A top rail with thin balusters below it."""
    ink = P.outline(colour)
    bx = x + spacing / 2
    while bx < x + w:
        s.rect(bx - 1, y, 2, h, fill=colour, stroke=ink, stroke_width=0.5)
        bx += spacing
    box(s, x, y - 2, w, 4, colour, r=2, edge=edge)


def vent(s, x, y, w, h, colour=P.STEEL, slats=4):
    box(s, x, y, w, h, colour, r=2)
    gap = h / (slats + 1)
    for i in range(1, slats + 1):
        s.rect(x + 3, y + i * gap - 1, w - 6, 2, 1, fill=P.dark(colour, 0.45))


def cloud(s, cx, cy, size, colour=P.CLOUD, opacity=1.0, edge=0):
    """A puffy cloud with a flat-ish bottom."""
    circles = [(cx - size * 0.9, cy + size * 0.1, size * 0.45),
               (cx - size * 0.35, cy - size * 0.2, size * 0.6),
               (cx + size * 0.35, cy - size * 0.05, size * 0.5),
               (cx + size * 0.9, cy + size * 0.15, size * 0.38)]
    with s.group(opacity=opacity if opacity != 1 else None):
        union(s, circles, colour, edge=edge, shade=False)
        s.rect(cx - size * 0.9, cy + size * 0.05, size * 1.8, size * 0.48, size * 0.24,
               fill=colour)
        for x, y, r in circles:
            s.circle(x + r * 0.1, y + r * 0.35, r * 0.7, fill=P.mix(colour, P.SKY_DAY_TOP,
                                                                    0.12), opacity=0.45)


# --- symbols (used by icons, decals, effects) --------------------------------------------------


def coin(s, cx, cy, r, edge=EDGE):
    """A gold coin embossed with a little house."""
    disc(s, cx, cy, r, P.GOLD, edge=edge, fill=s.linear(
        [(0, P.light(P.YELLOW, 0.35)), (0.55, P.YELLOW), (1, P.mix(P.GOLD, P.ORANGE, 0.4))],
        0, 0, 70, 100))
    s.circle(cx, cy, r * 0.74, fill="none", stroke=P.dark(P.GOLD, 0.2),
             stroke_width=max(1, r * 0.09), opacity=0.7)
    k = r * 0.36
    house = [(cx, cy - k * 1.05), (cx + k, cy - k * 0.1), (cx + k * 0.7, cy - k * 0.1),
             (cx + k * 0.7, cy + k * 0.85), (cx - k * 0.7, cy + k * 0.85),
             (cx - k * 0.7, cy - k * 0.1), (cx - k, cy - k * 0.1)]
    s.polygon(house, fill=P.dark(P.GOLD, 0.12))
    s.ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.28, r * 0.16, fill="#FFFFFF", opacity=0.6,
              transform=f"rotate(-35 {cx - r * 0.35:.1f} {cy - r * 0.45:.1f})")


def gem(s, cx, cy, r, colour=None, edge=EDGE):
    """A cut diamond: crown facets on top, pavilion to a point below."""
    base = colour or "#58C8F2"
    top = cy - r * 0.55
    girdle = cy - r * 0.1
    pts = [(cx - r * 0.55, top), (cx + r * 0.55, top), (cx + r, girdle), (cx, cy + r * 0.9),
           (cx - r, girdle)]
    shape(s, pts, base, edge=edge, fill=s.linear(
        [(0, P.light(base, 0.5)), (1, P.dark(base, 0.15))], 0, 0, 60, 100))
    s.polygon([(cx - r * 0.55, top), (cx - r * 0.2, girdle), (cx - r, girdle)],
              fill=P.light(base, 0.6))
    s.polygon([(cx - r * 0.2, girdle), (cx + r * 0.2, girdle), (cx, top)],
              fill=P.light(base, 0.35))
    s.polygon([(cx + r * 0.55, top), (cx + r, girdle), (cx + r * 0.2, girdle)],
              fill=P.light(base, 0.15))
    s.polygon([(cx - r, girdle), (cx - r * 0.2, girdle), (cx, cy + r * 0.9)],
              fill=P.light(base, 0.25))
    s.polygon([(cx + r * 0.2, girdle), (cx + r, girdle), (cx, cy + r * 0.9)],
              fill=P.dark(base, 0.2))
    s.polygon(pts, fill="none", stroke=P.outline(base), stroke_width=edge,
              stroke_linejoin="round")


def drop(s, cx, cy, r, colour=P.WATER, edge=EDGE):
    """A water drop: round at the bottom, pointed at the top; (cx, cy) is its round centre."""
    d = (f"M{cx:.1f} {cy - r * 1.75:.1f} "
         f"C{cx + r * 0.35:.1f} {cy - r * 1.1:.1f} {cx + r:.1f} {cy - r * 0.6:.1f} "
         f"{cx + r:.1f} {cy:.1f} A{r:.1f} {r:.1f} 0 0 1 {cx - r:.1f} {cy:.1f} "
         f"C{cx - r:.1f} {cy - r * 0.6:.1f} {cx - r * 0.35:.1f} {cy - r * 1.1:.1f} "
         f"{cx:.1f} {cy - r * 1.75:.1f} Z")
    blob(s, d, colour, edge=edge, fill=s.linear(
        [(0, P.light(colour, 0.45)), (1, P.dark(colour, 0.15))], 0, 0, 50, 100))
    s.ellipse(cx - r * 0.4, cy - r * 0.2, r * 0.2, r * 0.4, fill="#FFFFFF", opacity=0.7)


def bolt(s, cx, cy, h, colour=P.ELECTRIC, edge=EDGE):
    """A lightning bolt, h tall, centred on (cx, cy)."""
    k = h / 10
    pts = [(cx + 1.2 * k, cy - 5 * k), (cx - 3 * k, cy + 0.8 * k), (cx - 0.2 * k, cy + 0.8 * k),
           (cx - 1.4 * k, cy + 5 * k), (cx + 3 * k, cy - 1 * k), (cx + 0.2 * k, cy - 1 * k),
           (cx + 1.6 * k, cy - 5 * k)]
    shape(s, pts, colour, edge=edge, fill=s.linear(
        [(0, P.light(colour, 0.45)), (1, P.mix(colour, P.ORANGE, 0.45))], 0, 0, 40, 100))


def padlock(s, cx, cy, size, body=P.GOLD, edge=EDGE):
    """A padlock centred on (cx, cy), size = body width."""
    w = size
    h = size * 0.78
    top = cy - h * 0.2
    shackle = (f"M{cx - w * 0.3:.1f} {top:.1f} V{top - w * 0.22:.1f} "
               f"A{w * 0.3:.1f} {w * 0.3:.1f} 0 0 1 {cx + w * 0.3:.1f} {top - w * 0.22:.1f} "
               f"V{top:.1f}")
    tube(s, shackle, P.CHROME, w * 0.1)
    box(s, cx - w / 2, top, w, h, body, r=w * 0.16, edge=edge)
    gloss(s, cx - w / 2 + 2, top + 2, w - 4, h * 0.4, r=w * 0.12, opacity=0.45)
    s.circle(cx, top + h * 0.42, w * 0.1, fill=P.INK)
    s.rect(cx - w * 0.04, top + h * 0.45, w * 0.08, h * 0.3, w * 0.03, fill=P.INK)


def heart(cx, cy, r):
    """Path data of a heart centred near (cx, cy)."""
    return (f"M{cx:.1f} {cy + r:.1f} C{cx - r * 1.6:.1f} {cy - r * 0.2:.1f} "
            f"{cx - r * 0.8:.1f} {cy - r * 1.4:.1f} {cx:.1f} {cy - r * 0.5:.1f} "
            f"C{cx + r * 0.8:.1f} {cy - r * 1.4:.1f} {cx + r * 1.6:.1f} {cy - r * 0.2:.1f} "
            f"{cx:.1f} {cy + r:.1f} Z")


def crescent(cx, cy, r):
    """Path data of a crescent moon lit on its left, r being the outer radius."""
    return (f"M{cx:.1f} {cy - r:.1f} A{r:.1f} {r:.1f} 0 1 0 {cx:.1f} {cy + r:.1f} "
            f"A{r * 1.25:.1f} {r * 1.25:.1f} 0 0 1 {cx:.1f} {cy - r:.1f} Z")


def sparkle_points(cx, cy, r):
    """A four-pointed twinkle."""
    return star_points(cx, cy, r, r * 0.28, n=4, rotation=-90)
