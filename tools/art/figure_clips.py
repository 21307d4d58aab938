"""The tenant figures' clips: the walking looks here, the poses at home in figure_poses.

Every frame of every clip is one FRAME-sized sprite with its pivot at the bottom centre, so
the game can swap clips on one node without moving it. The pivot works like a piece of
furniture's: the ground the feet stand on lies FOOT pixels above the frame's bottom edge,
and a pose drawn for a piece of furniture lines up with it when both nodes stand on that
piece's slot. Side views face right; the game mirrors them for the other direction.

A clip is a few drawings and the order they play in; `manifest` writes that for the game
as content/Figures.json, from the same table the sprites are drawn from.
"""

import json
from dataclasses import dataclass

import figure_poses
import figure_props as F
import figure_rig as R
import furniture
import palette as P
from figure_rig import Pose
from shapes import U
from flat import FlatSvg

W, H = 96, 64                       # 3 x 2 units
X = W / 2
G = H - furniture.FOOT              # the ground line
LOOKS = 16


@dataclass
class Clip:
    drawings: list                  # draw(s, look) per drawing
    sequence: list
    fps: float
    loop: bool


def planted(pose, bob=0.0):
    """The pose lowered or raised so its lower foot stands on the ground, plus a bob."""
    j = R.joints(R.replace(pose, rise=0.0), X, G)
    low = max(j["near_leg"][-1][1], j["far_leg"][-1][1])
    return R.replace(pose, rise=(G - 1.0) - low + bob)


def draw_pose(pose, at=0.0):
    def draw(s, look):
        R.figure(s, look, pose, X + at, G)
    return draw


# --- standing and walking ------------------------------------------------------------------


def _carry(look, pose):
    """Workers carry their briefcase on the way, in the hand on the viewer's side."""
    if look.kind == "worker" and pose.near_hand is None:
        return R.replace(pose, near_hand=F.briefcase)
    return pose


def stand(blink):
    def draw(s, look):
        pose = Pose(arms=((4, 12), (-4, 8)), face="closed" if blink else "smile",
                    rise=0.3 if blink else 0.0)
        R.figure(s, look, _carry(look, pose), X, G)
    return draw


# Side walk: contact, passing, contact, passing (near leg forward first).
_WALK = (
    dict(legs=((28, 10), (-18, -42)), arms=((-28, -12), (30, 55)), bob=0.0),
    dict(legs=((2, -2), (16, -34)), arms=((0, 8), (2, 12)), bob=0.9),
    dict(legs=((-18, -42), (28, 10)), arms=((30, 55), (-28, -12)), bob=0.0),
    dict(legs=((16, -34), (2, -2)), arms=((2, 12), (0, 8)), bob=0.9),
)


def walk(step):
    def draw(s, look):
        w = _WALK[step]
        arms = w["arms"]
        if look.kind == "worker":   # the case swings less than an empty hand
            arms = ((arms[0][0] * 0.4, arms[0][1] * 0.4), arms[1])
        pose = planted(Pose(lean=5, legs=w["legs"], arms=arms), w["bob"])
        R.figure(s, look, _carry(look, pose), X, G)
    return draw


# Toward the viewer: the body sways from foot to foot, the far arm swings, and the near
# hand stays exactly where the bag hangs from it.
HELD = (16, 34)
_FRONT = (
    dict(legs=((0.4, 1.8), (-0.2, 0)), far=(12, 26), sway=-2.5, head=0.0),
    dict(legs=((0.2, 0.3), (-0.2, 0.3)), far=(6, 10), sway=0.0, head=-0.5),
    dict(legs=((0.2, 0), (-0.4, 1.8)), far=(2, -6), sway=2.5, head=0.0),
    dict(legs=((0.2, 0.3), (-0.2, 0.3)), far=(6, 10), sway=0.0, head=-0.5),
)


def _held_point():
    return R.joints(Pose(view="front", arms=(HELD, (6, 10))), X, G)["near_arm"][-1]


def front_pose(step):
    f = _FRONT[step]
    pose = Pose(view="front", legs=f["legs"], arms=(HELD, f["far"]), lean=f["sway"],
                head_dy=f["head"], tilt=-f["sway"])
    return R.reach(pose, X, G, near=_held_point())


def walk_front(step):
    def draw(s, look):
        R.figure(s, look, front_pose(step), X, G)
    return draw


def bag_hand():
    """Where the held hand of walk_front is, in units from the pivot (x right, y up). The bag
    node stays there, so every drawing must keep the hand on it."""
    x, y = _held_point()
    for step in range(len(_FRONT)):
        hx, hy = R.joints(front_pose(step), X, G)["near_arm"][-1]
        assert abs(hx - x) < 0.5 and abs(hy - y) < 0.5, f"walk_front{step} lets go of the bag"
    return [round((x - X) / U, 3), round((H - y) / U, 3)]


def checkin(step):
    """Walking in with a rolling suitcase pulled along behind."""
    def draw(s, look):
        w = _WALK[step]
        pose = planted(Pose(lean=7, legs=w["legs"], arms=((-32, -22), w["arms"][1])),
                       w["bob"])
        j = R.joints(pose, X, G)
        hx, hy = j["near_arm"][-1]

        def case(s, j, look):
            F.suitcase(s, hx, hy, G, bounce=0.5 if step % 2 else 0.0,
                       colour=P.CORAL if P.TEAL in (look.top, look.accent) else P.TEAL)
        R.figure(s, look, R.replace(pose, behind=case), X, G)
    return draw


_SWEEP = (10, 5, 0, 5)


def clean(step):
    """Moving in: sweeping the new room, a little dust flying off the broom."""
    def draw(s, look):
        reach_x = _SWEEP[step]
        base = planted(Pose(lean=14, legs=((8, 2), (-10, -12))))
        j = R.joints(base, X, G)
        sx, sy = j["shoulder"]
        brush = (X + 6 + reach_x, G)
        near = (sx + 4.5 + reach_x * 0.25, sy + 6.5)
        far = (sx + 2.0 + reach_x * 0.15, sy + 2.5)
        pose = R.reach(base, X, G, near=near, far=far)

        def handle(s, x, y, look):
            F.broom_between(s, (x, y), brush)
        pose = R.replace(pose, far_hand=handle)
        R.figure(s, look, pose, X, G)
        if step in (0, 2):
            F.dust(s, brush[0] + (3 if step == 0 else -3), G - 2.5, 0.9)
    return draw


def counter_wait(thinking):
    def draw(s, look):
        pose = Pose(arms=((4, 12), (-4, 8)))
        if thinking:
            j = R.joints(pose, X, G)
            hx, hy = j["head"]
            pose = R.reach(R.replace(pose, head_dy=-0.3, tilt=6, face="o"), X, G,
                           near=(hx + 4.2, hy + 6.0))
        R.figure(s, look, pose, X, G)
    return draw


def counter_accept(stage):
    """Taking the order across the counter: reach, take the cup, hold it happily."""
    def draw(s, look):
        pose = Pose(lean=6 if stage < 2 else 0, face="open" if stage < 2 else "happy")
        j = R.joints(pose, X, G)
        sx, sy = j["shoulder"]
        if stage == 0:
            pose = R.reach(pose, X, G, near=(sx + 8.2, sy + 2.5), far=(sx + 7.0, sy + 1.5))
        elif stage == 1:
            cup = (sx + 7.4, sy + 3.0)
            pose = R.reach(pose, X, G, near=cup, far=(cup[0] - 1.0, cup[1] - 0.8))
            pose = R.replace(pose, near_hand=F.coffee)
        else:
            cup = (sx + 4.4, sy + 4.2)
            pose = R.reach(pose, X, G, near=cup, far=(cup[0] - 1.2, cup[1] - 0.6))
            pose = R.replace(pose, near_hand=F.coffee)
        R.figure(s, look, pose, X, G)
        if stage == 2:
            F.sparkle(s, sx + 9, sy - 9, 2.2)
            F.sparkle(s, sx - 7, sy - 12, 1.5)
    return draw


CLIPS = {
    "stand": Clip([stand(False), stand(True)], [0, 0, 0, 0, 0, 1], 4, True),
    "walk": Clip([walk(i) for i in range(4)], [0, 1, 2, 3], 8, True),
    "walk_front": Clip([walk_front(i) for i in range(4)], [0, 1, 2, 3], 7, True),
    "checkin": Clip([checkin(i) for i in range(4)], [0, 1, 2, 3], 8, True),
    "clean": Clip([clean(i) for i in range(4)], [0, 1, 2, 3], 5, True),
    "counter_wait": Clip([counter_wait(False), counter_wait(True)], [0, 0, 0, 1, 1, 1], 2, True),
    "counter_accept": Clip([counter_accept(i) for i in range(3)],
                           [0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2], 5, False),
}
CLIPS.update({name: Clip(*clip) for name, clip in figure_poses.poses(X, G).items()})


# --- output ----------------------------------------------------------------------------------


def frame(number, name, drawing):
    s = FlatSvg(W, H)
    CLIPS[name].drawings[drawing](s, R.look(number))
    return s


def sprites():
    out = []
    pivot = {"pivot": [0.5, 0]}
    for number in range(LOOKS):
        for name, clip in CLIPS.items():
            for d in range(len(clip.drawings)):
                out.append((f"tenant/look{number}/{name}{d}", frame(number, name, d), pivot))
    return out


def manifest():
    """What the game reads to build the figures' animators."""
    clips = {}
    for name, clip in CLIPS.items():
        clips[name] = {"drawings": len(clip.drawings), "sequence": list(clip.sequence),
                       "fps": clip.fps, "loop": clip.loop}
    return {"looks": LOOKS, "frameSize": [W, H], "pivot": [0.5, 0], "bagHand": bag_hand(),
            "clips": clips}


def manifest_text():
    """The manifest as Figures.json."""
    return json.dumps(manifest(), indent=1) + "\n"
