"""The small pieces around a tenant: the shopping bag its hand carries, the puff shown when
it changes pose, its speech bubble and event button, and the opinion list's marks.

The bag and the puff are world sprites (32 px per unit, outlines of 2). The speech bubble and
the event button sit on the tenant's world canvas, whose units are a hundredth of a world
unit: they are drawn in those units (outlines of 8, about 1.5 screen pixels at the closest
zoom). The marks belong to the interface canvas (outlines of 4).
"""

import figure_props as F
import interface as I
import palette as P
import shapes as S
from svg import Svg

BUBBLE = (240, 150)
BUBBLE_BORDER = [92, 82, 48, 48]       # left, bottom, right, top; the tail is in the lower left
CANVAS_EDGE = 8


def bag(s):
    """A paper shopping bag hanging from its handles; the pivot is the top of the handles,
    where the hand holds them."""
    w, h = s.width, s.height
    s.path(f"M{w * 0.3:.1f} {h * 0.36:.1f} Q{w * 0.3:.1f} 1.2 {w / 2:.1f} 1.2 Q{w * 0.7:.1f} 1.2 "
           f"{w * 0.7:.1f} {h * 0.36:.1f}", fill="none", stroke=P.outline(P.WOOD),
           stroke_width=2.2, stroke_linecap="round")
    s.path(f"M{w * 0.3:.1f} {h * 0.36:.1f} Q{w * 0.3:.1f} 1.2 {w / 2:.1f} 1.2 Q{w * 0.7:.1f} 1.2 "
           f"{w * 0.7:.1f} {h * 0.36:.1f}", fill="none", stroke=P.WOOD_LIGHT, stroke_width=1.0,
           stroke_linecap="round")
    # Greens and a baguette poking out say "shopping" at a glance.
    S.box(s, w * 0.56, h * 0.12, 2.6, h * 0.4, P.WOOD_LIGHT, r=1.3, edge=1,
          fill=S.vertical(s, P.light(P.WOOD_LIGHT, 0.2), P.WOOD))
    S.leaf(s, w * 0.34, h * 0.4, h * 0.26, h * 0.09, -115, P.LEAF, edge=0.9)
    S.leaf(s, w * 0.38, h * 0.4, h * 0.22, h * 0.08, -70, P.LEAF_DARK, edge=0.9)
    S.shape(s, [(1.5, h * 0.36), (w - 1.5, h * 0.36), (w - 2.5, h - 1), (2.5, h - 1)], P.CORAL,
            edge=1.2, fill=S.lit(s, P.CORAL, 0.2))
    s.rect(1.8, h * 0.36, w - 3.6, 1.6, fill=P.dark(P.CORAL, 0.2))
    s.path(S.heart(w / 2, h * 0.66, 2.2), fill="#FFFFFF", opacity=0.9)


def switch(s):
    """A soft puff with twinkles, shown over a tenant who changes what it does."""
    c = s.width / 2
    s.circle(c, c, c - 1, fill=S.fade(s, "#FFFFFF", 0.55))
    puffs = [(c - 7, c + 3, 5), (c, c - 5, 6), (c + 7, c + 2, 5), (c, c + 6, 5)]
    with s.group(opacity=0.9):
        S.union(s, puffs, "#FFFFFF", edge=1.2, shade=False)
    for x, y, r in ((c - 9, c - 8, 3.2), (c + 10, c - 6, 2.4), (c + 7, c + 10, 2)):
        F.sparkle(s, x, y, r)


def bubble(s):
    """A speech bubble, nine-sliced round its text; its tail sits in the lower left corner,
    so it points down at the tenant's head when the bubble is placed above and to the right."""
    w, h = s.width, s.height
    e = CANVAS_EDGE
    body = h - 38
    ink = P.dark(P.UI_RIM, 0.2)
    r = 38
    tail = [(44, body - 10), (84, body - 10), (26, h - e / 2 - 1)]
    s.rect(e / 2, e / 2 + 8, w - e, body - e, r, fill=P.UI_SHADOW, opacity=0.16)
    s.polygon(tail, fill="#FFFFFF", stroke=ink, stroke_width=e, stroke_linejoin="round")
    s.rect(e / 2, e / 2, w - e, body - e, r, fill="#FFFFFF", stroke=ink, stroke_width=e)
    # The tail's root, painted over the body's outline so the two read as one shape.
    s.polygon([(48, body - e - 6), (80, body - e - 6), (31, h - e - 4)], fill="#FFFFFF")
    s.rect(r * 0.7, e + 6, w - r * 1.4, 14, 7, fill=P.light(P.UI_RIM, 0.7), opacity=0.5)


def event_bubble(s):
    """The tenant's own "I have something to tell you" button: a round bubble with a bold
    exclamation mark and a tail pointing down at the head."""
    w, h = s.width, s.height
    e = CANVAS_EDGE
    c = w / 2
    r = 44
    cy = 4 + e / 2 + r
    colour = P.ORANGE
    ink = P.outline(colour)
    s.polygon([(c - 16, cy + r - 14), (c + 16, cy + r - 14), (c, h - e / 2 - 2)], fill=colour,
              stroke=ink, stroke_width=e, stroke_linejoin="round")
    s.circle(c, cy, r, fill=S.vertical(s, P.light(P.YELLOW, 0.2), colour), stroke=ink,
             stroke_width=e)
    s.polygon([(c - 12, cy + r - e - 6), (c + 12, cy + r - e - 6), (c, h - e - 6)],
              fill=colour)
    s.ellipse(c - r * 0.42, cy - r * 0.5, r * 0.32, r * 0.18, fill="#FFFFFF", opacity=0.55)
    s.rect(c - 9, cy - r * 0.66, 18, r * 0.92, 9, fill="#FFFFFF", stroke=ink, stroke_width=5)
    s.circle(c, cy + r * 0.55, 9.5, fill="#FFFFFF", stroke=ink, stroke_width=5)


def mark(good):
    """The opinion list's mark: a beaming green face for praise, a frowning red one for a
    complaint. Interface scale."""
    def draw(s):
        w = s.width
        c = w / 2
        colour = P.GREEN if good else P.RED
        s.circle(c, c + 3, c - 4, fill=P.UI_SHADOW, opacity=0.25)
        s.circle(c, c, c - 4, fill=S.vertical(s, P.light(colour, 0.3), P.dark(colour, 0.08)),
                 stroke=I.ink(colour), stroke_width=I.EDGE)
        s.ellipse(c - c * 0.3, c - c * 0.45, c * 0.3, c * 0.16, fill="#FFFFFF", opacity=0.5)
        ink = I.ink(colour)
        for side in (-1, 1):
            s.ellipse(c + side * c * 0.3, c - c * 0.1, c * 0.09, c * 0.14, fill=ink)
        y = c + c * 0.3
        bend = c * 0.3 if good else -c * 0.22
        s.path(f"M{c - c * 0.36:.1f} {y - (0 if good else -c * 0.08):.1f} Q{c:.1f} "
               f"{y + bend:.1f} {c + c * 0.36:.1f} {y - (0 if good else -c * 0.08):.1f}",
               fill="none", stroke=ink, stroke_width=I.EDGE + 1, stroke_linecap="round")
    return draw


def sprites():
    table = [
        ("tenant/bag", (13, 16), bag, {"pivot": [0.5, 1]}),
        ("fx/switch", (32, 32), switch, {}),
        ("ui/bubble", BUBBLE, bubble, {"border": list(BUBBLE_BORDER)}),
        ("ui/event_bubble", (120, 120), event_bubble, {}),
        ("ui/mark_good", (80, 80), mark(True), {}),
        ("ui/mark_bad", (80, 80), mark(False), {}),
    ]
    out = []
    for name, (w, h), draw, extra in table:
        s = Svg(w, h)
        draw(s)
        out.append((name, s, extra))
    return out
