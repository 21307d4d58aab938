"""The poses a tenant plays at home, each drawn to sit on its piece of furniture.

A pose frame has the same size and pivot as the walking looks; its pivot goes on the slot
of the furniture it belongs to, so the figure lands on the piece: on the left chair of the
table, on the toilet seat facing away from the cistern, in the tub, at the stove, beside
the decoration on the loft, in bed with its head on the right where every bed has its
pillows. Only the tenant is drawn (and the bedding over it): the furniture is under it.

Under the loft there are only 1.3 units to the deck, so seated poses there leave the
gourmet's hat off; a chef wears it to cook.
"""

import math

import figure_heads as H
import flat as S
import figure_props as F
import figure_rig as R
import palette as P
from figure_rig import Pose

# Where things are on the furniture, in pixels from its slot (x right) and above the
# ground line (y up); read off the furniture drawings at every level they are used.
CHAIR_X = -22              # the table's left chair (its stool at level 1)
SEAT = 16                  # chair seat top
TABLE_TOP = 27             # table top from level 3 up
TOILET_X = 1               # seat middle, the cistern to its right
TOILET_SEAT = 21
BED_HEAD_X = 22            # head end of every bed, left of the tallest headboard
MATTRESS = 22
HANG = 9                   # the bedding drapes down to here over every bed's frame
TUB_X = -4
FOAM = 23.5                # over the tub's rim at every level
STOVE_X = 2
DECO_SIDE = 28             # the free deck between the decoration and the bed


def arc(cx, cy, r, a0, a1):
    """Points along a circle between two angles in degrees (y down)."""
    return [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
            for a in (a0 + (a1 - a0) * i / 4 for i in range(5))]


def poses(X, G):
    """name -> (drawings, sequence, fps, loop) for a frame centred on X with ground G."""

    def at(x, y=0.0):
        return X + x, G - y

    def mirrored(s, draw):
        with s.group(transform=f"translate({2 * X:.2f} 0) scale(-1 1)"):
            draw(s)

    def seated(x, seat, view="side", **kw):
        """A pose sitting on a seat `seat` pixels up, hips at x, thighs forward."""
        kw.setdefault("legs", ((88, 6), (82, 12)))
        pose = Pose(view=view, shadow=False, gear=False, **kw)
        hip_y = G - seat - 2.0
        return R.replace(pose, x=0, rise=(G - R.HIP_Y) - hip_y)

    def head_of(pose, gx):
        return R.joints(pose, gx, G)

    # --- anywhere -------------------------------------------------------------------------

    def stretch(stage):
        def draw(s, look):
            if stage == 0:
                pose = Pose(view="front", arms=((6, 6), (6, 6)), gear=False)
            else:
                # Chibi arms do not reach over the head: a wide V reads as a stretch.
                up = ((132, 150), (132, 150)) if stage == 1 else ((122, 140), (140, 160))
                pose = Pose(view="front", arms=up, face="closed" if stage == 1 else "open",
                            rise=1.2 if stage == 2 else 0.0, lean=5 if stage == 2 else 0,
                            gear=False)
            R.figure(s, look, pose, X, G)
        return draw

    def phone_call(stage):
        def draw(s, look):
            pose = Pose(lean=-4 if stage == 2 else 0, face=("talk", "smile", "happy")[stage],
                        arms=((0, 0), (-6, 6) if stage != 1 else (40, 95)), gear=False)
            j = head_of(pose, X)
            hx, hy = j["head"]
            # The phone at the ear the viewer sees, behind the cheek.
            pose = R.reach(pose, X, G, near=(hx - 1.6, hy + 3.4))
            pose = R.replace(pose, near_hand=lambda s, x, y, lk: F.phone(s, x - 0.2, y - 0.6))
            R.figure(s, look, pose, X, G)
        return draw

    def look_around(stage):
        def draw(s, look):
            view = ("left", "front", "side")[stage]
            pose = Pose(view="front", head_view=view, arms=((6, 6), (6, 6)),
                        face="o" if stage == 1 else "smile", gear=False)
            j = head_of(pose, X)
            hx, hy = j["head"]
            if stage == 0:
                pose = R.reach(pose, X, G, far=(hx - 2.5, hy - 4.8), bend=(1, -1))
            elif stage == 2:
                pose = R.reach(pose, X, G, near=(hx + 2.5, hy - 4.8), bend=(-1, 1))
            else:
                pose = R.reach(pose, X, G, near=(hx + 2.0, hy + 7.0))
            R.figure(s, look, pose, X, G)
            if stage == 1:
                F.question(s, hx + 8, hy - 8)
        return draw

    def wave(stage):
        def draw(s, look):
            arm = (128, 158) if stage == 0 else (118, 104)
            pose = Pose(view="front", arms=(arm, (8, 10)), face="open",
                        rise=0.6 if stage else 0.0, gear=False)
            j = R.figure(s, look, pose, X, G)
            hx, hy = j["near_arm"][-1]
            for k in range(2):          # the hand's swish
                r = 3.2 + k * 1.8
                a0, a1 = (-100, -40) if stage == 0 else (-20, 40)
                S.line(s, arc(hx, hy, r, a0, a1), P.light(P.YELLOW, 0.2), 0.9)
        return draw

    # --- toilet ---------------------------------------------------------------------------

    def toilet(stage, fancy):
        def draw(s, look):
            swing = stage == 1
            # Hunched over the paper or the phone: sat up straight, the head would reach
            # into the loft above.
            pose = seated(0, TOILET_SEAT, lean=30, hat=False,
                          legs=((70, -12), (88, 10)) if swing else ((88, 6), (82, 12)),
                          head_dx=-1.2, head_dy=2.0, tilt=-14,
                          face="happy" if fancy else "smile")
            j = head_of(pose, X + TOILET_X)
            sx, sy = j["shoulder"]
            if fancy:
                pose = R.reach(pose, X + TOILET_X, G, near=(sx + 5.2, sy + 3.4))
                pose = R.replace(pose, near_hand=lambda s, x, y, lk: F.phone(s, x, y))
            else:
                pose = R.reach(pose, X + TOILET_X, G, near=(sx + 5.6, sy + 5.2),
                               far=(sx + 5.0, sy + 4.2))
                pose = R.replace(pose, near_hand=lambda s, x, y, lk: F.newspaper(
                    s, x, y, turned=swing))
            mirrored(s, lambda s: R.figure(s, look, pose, X + TOILET_X, G))
            if fancy and swing:
                F.note(s, X - 10, G - 40)
        return draw

    # --- bed ------------------------------------------------------------------------------

    def reading(stage):
        def draw(s, look):
            base = seated(0, MATTRESS, lean=-14, hat=False, legs_shown=False, head_dy=0.6,
                          tilt=6, face="o" if stage else "smile")
            gx = X - BED_HEAD_X + 4

            def cover(s, j, lk):
                top = G - MATTRESS
                ridge = [(gx - 4, top - 3.0), (gx + 6, top - 4.6), (gx + 16, top - 3.4),
                         (gx + 28, top - 5.2), (gx + 40, top - 3.0), (gx + 56, top - 4.4),
                         (gx + 62, top - 2.6)]
                F.blanket(s, ridge, G - HANG, look.blanket, fold=(gx - 4, gx + 8))
            j = head_of(base, gx)
            sx, sy = j["shoulder"]
            pose = R.reach(base, gx, G, near=(sx + 6.4, sy + 4.6), far=(sx + 5.0, sy + 4.0))
            pose = R.replace(pose, mid=cover, near_hand=lambda s, x, y, lk: F.book(
                s, x, y, lk, turning=bool(stage)))
            mirrored(s, lambda s: R.figure(s, look, pose, gx, G))
        return draw

    def sleeping(stage):
        def draw(s, look):
            hx, hy = at(BED_HEAD_X + 1, 30.5)
            F.pillow(s, hx + 1.5, G - 25.5, 13, 5.2)
            with s.group(transform=f"rotate(-24 {hx:.2f} {hy:.2f})"):
                H.hair_back(s, hx, hy, R.HEAD_R, look, "front")
                H.head(s, hx, hy, R.HEAD_R, look, "front", "sleep", hat=False)
            b = 0.7 if stage else 0.0
            top = G - MATTRESS
            ridge = [(X - 44, top - 3.2), (X - 38, top - 5.6), (X - 30, top - 3.6),
                     (X - 18, top - 4.4), (X - 6, top - 6.4 - b), (X + 6, top - 6.8 - b),
                     (X + 15, top - 5.6 - b), (X + BED_HEAD_X, top - 3.4)]
            F.blanket(s, ridge, G - HANG, look.blanket, fold=(X + 2, X + BED_HEAD_X))
            F.zee(s, hx + 8, hy - 12, 2.4)
            if stage:
                F.zee(s, hx + 12, hy - 19, 3.2, opacity=0.9)
        return draw

    # --- table ----------------------------------------------------------------------------

    def eating(stage):
        def draw(s, look):
            pose = seated(0, SEAT, hat=False, lean=10, head_dy=0.8,
                          face=("smile", "open", "happy")[stage],
                          legs=((88, 14), (84, -4)) if stage == 2 else ((88, 6), (82, 12)))
            gx = X + CHAIR_X
            j = head_of(pose, gx)
            sx, sy = j["shoulder"]
            hx, hy = j["head"]
            bowl_at = (sx + 6.8, sy + 5.2)
            spoon_at = (hx + 4.2, hy + 5.2) if stage == 1 else (sx + 6.2, sy + 3.4)
            pose = R.reach(pose, gx, G, near=spoon_at, far=bowl_at)
            pose = R.replace(pose, far_hand=lambda s, x, y, lk: F.bowl(s, x + 0.6, y - 0.4),
                             near_hand=lambda s, x, y, lk: F.spoon(s, x, y, up=stage == 1))
            R.figure(s, look, pose, gx, G)
        return draw

    def laptop_tea(stage):
        def draw(s, look):
            pose = seated(0, SEAT, hat=False, lean=10, head_dy=0.8,
                          face="happy" if stage == 2 else "smile")
            gx = X + CHAIR_X
            top = G - TABLE_TOP
            j = head_of(pose, gx)
            hx, hy = j["head"]
            keys = (X - 14.5, top - 1.6)
            if stage == 2:
                near = (hx + 4.6, hy + 5.6)
                far = keys
            else:
                lift = (0.0, -1.0) if stage == 0 else (-1.0, 0.0)
                near = (keys[0] + 1.5, keys[1] + lift[0])
                far = (keys[0] - 0.5, keys[1] + lift[1])
            pose = R.reach(pose, gx, G, near=near, far=far)
            if stage == 2:
                pose = R.replace(pose, near_hand=lambda s, x, y, lk: F.teacup(s, x + 1, y + 0.6))
            else:
                F.teacup(s, X + 2, top + 0.2, steam=True)
            F.laptop(s, X - 11, top)
            R.figure(s, look, pose, gx, G)
        return draw

    # --- bath -----------------------------------------------------------------------------

    def bathing(stage):
        def draw(s, look):
            lk = R.bathing(look)
            cx, foam_y = X + TUB_X, G - FOAM
            hx, hy = cx + 0.5, foam_y - 9.8
            far_root = (cx - 3.4, foam_y - 2.8)
            scrub = [(hx - 2.5, hy - 6.2), (hx + 0.8, hy - 7.0)][min(stage, 1)]

            def arm(root, target, bend):
                pts = R._chain(root, (R.UPPER, R.FORE), R.arm_angles(root, target, bend))
                R.limb(s, pts, lk.skin, R.ARM_W)
                R.hand(s, *pts[-1], lk)
            if lk.style == "ponytail":      # long hair would show under the foam
                H.hair_back(s, hx, hy, R.HEAD_R, lk, "side")
            if stage < 2:
                arm(far_root, scrub, 1)
            s.rect(cx - 5.2, foam_y - 4.2, 10.4, 6, 3, fill=lk.skin,
                   stroke=P.outline(lk.skin), stroke_width=R.EDGE)
            H.head(s, hx, hy, R.HEAD_R, lk, "side", "closed" if stage == 2 else "smile",
                     hat=False)
            if stage < 2:
                F.foam(s, hx - 4, hx + 5, hy - 7.0, seed=f"suds{stage}", depth=2.0)
            F.foam(s, cx - 25, cx + 22, foam_y, seed="bath")
            F.foam(s, cx - 19, cx - 5, foam_y - 3.0, seed="bath-left")
            F.foam(s, cx + 6, cx + 17, foam_y - 3.0, seed="bath-right")
            F.bubble(s, cx + 14, foam_y - 9 - stage * 3, 1.6)
            F.bubble(s, cx - 15, foam_y - 6 - (2 - stage) * 2, 1.2)
        return draw

    # --- kitchen --------------------------------------------------------------------------

    def cooking(stage):
        def draw(s, look):
            pose = Pose(face="happy" if stage == 2 else "smile", lean=4,
                        arms=((0, 0), (30, 70)), gear=False)
            gx = X + STOVE_X
            j = head_of(pose, gx)
            sx, sy = j["shoulder"]
            grip = (sx + 6.2, sy + (2.2 if stage == 1 else 5.4))
            pose = R.reach(pose, gx, G, near=grip)
            pose = R.replace(pose, near_hand=lambda s, x, y, lk: F.pan(s, x, y, flip=stage == 1))
            R.figure(s, look, pose, gx, G)
            if stage == 2:
                for k, dx in enumerate((6, 10)):
                    F.wisp(s, grip[0] + dx, grip[1] - 2, 5 + k)
        return draw

    # --- decoration -----------------------------------------------------------------------

    def admiring(stage):
        def draw(s, look):
            pose = Pose(face="happy", tilt=-8 if stage else 6, gear=False)
            gx = X - DECO_SIDE
            j = head_of(pose, gx)
            sx, sy = j["shoulder"]
            pose = R.reach(pose, gx, G, near=(sx + 3.8, sy + 4.6), far=(sx + 3.0, sy + 4.2))
            mirrored(s, lambda s: R.figure(s, look, pose, gx, G))
            hx = 2 * X - gx
            F.heart(s, hx - 9, G - 30 - stage * 4, 1.9, opacity=1.0 if stage else 0.8)
            if stage:
                F.heart(s, hx - 13, G - 26, 1.4, opacity=0.8)
        return draw

    return {
        "pose_stand0": ([stretch(i) for i in range(3)], [0, 1, 2, 2, 1, 2, 2, 1, 0, 0], 2.5,
                        False),
        "pose_stand1": ([phone_call(i) for i in range(3)], [0, 1, 0, 1, 2, 1, 0, 1, 0, 2], 2,
                        False),
        "pose_stand2": ([look_around(i) for i in range(3)], [1, 0, 0, 1, 2, 2, 1, 1], 2,
                        False),
        "pose_toilet": ([toilet(i, False) for i in range(2)], [0, 0, 0, 1, 0, 0, 0, 1], 2,
                        False),
        "pose_toilet2": ([toilet(i, True) for i in range(2)], [0, 1, 0, 1, 0, 1, 0, 1], 2,
                         False),
        "pose_bed": ([reading(i) for i in range(2)], [0, 0, 0, 0, 1, 0, 0, 0, 0, 1], 2, False),
        "pose_table": ([eating(i) for i in range(3)], [0, 1, 2, 2, 0, 1, 2, 2, 0, 0], 2.5,
                       False),
        "pose_sit2": ([laptop_tea(i) for i in range(3)], [0, 1, 0, 1, 0, 1, 2, 2, 2, 0, 1, 0],
                      3, False),
        "pose_bath": ([bathing(i) for i in range(3)], [0, 1, 0, 1, 2, 2, 2, 2], 2, False),
        "pose_kitchen": ([cooking(i) for i in range(3)], [0, 0, 1, 2, 2, 0, 1, 2, 2, 0], 2.5,
                         False),
        "pose_deco": ([admiring(i) for i in range(2)], [0, 1, 0, 1, 0, 1, 0, 1], 2, False),
        "pose_sleep": ([sleeping(i) for i in range(2)], [0, 1], 1, True),
        "pose_event": ([wave(i) for i in range(2)], [0, 1], 3, True),
    }
