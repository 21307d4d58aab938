"""Small particle sprites: a coin, a sparkle, a dust puff and a star."""

import palette as P
import shapes as S
from svg import Svg


def coin(s):
    S.coin(s, s.width / 2, s.height / 2, s.width / 2 - 2, edge=1.5)


def sparkle(s):
    c = s.width / 2
    s.circle(c, c, c, fill=S.fade(s, P.YELLOW, 0.6))
    s.polygon(S.sparkle_points(c, c, c - 1), fill="#FFFFFF", stroke=P.YELLOW, stroke_width=1)


def dust(s):
    puffs = [(8, 14, 6), (15, 11, 7), (16, 17, 5), (9, 18, 4)]
    with s.group(opacity=0.8):
        S.union(s, puffs, "#EDE6DA", edge=1)


def star(s):
    c = s.width / 2
    S.shape(s, S.star_points(c, c + 1, c - 1.5, c * 0.45), P.YELLOW, edge=1.5,
            fill=S.vertical(s, P.light(P.YELLOW, 0.4), P.mix(P.YELLOW, P.ORANGE, 0.4)))
    s.circle(c - 3, c - 2, 1.8, fill="#FFFFFF", opacity=0.8)


def sprites():
    out = []
    for name, size, draw in (("coin", 32, coin), ("sparkle", 24, sparkle), ("dust", 24, dust),
                             ("star", 24, star)):
        s = Svg(size, size)
        draw(s)
        out.append((f"fx/{name}", s, {}))
    return out
