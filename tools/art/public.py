"""The public building beside the tower (10 x 7 units): the empty lot, its construction,
the cafe and the dining hall, and the overlays drawn over the open buildings.

The cafe and the dining hall serve through a wide open window: the waiters stand inside
behind its counter, the customers on the sidewalk in front. Overlays are full-size sprites,
transparent except their part, so they all sit at exactly the building's position:
  public/{cafe|dining}_counter   the counter front, drawn over the waiters
  public/{cafe|dining}_lit       the lit windows, drawn with the lantern material at night
  public/door_closed_{cafe|dining}   the closed door and the shutter of the serving window
Where the waiters, customers and the queue stand is `places()`, in building units.
"""

import palette as P
import shapes as S
from shapes import U
from svg import Svg

W, H = 10 * U, 7 * U
GROUND = H - 6                       # the sidewalk line the building stands on
CAFE_DOOR = (W - 3.1 * U, GROUND - 3.1 * U, 1.6 * U, 3.1 * U)
DINING_DOOR = (W - 2.55 * U, GROUND - 3.0 * U, 1.8 * U, 3.0 * U)

# The serving window: the shop floor is a step above the street, and the counter top hides
# a waiter's legs, so a figure of the tenants' size (1.1 units) shows from the hips up over
# the head of the customer in front. Spans are in sprite pixels.
SHOP_FLOOR = GROUND - 6
COUNTER_TOP = SHOP_FLOOR - 11
SERVING = {
    "cafe": {"span": (30, 186), "top": 128, "waiters": 2},
    "dining": {"span": (18, 226), "top": 150, "waiters": 4},
}
PAIR_PITCH = 1.5 * U           # from one waiter to the next
SERVE_OFFSET = 0.8 * U         # the customer stands this far left of its waiter
QUEUE_PITCH = 0.65 * U
QUEUE_GAP = 0.8 * U            # from the last waiter to the first queue place
# The line runs right along the sidewalk toward the tower; past this x (building units) it
# closes up instead of reaching the lobby door.
QUEUE_END = {"cafe": 7.0, "dining": 10.5}
# The countdown plate (room/timer_badge) over the construction look, in building units.
COUNTDOWN = (0.0, -0.2)
STREET_Y = -H / 2 / U          # where people walk (world y 0), in building units


def _ground(s, colour=P.GRASS):
    S.box(s, 2, GROUND - 4, W - 4, H - GROUND + 4, colour, r=3)
    s.rect(4, GROUND - 3, W - 8, 2, fill=P.light(colour, 0.3))


def _post_fence(s, y, colour=P.WOOD_LIGHT):
    """A low picket fence across the front."""
    rail = P.dark(colour, 0.1)
    S.box(s, 4, y + 10, W - 8, 4, rail, r=1.5, edge=1.5)
    S.box(s, 4, y + 24, W - 8, 4, rail, r=1.5, edge=1.5)
    for x in range(8, int(W) - 6, 14):
        S.shape(s, [(x, y + 4), (x + 4, y), (x + 8, y + 4), (x + 8, GROUND - 2),
                    (x, GROUND - 2)], colour, edge=1.5)


def _sign_board(s, cx, top, w, h, colour=P.CREAM):
    for x in (cx - w * 0.35, cx + w * 0.35):
        S.box(s, x - 2, top + h - 2, 4, GROUND - top - h + 2, P.WOOD_DARK, r=1)
    S.box(s, cx - w / 2, top, w, h, P.WOOD, r=4)
    S.box(s, cx - w / 2 + 5, top + 5, w - 10, h - 10, colour, r=3)


def lot(s):
    """An empty fenced lot with weeds and a blank sign: room for something new."""
    _ground(s)
    r = S.rng("lot")
    for _ in range(7):
        x = r.uniform(20, W - 20)
        s.ellipse(x, GROUND - 10, r.uniform(10, 22), 4, fill=P.dark(P.GRASS, 0.2), opacity=0.5)
    s.ellipse(W * 0.62, GROUND - 14, 46, 8, fill="#B89274")
    for x in (40, 100, 230, 285):
        S.fan_of_leaves(s, x, GROUND - 6, r.uniform(12, 18), P.LEAF, f"weed{x}", count=5,
                        spread=120)
    S.disc(s, 200, GROUND - 14, 7, P.GREY)
    S.disc(s, 212, GROUND - 11, 5, P.light(P.GREY, 0.2))
    _sign_board(s, W * 0.35, GROUND - 100, 96, 52)
    S.disc(s, W * 0.35, GROUND - 74, 15, P.GREEN)
    for dx, dy, ww, hh in ((-8, -2.5, 16, 5), (-2.5, -8, 5, 16)):
        s.rect(W * 0.35 + dx, GROUND - 74 + dy, ww, hh, 2, fill="#FFFFFF")
    _post_fence(s, GROUND - 36)


def _scaffold(s, x0, x1, top, bottom, levels):
    for x in (x0, (x0 + x1) / 2, x1):
        S.tube(s, S.through((x, top), (x, bottom)), P.STEEL, 3)
    for k in range(levels):
        y = top + (bottom - top) * (k + 1) / (levels + 1)
        S.box(s, x0 - 6, y - 5, x1 - x0 + 12, 5, P.YELLOW, r=1.5)
        s.line(x0, y, (x0 + x1) / 2, y + (bottom - top) / (levels + 1), stroke=P.STEEL_DARK,
               stroke_width=2)


def construction(s):
    """The building going up: walls half built, scaffold, a small crane, materials."""
    _ground(s, P.mix(P.GRASS, "#B89274", 0.6))
    wall_top = GROUND - 3.6 * U
    s.rect(40, wall_top, W - 80, GROUND - wall_top, fill=S.vertical(s, P.CONCRETE,
                                                                   P.dark(P.CONCRETE, 0.15)))
    S.bricks(s, 40, wall_top + 40, W - 80, GROUND - wall_top - 40, P.CONCRETE)
    for x in (80, 170):
        s.rect(x, wall_top + 30, 44, 48, 2, fill=P.dark(P.CONCRETE, 0.35))
    s.polygon([(40, wall_top + 40), (W - 40, wall_top + 40), (W - 40, wall_top + 20),
               (W - 90, wall_top), (40, wall_top + 26)], fill=P.CONCRETE,
              stroke=P.outline(P.CONCRETE), stroke_width=2, stroke_linejoin="round")
    _scaffold(s, 34, W - 34, wall_top - 30, GROUND - 4, 3)
    mast = W - 60
    S.tube(s, S.through((mast, GROUND - 4), (mast, 14)), P.YELLOW, 5)
    S.box(s, 60, 10, mast - 40, 7, P.YELLOW, r=2)
    S.diagonal_stripes(s, 62, 11, mast - 44, 5, P.INK, 3, 7, opacity=0.4)
    S.box(s, mast + 6, 8, 22, 14, P.GREY_DARK, r=2)
    s.line(110, 17, 110, 64, stroke=P.INK, stroke_width=1.5)
    S.box(s, 98, 64, 24, 12, P.WOOD, r=1.5)
    for i in range(3):
        S.box(s, 56 + i * 4, GROUND - 12 - i * 6, 60 - i * 8, 6, P.WOOD_LIGHT, r=1.5)
    for x in range(150, 200, 12):
        S.box(s, x, GROUND - 12, 11, 7, P.BRICK, r=1, edge=1.5)
        S.box(s, x + 5, GROUND - 19, 11, 7, P.BRICK, r=1, edge=1.5)
    for x in (24, W - 24):
        S.shape(s, [(x - 6, GROUND - 2), (x + 6, GROUND - 2), (x + 2, GROUND - 24),
                    (x - 2, GROUND - 24)], P.ORANGE)
        s.rect(x - 4, GROUND - 15, 8, 4, fill="#FFFFFF")
    S.box(s, 10, GROUND - 20, W - 20, 8, "#FFFFFF", r=2, edge=1.5)
    S.diagonal_stripes(s, 11, GROUND - 19, W - 22, 6, P.RED, 8, 8)


# --- where people stand ----------------------------------------------------------------------


def waiter_xs(kind):
    """Pixel x of each waiter in the serving window: the pairs of customer and waiter are
    centred on the counter."""
    x0, x1 = SERVING[kind]["span"]
    n = SERVING[kind]["waiters"]
    first = (x0 + x1) / 2 - ((n - 1) * PAIR_PITCH + SERVE_OFFSET) / 2 + SERVE_OFFSET
    return [first + k * PAIR_PITCH for k in range(n)]


def _local(x_px, y_px):
    return {"x": round((x_px - W / 2) / U, 4), "y": round((H / 2 - y_px) / U, 4)}


def places(kind, queue_length):
    """Building-local positions (units, origin at the sprite centre, y up) of each waiter's
    feet, of the serving place in front of it, and of `queue_length` queue places running
    from the counter along the street."""
    xs = waiter_xs(kind)
    street = H / 2 - STREET_Y * U
    first = xs[-1] + QUEUE_GAP
    pitch = QUEUE_PITCH
    if queue_length > 1:
        pitch = min(pitch, (W / 2 + QUEUE_END[kind] * U - first) / (queue_length - 1))
    return {
        "waiter": [_local(x, SHOP_FLOOR) for x in xs],
        "serve": [_local(x - SERVE_OFFSET, street) for x in xs],
        "queue": [_local(first + k * pitch, street) for k in range(queue_length)],
    }


# --- the serving window ----------------------------------------------------------------------


def _pendant(s, x, top, drop, shade):
    s.line(x, top, x, top + drop, stroke=P.INK, stroke_width=1)
    s.path(f"M{x - 6:.1f} {top + drop + 5:.1f} A6 5 0 0 1 {x + 6:.1f} {top + drop + 5:.1f} Z",
           fill=shade, stroke=P.outline(shade), stroke_width=1.2)
    s.circle(x, top + drop + 6, 1.8, fill="#FFFBEA")


def _cafe_interior(s, x0, x1, top):
    """Behind the counter: a chalk menu, lamps, a shelf of cups and jars, the espresso
    machine on the back counter."""
    s.rect(x0, top, x1 - x0, COUNTER_TOP - top, fill=S.vertical(s, "#FFEFCF", "#F6CD95"))
    s.rect(x0, top, x1 - x0, 5, fill=P.UI_SHADOW, opacity=0.15)
    mx, my, mw, mh = (x0 + x1) / 2 - 34, top + 8, 68, 24
    S.box(s, mx, my, mw, mh, P.WOOD, r=2, edge=1.5)
    s.rect(mx + 3, my + 3, mw - 6, mh - 6, 1, fill="#3F4F4A")
    for k, length in enumerate((30, 22, 26)):
        s.line(mx + 22, my + 8 + k * 5, mx + 22 + length, my + 8 + k * 5, stroke="#FFFFFF",
               stroke_width=1.2, opacity=0.75, stroke_linecap="round")
    s.rect(mx + 8, my + 8, 8, 7, 2, fill="none", stroke="#FFFFFF", stroke_width=1.2,
           opacity=0.85)
    s.path(f"M{mx + 16:.1f} {my + 10:.1f} q3 0 3 2 q0 2 -3 2", fill="none", stroke="#FFFFFF",
           stroke_width=1, opacity=0.85)
    for x in (x0 + 18, x1 - 18):
        _pendant(s, x, top, 8, P.TEAL)
    shelf = COUNTER_TOP - 40
    S.box(s, x0 + 4, shelf, x1 - x0 - 8, 3, P.WOOD, r=1, edge=1)
    r = S.rng("cafe shelf")
    x = x0 + 10
    while x < x1 - 14:
        if r.random() < 0.35:
            s.rect(x, shelf - 12, 8, 12, 2, fill=P.light(P.GLASS, 0.3),
                   stroke=P.outline(P.GLASS), stroke_width=1)
            s.rect(x + 1, shelf - 6, 6, 5.5, 1, fill=P.WALNUT)
            s.rect(x - 0.5, shelf - 14, 9, 3, 1, fill=P.CORAL)
            x += 12
        else:
            s.rect(x, shelf - 6, 6, 6, 1.5, fill="#FFFFFF", stroke=P.GREY, stroke_width=1)
            x += 9
    back = COUNTER_TOP - 20
    S.box(s, x0 + 2, back, x1 - x0 - 4, COUNTER_TOP - back, P.WOOD_LIGHT, r=1, edge=1)
    ex = x0 + 8
    S.box(s, ex, back - 16, 24, 16, P.CHROME, r=3, edge=1.5)
    s.rect(ex + 3, back - 13, 18, 4, 1, fill=P.STEEL_DARK)
    s.circle(ex + 7, back - 4, 1.6, fill=P.RED)
    s.circle(ex + 17, back - 4, 1.6, fill=P.GREEN)
    for k in range(3):
        s.rect(ex + 4 + k * 6, back - 21, 4, 5, 1, fill="#FFFFFF", stroke=P.GREY,
               stroke_width=0.8)


def _dining_interior(s, x0, x1, top):
    """Behind the counter: a plate rack with wine under the lamps, a tiled kitchen wall,
    the steel pass the dishes come out on."""
    s.rect(x0, top, x1 - x0, COUNTER_TOP - top, fill=S.vertical(s, "#FFE2B0", "#EDB27A"))
    S.tiles(s, x0, top + 22, x1 - x0, COUNTER_TOP - top - 22, 7, "#F3E6D0",
            grout_opacity=0.35)
    s.rect(x0, top, x1 - x0, 5, fill=P.UI_SHADOW, opacity=0.18)
    shelf = top + 19
    r = S.rng("dining shelf")
    x = x0 + 8
    while x < x1 - 12:
        if r.random() < 0.3:
            s.rect(x, shelf - 13, 5, 13, 1.5, fill=P.dark(P.GREEN, 0.35))
            s.rect(x + 1.5, shelf - 17, 2, 5, 0.8, fill=P.dark(P.GREEN, 0.35))
            s.rect(x + 1, shelf - 9, 3, 4, 0.5, fill=P.CREAM)
            x += 9
        else:
            s.ellipse(x + 4, shelf - 6, 4, 6, fill="#FFFFFF", stroke=P.GREY, stroke_width=1)
            s.ellipse(x + 4, shelf - 6, 2.2, 3.4, fill="none", stroke=P.light(P.GREY, 0.4),
                      stroke_width=0.8)
            x += 10
    S.box(s, x0 + 3, shelf, x1 - x0 - 6, 3, P.WALNUT, r=1, edge=1)
    for x in (x0 + 36, (x0 + x1) / 2, x1 - 36):
        _pendant(s, x, top, 14, P.GOLD)
    back = COUNTER_TOP - 12
    S.box(s, x0 + 2, back, x1 - x0 - 4, COUNTER_TOP - back, P.STEEL, r=1, edge=1,
          fill=S.vertical(s, P.CHROME, P.STEEL))


def _serving_window(s, kind):
    x0, x1 = SERVING[kind]["span"]
    top = SERVING[kind]["top"]
    frame = P.TRIM if kind == "cafe" else P.mix(P.TRIM, P.WOOD_LIGHT, 0.3)
    S.box(s, x0 - 6, top - 6, x1 - x0 + 12, COUNTER_TOP - top + 8, frame, r=4)
    (_cafe_interior if kind == "cafe" else _dining_interior)(s, x0, x1, top)
    s.rect(x0, top, x1 - x0, COUNTER_TOP - top, fill="none", stroke=P.outline(frame),
           stroke_width=1.5)


def _counter_front(s, kind):
    """The counter between the waiters and the street, with a few things on its ends."""
    x0, x1 = SERVING[kind]["span"]
    if kind == "cafe":
        body, band, slab = P.WOOD, P.TEAL, P.MARBLE
    else:
        body, band, slab = P.WALNUT, P.GOLD, P.WOOD_DARK
    S.box(s, x0 - 4, COUNTER_TOP + 1, x1 - x0 + 8, GROUND - COUNTER_TOP - 1, body, r=1.5)
    for k in range(int((x1 - x0) // 26)):
        px = x0 + 3 + k * (x1 - x0 - 6) / int((x1 - x0) // 26)
        s.rect(px, COUNTER_TOP + 5, (x1 - x0 - 6) / int((x1 - x0) // 26) - 4, 6, 1.5,
               fill=P.dark(body, 0.15), stroke=P.dark(body, 0.3), stroke_width=0.8)
    s.rect(x0 - 4, GROUND - 3, x1 - x0 + 8, 2, fill=band)
    S.box(s, x0 - 8, COUNTER_TOP - 3, x1 - x0 + 16, 5, slab, r=2, edge=1.5)
    s.rect(x0 - 6, COUNTER_TOP - 2, x1 - x0 + 12, 1.2, fill="#FFFFFF", opacity=0.6)
    if kind == "cafe":
        cx = x0 + 10
        S.box(s, cx - 8, COUNTER_TOP - 6, 16, 3, P.CHROME, r=1, edge=1)
        S.disc(s, cx - 3, COUNTER_TOP - 9, 3, P.PINK, edge=1)
        S.disc(s, cx + 3, COUNTER_TOP - 9, 3, P.YELLOW, edge=1)
        s.path(f"M{cx - 8:.1f} {COUNTER_TOP - 6:.1f} A8 9 0 0 1 {cx + 8:.1f} "
               f"{COUNTER_TOP - 6:.1f} Z", fill=P.GLASS, opacity=0.45,
               stroke=P.outline(P.GLASS), stroke_width=1)
        s.circle(cx, COUNTER_TOP - 16, 1.3, fill=P.CHROME)
        jx = x1 - 10
        s.rect(jx - 4, COUNTER_TOP - 11, 8, 9, 2, fill=P.light(P.GLASS, 0.3),
               stroke=P.outline(P.GLASS), stroke_width=1)
        s.circle(jx - 1, COUNTER_TOP - 5, 1.8, fill=P.GOLD)
        s.circle(jx + 1.5, COUNTER_TOP - 4, 1.6, fill=P.GOLD)
    else:
        bx = x1 - 6
        s.ellipse(bx, COUNTER_TOP - 3, 5, 1.5, fill=P.WALNUT)
        s.path(f"M{bx - 4:.1f} {COUNTER_TOP - 3.5:.1f} A4 4 0 0 1 {bx + 4:.1f} "
               f"{COUNTER_TOP - 3.5:.1f} Z", fill=P.GOLD, stroke=P.outline(P.GOLD),
               stroke_width=1)
        s.circle(bx, COUNTER_TOP - 8.5, 1, fill=P.GOLD)
        mx = x0 + 2
        s.polygon([(mx - 3, COUNTER_TOP - 3), (mx + 3, COUNTER_TOP - 3), (mx + 1.5, COUNTER_TOP - 12),
                   (mx - 1.5, COUNTER_TOP - 12)], fill=P.CREAM, stroke=P.outline(P.CREAM),
                  stroke_width=1)


def _shutter(s, kind):
    """The roll-down shutter of a closed serving window."""
    x0, x1 = SERVING[kind]["span"]
    top = SERVING[kind]["top"]
    colour = P.mix(P.STEEL, P.TEAL if kind == "cafe" else P.WINE, 0.25)
    S.box(s, x0 - 1, top - 1, x1 - x0 + 2, COUNTER_TOP - 3 - top + 1, colour, r=1.5,
          fill=S.vertical(s, P.light(colour, 0.2), P.dark(colour, 0.1)))
    for y in range(int(top) + 6, int(COUNTER_TOP) - 5, 6):
        s.line(x0 + 1, y, x1 - 1, y, stroke=P.dark(colour, 0.3), stroke_width=1)
    S.box(s, x0 - 4, top - 6, x1 - x0 + 8, 7, P.dark(colour, 0.15), r=3, edge=1.5)
    S.box(s, (x0 + x1) / 2 - 8, COUNTER_TOP - 9, 16, 4, P.STEEL_DARK, r=2, edge=1)
    cx = (x0 + x1) / 2
    sy = top + (COUNTER_TOP - top) * 0.3
    s.line(cx, top + 2, cx - 12, sy, stroke=P.INK, stroke_width=1)
    s.line(cx, top + 2, cx + 12, sy, stroke=P.INK, stroke_width=1)
    S.box(s, cx - 18, sy, 36, 16, P.CREAM, r=3, edge=1.5)
    s.path(S.crescent(cx - 9, sy + 8, 4.5), fill=P.NAVY)
    for k in range(3):
        s.circle(cx - 1 + k * 6, sy + 8, 1.6, fill=P.NAVY)


# --- the cafe --------------------------------------------------------------------------------


def _cafe_door(s, open_):
    x, y, w, h = CAFE_DOOR
    S.box(s, x - 4, y - 4, w + 8, h + 4, P.WALNUT, r=3)
    if open_:
        s.rect(x, y, w, h, 2, fill=S.vertical(s, P.LAMP, P.mix(P.LAMP, P.ORANGE, 0.4)))
        S.box(s, x + w - 12, y + 2, 12, h - 2, P.TEAL, r=2)
        return
    S.box(s, x, y, w, h, P.TEAL, r=2)
    s.rect(x + 6, y + 8, w - 12, h * 0.35, 2, fill=P.NAVY, stroke=P.outline(P.TEAL),
           stroke_width=1.5)
    s.line(x + w / 2, y + 2, x + w / 2 - 10, y + h * 0.5, stroke=P.INK, stroke_width=1)
    s.line(x + w / 2, y + 2, x + w / 2 + 10, y + h * 0.5, stroke=P.INK, stroke_width=1)
    S.box(s, x + w / 2 - 16, y + h * 0.5, 32, 16, P.CREAM, r=3)
    s.path(S.crescent(x + w / 2, y + h * 0.5 + 8, 5), fill=P.NAVY)
    s.rect(x + w - 10, y + h * 0.6, 4, 10, 1.5, fill=P.GOLD)


def _cup(s, cx, cy, size):
    S.box(s, cx - size * 0.5, cy - size * 0.35, size, size * 0.7, "#FFFFFF", r=size * 0.18)
    s.circle(cx + size * 0.55, cy - size * 0.05, size * 0.2, fill="none",
             stroke=P.outline("#FFFFFF"), stroke_width=2)
    for dx in (-0.2, 0.15):
        s.path(f"M{cx + dx * size:.1f} {cy - size * 0.45:.1f} q-3 -5 0 -9 q3 -4 0 -8",
               fill="none", stroke="#FFFFFF", stroke_width=1.5, stroke_linecap="round")


CAFE_TOP = GROUND - 5.0 * U
CAFE_SIGN = (40, CAFE_TOP - 40, 130, 30)


def _cafe_sign(s):
    x, y, w, h = CAFE_SIGN
    S.box(s, x, y, w, h, P.WOOD, r=6)
    S.box(s, x + 5, y + 5, w - 10, h - 10, P.CREAM, r=4)
    _cup(s, x + w / 2, y + 17, 14)


def cafe(s):
    """A small corner cafe: mint walls, striped awning, a wide serving window, warm light."""
    _ground(s, P.light(P.CONCRETE, 0.25))
    wall = "#BFE6D6"
    top = CAFE_TOP
    S.box(s, 22, top, W - 44, GROUND - top, wall, r=4)
    S.box(s, 14, top - 14, W - 28, 18, P.TRIM, r=4)
    _cafe_sign(s)
    S.box(s, W - 70, top - 46, 16, 34, P.BRICK, r=2)
    S.awning(s, 28, top + 34, W - 56, 22, P.TEAL, 10)
    _serving_window(s, "cafe")
    _cafe_door(s, True)
    s.rect(22, GROUND - 10, W - 44, 8, fill=P.dark(wall, 0.2))
    S.fan_of_leaves(s, 203, GROUND - 18, 16, P.LEAF, "cafe204", count=6)
    S.box(s, 195, GROUND - 18, 16, 16, P.CORAL, r=2)
    S.fan_of_leaves(s, W - 24, GROUND - 18, 16, P.LEAF, "cafe296", count=6)
    S.box(s, W - 32, GROUND - 18, 16, 16, P.CORAL, r=2)


def cafe_counter(s):
    _counter_front(s, "cafe")


def _spill(s, x0, x1, y, depth, opacity=0.45):
    """Lamp light falling out of a window onto the pavement and the wall around it."""
    s.ellipse((x0 + x1) / 2, y, (x1 - x0) * 0.62, depth, fill=S.fade(s, P.LAMP, opacity))


def cafe_lit(s):
    """The cafe's lights at night: the serving window, the door and the sign."""
    x0, x1 = SERVING["cafe"]["span"]
    top = SERVING["cafe"]["top"]
    _spill(s, x0 - 10, x1 + 10, (top + COUNTER_TOP) / 2, (COUNTER_TOP - top) * 0.85, 0.5)
    dx, dy, dw, dh = CAFE_DOOR
    _spill(s, dx - 14, dx + dw + 14, dy + dh * 0.55, dh * 0.6, 0.4)
    x, y, w, h = CAFE_SIGN
    _spill(s, x - 16, x + w + 16, y + h / 2, h * 1.1, 0.55)
    _cafe_interior(s, x0, x1, top)
    s.rect(dx, dy, dw - 12, dh, 2, fill=S.vertical(s, P.LAMP, P.mix(P.LAMP, P.ORANGE, 0.4)))
    s.rect(x + 5, y + 5, w - 10, h - 10, 4, fill=P.light(P.LAMP, 0.5))
    _cup(s, x + w / 2, y + 17, 14)


# --- the dining hall -------------------------------------------------------------------------


def _dining_door(s, open_):
    x, y, w, h = DINING_DOOR
    arch = w / 2
    S.blob(s, f"M{x - 6:.1f} {y + h:.1f} V{y + arch:.1f} A{arch + 6:.1f} {arch + 6:.1f} 0 0 1 "
              f"{x + w + 6:.1f} {y + arch:.1f} V{y + h:.1f} Z", P.WALNUT)
    inner = (f"M{x:.1f} {y + h:.1f} V{y + arch:.1f} A{arch:.1f} {arch:.1f} 0 0 1 {x + w:.1f} "
             f"{y + arch:.1f} V{y + h:.1f} Z")
    if open_:
        s.path(inner, fill=S.vertical(s, P.LAMP, P.mix(P.LAMP, P.ORANGE, 0.45)))
        for k in (0, 1):
            S.box(s, x + (0 if k == 0 else w - 9), y + arch, 9, h - arch, P.WINE, r=2)
        return
    S.blob(s, inner, P.WINE)
    s.line(x + w / 2, y + 2, x + w / 2, y + h, stroke=P.outline(P.WINE), stroke_width=2)
    for k in (0, 1):
        px = x + 6 + k * w / 2
        S.box(s, px, y + arch + 4, w / 2 - 12, h * 0.3, P.WINE, r=3, edge=1.5)
        S.box(s, px, y + arch + 8 + h * 0.32, w / 2 - 12, h * 0.2, P.WINE, r=3, edge=1.5)
    for k in (-1, 1):
        s.circle(x + w / 2 + k * 4, y + h * 0.62, 2.2, fill=P.GOLD, stroke=P.outline(P.GOLD),
                 stroke_width=1)
    S.box(s, x + w / 2 - 16, y + arch - 8, 32, 16, P.CREAM, r=3)
    s.path(S.crescent(x + w / 2, y + arch, 5), fill=P.NAVY)


def _plate_emblem(s, cx, cy, r):
    S.disc(s, cx, cy, r, "#FFFFFF", edge=2)
    s.circle(cx, cy, r * 0.65, fill="none", stroke=P.GREY, stroke_width=1.5)
    for dx, tines in ((-r * 1.35, True), (r * 1.35, False)):
        S.box(s, cx + dx - 1.5, cy - r * 0.9, 3, r * 1.8, P.CHROME, r=1.5, edge=1)
        if tines:
            for t in (-3, 0, 3):
                s.line(cx + dx + t, cy - r * 0.9, cx + dx + t, cy - r * 0.5, stroke=P.STEEL,
                       stroke_width=1.2)


DINING_TOP = GROUND - 5.8 * U
DINING_FLOOR2 = DINING_TOP + 2.4 * U
ARCHES = (30, 120, 210)


def _arch_glass(s, x, colour=None):
    top, floor2 = DINING_TOP, DINING_FLOOR2
    s.path(f"M{x + 5:.1f} {floor2 - 13:.1f} V{top + 31:.1f} A25 20 0 0 1 {x + 75:.1f} "
           f"{top + 31:.1f} V{floor2 - 13:.1f} Z",
           fill=colour or S.vertical(s, P.LAMP, P.mix(P.LAMP, P.ORANGE, 0.4)))


def _arch_inside(s, x):
    """Diners seen through an upstairs window: a table with a lamp."""
    floor2 = DINING_FLOOR2
    s.rect(x + 14, floor2 - 30, 52, 3, 1, fill=P.WINE)
    s.rect(x + 16, floor2 - 27, 48, 9, 1, fill=P.dark(P.WINE, 0.25), opacity=0.6)
    for dx in (22, 58):
        s.circle(x + dx, floor2 - 34, 3, fill="#FFFFFF", stroke=P.GREY, stroke_width=0.8)
    s.line(x + 40, DINING_TOP + 22, x + 40, floor2 - 46, stroke=P.INK, stroke_width=1)
    s.path(f"M{x + 33:.1f} {floor2 - 40:.1f} A7 6 0 0 1 {x + 47:.1f} {floor2 - 40:.1f} Z",
           fill=P.GOLD, stroke=P.outline(P.GOLD), stroke_width=1)


def dining(s, bricks=True):
    """The upgraded dining hall: two storeys, arched windows, a long serving window below,
    an arched door, a string of lights. Pictures drawn small leave out the brick joints,
    most of its paths."""
    _ground(s, P.light(P.CONCRETE, 0.25))
    brick = P.mix(P.BRICK, P.RED, 0.25)
    top, floor2 = DINING_TOP, DINING_FLOOR2
    S.box(s, 12, top, W - 24, GROUND - top, brick, r=3)
    if bricks:
        S.bricks(s, 14, top + 2, W - 28, GROUND - top - 4, brick)
    S.box(s, 6, top - 10, W - 12, 14, P.TRIM, r=4)
    s.polygon([(W / 2 - 70, top - 8), (W / 2 + 70, top - 8), (W / 2, top - 30)],
              fill=P.TRIM, stroke=P.outline(P.TRIM), stroke_width=2, stroke_linejoin="round")
    _plate_emblem(s, W / 2, top - 14, 8)
    S.box(s, 8, floor2 - 4, W - 16, 10, P.TRIM, r=3)
    for x in ARCHES:
        S.blob(s, f"M{x:.1f} {floor2 - 10:.1f} V{top + 30:.1f} A30 24 0 0 1 {x + 80:.1f} "
                  f"{top + 30:.1f} V{floor2 - 10:.1f} Z", P.TRIM)
        _arch_glass(s, x)
        _arch_inside(s, x)
        s.line(x + 40, top + 12, x + 40, floor2 - 13, stroke=P.TRIM, stroke_width=3)
    S.awning(s, 20, floor2 + 10, W - 40, 20, P.WINE, 12)
    _serving_window(s, "dining")
    _dining_door(s, True)
    _bulbs(s, 20, W - 20, floor2 + 6)


def _bulbs(s, x0, x1, y, halo=0.6):
    n = 14
    for i in range(n + 1):
        t = i / n
        bx = x0 + (x1 - x0) * t
        by = y + 8 * 4 * t * (1 - t)
        S.glow(s, bx, by + 3, 6, 6, P.LAMP, halo)
        s.circle(bx, by + 3, 2.2, fill=P.LAMP, stroke=P.outline(P.LAMP), stroke_width=0.8)


def dining_counter(s):
    _counter_front(s, "dining")


def dining_lit(s):
    """The dining hall's lights at night: upstairs windows, serving window, door, bulbs."""
    x0, x1 = SERVING["dining"]["span"]
    top = SERVING["dining"]["top"]
    _spill(s, x0 - 10, x1 + 10, (top + COUNTER_TOP) / 2, (COUNTER_TOP - top) * 0.9, 0.5)
    for x in ARCHES:
        _spill(s, x - 6, x + 86, DINING_FLOOR2 - 34, 40, 0.45)
    dx, dy, dw, dh = DINING_DOOR
    _spill(s, dx - 12, dx + dw + 12, dy + dh * 0.55, dh * 0.6, 0.4)
    for x in ARCHES:
        _arch_glass(s, x)
        _arch_inside(s, x)
        s.line(x + 40, DINING_TOP + 12, x + 40, DINING_FLOOR2 - 13, stroke=P.TRIM,
               stroke_width=3)
    _dining_interior(s, x0, x1, top)
    arch = dw / 2
    s.path(f"M{dx + 9:.1f} {dy + dh:.1f} V{dy + arch:.1f} A{arch:.1f} {arch:.1f} 0 0 1 "
           f"{dx + dw:.1f} {dy + arch:.1f}", fill="none")
    s.path(f"M{dx:.1f} {dy + dh:.1f} V{dy + arch:.1f} A{arch:.1f} {arch:.1f} 0 0 1 "
           f"{dx + dw:.1f} {dy + arch:.1f} V{dy + dh:.1f} Z",
           fill=S.vertical(s, P.LAMP, P.mix(P.LAMP, P.ORANGE, 0.45)))
    for k in (0, 1):
        s.rect(dx + (0 if k == 0 else dw - 9), dy + arch, 9, dh - arch, 2, fill=P.WINE)
    _bulbs(s, 20, W - 20, DINING_FLOOR2 + 6, halo=0.9)


# --- closed ----------------------------------------------------------------------------------


def door_closed_cafe(s):
    _shutter(s, "cafe")
    _cafe_door(s, False)


def door_closed_dining(s):
    _shutter(s, "dining")
    _dining_door(s, False)


def line_mark(s):
    """A spot of the line on the sidewalk, shown at every queue place the line's level
    opens while the panel's line upgrade is chosen."""
    w, h = s.width, s.height
    cx, cy = w / 2, h / 2
    S.glow(s, cx, cy, w / 2, h / 2, P.YELLOW, 0.6)
    s.ellipse(cx, cy, w * 0.36, h * 0.3, fill=P.light(P.YELLOW, 0.45),
              stroke=P.dark(P.ORANGE, 0.1), stroke_width=1.6)
    s.ellipse(cx - w * 0.08, cy - h * 0.06, w * 0.16, h * 0.1, fill="#FFFFFF", opacity=0.7)


def sprites():
    out = []
    s = Svg(0.6 * U, 0.3 * U)
    line_mark(s)
    out.append(("public/line_mark", s, {}))
    for name, draw in (("lot", lot), ("construction", construction), ("cafe", cafe),
                       ("dining", dining), ("door_closed_cafe", door_closed_cafe),
                       ("door_closed_dining", door_closed_dining),
                       ("cafe_counter", cafe_counter), ("dining_counter", dining_counter),
                       ("cafe_lit", cafe_lit), ("dining_lit", dining_lit)):
        s = Svg(W, H)
        draw(s)
        out.append((f"public/{name}", s, {}))
    return out
