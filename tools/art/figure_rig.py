"""The tenant figure's body: a small jointed puppet every clip poses.

A figure is about 1.1 units tall (a big head on a short body, like the portraits), so it
fits standing under the sleeping loft and sits at the furniture's seat heights. Its look
(skin, hair and clothes) comes from the portraits' table in tenants.py, its outfit and sign
from its kind. A Pose gives the joint angles; `figure` draws it with its feet on a ground
point. "side" is the three-quarter view facing right (the game mirrors it for the other
way), "front" faces the viewer.
"""

import math
from dataclasses import dataclass, field, replace

import figure_heads as H
import flat as S
import palette as P
import tenants

KINDS = tenants.KINDS

HEAD_R = 7.4
THIGH, SHIN = 5.0, 4.6
UPPER, FORE = 4.3, 3.9
LEG_W, ARM_W = 3.9, 3.0
TORSO = 9.4                # hip to shoulder line
HIP_Y = THIGH + SHIN + 1.0  # hip height over the ground when standing straight
SIDE_W, FRONT_W = 8.6, 10.2
EDGE = 1.1                 # outline of body parts

DENIM = "#4F6FA8"
CHARCOAL = "#4B4654"
SHOE = "#3B2A33"


@dataclass
class Look:
    """Colours and outfit of one of the sixteen looks."""
    number: int
    kind: str
    variant: int
    woman: bool
    skin: str
    hair: str
    style: str
    clothes: str
    accent: str
    moustache: bool = False
    top: str = ""              # jacket, hoodie or dress
    bottom: str = ""           # trousers or skirt
    legs: str = ""             # what shows below a skirt
    shoes: str = SHOE
    skirt: bool = False
    bare_arms: bool = False
    glasses: str = P.INK
    blanket: str = ""
    undressed: bool = False    # in the bath: bare shoulders, no kind clothes


def kind_and_variant(number):
    """Look number 0..15 back to the kind and the variant (0..3) it was made from."""
    return KINDS[(number % 8) // 2], number % 2 + (2 if number >= 8 else 0)


def bathing(lk):
    """The look in the bath: skin for clothes."""
    return replace(lk, top=lk.skin, bare_arms=True, undressed=True, skirt=False)


def look(number):
    kind, variant = kind_and_variant(number)
    skin, hair, style, clothes, accent = tenants.LOOKS[kind][variant]
    woman = variant % 2 == 1
    lk = Look(number, kind, variant, woman, tenants.SKIN[skin], tenants.HAIR[hair], style,
              clothes, accent, moustache=kind == "gourmet" and variant == 0)
    lk.top = clothes
    lk.legs = lk.skin
    if kind == "gourmet":
        lk.bottom = CHARCOAL
    elif kind == "model":
        lk.bottom = clothes if woman else "#3C3552"
        lk.skirt = lk.bare_arms = woman
        lk.shoes = P.dark(clothes, 0.25) if woman else P.WALNUT
    elif kind == "student":
        lk.bottom = DENIM
        lk.skirt = woman
        lk.legs = "#3E3850" if woman else lk.skin
        lk.shoes = "#FFFFFF"
        lk.glasses = P.WINE if accent == P.RED else accent
    else:
        lk.bottom = P.dark(clothes, 0.1)
        lk.skirt = woman
    lk.blanket = P.mix(accent if kind != "gourmet" else P.BLUE, "#FFFFFF", 0.4)
    return lk


@dataclass
class Pose:
    """Joint angles in degrees. Side view: 0 hangs straight down, +90 points forward (right),
    180 straight up. Front view: arms +outward, legs give (foot x offset, foot lift)."""
    view: str = "side"
    x: float = 0.0             # hip shift from the ground point
    rise: float = 0.0          # hip raised (walk bounce, tiptoe, seat height)
    lean: float = 0.0          # torso tilt, + forward
    legs: tuple = ((0, 0), (0, 0))      # near, far  (front: screen right, screen left)
    arms: tuple = ((0, 10), (0, 10))    # near, far  (front: screen right, screen left)
    head_view: str = ""        # "" follows the body; "side", "front", "left"
    head_dx: float = 0.0
    head_dy: float = 0.0
    tilt: float = 0.0
    face: str = "smile"
    legs_shown: bool = True
    hat: bool = True
    shadow: bool = True
    gear: bool = True          # what the kind carries out of doors (the student's backpack)
    near_hand: object = None   # draw(s, x, y, look) at the near hand, after the near arm
    far_hand: object = None    # at the far hand, before the body
    behind: object = None      # draw(s, joints, look) before everything
    mid: object = None         # draw(s, joints, look) over the body, under head and near arm
    over: object = None        # draw(s, joints, look) after everything
    extra: dict = field(default_factory=dict)


def _rot(x, y, deg):
    a = math.radians(deg)
    return x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)


def _chain(start, lengths, angles, flip=1):
    """Joint points from a start along segments at angles from straight down."""
    pts = [start]
    x, y = start
    for length, angle in zip(lengths, angles):
        a = math.radians(angle)
        x += flip * length * math.sin(a)
        y += length * math.cos(a)
        pts.append((x, y))
    return pts


def limb(s, pts, colour, width, edge=EDGE):
    S.limb(s, pts, colour, width, edge)


def hand(s, x, y, look, r=1.75):
    S.disc(s, x, y, r, look.skin, edge=EDGE * 0.9)


def shoe(s, x, y, colour, angle=0.0, view="side"):
    if view == "side":
        S.oval(s, x + 1.2, y + 0.2, 2.7, 1.45, colour, edge=EDGE * 0.9,
               transform=f"rotate({angle:.1f} {x:.1f} {y:.1f})" if abs(angle) > 1 else None)
    else:
        S.oval(s, x, y + 0.3, 2.0, 1.5, colour, edge=EDGE * 0.9)


# --- joints ----------------------------------------------------------------------------------


def joints(pose, gx, gy):
    """Where every joint of the pose lands for a figure standing on (gx, gy)."""
    j = {}
    hip = (gx + pose.x, gy - HIP_Y - pose.rise)
    j["hip"] = hip
    dx, dy = _rot(0, -TORSO, pose.lean)
    shoulder = (hip[0] + dx, hip[1] + dy)
    j["shoulder"] = shoulder
    hx, hy = _rot(pose.head_dx, -HEAD_R + 0.9 + pose.head_dy, pose.lean * 0.6)
    j["head"] = (shoulder[0] + hx, shoulder[1] + hy)
    if pose.view == "side":
        for name, (t, sh) in zip(("near_leg", "far_leg"), pose.legs):
            j[name] = _chain((hip[0] + (0.6 if name == "near_leg" else -0.6), hip[1] - 0.5),
                             (THIGH, SHIN), (t, sh))
        ax, ay = _rot(0.6, 1.6, pose.lean)
        arm_root = (shoulder[0] + ax, shoulder[1] + ay)
        for name, (up, fore) in zip(("near_arm", "far_arm"), pose.arms):
            j[name] = _chain(arm_root, (UPPER, FORE), (up, fore))
    else:
        for side, name, (fx, lift) in ((1, "near_leg", pose.legs[0]),
                                       (-1, "far_leg", pose.legs[1])):
            top = (hip[0] + side * 2.2, hip[1] - 0.5)
            foot = (gx + pose.x + side * 2.2 + fx, gy - 1.0 - lift)
            knee = ((top[0] + foot[0]) / 2, (top[1] + foot[1]) / 2)
            j[name] = [top, knee, foot]
        for side, name, (up, fore) in ((1, "near_arm", pose.arms[0]),
                                       (-1, "far_arm", pose.arms[1])):
            sx, sy = _rot(side * (FRONT_W / 2 - 0.6), 1.6, pose.lean)
            j[name] = _chain((shoulder[0] + sx, shoulder[1] + sy), (UPPER, FORE), (up, fore),
                             flip=side)
    return j


def arm_angles(root, target, bend=1, flip=1):
    """Upper and fore arm angles that put the hand on target (two-bone reach); bend +1
    keeps the elbow below the line from shoulder to hand, -1 above it."""
    dx, dy = (target[0] - root[0]) * flip, target[1] - root[1]
    d = min(math.hypot(dx, dy), UPPER + FORE - 0.01)
    d = max(d, abs(UPPER - FORE) + 0.01)
    to = math.atan2(dx, dy)
    inner = math.acos((UPPER ** 2 + d ** 2 - FORE ** 2) / (2 * UPPER * d))
    up = to + bend * inner
    ex, ey = UPPER * math.sin(up), UPPER * math.cos(up)
    fore = math.atan2(dx - ex, dy - ey)
    return math.degrees(up), math.degrees(fore)


def reach(pose, gx, gy, near=None, far=None, bend=(1, 1)):
    """The pose with its hands moved to the given points (None keeps an arm as it is)."""
    j = joints(pose, gx, gy)
    arms = list(pose.arms)
    for i, (name, target) in enumerate((("near_arm", near), ("far_arm", far))):
        if target is not None:
            flip = 1 if pose.view == "side" else (1 if i == 0 else -1)
            arms[i] = arm_angles(j[name][0], target, bend[i], flip)
    return replace(pose, arms=tuple(arms))


# --- parts -----------------------------------------------------------------------------------


def _leg(s, pts, look, shade, view, angle):
    trouser = look.legs if look.skirt else look.bottom
    colour = P.dark(trouser, 0.12) if shade else trouser
    limb(s, pts, colour, LEG_W if not look.skirt else LEG_W - 0.8)
    shoe(s, *pts[-1], P.dark(look.shoes, 0.1) if shade else look.shoes, angle, view)


def _arm(s, pts, look, shade):
    sleeve = look.skin if look.bare_arms else look.top
    colour = P.dark(sleeve, 0.12) if shade else sleeve
    limb(s, pts, colour, ARM_W)
    if look.bare_arms and not look.undressed:
        s.circle(pts[0][0], pts[0][1], 2.0, fill=P.dark(look.top, 0.12 if shade else 0))
    hand(s, *pts[-1], look)


def _skirt(s, j, look, view):
    """A skirt or the lower half of a dress: a flare from the hips over the thighs."""
    hip = j["hip"]
    knees = [j["near_leg"][1], j["far_leg"][1]]
    colour = look.bottom
    half = (SIDE_W if view == "side" else FRONT_W) / 2 - 0.4
    xs = [k[0] for k in knees]
    lo, hi = min(xs + [hip[0] - half]) - 1.4, max(xs + [hip[0] + half]) + 1.4
    hem = max(k[1] for k in knees) + 0.8
    if hem < hip[1] + 2.5:          # sitting: the skirt lies along the thighs
        hem = hip[1] + 2.6
    pts = [(hip[0] - half, hip[1] - 2.5), (hip[0] + half, hip[1] - 2.5), (hi, hem), (lo, hem)]
    S.shape(s, pts, colour, edge=EDGE)
    S.bar(s, lo + 1.2, hem - 1.3, hi - 1.2, hem - 1.3, 0.8, P.dark(colour, 0.2), opacity=0.7)


def _backpack(s, j, look):
    shoulder = j["shoulder"]
    colour = look.accent
    bx = shoulder[0] - SIDE_W / 2 - 3.2
    by = shoulder[1] + 1.0
    S.box(s, bx - 1, by, 5.6, 7.6, colour, r=2.2, edge=EDGE)
    S.box(s, bx - 1.6, by + 3.6, 3.2, 3.2, colour, r=1.2, edge=0.7, fill=P.dark(colour, 0.15))


def _torso(s, j, look, view, gear=True):
    hip, shoulder = j["hip"], j["shoulder"]
    w = SIDE_W if view == "side" else FRONT_W
    top = look.top
    length = math.dist(hip, shoulder)
    angle = math.degrees(math.atan2(shoulder[0] - hip[0], hip[1] - shoulder[1]))
    transform = f"rotate({angle:.1f} {hip[0]:.1f} {hip[1]:.1f})" if abs(angle) > 0.5 else None
    with s.group(transform=transform):
        x0, y0 = hip[0] - w / 2, hip[1] - length
        S.box(s, x0, y0, w, length + 1.2, top, r=3.2, edge=EDGE)
        _details(s, look, view, x0, y0, w, length, gear)


def _details(s, look, view, x0, y0, w, length, gear=True):
    """Each kind's clothes, on the upright torso box."""
    if look.undressed:
        return
    kind = look.kind
    front = x0 + w if view == "side" else x0 + w / 2
    cx = x0 + w / 2
    hem = y0 + length - 1.5
    if kind == "gourmet":
        xs = (front - 2.4,) if view == "side" else (cx - 2.2, cx + 2.2)
        for x in xs:
            for k in range(2):
                s.circle(x, y0 + 4.6 + k * 2.8, 0.75, fill=P.GREY_DARK)
        nx = front - 2.2 if view == "side" else cx
        S.shape(s, [(nx - 2.4, y0 + 0.3), (nx + 2.4, y0 + 0.3), (nx, y0 + 3.6)], look.accent,
                edge=0.8)
    elif kind == "model" and not look.woman:
        if view == "side":
            s.polygon([(front - 2.6, y0 + 0.4), (front - 0.4, y0 + 0.4), (front - 0.4, y0 + 6),
                       (front - 1.6, y0 + 4)], fill=P.INK)
        else:
            s.polygon([(cx - 2.2, y0 + 0.2), (cx + 2.2, y0 + 0.2), (cx, y0 + 6.2)], fill=P.INK)
            for side in (-1, 1):
                S.bar(s, cx + side * 2.2, y0 + 0.4, cx + side * 0.6, y0 + 6.4, 0.8,
                      P.dark(look.top, 0.3))
        S.bar(s, x0 + 1.4, hem, x0 + w - 1.4, hem, 0.8, P.dark(look.top, 0.2), opacity=0.7)
    elif kind == "model":
        nx = front - 1.8 if view == "side" else cx
        s.path(f"M{S.pt(nx - 2.2, y0 + 0.6)} Q{S.pt(nx, y0 + 3.6)} {S.pt(nx + 2.2, y0 + 0.6)} Z",
               fill=look.skin)
        s.circle(nx, y0 + 3.4, 0.9, fill=P.GOLD)
        s.rect(x0 + 0.6, y0 + length - 2.2, w - 1.2, 1.2, fill=P.GOLD)
    elif kind == "student":
        hood = P.dark(look.top, 0.15)
        if view == "side":
            S.oval(s, x0 + 2.2, y0 + 1.2, 2.6, 1.8, look.top, edge=0.7, fill=hood)
            if gear:
                S.bar(s, x0 + 3.4, y0 + 0.8, front - 1.2, y0 + 5.2, 1.3, look.accent)
            s.rect(front - 3.2, y0 + length - 3.8, 2.6, 2, 0.8, fill=hood)
        else:
            s.path(_band(cx, y0 + 0.4, 3.4, 3.4, 1.6), fill=hood)
            for side in (-1, 1):
                if gear:
                    S.bar(s, cx + side * 3.6, y0 + 0.2, cx + side * 3.6, y0 + length - 1.2,
                          1.5, look.accent)
                S.bar(s, cx + side * 0.9, y0 + 2.4, cx + side * 0.9, y0 + 5.2, 0.7, "#FFFFFF")
            s.rect(cx - 2.6, y0 + length - 3.6, 5.2, 2.2, 0.8, fill=hood)
    else:
        shirt = "#FFFFFF"
        if view == "side":
            s.polygon([(front - 3.2, y0 + 0.3), (front - 0.3, y0 + 0.3), (front - 0.3, y0 + 5.4)],
                      fill=shirt)
            s.polygon([(front - 1.7, y0 + 0.8), (front - 0.5, y0 + 0.8), (front - 0.4, y0 + 6.2),
                       (front - 1.3, y0 + 5.6)], fill=look.accent)
        else:
            s.polygon([(cx - 2.6, y0 + 0.2), (cx + 2.6, y0 + 0.2), (cx, y0 + 6.4)], fill=shirt)
            s.polygon([(cx - 0.7, y0 + 0.8), (cx + 0.7, y0 + 0.8), (cx + 1.0, y0 + 5.0),
                       (cx, y0 + 6.2), (cx - 1.0, y0 + 5.0)], fill=look.accent)
            for side in (-1, 1):
                S.bar(s, cx + side * 2.6, y0 + 0.4, cx + side * 0.5, y0 + 6.6, 0.9,
                      P.dark(look.top, 0.35))
        S.bar(s, x0 + 1.2, hem, x0 + w - 1.2, hem, 0.7, P.dark(look.top, 0.3), opacity=0.6)


def _band(cx, y, half, depth, thick):
    """Path data of a U-shaped band (a hood round the neck) as one filled shape."""
    return (f"M{S.pt(cx - half, y)} Q{S.pt(cx, y + depth * 2)} {S.pt(cx + half, y)} "
            f"L{S.pt(cx + half - thick * 0.6, y)} Q{S.pt(cx, y + depth * 2 - thick * 2)} "
            f"{S.pt(cx - half + thick * 0.6, y)} Z")


def _head(s, j, look, pose):
    view = pose.head_view or pose.view
    cx, cy = j["head"]
    mirror = view == "left"
    transform = []
    if pose.tilt:
        transform.append(f"rotate({pose.tilt:.1f} {cx:.2f} {cy + HEAD_R:.2f})")
    if mirror:
        transform.append(f"translate({2 * cx:.2f} 0) scale(-1 1)")
    with s.group(transform=" ".join(transform) or None):
        H.head(s, cx, cy, HEAD_R, look, "side" if mirror else view, pose.face, pose.hat)


def _hair_back(s, j, look, pose):
    view = pose.head_view or pose.view
    cx, cy = j["head"]
    mirror = view == "left"
    transform = f"translate({2 * cx:.2f} 0) scale(-1 1)" if mirror else None
    with s.group(transform=transform):
        H.hair_back(s, cx, cy, HEAD_R, look, "side" if mirror else view)


# --- the figure ------------------------------------------------------------------------------


def figure(s, look, pose, gx, gy):
    """Draws the posed figure with its feet on (gx, gy); returns its joints."""
    j = joints(pose, gx, gy)
    view = pose.view
    if pose.shadow:
        S.shadow(s, gx + pose.x, gy, 7, 1.8)
    if pose.behind:
        pose.behind(s, j, look)
    _hair_back(s, j, look, pose)
    student = look.kind == "student" and not look.undressed and pose.gear
    if student and view == "front":
        S.box(s, j["shoulder"][0] - 5.6, j["shoulder"][1] + 0.6, 11.2, 8.4, look.accent,
              r=3, edge=EDGE)
    if view == "side":
        if pose.far_hand:
            pose.far_hand(s, *j["far_arm"][-1], look)
        _arm(s, j["far_arm"], look, shade=True)
    if pose.legs_shown:
        far_angle = pose.legs[1][1] * 0.4 if view == "side" else 0
        near_angle = pose.legs[0][1] * 0.4 if view == "side" else 0
        _leg(s, j["far_leg"], look, view == "side", view, far_angle)
        _leg(s, j["near_leg"], look, False, view, near_angle)
    if student and view == "side":
        _backpack(s, j, look)
    if look.skirt and pose.legs_shown:
        _skirt(s, j, look, view)
    _torso(s, j, look, view, pose.gear and not look.undressed)
    if pose.mid:
        pose.mid(s, j, look)
    if view == "front":
        _arm(s, j["far_arm"], look, shade=False)
        if pose.far_hand:
            pose.far_hand(s, *j["far_arm"][-1], look)
    _head(s, j, look, pose)
    _arm(s, j["near_arm"], look, shade=False)
    if pose.near_hand:
        pose.near_hand(s, *j["near_arm"][-1], look)
    if pose.over:
        pose.over(s, j, look)
    return j
