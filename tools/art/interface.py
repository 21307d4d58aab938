"""Interface sprites, in reference canvas units (the canvas is 1080 x 1920).

Frames and buttons are nine-slice: every rounded corner and every detail that must not
stretch lies inside the border; the middle only holds colour that stretches cleanly.
Interface outlines are 4 units (2 screen pixels on a phone-sized window).
"""

import math

import palette as P
import shapes as S
from svg import Svg

EDGE = 4


def ink(colour):
    return P.dark(colour, 0.55)


def drop_shadow(s, x, y, w, h, r, offset=8, opacity=0.25):
    s.rect(x, y + offset, w, h, r, fill=P.UI_SHADOW, opacity=opacity)


def raised(s, x, y, w, h, r, colour, lip=10):
    """A chunky raised shape: darker lip below, lit face above, outline, top gloss."""
    drop_shadow(s, x + 2, y + 2, w - 4, h - 2, r, offset=6)
    s.rect(x, y, w, h, r, fill=P.dark(colour, 0.3), stroke=ink(colour), stroke_width=EDGE)
    face = h - lip - EDGE / 2
    s.rect(x + EDGE / 2, y + EDGE / 2, w - EDGE, face - EDGE / 2, r - EDGE / 2,
           fill=S.vertical(s, P.light(colour, 0.3), colour))
    S.gloss(s, x + r * 0.4 + 6, y + 6, w - r * 0.8 - 12, face * 0.38, r=face * 0.19,
            opacity=0.55)


# --- frames --------------------------------------------------------------------------------------


def panel(s):
    w, h = s.width, s.height
    drop_shadow(s, 2, 2, w - 4, h - 12, 44, offset=10)
    s.rect(2, 2, w - 4, h - 12, 44, fill=S.vertical(s, P.light(P.UI_RIM, 0.2), P.UI_RIM),
           stroke=P.UI_RIM_DARK, stroke_width=EDGE)
    s.rect(16, 16, w - 32, h - 40, 32, fill=P.UI_PANEL, stroke=P.dark(P.UI_RIM, 0.2),
           stroke_width=3)
    s.rect(19, 19, w - 38, 22, 28, fill=s.linear([(0, P.UI_SHADOW, 0.12),
                                                  (1, P.UI_SHADOW, 0)]))
    s.rect(44, 6, w - 88, 8, 4, fill="#FFFFFF", opacity=0.35)


def panel_header(s):
    """A ribbon: a band with folded tails at both ends."""
    w = s.width
    band = P.CORAL
    tail = P.dark(band, 0.25)
    for side in (-1, 1):
        x0 = 0 if side < 0 else w
        x1 = x0 - side * 74
        pts = [(x0, 34), (x1, 34), (x1, 102), (x0, 102), (x0 - side * 20, 68)]
        s.polygon(pts, fill=tail, stroke=ink(band), stroke_width=EDGE, stroke_linejoin="round")
        fx = x0 - side * 56
        s.polygon([(fx, 86), (fx - side * 20, 86), (fx - side * 20, 102)],
                  fill=P.dark(band, 0.5), stroke=ink(band), stroke_width=3,
                  stroke_linejoin="round")
    s.rect(36, 8, w - 72, 80, 16, fill=S.vertical(s, P.light(band, 0.25), band,
                                                  (0.85, P.dark(band, 0.05))),
           stroke=ink(band), stroke_width=EDGE)
    S.gloss(s, 48, 13, w - 96, 28, r=12, opacity=0.45)
    s.rect(44, 74, w - 88, 5, 2.5, fill=P.dark(band, 0.15), opacity=0.6)


def card(s):
    w, h = s.width, s.height
    s.rect(2, 4, w - 4, h - 6, 24, fill=P.dark(P.UI_PANEL, 0.12))
    s.rect(2, 2, w - 4, h - 6, 24, fill=P.UI_CARD, stroke=P.dark(P.UI_PANEL, 0.16),
           stroke_width=3)
    s.rect(6, 5, w - 12, 16, 14, fill=s.linear([(0, "#FFFFFF", 0.9), (1, "#FFFFFF", 0)]))


def button(colour):
    def draw(s):
        raised(s, 2, 2, s.width - 4, s.height - 8, 34, colour)
    return draw


def button_close(s):
    w = s.width
    raised(s, 4, 4, w - 8, w - 10, (w - 8) / 2, P.RED, lip=8)
    c = w / 2
    for angle in (45, -45):
        with s.group(transform=f"rotate({angle} {c} {c - 5})"):
            s.rect(c - 24, c - 5 - 7, 48, 14, 7, fill="#FFFFFF", stroke=ink(P.RED),
                   stroke_width=3)
    for angle in (45, -45):
        with s.group(transform=f"rotate({angle} {c} {c - 5})"):
            s.rect(c - 22.5, c - 5 - 5.5, 45, 11, 5.5, fill="#FFFFFF")


def arrow(direction):
    def draw(s):
        w = s.width
        raised(s, 4, 4, w - 8, w - 10, (w - 8) / 2, P.ORANGE, lip=8)
        c = w / 2
        k = 1 if direction == "right" else -1
        pts = [(c - 12 * k, c - 24), (c + 18 * k, c - 4), (c - 12 * k, c + 16)]
        s.polygon(pts, fill="#FFFFFF", stroke=ink(P.ORANGE), stroke_width=EDGE,
                  stroke_linejoin="round")
    return draw


def track(s, x, y, w, h, colour=P.INK, opacity=0.85):
    """The dark inset pill progress fills run in."""
    s.rect(x, y, w, h, h / 2, fill=colour, opacity=opacity, stroke="#FFFFFF",
           stroke_width=3)
    s.rect(x + 4, y + 3, w - 8, h * 0.3, h * 0.15, fill=P.UI_SHADOW, opacity=0.35)


def bar(s, x, y, w, h, colour):
    """A glossy progress fill."""
    s.rect(x, y, w, h, h / 2, fill=S.vertical(s, P.light(colour, 0.35), colour,
                                              (0.6, colour)),
           stroke=P.dark(colour, 0.35), stroke_width=2)
    s.rect(x + h * 0.35, y + 3, w - h * 0.7, h * 0.28, h * 0.14, fill="#FFFFFF", opacity=0.5)


def progress_frame(s):
    track(s, 1.5, 1.5, s.width - 3, s.height - 3)


def progress_fill(s):
    bar(s, 6, 6, s.width - 12, s.height - 12, P.GREEN)


def hint_dot(s):
    c = s.width / 2
    s.circle(c, c + 1.5, c - 2, fill=P.UI_SHADOW, opacity=0.3)
    s.circle(c, c, c - 2, fill="#FFFFFF")
    s.circle(c, c, c - 5.5, fill=S.vertical(s, P.light(P.RED, 0.3), P.dark(P.RED, 0.1)))
    s.ellipse(c - 3, c - 5, 5, 3, fill="#FFFFFF", opacity=0.7)


def toggle(on):
    def draw(s):
        w, h = s.width, s.height
        colour = P.GREEN if on else P.GREY
        s.rect(2, 6, w - 4, h - 8, (h - 8) / 2, fill=P.UI_SHADOW, opacity=0.25)
        s.rect(2, 2, w - 4, h - 8, (h - 8) / 2, fill=S.vertical(s, P.dark(colour, 0.15),
                                                               P.light(colour, 0.15)),
               stroke=ink(colour), stroke_width=EDGE)
        r = (h - 8) / 2 - 7
        kx = w - 2 - (h - 8) / 2 if on else 2 + (h - 8) / 2
        ky = 2 + (h - 8) / 2
        s.circle(kx, ky + 4, r, fill=P.UI_SHADOW, opacity=0.3)
        s.circle(kx, ky, r, fill=S.vertical(s, "#FFFFFF", P.dark("#FFFFFF", 0.1)),
                 stroke=ink(colour), stroke_width=3)
        s.ellipse(kx - r * 0.25, ky - r * 0.4, r * 0.45, r * 0.25, fill="#FFFFFF")
    return draw


def resource_bar(s):
    w, h = s.width, s.height
    s.rect(2, 4, w - 4, h - 6, (h - 6) / 2, fill=P.UI_SHADOW, opacity=0.25)
    s.rect(2, 2, w - 4, h - 6, (h - 6) / 2, fill=P.INK, opacity=0.62)
    s.rect(2, 2, w - 4, h - 6, (h - 6) / 2, fill="none", stroke="#FFFFFF", stroke_width=3,
           opacity=0.5)
    s.rect(14, 8, w - 28, 14, 7, fill="#FFFFFF", opacity=0.12)


def slot(s):
    w = s.width
    inset = 8
    s.rect(inset, inset + 4, w - 2 * inset, w - 2 * inset, 22, fill=P.dark(P.UI_PANEL, 0.15))
    s.rect(inset, inset, w - 2 * inset, w - 2 * inset, 22,
           fill=S.vertical(s, P.UI_CARD, P.dark(P.UI_PANEL, 0.05)),
           stroke=P.dark(P.UI_PANEL, 0.2), stroke_width=3)
    s.rect(inset + 6, inset + 5, w - 2 * inset - 12, 18, 12,
           fill=s.linear([(0, "#FFFFFF", 0.9), (1, "#FFFFFF", 0)]))


# Drawn over a slot and its icon, so only a ring: the icon must stay visible.
def slot_ring(s):
    w = s.width
    s.rect(3, 3, w - 6, w - 6, 28, fill="none", stroke=P.YELLOW, stroke_width=5, opacity=0.6)
    s.rect(8, 8, w - 16, w - 16, 22, fill="none", stroke=P.GOLD, stroke_width=6)


def lock(s):
    S.padlock(s, s.width / 2, s.height / 2 + 4, 38, edge=3)


def payout_label(s):
    w, h = s.width, s.height
    s.rect(2, 6, w - 4, h - 8, (h - 8) / 2, fill=P.UI_SHADOW, opacity=0.3)
    s.rect(2, 2, w - 4, h - 8, (h - 8) / 2, fill=S.vertical(s, "#FFF8D6", P.light(
        P.YELLOW, 0.4)), stroke=P.dark(P.ORANGE, 0.3), stroke_width=EDGE)
    s.rect(16, 7, w - 32, 16, 8, fill="#FFFFFF", opacity=0.6)


def scroll_bar(s):
    w, h = s.width, s.height
    s.rect(2, 2, w - 4, h - 4, (w - 4) / 2, fill=P.UI_SHADOW, opacity=0.18)


def scroll_handle(s):
    w, h = s.width, s.height
    s.rect(2, 2, w - 4, h - 4, (w - 4) / 2, fill=S.horizontal(s, P.light(P.UI_RIM, 0.25),
                                                              P.UI_RIM),
           stroke=P.UI_RIM_DARK, stroke_width=2)
    s.rect(6, 8, 4, h - 16, 2, fill="#FFFFFF", opacity=0.5)


def mask_dim(s):
    s.rect(0, 0, s.width, s.height, fill=P.UI_DIM)


# --- clock ---------------------------------------------------------------------------------------


def clock_face(s):
    c = s.width / 2
    s.circle(c, c + 5, c - 4, fill=P.UI_SHADOW, opacity=0.25)
    s.circle(c, c, c - 4, fill=S.vertical(s, P.light(P.UI_RIM, 0.2), P.UI_RIM),
             stroke=P.UI_RIM_DARK, stroke_width=EDGE)
    s.circle(c, c, c - 20, fill=S.vertical(s, "#FFFFFF", P.UI_PANEL),
             stroke=P.dark(P.UI_RIM, 0.2), stroke_width=3)
    for k in range(12):
        a = math.radians(k * 30)
        outer = c - 28
        inner = outer - (16 if k % 3 == 0 else 9)
        s.line(c + inner * math.sin(a), c - inner * math.cos(a), c + outer * math.sin(a),
               c - outer * math.cos(a), stroke=P.INK, stroke_width=6 if k % 3 == 0 else 3.5,
               stroke_linecap="round")
    s.path(f"M{c - 60:.1f} {c - 40:.1f} A72 72 0 0 1 {c + 30:.1f} {c - 70:.1f}", fill="none",
           stroke="#FFFFFF", stroke_width=6, stroke_linecap="round", opacity=0.7)


def clock_hand(width, pivot_from_bottom, colour):
    def draw(s):
        w, h = s.width, s.height
        py = h - pivot_from_bottom
        tail = h - 2
        s.path(f"M{w / 2:.1f} 3 L{w - 3:.1f} {py - 8:.1f} L{w / 2 + width * 0.3:.1f} "
               f"{tail:.1f} L{w / 2 - width * 0.3:.1f} {tail:.1f} L3 {py - 8:.1f} Z",
               fill=S.horizontal(s, P.light(colour, 0.3), colour), stroke=ink(colour),
               stroke_width=3, stroke_linejoin="round")
        s.circle(w / 2, py, w / 2 - 2, fill=P.GOLD, stroke=ink(P.GOLD), stroke_width=2.5)
        s.circle(w / 2, py, 3, fill=P.INK)
    return draw


# --- icons ---------------------------------------------------------------------------------------


def icon_coin(s):
    S.coin(s, 48, 48, 40, edge=EDGE)


def icon_diamond(s):
    S.gem(s, 48, 46, 42, edge=EDGE)


def icon_water(s):
    S.drop(s, 48, 62, 28, edge=EDGE)


def icon_electric(s):
    S.bolt(s, 48, 48, 84, edge=EDGE)


def icon_settings(s):
    c = 60
    teeth = 8
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4) - 90 + 360 / teeth / 8)
        r = 50 if (i % 4) in (1, 2) else 38
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    S.shape(s, pts, P.STEEL, edge=EDGE, fill=S.vertical(s, P.light(P.STEEL, 0.4),
                                                       P.STEEL))
    s.circle(c, c, 17, fill=P.UI_PANEL, stroke=ink(P.STEEL), stroke_width=EDGE)
    s.path(f"M{c - 34} {c - 14} A36 36 0 0 1 {c - 8} {c - 36}", fill="none",
           stroke="#FFFFFF", stroke_width=5, stroke_linecap="round", opacity=0.6)


def icon_build(s):
    with s.group(transform="rotate(40 60 60)"):
        S.box(s, 53, 34, 14, 76, P.WOOD, r=6, edge=EDGE)
        s.rect(57, 44, 4, 56, 2, fill="#FFFFFF", opacity=0.35)
        S.box(s, 26, 12, 64, 28, P.STEEL, r=6, edge=EDGE,
              fill=S.vertical(s, P.light(P.STEEL, 0.45), P.STEEL))
        S.box(s, 82, 16, 14, 20, P.STEEL_DARK, r=4, edge=EDGE)
        s.rect(32, 16, 50, 7, 3.5, fill="#FFFFFF", opacity=0.5)


def icon_tasks(s):
    S.box(s, 20, 16, 80, 96, P.WOOD, r=10, edge=EDGE)
    S.box(s, 28, 26, 64, 78, "#FFFFFF", r=5, edge=3)
    S.box(s, 42, 8, 36, 18, P.STEEL, r=6, edge=EDGE)
    for k, done in enumerate((True, True, False)):
        y = 44 + k * 20
        s.rect(36, y - 6, 12, 12, 3, fill=P.GREEN if done else "#FFFFFF",
               stroke=ink(P.GREEN) if done else P.GREY, stroke_width=2.5)
        if done:
            S.stroke(s, [(38.5, y), (41.5, y + 3), (46, y - 3)], "#FFFFFF", 2.5)
        s.rect(54, y - 3, 30 - k * 4, 6, 3, fill=P.GREY if not done else P.light(P.GREY, 0.3))


def icon_events(s):
    S.box(s, 10, 28, 100, 70, P.CREAM, r=10, edge=EDGE)
    s.polyline([(14, 34), (60, 70), (106, 34)], stroke=ink(P.CREAM), stroke_width=EDGE,
               stroke_linejoin="round")
    s.polyline([(14, 94), (46, 62)], stroke=P.dark(P.CREAM, 0.25), stroke_width=3)
    s.polyline([(106, 94), (74, 62)], stroke=P.dark(P.CREAM, 0.25), stroke_width=3)
    s.path(S.heart(60, 70, 16), fill=S.vertical(s, P.light(P.RED, 0.3), P.RED),
           stroke=ink(P.RED), stroke_width=EDGE, stroke_linejoin="round")
    s.ellipse(53, 62, 4, 2.5, fill="#FFFFFF", opacity=0.7)


def icon_satisfy(s):
    c = 60
    s.circle(c, c, 50, fill=S.vertical(s, P.light(P.YELLOW, 0.35), P.mix(P.YELLOW, P.ORANGE,
                                                                         0.4)),
             stroke=ink(P.YELLOW), stroke_width=EDGE)
    for dx in (-18, 18):
        s.ellipse(c + dx, c - 10, 6, 9, fill=P.INK)
        s.circle(c + dx + 2, c - 13, 2.2, fill="#FFFFFF")
        s.ellipse(c + dx * 1.6, c + 10, 8, 5, fill=P.CORAL, opacity=0.55)
    s.path(f"M{c - 24} {c + 8} Q{c} {c + 38} {c + 24} {c + 8} Z", fill=P.WINE,
           stroke=P.INK, stroke_width=3.5, stroke_linejoin="round")
    s.ellipse(c, c + 22, 9, 4, fill=P.CORAL)
    s.path(f"M{c - 36} {c - 22} A44 44 0 0 1 {c - 12} {c - 44}", fill="none",
           stroke="#FFFFFF", stroke_width=6, stroke_linecap="round", opacity=0.6)


def icon_speedup(s):
    for dx in (0, 38):
        pts = [(14 + dx, 22), (62 + dx, 60), (14 + dx, 98)]
        S.shape(s, pts, P.BLUE, edge=EDGE, fill=S.vertical(s, P.light(P.BLUE, 0.4), P.BLUE))
        s.polygon([(22 + dx, 36), (36 + dx, 47), (22 + dx, 52)], fill="#FFFFFF", opacity=0.5)


def icon_ad(s):
    S.box(s, 8, 22, 104, 76, P.PURPLE, r=18, edge=EDGE,
          fill=S.vertical(s, P.light(P.PURPLE, 0.3), P.PURPLE))
    for x in range(20, 104, 16):
        s.rect(x, 27, 8, 6, 2, fill="#FFFFFF", opacity=0.4)
        s.rect(x, 87, 8, 6, 2, fill="#FFFFFF", opacity=0.4)
    s.polygon([(48, 42), (76, 60), (48, 78)], fill="#FFFFFF", stroke=ink(P.PURPLE),
              stroke_width=3, stroke_linejoin="round")


def icon_rent(s):
    sack = "#E2B878"
    S.blob(s, "M38 38 Q14 60 18 86 Q22 108 60 108 Q98 108 102 86 Q106 60 82 38 Z", sack,
           edge=EDGE, fill=S.vertical(s, P.light(sack, 0.3), P.dark(sack, 0.1)))
    S.blob(s, "M38 38 L30 14 Q45 22 60 14 Q75 22 90 14 L82 38 Z", sack, edge=EDGE)
    S.box(s, 34, 32, 52, 10, P.RED, r=5, edge=3)
    S.coin(s, 60, 78, 22, edge=3)
    s.ellipse(36, 62, 5, 10, fill="#FFFFFF", opacity=0.35)


def icon_clock(s):
    c = 62
    for dx in (-32, 32):
        s.line(c + dx * 0.7, c + 30, c + dx * 0.9, c + 48, stroke=ink(P.RED), stroke_width=7,
               stroke_linecap="round")
        s.circle(c + dx, c - 36, 14, fill=S.vertical(s, P.light(P.RED, 0.3), P.RED),
                 stroke=ink(P.RED), stroke_width=EDGE)
    s.circle(c, c + 4, 44, fill=S.vertical(s, P.light(P.RED, 0.3), P.RED), stroke=ink(P.RED),
             stroke_width=EDGE)
    s.circle(c, c + 4, 34, fill="#FFFFFF", stroke=ink(P.RED), stroke_width=3)
    S.stroke(s, [(c, c - 18), (c, c + 4), (c + 16, c + 12)], P.INK, 6)
    s.circle(c, c + 4, 4, fill=P.INK)


# --- catalogue -----------------------------------------------------------------------------------


def sprites():
    def nine(l, b, r, t):
        return {"border": [l, b, r, t]}

    table = [
        ("ui/panel", 240, 240, panel, nine(56, 56, 56, 56)),
        ("ui/panel_header", 400, 110, panel_header, nine(100, 40, 100, 40)),
        ("ui/card", 160, 160, card, nine(36, 36, 36, 36)),
        ("ui/button_close", 96, 96, button_close, {}),
        ("ui/progress_frame", 400, 44, progress_frame, nine(22, 20, 22, 20)),
        ("ui/progress_fill", 400, 44, progress_fill, nine(22, 20, 22, 20)),
        ("ui/hint_dot", 36, 36, hint_dot, {}),
        ("ui/arrow_left", 88, 88, arrow("left"), {}),
        ("ui/arrow_right", 88, 88, arrow("right"), {}),
        ("ui/toggle_on", 168, 84, toggle(True), {}),
        ("ui/toggle_off", 168, 84, toggle(False), {}),
        ("ui/resource_bar", 300, 90, resource_bar, nine(45, 44, 45, 44)),
        ("ui/slot", 140, 140, slot, {}),
        ("ui/slot_selected", 140, 140, slot_ring, {}),
        ("ui/lock", 64, 64, lock, {}),
        ("ui/clock_face", 220, 220, clock_face, {}),
        ("ui/clock_hour", 24, 76, clock_hand(24, 12, P.INK), {"pivot": [0.5, round(12 / 76, 4)]}),
        ("ui/clock_minute", 20, 100, clock_hand(20, 10, P.NAVY), {"pivot": [0.5, 10 / 100]}),
        ("ui/mask_dim", 16, 16, mask_dim, {}),
        ("ui/payout_label", 260, 80, payout_label, nine(40, 40, 40, 40)),
        ("ui/scroll_bar", 24, 200, scroll_bar, nine(12, 12, 12, 12)),
        ("ui/scroll_handle", 24, 96, scroll_handle, nine(12, 12, 12, 12)),
    ]
    for colour_name, colour in (("green", P.GREEN), ("blue", P.BLUE), ("orange", P.ORANGE),
                                ("grey", P.GREY)):
        table.append((f"ui/button_{colour_name}", 220, 100, button(colour),
                      nine(44, 48, 44, 40)))
    for name, draw in (("coin", icon_coin), ("diamond", icon_diamond), ("water", icon_water),
                       ("electric", icon_electric)):
        table.append((f"ui/icon_{name}", 96, 96, draw, {}))
    for name, draw in (("settings", icon_settings), ("build", icon_build),
                       ("tasks", icon_tasks), ("events", icon_events),
                       ("satisfy", icon_satisfy), ("speedup", icon_speedup), ("ad", icon_ad),
                       ("rent", icon_rent), ("clock", icon_clock)):
        table.append((f"ui/icon_{name}", 120, 120, draw, {}))
    out = []
    for name, w, h, draw, extra in table:
        s = Svg(w, h)
        draw(s)
        out.append((name, s, extra))
    return out
