"""Things the tenant figures hold and the little signs around them: phone, book, pan,
broom, suitcase, cup, bedding, bath foam, hearts, notes and sleep letters.

Props in a hand take the hand's point (x, y); the rest take where they go. Sizes are
figure pixels: a prop must still read when the figure is 20 pixels tall on screen, so
each is one clear shape in a strong colour with the usual darker outline.
"""

import math

import flat as S
import palette as P

EDGE = 1.0


def briefcase(s, x, y, look=None):
    S.box(s, x - 3.4, y + 0.6, 6.8, 5.0, P.WALNUT, r=1.2, edge=EDGE)
    s.rect(x - 1.2, y - 0.6, 2.4, 1.4, 0.6, fill="none", stroke=P.outline(P.WALNUT),
           stroke_width=0.9)
    s.rect(x - 0.6, y + 2.2, 1.2, 1.0, 0.3, fill=P.GOLD)


def phone(s, x, y, look=None, lit=True):
    S.box(s, x - 1.0, y - 2.6, 2.2, 3.8, P.INK, r=0.6, edge=0.6)
    if lit:
        s.rect(x - 0.5, y - 2.1, 1.2, 2.4, 0.3, fill=P.light(P.BLUE, 0.4))


def newspaper(s, x, y, look=None, turned=False):
    """A folded paper held open in front of the chest."""
    w, h = 7.5, 6.4
    x0 = x - 2.0 - (0.6 if turned else 0)
    S.shape(s, [(x0, y - h + 1), (x0 + w, y - h + 0.3), (x0 + w + 0.4, y + 0.9), (x0, y + 1.4)],
            "#F2EFE6", edge=EDGE)
    ink = P.GREY_DARK
    s.rect(x0 + 1, y - h + 2, w - 2.2, 1.2, fill=ink, opacity=0.8)
    for k in range(3):
        s.line(x0 + 1, y - h + 4.2 + k * 1.3, x0 + w - 1.4, y - h + 4.0 + k * 1.3, stroke=ink,
               stroke_width=0.6, opacity=0.6)
    if turned:
        s.polygon([(x0 + w * 0.5, y - h + 0.6), (x0 + w + 1.6, y - h - 0.4),
                   (x0 + w + 1.2, y + 0.2), (x0 + w * 0.5, y + 1.1)], fill="#FFFFFF",
                  stroke=P.outline("#F2EFE6"), stroke_width=0.8)


def book(s, x, y, look=None, turning=False):
    """An open book held up in front, its cover toward the viewer's side."""
    colour = look.accent if look else P.RED
    S.shape(s, [(x - 1.5, y - 5.2), (x + 3.8, y - 6.2), (x + 4.4, y - 0.4), (x - 1.0, y + 0.6)],
            colour, edge=EDGE)
    s.polygon([(x - 0.6, y - 4.6), (x + 3.2, y - 5.4), (x + 3.6, y - 1.0), (x - 0.3, y - 0.2)],
              fill="#FFFFFF")
    if turning:
        s.polygon([(x + 1.4, y - 5.0), (x + 5.4, y - 7.6), (x + 5.6, y - 2.6), (x + 1.6, y - 0.8)],
                  fill="#FFFFFF", stroke=P.GREY, stroke_width=0.6)
    else:
        s.line(x + 1.5, y - 5.0, x + 1.8, y - 0.6, stroke=P.GREY, stroke_width=0.6)


def bowl(s, x, y, look=None):
    s.path(f"M{x - 3.4:.2f} {y - 1.2:.2f} Q{x - 3.0:.2f} {y + 2.6:.2f} {x:.2f} {y + 2.6:.2f} "
           f"Q{x + 3.0:.2f} {y + 2.6:.2f} {x + 3.4:.2f} {y - 1.2:.2f} Z",
           fill=P.light(P.CORAL, 0.4),
           stroke=P.outline(P.CORAL), stroke_width=EDGE)
    s.ellipse(x, y - 1.2, 3.2, 0.9, fill="#FFFFFF", stroke=P.outline(P.CORAL), stroke_width=0.6)


def spoon(s, x, y, look=None, up=False):
    tip = (x + 1.2, y - 3.6) if not up else (x + 2.6, y - 2.6)
    s.line(x, y, tip[0], tip[1], stroke=P.CHROME, stroke_width=1.0, stroke_linecap="round")
    s.ellipse(tip[0], tip[1], 0.9, 1.2, fill=P.CHROME, stroke=P.STEEL, stroke_width=0.5)


def laptop(s, x, top, look=None, glow=True):
    """A laptop on a table top at height `top`, open toward a user on its left: the lid's
    back is what the viewer sees, with a round sticker on it."""
    S.box(s, x - 6, top - 1.4, 9.6, 1.8, P.GREY, r=0.6, edge=EDGE)
    if glow:
        s.polygon([(x - 4.5, top - 1.4), (x + 1.8, top - 1.4), (x + 3.0, top - 8.6)],
                  fill=P.light(P.BLUE, 0.6), opacity=0.5)
    S.shape(s, [(x + 1.4, top - 1.2), (x + 3.6, top - 1.2), (x + 5.6, top - 10.4),
                (x + 2.8, top - 10.6)], P.STEEL_DARK, edge=EDGE)
    s.circle(x + 3.4, top - 5.8, 0.8, fill=P.light(P.CORAL, 0.2))


def teacup(s, x, y, look=None, steam=False):
    S.box(s, x - 1.8, y - 2.6, 3.6, 3.0, "#FFFFFF", r=1.0, edge=EDGE * 0.9)
    s.path(f"M{x + 1.8:.2f} {y - 2.0:.2f} q1.6 0.4 0 1.8", fill="none",
           stroke=P.outline("#FFFFFF"), stroke_width=0.8)
    s.rect(x - 1.2, y - 2.2, 2.4, 0.8, fill=P.mix(P.WOOD, P.ORANGE, 0.3))
    if steam:
        wisp(s, x, y - 3.4, 4)


def wisp(s, x, y, h, opacity=0.8):
    s.path(f"M{x:.2f} {y:.2f} q-1.2 {-h * 0.3:.2f} 0 {-h * 0.55:.2f} "
           f"q1.2 {-h * 0.25:.2f} 0 {-h * 0.45:.2f}", fill="none", stroke="#FFFFFF",
           stroke_width=1.0, stroke_linecap="round", opacity=opacity)


def pan(s, x, y, look=None, food=True, flip=False):
    """A frying pan held out by its handle from the hand; food in it, or tossed above."""
    S.limb(s, [(x, y), (x + 4, y + 0.6)], P.WALNUT, 1.2, edge=0.9)
    s.path(f"M{x + 3.6:.2f} {y - 0.2:.2f} L{x + 12:.2f} {y - 0.2:.2f} Q{x + 11.6:.2f} "
           f"{y + 2.6:.2f} {x + 8:.2f} {y + 2.6:.2f} Q{x + 4.4:.2f} {y + 2.6:.2f} {x + 3.6:.2f} "
           f"{y - 0.2:.2f} Z", fill=P.GREY_DARK, stroke=P.INK, stroke_width=EDGE)
    if food:
        fy = y - (7.0 if flip else 0.8)
        S.oval(s, x + 8, fy, 3.0, 1.2, "#FFFFFF", edge=0.8)
        s.circle(x + 8.2, fy - 0.3, 1.0, fill=P.YELLOW, stroke=P.ORANGE, stroke_width=0.4)


def broom_between(s, grip, brush):
    """A broom whose handle runs from just above the upper hand (grip) to its brush on the
    floor at brush (x, ground)."""
    gx, gy = grip
    bx, by = brush
    dx, dy = bx - gx, by - 2.2 - gy
    length = (dx * dx + dy * dy) ** 0.5
    top = (gx - dx / length * 2.5, gy - dy / length * 2.5)
    for colour, width in ((P.outline(P.WOOD), 2.0), (P.WOOD_LIGHT, 1.1)):
        s.line(top[0], top[1], bx, by - 2.2, stroke=colour, stroke_width=width,
               stroke_linecap="round")
    S.shape(s, [(bx - 2.0, by - 2.8), (bx + 2.0, by - 2.8), (bx + 3.4, by - 0.2),
                (bx - 3.4, by - 0.2)], P.YELLOW, edge=0.9)
    s.rect(bx - 2.0, by - 3.0, 4.0, 1.1, fill=P.RED)


def dust(s, x, y, k=1.0):
    puffs = [(x, y, 1.6 * k), (x + 1.8 * k, y - 1.0 * k, 1.3 * k), (x - 1.6 * k, y - 0.6 * k,
                                                                     1.1 * k)]
    puff = [(x - 2.6 * k, y + 1.2 * k), (x - 1.6 * k, y - 1.4 * k), (x + 0.6 * k, y - 2.0 * k),
            (x + 2.8 * k, y - 1.0 * k), (x + 2.6 * k, y + 1.2 * k)]
    s.path(S.bumpy(puff, 0.4), fill="#EDE6DA",
           stroke=P.outline("#EDE6DA"), stroke_width=0.7, opacity=0.8)


def suitcase(s, hand_x, hand_y, ground, bounce=0.0, colour=P.TEAL, tilt=22):
    """A rolling suitcase pulled along behind on its wheels, leaning toward the walker, its
    handle reaching up into the hand; `bounce` lifts it a little off the ground."""
    w, h = 8.0, 9.5
    a = math.radians(tilt)
    up = (math.sin(a), -math.cos(a))
    # The handle leaves the top near the walker's side and runs along the case to the hand.
    bottom = ground - 1.4 - bounce
    base_local = (w * 0.72, -h)
    bx_off = base_local[0] * math.cos(a) - base_local[1] * math.sin(a)
    by_off = base_local[0] * math.sin(a) + base_local[1] * math.cos(a)
    length = max(1.0, (bottom + by_off - hand_y) / -up[1])
    x0 = hand_x - bx_off - length * up[0]
    base = (x0 + bx_off, bottom + by_off)
    for c, width in ((P.outline(P.STEEL), 1.9), (P.CHROME, 0.9)):
        s.line(base[0], base[1], hand_x, hand_y, stroke=c, stroke_width=width,
               stroke_linecap="round")
    with s.group(transform=f"rotate({tilt} {x0:.2f} {bottom:.2f})"):
        y0 = bottom - h
        S.box(s, x0, y0, w, h, colour, r=1.8, edge=EDGE)
        for k in (2.6, 5.4):
            s.line(x0 + k, y0 + 1.2, x0 + k, bottom - 1.2, stroke=P.dark(colour, 0.2),
                   stroke_width=0.8)
        s.rect(x0, y0 + h * 0.45, w, 1.6, fill=P.YELLOW, opacity=0.9)
        for wx in (x0 + 1.4, x0 + w - 1.4):
            s.circle(wx, bottom + 0.3, 1.2, fill=P.INK)


def coffee(s, x, y, look=None):
    """A takeaway cup from the shop: kraft sleeve, white lid."""
    S.shape(s, [(x - 2.1, y - 4.6), (x + 2.1, y - 4.6), (x + 1.6, y + 1.2), (x - 1.6, y + 1.2)],
            "#FFFFFF", edge=EDGE)
    s.polygon([(x - 1.95, y - 2.8), (x + 1.95, y - 2.8), (x + 1.8, y - 0.6), (x - 1.8, y - 0.6)],
              fill=P.mix(P.WOOD_LIGHT, P.ORANGE, 0.2))
    S.box(s, x - 2.6, y - 5.8, 5.2, 1.4, P.TEAL, r=0.6, edge=0.8)


def heart(s, x, y, r=1.8, opacity=1.0):
    with s.group(opacity=opacity if opacity < 1 else None):
        s.path(S.heart(x, y, r), fill=P.PINK, stroke=P.outline(P.PINK), stroke_width=0.8)


def note(s, x, y):
    """A music note."""
    s.ellipse(x, y, 1.3, 1.0, fill=P.PURPLE, transform=f"rotate(-20 {x:.2f} {y:.2f})")
    s.path(f"M{x + 1.1:.2f} {y:.2f} V{y - 4.2:.2f} q1.6 0.6 2.2 2", fill="none",
           stroke=P.PURPLE, stroke_width=0.8, stroke_linecap="round")


def sparkle(s, x, y, r=1.8):
    s.polygon(S.sparkle_points(x, y, r), fill="#FFFFFF", stroke=P.YELLOW, stroke_width=0.6)


def zee(s, x, y, size, opacity=1.0):
    """A sleep letter Z, drawn as a path (text is not drawn by the rasteriser)."""
    k = size
    d = (f"M{x:.2f} {y:.2f} h{k:.2f} l{-k:.2f} {k:.2f} h{k:.2f}")
    s.path(d, fill="none", stroke=P.outline(P.NAVY), stroke_width=k * 0.45,
           stroke_linecap="round", stroke_linejoin="round", opacity=opacity)
    s.path(d, fill="none", stroke="#FFFFFF", stroke_width=k * 0.22, stroke_linecap="round",
           stroke_linejoin="round", opacity=opacity)


def question(s, x, y):
    s.path(f"M{x - 1.4:.2f} {y - 1.6:.2f} q0 -1.8 1.6 -1.8 q1.6 0 1.6 1.6 "
           f"q0 1.2 -1.6 1.8 v1.0", fill="none", stroke=P.outline(P.BLUE), stroke_width=2.0,
           stroke_linecap="round")
    s.path(f"M{x - 1.4:.2f} {y - 1.6:.2f} q0 -1.8 1.6 -1.8 q1.6 0 1.6 1.6 "
           f"q0 1.2 -1.6 1.8 v1.0", fill="none", stroke="#FFFFFF", stroke_width=0.9,
           stroke_linecap="round")
    s.circle(x + 0.2, y + 2.3, 0.8, fill="#FFFFFF", stroke=P.outline(P.BLUE), stroke_width=0.5)


# --- bedding and bath ------------------------------------------------------------------------


def pillow(s, x, y, w=11, h=4.6):
    d = (f"M{x - w / 2:.2f} {y + h / 2:.2f} Q{x - w / 2 - 1:.2f} {y:.2f} {x - w / 2 + 1:.2f} "
         f"{y - h / 2:.2f} Q{x:.2f} {y - h / 2 + 1:.2f} {x + w / 2 - 1:.2f} {y - h / 2:.2f} "
         f"Q{x + w / 2 + 1:.2f} {y:.2f} {x + w / 2:.2f} {y + h / 2:.2f} Q{x:.2f} "
         f"{y + h / 2 - 0.8:.2f} {x - w / 2:.2f} {y + h / 2:.2f} Z")
    S.blob(s, d, "#FFFFFF", edge=EDGE)


def _smooth(pts):
    """Path data through points, smoothed by quadratic curves between their midpoints."""
    d = [f"L{pts[0][0]:.2f} {pts[0][1]:.2f}"]
    for a, b in zip(pts[1:-1], pts[2:]):
        d.append(f"Q{a[0]:.2f} {a[1]:.2f} {(a[0] + b[0]) / 2:.2f} {(a[1] + b[1]) / 2:.2f}")
    d.append(f"L{pts[-1][0]:.2f} {pts[-1][1]:.2f}")
    return " ".join(d)


def blanket(s, ridge, hang, colour, fold=None):
    """A duvet whose top follows `ridge` (points left to right over what lies under it) and
    drapes down the near side to `hang`; `fold` (x from, x to) turns the sheet over along
    the top there."""
    (x0, y0), (x1, y1) = ridge[0], ridge[-1]
    d = (f"M{x0 + 1:.2f} {hang:.2f} Q{x0 - 2:.2f} {hang - 1:.2f} {x0 - 1.5:.2f} "
         f"{(y0 + hang) / 2:.2f} Q{x0 - 1:.2f} {y0:.2f} {x0 + 2:.2f} {y0:.2f} "
         f"{_smooth(ridge[1:-1] if len(ridge) > 2 else ridge)} "
         f"Q{x1 + 1.5:.2f} {y1:.2f} {x1 + 1.5:.2f} {(y1 + hang) / 2:.2f} "
         f"Q{x1 + 1.5:.2f} {hang:.2f} {x1 - 1:.2f} {hang:.2f} "
         f"Q{(x0 + x1) / 2:.2f} {hang + 1.5:.2f} {x0 + 1:.2f} {hang:.2f} Z")
    S.blob(s, d, colour, edge=EDGE * 1.2)
    s.path(f"M{x0 + 1:.2f} {hang - 3:.2f} Q{(x0 + x1) / 2:.2f} {hang - 1.6:.2f} "
           f"{x1 - 1:.2f} {hang - 3:.2f}", fill="none", stroke="#FFFFFF", stroke_width=1.4,
           opacity=0.75)
    for k in (0.22, 0.5, 0.78):
        fx = x0 + (x1 - x0) * k
        ty = min(y for x, y in ridge if abs(x - fx) < (x1 - x0) / 2) + 3
        s.path(f"M{fx:.2f} {ty:.2f} Q{fx + 1.2:.2f} {(ty + hang) / 2:.2f} {fx - 0.4:.2f} "
               f"{hang - 5:.2f}", fill="none", stroke=P.dark(colour, 0.18), stroke_width=0.8,
               opacity=0.6)
    if fold:
        pts = [(x, y + 1.4) for x, y in ridge if fold[0] <= x <= fold[1]]
        if len(pts) >= 2:
            line = "M" + _smooth(pts)[1:]
            attrs = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
            s.path(line, stroke=P.outline("#FFFFFF"), stroke_width=4.4, **attrs)
            s.path(line, stroke="#FFFFFF", stroke_width=2.8, **attrs)


def foam(s, x0, x1, y, seed="foam", depth=3.0):
    """A band of bath foam along the tub's rim, hiding where the bather disappears: one
    scalloped shape and a few pale blue bubbles."""
    r = S.rng(seed)
    top, bottom = [], []
    x = x0
    while x < x1:
        top.append((x, y - depth + r.uniform(-0.6, 0.6)))
        bottom.append((x, y + depth * 0.7 + r.uniform(-0.3, 0.3)))
        x += r.uniform(3.0, 4.2)
    top.append((x1, y - depth * 0.6))
    bottom.append((x1, y + depth * 0.5))
    pts = [(x0 - 1, y)] + top + [(x1 + 1, y)] + bottom[::-1]
    s.path(S.bumpy(pts, 0.38, (sum(a for a, _ in pts) / len(pts), y)), fill="#FFFFFF",
           stroke=P.outline("#FFFFFF"), stroke_width=0.9)
    for k in range(0, len(top) - 1, 3):
        bx, by = top[k]
        s.circle(bx + 1.5, by + 1.8, 1.0, fill=P.light(P.BLUE, 0.7), opacity=0.8)


def bubble(s, x, y, r):
    s.circle(x, y, r, fill="#FFFFFF", fill_opacity=0.35, stroke=P.light(P.BLUE, 0.3),
             stroke_width=0.7)
    s.circle(x - r * 0.35, y - r * 0.35, r * 0.3, fill="#FFFFFF")


def arc_points(cx, cy, r, start, end, n=6):
    return [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
            for a in (start + (end - start) * i / (n - 1) for i in range(n))]
