"""The game's sound effects, one function per clip. Each returns a mono signal at RATE.

The palette is soft and warm: struck wood, small bells and coins, filtered air. Levels are left
to the mastering step in generate.py, which equalises them.
"""

import random

from synth import (adsr, add, biquad, count, echo, fm, midi_hz, modal, multiply, noise, osc,
                   perc, reverb, swell)

RATE = 22050


def _room(x, wet=0.18, size=0.7, tail=0.4):
    """A small, bright room so dry clips do not sound pasted on."""
    padded = x + [0.0] * count(tail, RATE)
    space = reverb(padded, RATE, size=size, damp=0.35)
    return [d + wet * w for d, w in zip(padded, space)]


def _coin(freq, length=0.35, amp=1.0):
    """A small metal disc: bright inharmonic partials that ring briefly."""
    n = count(length, RATE)
    ring = modal(n, RATE, freq, [(1.0, 1.0, 0.12), (2.32, 0.55, 0.07), (4.25, 0.3, 0.04),
                                 (6.63, 0.15, 0.025)])
    return [amp * v for v in multiply(ring, perc(n, RATE, 0.0008, 10.0))]


def _bell(freq, length, amp=1.0):
    """A glassy bell: near-harmonic partials with a slow beat between the first two."""
    n = count(length, RATE)
    ring = modal(n, RATE, freq, [(1.0, 1.0, 0.6), (1.003, 0.5, 0.6), (2.01, 0.4, 0.3),
                                 (3.02, 0.2, 0.15), (4.17, 0.12, 0.08)])
    return [amp * v for v in multiply(ring, perc(n, RATE, 0.001, 10.0))]


def _mallet(note, length=0.45, amp=1.0):
    """A soft marimba bar: the fundamental and the bar's overtones near 4 and 10 times it."""
    n = count(length, RATE)
    bar = modal(n, RATE, midi_hz(note), [(1.0, 1.0, 0.22), (3.93, 0.22, 0.05),
                                         (9.8, 0.06, 0.015)])
    return [amp * v for v in multiply(bar, perc(n, RATE, 0.002, 10.0))]


def _scatter(rng, start, spread, pings, amp, low, high, length):
    """Coins or glints: `pings` small metal pings at random moments within `spread` seconds."""
    out = []
    for _ in range(pings):
        at = count(start + rng.uniform(0.0, spread), RATE)
        add(out, _coin(rng.uniform(low, high), length, amp * rng.uniform(0.4, 1.0)), at)
    return out


def _sparkle(rng, start, spread, pings, amp):
    return _scatter(rng, start, spread, pings, amp, 3200.0, 5200.0, 0.12)


def _whoosh(rng, length, low, high, q=1.4):
    """Noise through a band-pass that sweeps from `low` to `high` Hz (exponentially)."""
    n = count(length, RATE)
    ratio = high / low
    return biquad(noise(n, rng), RATE, "bandpass", lambda t: low * ratio ** (t / length), q)


def point():
    """Soft UI click: a tiny wooden tick with a rounded tone under it."""
    n = count(0.09, RATE)
    tone = multiply(osc(n, RATE, lambda t: 1150.0 - 2500.0 * t), perc(n, RATE, 0.0015, 0.018))
    knock = modal(n, RATE, 1900.0, [(1.0, 0.35, 0.012), (2.7, 0.12, 0.006)])
    tick = biquad(noise(n, random.Random(11)), RATE, "bandpass", 3500.0, 1.5)
    tick = multiply(tick, perc(n, RATE, 0.0005, 0.003))
    return _room([a + b + 0.25 * c for a, b, c in zip(tone, knock, tick)], wet=0.1, tail=0.12)


def upgrade():
    """Bright rising arpeggio (C major up two octaves) with a sparkle on top."""
    rng = random.Random(23)
    out = []
    for i, note in enumerate((72, 76, 79, 84, 88)):
        n = count(0.55, RATE)
        index = [1.4 * e for e in perc(n, RATE, 0.001, 0.12)]
        voice = multiply(fm(n, RATE, midi_hz(note), 2.0, index), perc(n, RATE, 0.002, 0.22))
        add(out, voice, count(0.065 * i, RATE), 0.7 + 0.06 * i)
    add(out, _sparkle(rng, 0.22, 0.35, 9, 0.22))
    return _room(echo(out, RATE, 0.11, 0.3, 0.25, 0.3), wet=0.2, tail=0.5)


def _hammer(rng):
    """One hammer tap on wood: a thud that drops in pitch, a knock and a short click."""
    n = count(0.12, RATE)
    thud = multiply(osc(n, RATE, lambda t: 90.0 + 160.0 * 2.0 ** (-t / 0.012)),
                    perc(n, RATE, 0.001, 0.035))
    knock = modal(n, RATE, 620.0, [(1.0, 0.5, 0.03), (2.71, 0.25, 0.015)])
    click = multiply(biquad(noise(n, rng), RATE, "bandpass", 1800.0, 1.0),
                     perc(n, RATE, 0.0005, 0.006))
    return [0.9 * a + b + 0.5 * c for a, b, c in zip(thud, knock, click)]


def build_get_coin():
    """Two quick hammer taps and a third, then a coin that rings out."""
    rng = random.Random(37)
    out = []
    for at, gain in ((0.0, 0.8), (0.13, 0.7), (0.26, 0.95)):
        add(out, _hammer(rng), count(at, RATE), gain)
    add(out, _coin(1975.5, 0.5, 0.55), count(0.42, RATE))   # B6
    add(out, _coin(2637.0, 0.6, 0.6), count(0.5, RATE))     # E7
    return _room(out, wet=0.15, tail=0.35)


def get():
    """Cheerful two-note "got it": a mallet a fourth up, the second note held longer."""
    out = []
    add(out, _mallet(79, 0.3), 0, 0.8)               # G5
    add(out, _mallet(84, 0.5), count(0.1, RATE))     # C6
    add(out, _mallet(72, 0.5), count(0.1, RATE), 0.3)  # C5 underneath for warmth
    return _room(out, wet=0.18, tail=0.35)


def get_check_coin():
    """A cash register: the drawer's soft clunk, the bell's ding, coins settling."""
    rng = random.Random(41)
    n = count(0.08, RATE)
    clunk = multiply(biquad(noise(n, rng), RATE, "lowpass", 900.0), perc(n, RATE, 0.001, 0.02))
    thump = multiply(osc(n, RATE, 140.0), perc(n, RATE, 0.001, 0.025))
    out = [0.5 * v for v in clunk]
    add(out, thump, 0, 0.4)
    add(out, _bell(2093.0, 0.95, 0.8), count(0.05, RATE))    # C7
    add(out, _bell(2637.0, 0.9, 0.35), count(0.05, RATE))    # E7, the ding's brightness
    add(out, _scatter(rng, 0.22, 0.4, 7, 0.35, 2400.0, 4200.0, 0.25))
    return _room(out, wet=0.15, tail=0.4)


def get_coin_diamond():
    """A cascade of coins that speeds up, then a crystal chime climbing an E major chord."""
    rng = random.Random(53)
    out = []
    at = 0.0
    for i in range(12):
        add(out, _coin(rng.uniform(2300.0, 3900.0), 0.25, rng.uniform(0.35, 0.6)),
            count(at, RATE))
        at += 0.085 * 0.88 ** i
    for i, note in enumerate((88, 92, 95, 100)):    # E6 G#6 B6 E7
        add(out, _bell(midi_hz(note), 1.0, 0.45), count(0.5 + 0.07 * i, RATE))
    add(out, _sparkle(rng, 0.6, 0.5, 8, 0.15))
    return _room(out, wet=0.25, size=0.78, tail=0.5)


def sigh():
    """A gentle sigh without a voice: airy noise falling in colour over a tone gliding down."""
    rng = random.Random(67)
    length = 0.9
    n = count(length, RATE)
    air = multiply(_whoosh(rng, length, 1600.0, 380.0, 1.1), swell(n, 0.22))
    glide = lambda t: 520.0 * (330.0 / 520.0) ** (min(t, 0.75) / 0.75)
    tone = osc(n, RATE, glide, "triangle")
    tone = multiply(biquad(tone, RATE, "lowpass", 1400.0), adsr(n, RATE, 0.12, 0.3, 0.6, 0.6, 0.3))
    return _room([0.9 * a + 0.35 * b for a, b in zip(air, tone)], wet=0.22, tail=0.4)


def speed_up():
    """A whoosh rising in pitch with a tone climbing two octaves, a glint at the top."""
    rng = random.Random(71)
    length = 0.75
    n = count(length, RATE)
    air = multiply(_whoosh(rng, length, 300.0, 3200.0, 1.6), swell(n, 0.75))
    climb = lambda t: 220.0 * 4.0 ** (t / length)
    tone = multiply(biquad(osc(n, RATE, climb, "saw"), RATE, "lowpass", 2200.0),
                    swell(n, 0.8))
    out = [0.9 * a + 0.25 * b for a, b in zip(air, tone)]
    add(out, _coin(3520.0, 0.3, 0.3), count(0.6, RATE))
    return _room(out, wet=0.15, tail=0.35)


CLIPS = {
    "point": point,
    "upgrade": upgrade,
    "buildGetCoin": build_get_coin,
    "get": get,
    "getCheckCoin": get_check_coin,
    "getCoinDiamond": get_coin_diamond,
    "sigh": sigh,
    "speedUp": speed_up,
}
