"""Layout files for `svg_preview --compose`: sprites put together the way the scene will,
so a room's furniture, the tower and the street can be judged as a whole.

World positions are in units (y up) and use each sprite's pivot, like the game.
"""

import json
import pathlib

import facilities
import figure_clips
import furniture
import public
import waiters
from shapes import U

PUBLIC_X, PUBLIC_Y = -16, 3.5        # where the game puts the public building
NIGHT = "tint 128 128 128 255"       # the night tint; lantern sprites go untinted
DAY = "tint 255 255 255 255"


ROOT = pathlib.Path(__file__).resolve().parents[2]


class Layout:
    def __init__(self, sprites, left, bottom, width, height, scale, background=(70, 80, 96)):
        self.info = {name: (svg.width, svg.height, extra.get("pivot", [0.5, 0.5]))
                     for name, svg, extra in sprites}
        self.left, self.top = left, bottom + height
        self.scale = scale
        self.size = (round(width * scale), round(height * scale))
        self.background = background
        self.lines = []

    def put(self, name, x, y, width=None, height=None, mirrored=False):
        """Draws a sprite with its pivot at world (x, y), at its nominal size unless given;
        mirrored as a node with x scale -1 shows it."""
        w_px, h_px, (pvx, pvy) = self.info[name]
        w = (width if width is not None else w_px / U) * self.scale
        h = (height if height is not None else h_px / U) * self.scale
        left = (x - self.left) * self.scale - (1 - pvx if mirrored else pvx) * w
        top = (self.top - y) * self.scale - (1 - pvy) * h
        if mirrored:
            left, w = left + w, -w
        self.lines.append(f"{name} {left:.1f} {top:.1f} {w:.1f} {h:.1f}")

    def write(self, path, root):
        """Writes the layout for `svg_preview --compose`, sprite names relative to root."""
        head = f"{self.size[0]} {self.size[1]} {' '.join(str(c) for c in self.background)}"
        path.write_text("\n".join([head, f"root {root}", *self.lines]) + "\n")


class Canvas:
    """An interface mock-up in canvas units: top-left positions, nine-slices stretched."""

    def __init__(self, sprites, width, height, background=(120, 150, 190)):
        self.info = {name: (svg.width, svg.height, extra.get("border"))
                     for name, svg, extra in sprites}
        self.size = (width, height)
        self.background = background
        self.lines = []

    def put(self, name, x, y, width=None, height=None):
        w_px, h_px, border = self.info[name]
        w = width or w_px
        h = height or h_px
        line = f"{name} {x} {y} {w} {h}"
        if border and (w, h) != (w_px, h_px):
            line += " " + " ".join(str(round(b)) for b in border)
        self.lines.append(line)

    write = Layout.write


def interface_sheet(sprites):
    """A room-panel-like mock-up: every frame stretched to a size the game would use."""
    c = Canvas(sprites, 1080, 1400)
    c.put("ui/resource_bar", 40, 30, 320)
    c.put("ui/icon_coin", 40, 27)
    c.put("ui/resource_bar", 380, 30, 300)
    c.put("ui/icon_diamond", 380, 27)
    c.put("ui/icon_settings", 920, 15)
    c.put("ui/hint_dot", 1010, 20)
    c.put("ui/panel", 60, 180, 960, 1080)
    c.put("ui/panel_header", 240, 140, 600)
    c.put("ui/button_close", 940, 170)
    c.put("ui/card", 110, 300, 860, 330)
    for i, kind in enumerate(("bed", "table", "toilet", "bath", "kitchen", "deco")):
        slot = "ui/slot_selected" if i == 0 else "ui/slot"
        x = 130 + i * 140
        c.put(slot, x, 660)
        c.put(f"furniture_icon/{kind}_{'on' if i < 4 else 'off'}", x, 660)
    c.put("ui/lock", 130 + 5 * 140 + 70, 730)
    c.put("ui/progress_frame", 140, 850, 800)
    c.put("ui/progress_fill", 140, 850, 480)
    c.put("ui/button_green", 140, 930, 360)
    c.put("ui/button_grey", 580, 930, 360)
    c.put("ui/button_blue", 140, 1060, 250)
    c.put("ui/button_orange", 420, 1060, 250)
    c.put("ui/icon_ad", 440, 1050, 80, 80)
    c.put("ui/toggle_on", 720, 1070)
    c.put("ui/toggle_off", 720, 1160)
    c.put("ui/scroll_bar", 990, 320, 24, 300)
    c.put("ui/scroll_handle", 990, 340, 24, 110)
    c.put("ui/payout_label", 140, 1290, 200)
    c.put("ui/clock_face", 420, 1180, 200, 200)
    c.put("ui/arrow_left", 660, 1260)
    c.put("ui/arrow_right", 760, 1260)
    return c


def furnished_room(layout, cx, cy, look, level):
    """A room at (cx, cy) with every piece at `level` (capped per kind) in its slot."""
    layout.put(f"room/{look}", cx, cy)
    for kind, (sx, sy) in furniture.SLOTS.items():
        layout.put(f"furniture/{kind}_{min(level, furniture.LEVELS[kind])}", cx + sx, cy + sy)


def rooms_sheet(sprites):
    """Six rooms, one per furniture level, framed by pillars and slabs as in the tower."""
    layout = Layout(sprites, -10, 0, 20, 16, 40)
    looks = ("empty", "empty", "occupied", "occupied", "occupied", "occupied")
    for i, look in enumerate(looks):
        cx = -4.5 if i % 2 == 0 else 4.5
        base = 10.5 - (i // 2) * 5
        furnished_room(layout, cx, base + 2.5, look, i)
    for row in range(3):
        base = 10.5 - row * 5
        layout.put("tower/slab", 0, base + 0.25)
        for x in (-9.25, 9.25):
            layout.put("tower/pillar", x, base + 2.5)
        layout.put("tower/pillar_mid", 0, base + 2.5)
    return layout


def facilities_sheet(sprites):
    """Both facility rooms with their four units at levels 0 to 3, then the cover."""
    layout = Layout(sprites, -9, 0, 18, 25, 36)
    for level in range(4):
        cy = 22.5 - level * 5
        for cx, kind in ((-4.5, "water"), (4.5, "electric")):
            layout.put(f"facility/{kind}_room", cx, cy)
            for unit, (sx, sy) in facilities.SLOTS.items():
                name = "machine" if unit == "machine" else "box"
                layout.put(f"facility/{kind}_{name}_{level}", cx + sx, cy + sy)
    for cx in (-4.5, 4.5):
        layout.put("facility/cover", cx, 2.5)
    return layout


def tower_sheet(sprites, left=-23, bottom=-7, width=42, height=78, scale=12):
    """The street, the public building, the tower with all its floors, the sky behind;
    a window onto it when the extent is given."""
    layout = Layout(sprites, left, bottom, width, height, scale)
    layout.put("bg/sky_day", -2, 33)
    layout.put("bg/city_day", -2, 7)
    layout.put("bg/street", -2, 0)
    for x in (-21, 15.5):
        layout.put("bg/tree", x, 0)
    layout.put("bg/lamp_post", -10.9, 0)
    layout.put("public/cafe", -16, 3.5)
    layout.put("tower/basement", 0, -3)
    for x, look in ((-4.5, "water_room"), (4.5, "electric_room")):
        layout.put(f"facility/{look}", x, -3)
    layout.put("tower/lobby", 0, 3)
    layout.put("tower/stair_base", 11.5, 0)
    layout.put("tower/stair", 11.5, 3.5)
    looks = ("occupied", "empty", "construction", "unbuilt", "locked")
    for k in range(12):
        base = 6 + 5 * k
        for side, x in enumerate((-4.5, 4.5)):
            index = 2 * k + side
            look = looks[min(index, len(looks) - 1)]
            if look in ("occupied", "empty"):
                furnished_room(layout, x, base + 2.5, look, 3 if look == "occupied" else 1)
            elif look == "construction":
                layout.put("room/unbuilt", x, base + 2.5)
                layout.put("room/construction", x, base + 2.5)
            else:
                layout.put(f"room/{look}", x, base + 2.5)
        layout.put("tower/slab", 0, base + 0.25)
        for x in (-9.25, 9.25):
            layout.put("tower/pillar", x, base + 2.5)
        layout.put("tower/pillar_mid", 0, base + 2.5)
        layout.put("tower/stair", 11.5, base + 2.5)
        layout.put("tower/lantern", 10.4, base + 3.6)
    layout.put("tower/stair_top", 11.5, 66)
    layout.put("tower/roof", 0, 68)
    return layout


def _customer(layout, look, at, clips, mirrored):
    """A tenant at a place, if the tenant figures are drawn: the first of the clips it has."""
    prefix = f"tenant/look{look}/"
    names = sorted(n for n in layout.info if n.startswith(prefix))
    for wanted in clips:
        for name in names:
            if name[len(prefix):].startswith(wanted):
                layout.put(name, PUBLIC_X + at["x"], PUBLIC_Y + at["y"], mirrored=mirrored)
                return


def shop_sheet(sprites, kind, night, left=-23.5, bottom=-1.5, width=21, height=10.5,
               scale=48, marks=False):
    """The cafe or the dining hall open on its street: every waiter in the serving window
    (taking, handing over, waiting), a customer at each serving place and the longest
    line; at night under the game's tint with the lit windows. With `marks`, the line's
    places are marked as the panel shows them instead of being taken."""
    layout = Layout(sprites, left, bottom, width, height, scale)
    places = waiters.manifest(json.loads((ROOT / "content" / "Data.json").read_text()))[
        "places"][kind]
    layout.lines.append(NIGHT if night else DAY)
    layout.put("bg/sky_night" if night else "bg/sky_day", -2, 33)
    layout.lines.append(DAY if night else DAY)
    if night:
        layout.put("bg/city_night", -2, 7)
        layout.lines.append(NIGHT)
    else:
        layout.put("bg/city_day", -2, 7)
    layout.put("bg/street", -2, 0)
    layout.put("bg/lamp_post", -10.8, -0.3)
    layout.put("tower/lobby", 0, 3)
    layout.put(f"public/{kind}", PUBLIC_X, PUBLIC_Y)
    if night:
        layout.lines.append(DAY)
        layout.put(f"public/{kind}_lit", PUBLIC_X, PUBLIC_Y)
        layout.put("tower/lantern_glow", -10.8, 3.6)
        layout.lines.append(NIGHT)
    clips = ("trade2", "wait0", "trade3", "wait3")
    for k, at in enumerate(places["waiter"]):
        layout.put(f"public/waiter_{kind}{k}/{clips[k % len(clips)]}", PUBLIC_X + at["x"],
                   PUBLIC_Y + at["y"])
    layout.put(f"public/{kind}_counter", PUBLIC_X, PUBLIC_Y)
    # At the counter a customer keeps the walk's facing (right); in the line it stands
    # turned back toward the counter (x scale -1).
    for k, at in enumerate(places["serve"]):
        _customer(layout, (3 * k + 1) % 16, at, ("counter_accept1", "counter", "stand"), False)
    for k, at in enumerate(places["queue"]):
        if marks:
            layout.put("public/line_mark", PUBLIC_X + at["x"], PUBLIC_Y + at["y"])
        else:
            _customer(layout, (5 * k + 2) % 16, at, ("stand", "idle"), True)
    return layout


def public_sheet(sprites, night):
    """Every look of the public building side by side: the lot, the construction with its
    countdown plate, the cafe and the dining hall closed (their doors and shutters)."""
    layout = Layout(sprites, -1, -1, 44, 8.5, 32)
    layout.lines.append(NIGHT if night else DAY)
    for i, look in enumerate(("lot", "construction", "cafe", "dining")):
        x = 4.5 + 11 * i
        layout.put("bg/street", x, 0)
        layout.put(f"public/{look}", x, 3.5)
        if look in ("cafe", "dining"):
            if night:
                layout.lines.append(DAY)
                layout.put(f"public/{look}_lit", x, 3.5)
                layout.lines.append(NIGHT)
            layout.put(f"public/{look}_counter", x, 3.5)
            layout.put(f"public/door_closed_{look}", x, 3.5)
        if look == "construction":
            cx, cy = public.COUNTDOWN
            layout.lines.append(DAY)
            layout.put("room/timer_badge", x + cx, 3.5 + cy)
            layout.lines.append(NIGHT if night else DAY)
    return layout


def _scaled(canvas, scale):
    """The mock-up as a phone draws it: `scale` times the reference canvas."""
    if scale != 1:
        canvas.size = (round(canvas.size[0] * scale), round(canvas.size[1] * scale))
        canvas.lines.insert(0, f"scale {scale}")
    return canvas


def shop_panel_sheet(sprites, kind, scale=1.0):
    """The cafe panel's pictures where the panel would show them: the waiters' block with its
    portrait and hire and fire icons, the three attributes with the food selected, its
    picture large, the completion rosette; then every food level in a row."""
    c = Canvas(sprites, 1080, 1560)
    c.put("ui/panel", 60, 120, 960, 1160)
    c.put("ui/panel_header", 240, 80, 600)
    c.put("ui/button_close", 940, 110)
    c.put("ui/card", 110, 240, 860, 250)
    c.put(f"public/waiter_head_{kind}", 140, 285)
    c.put("public/icon_hire", 620, 300)
    c.put("public/icon_fire", 780, 300)
    c.put("ui/card", 110, 520, 860, 560)
    for i, attr in enumerate(("food", "efficiency", "line")):
        x = 150 + i * 170
        c.put("ui/slot_selected" if i == 0 else "ui/slot", x, 560)
        c.put(f"public/attr_{attr}", x + 10, 570, 120, 120)
    c.put(f"public/food_{kind}_3", 700, 560, 220, 220)
    c.put("ui/badge_complete", 150, 760)
    c.put("ui/button_green", 560, 900, 380)
    c.put("ui/progress_frame", 150, 1180, 780)
    for level in range(1, 11):
        c.put(f"public/food_{kind}_{level}", 20 + (level - 1) * 104, 1350, 100, 100)
    return _scaled(c, scale)


def facility_panel_sheet(sprites, theme, scale=1.0):
    """A facility panel: the selected unit large, the four unit slots (one extra unit owned),
    the rosette; then the main unit and an extra unit at every level."""
    c = Canvas(sprites, 1080, 1900)
    c.put("ui/panel", 60, 120, 960, 1020)
    c.put("ui/panel_header", 240, 80, 600)
    c.put("ui/button_close", 940, 110)
    c.put("ui/card", 110, 240, 860, 420)
    c.put(f"facility/panel_{theme}_machine_2", 200, 270)
    c.put("ui/badge_complete", 760, 290)
    for i, icon in enumerate(("machine", "box_on", "box_off", "box_off")):
        x = 150 + i * 200
        c.put("ui/slot_selected" if i == 0 else "ui/slot", x, 700)
        c.put(f"facility/icon_{theme}_{icon}", x, 700)
    c.put("ui/button_green", 350, 900, 380)
    for level in range(4):
        c.put(f"facility/panel_{theme}_machine_{level}", 20 + level * 260, 1160, 240, 272)
    for level in range(4):
        c.put(f"facility/panel_{theme}_box_{level}", 80 + level * 260, 1460, 120, 272)
    return _scaled(c, scale)


# Tenants at home: (room furniture level, [(clip, look, drawing, where)]), `where` being a
# furniture slot the pose sits on, or a room-local x on the floor for the standing clips.
TENANT_ROOMS = (
    (1, [("pose_table", 4, 0, "table"), ("pose_toilet", 2, 0, "toilet"),
         ("pose_deco", 7, 1, "deco"), ("stand", 8, 0, -3.2)]),
    (2, [("pose_kitchen", 0, 1, "kitchen"), ("pose_bath", 1, 0, "bath"),
         ("pose_bed", 9, 0, "bed"), ("pose_stand1", 15, 0, -1.1)]),
    (3, [("pose_sit2", 14, 0, "table"), ("pose_toilet2", 11, 1, "toilet"),
         ("pose_sleep", 6, 1, "bed"), ("pose_stand0", 13, 1, -3.4)]),
    (5, [("pose_sit2", 3, 2, "table"), ("pose_bath", 12, 2, "bath"),
         ("pose_bed", 10, 1, "bed"), ("pose_kitchen", 8, 2, "kitchen")]),
    (4, [("pose_event", 5, 0, -3.0), ("pose_stand2", 12, 1, -0.6), ("pose_toilet", 10, 1,
                                                                     "toilet"),
         ("pose_sleep", 1, 0, "bed"), ("pose_deco", 14, 0, "deco")]),
    (0, [("clean", 3, 0, -2.6), ("clean", 11, 2, 0.4), ("stand", 6, 1, 2.6)]),
)


def tenant_rooms_sheet(sprites, scale=40):
    """Six furnished rooms with tenants posed on their furniture, framed as in the tower."""
    layout = Layout(sprites, -10, 0, 20, 16, scale)
    for i, (level, tenants) in enumerate(TENANT_ROOMS):
        cx = -4.5 if i % 2 == 0 else 4.5
        cy = 10.5 - (i // 2) * 5 + 2.5
        furnished_room(layout, cx, cy, "occupied" if level else "empty", level)
        for clip, look, drawing, where in tenants:
            if isinstance(where, str):
                x, y = furniture.SLOTS[where]
            else:
                x, y = where, furniture.SLOTS["table"][1]
            layout.put(f"tenant/look{look}/{clip}{drawing}", cx + x, cy + y)
    for row in range(3):
        base = 10.5 - row * 5
        layout.put("tower/slab", 0, base + 0.25)
        for x in (-9.25, 9.25):
            layout.put("tower/pillar", x, base + 2.5)
        layout.put("tower/pillar_mid", 0, base + 2.5)
    return layout


def street_sheet(sprites, scale=40):
    """Every look on the sidewalk by the cafe: walking both ways, toward the viewer with a
    bag, pulling a suitcase, at the counter; the effects and bubbles above them."""
    layout = Layout(sprites, -22, -1.5, 36, 9.5, scale)
    layout.put("bg/sky_day", -2, 20)
    layout.put("bg/city_day", -2, 7)
    layout.put("bg/street", -2, 0)
    layout.put("public/cafe", -16, 3.5)
    layout.put("bg/tree", 11.5, 0)
    ground = -0.2 - furniture.FOOT / U
    clips = ("walk", "walk", "walk_front", "checkin", "stand", "counter_wait",
             "counter_accept", "clean")
    for n in range(16):
        clip = clips[n % len(clips)]
        x = -20 + n * 2.1
        drawing = n % len(figure_clips.CLIPS[clip].drawings)
        layout.put(f"tenant/look{n}/{clip}{drawing}", x, ground)
        if clip == "walk_front":
            hx, hy = figure_clips.bag_hand()
            layout.put("tenant/bag", x + hx, ground + hy)
    # Over the figures as the game shows them: a speech bubble, an event button, the puff.
    # (The bubble and the button stand on the tenant's canvas: a hundredth of a unit each.)
    layout.put("ui/bubble", -20 + 3 * 2.1 + 2.55, 2.1, 4.8, 1.8)
    layout.put("ui/event_bubble", -20 + 6 * 2.1, 1.9, 1.2, 1.2)
    layout.put("fx/switch", -20 + 9 * 2.1, 0.6)
    # The opinion marks belong to the interface; shown here at about their size on it.
    layout.put("ui/mark_good", 6.0, 4.0, 0.8, 0.8)
    layout.put("ui/mark_bad", 7.0, 4.0, 0.8, 0.8)
    return layout


def write_all(folder, sprites_root, sprites):
    folder = pathlib.Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    sheets = {
        "rooms": rooms_sheet(sprites),
        "facilities": facilities_sheet(sprites),
        "interface": interface_sheet(sprites),
        "tower": tower_sheet(sprites),
        "ground": tower_sheet(sprites, -23, -7, 42, 22, 28),
        "top": tower_sheet(sprites, -12, 56, 28, 16, 28),
        "cafe": shop_sheet(sprites, "cafe", False),
        "cafe_night": shop_sheet(sprites, "cafe", True),
        "dining": shop_sheet(sprites, "dining", False),
        "dining_night": shop_sheet(sprites, "dining", True),
        "dining_line": shop_sheet(sprites, "dining", False, marks=True),
        "dining_phone": shop_sheet(sprites, "dining", True, -26, -2, 20.25, 12, 26.67),
        "public": public_sheet(sprites, False),
        "public_night": public_sheet(sprites, True),
        "cafe_panel": shop_panel_sheet(sprites, "cafe"),
        "dining_panel_phone": shop_panel_sheet(sprites, "dining", 0.5),
        "water_panel": facility_panel_sheet(sprites, "water"),
        "electric_panel_phone": facility_panel_sheet(sprites, "electric", 0.5),
        "tenants": tenant_rooms_sheet(sprites),
        "tenants_phone": tenant_rooms_sheet(sprites, 16),
        "tenants_near": tenant_rooms_sheet(sprites, 26.7),
        "street": street_sheet(sprites),
        "street_phone": street_sheet(sprites, 16),
    }
    for name, layout in sheets.items():
        layout.write(folder / f"{name}.txt", pathlib.Path(sprites_root).resolve())
