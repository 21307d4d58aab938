"""The two music loops and their instruments. Each track returns (left, right) at RATE.

A track is rendered with a tail past its last bar; the tail (note releases, reverb) is then
folded back onto the start, so the file loops with no seam: what the first bar hears is
exactly what it hears after the last bar.
"""

import math
import random
from functools import lru_cache

from synth import (TAU, adsr, biquad, count, fm, lowpass1, midi_hz, modal, multiply, noise,
                   osc, pan_gains, perc, reverb)

RATE = 22050


class Track:
    """A stereo mix bus with a mono reverb send, measured in bars of four beats."""

    def __init__(self, bpm, bars, tail=8.0):
        self.beat = 60.0 / bpm
        self.loop = count(bars * 4 * self.beat, RATE)
        n = self.loop + count(tail, RATE)
        self.left, self.right, self.send = [0.0] * n, [0.0] * n, [0.0] * n

    def at(self, bar, beat):
        return count((bar * 4 + beat) * self.beat, RATE)

    def place(self, signal, start, gain, pan=0.0, send=0.0):
        gl, gr = pan_gains(pan)
        self.place_stereo(signal, signal, start, gain * gl, gain * gr, send * gain)

    def place_stereo(self, left, right, start, gain_l, gain_r, send=0.0):
        end = min(start + len(left), len(self.left))
        span = slice(start, end)
        self.left[span] = [a + gain_l * b for a, b in zip(self.left[span], left)]
        self.right[span] = [a + gain_r * b for a, b in zip(self.right[span], right)]
        if send:
            half = 0.5 * send
            self.send[span] = [a + half * (b + c)
                               for a, b, c in zip(self.send[span], left, right)]

    def finish(self, size, damp, wet):
        """Adds the reverb, folds the tail onto the start and returns one loop of audio."""
        channels = []
        for dry, spread in ((self.left, 0), (self.right, 23)):
            space = reverb(self.send, RATE, size=size, damp=damp, spread=spread)
            mixed = [d + wet * w for d, w in zip(dry, space)]
            loop = mixed[:self.loop]
            for i, v in enumerate(mixed[self.loop:]):
                loop[i % self.loop] += v
            channels.append(loop)
        return channels


# --- instruments -----------------------------------------------------------------------------
# Rendered notes are cached: a loop plays the same few notes many times.


@lru_cache(maxsize=None)
def epiano(note, length, velocity):
    """Electric piano: a ratio-1 FM tone whose bark fades, with a small bell-like tine."""
    f = midi_hz(note)
    n = count(length + 0.4, RATE)
    index = [velocity * (0.5 + 2.2 * e) for e in perc(n, RATE, 0.001, 0.35)]
    body = fm(n, RATE, f, 1.0, index)
    if f * 14.0 < 0.4 * RATE:
        tine = modal(n, RATE, f * 14.0, [(1.0, 0.12 * velocity, 0.02)])
        body = [a + b for a, b in zip(body, tine)]
    decay = 1.8 * (261.6 / f) ** 0.4
    return tuple(multiply(body, adsr(n, RATE, 0.002, decay, 0.0, length, 0.3)))


@lru_cache(maxsize=None)
def bass(note, length):
    """Round electric bass: sine and triangle, the pluck softened by a low-pass."""
    f = midi_hz(note)
    n = count(length + 0.12, RATE)
    body = [0.75 * a + 0.4 * b for a, b in zip(osc(n, RATE, f), osc(n, RATE, f, "triangle"))]
    body = lowpass1(body, RATE, 900.0)
    return tuple(multiply(body, adsr(n, RATE, 0.004, 0.3, 0.6, length, 0.09)))


@lru_cache(maxsize=None)
def sub(note, length):
    """Night bass: a sine with a touch of its octave, swelling in and out."""
    f = midi_hz(note)
    n = count(length + 0.8, RATE)
    body = [a + 0.2 * b for a, b in zip(osc(n, RATE, f), osc(n, RATE, 2 * f))]
    return tuple(multiply(body, adsr(n, RATE, 0.25, 1.5, 0.7, length, 0.8)))


@lru_cache(maxsize=None)
def mallet(note, length):
    """Marimba-like bar for the day melody."""
    n = count(length + 0.5, RATE)
    bar = modal(n, RATE, midi_hz(note), [(1.0, 1.0, 0.35), (3.93, 0.18, 0.06), (9.8, 0.04, 0.02)])
    return tuple(multiply(bar, perc(n, RATE, 0.002, 10.0)))


@lru_cache(maxsize=None)
def ocarina(note, length):
    """Soft breathy whistle that doubles the mallet and holds its notes, with a late vibrato."""
    f = midi_hz(note)
    n = count(length + 0.25, RATE)

    def pitch(t):
        depth = min(1.0, max(0.0, (t - 0.2) / 0.3))
        return f * (1.0 + 0.005 * depth * math.sin(TAU * 5.0 * t))

    tone = [0.85 * a + 0.2 * b for a, b in zip(osc(n, RATE, pitch), osc(n, RATE, pitch,
                                                                        "triangle"))]
    breath = biquad(noise(n, random.Random(note)), RATE, "bandpass", 2.0 * f, 2.0)
    tone = [a + 0.05 * b for a, b in zip(tone, breath)]
    return tuple(multiply(tone, adsr(n, RATE, 0.04, 0.4, 0.7, length * 0.9, 0.2)))


@lru_cache(maxsize=None)
def bell(note):
    """Night bell: soft FM with an inharmonic shimmer, a long ring."""
    f = midi_hz(note)
    n = count(3.5, RATE)
    index = [0.2 + 1.2 * e for e in perc(n, RATE, 0.001, 0.5)]
    body = fm(n, RATE, f, 2.0, index)
    shimmer = modal(n, RATE, f * 4.2, [(1.0, 0.12, 0.4)])
    return tuple(multiply([a + b for a, b in zip(body, shimmer)], perc(n, RATE, 0.003, 1.1)))


@lru_cache(maxsize=None)
def pad(note, length):
    """Warm pad: two detuned band-limited saws, one per side, through a gentle low-pass."""
    f = midi_hz(note)
    n = count(length + 2.0, RATE)
    env = adsr(n, RATE, 1.1, 1.5, 0.8, length, 2.0)
    sides = []
    for cents, phase in ((-7.0, 0.0), (7.0, 0.37)):
        saw = osc(n, RATE, f * 2.0 ** (cents / 1200.0), "saw", phase)
        sides.append(tuple(multiply(biquad(saw, RATE, "lowpass", 1500.0, 0.6), env)))
    return sides[0], sides[1]


@lru_cache(maxsize=None)
def kick(variant):
    n = count(0.3, RATE)
    body = osc(n, RATE, lambda t: 48.0 + 70.0 * 2.0 ** (-t / 0.025))
    return tuple(multiply(body, perc(n, RATE, 0.002, 0.12 + 0.01 * variant)))


@lru_cache(maxsize=None)
def snap(variant):
    """A soft rim-and-brush hit."""
    n = count(0.2, RATE)
    brush = biquad(noise(n, random.Random(100 + variant)), RATE, "bandpass", 2600.0, 0.8)
    rim = modal(n, RATE, 420.0, [(1.0, 0.4, 0.025), (1.7, 0.25, 0.018)])
    return tuple(multiply([0.8 * a + b for a, b in zip(brush, rim)],
                          perc(n, RATE, 0.001, 0.06)))


@lru_cache(maxsize=None)
def shaker(variant):
    n = count(0.12, RATE)
    grains = biquad(noise(n, random.Random(200 + variant)), RATE, "highpass", 5500.0, 0.7)
    return tuple(multiply(grains, perc(n, RATE, 0.01, 0.03)))


# --- day ---------------------------------------------------------------------------------------
# F major, 100 bpm, 16 bars: rootless electric-piano voicings over a walking-ish bass.

DAY_CHORDS = [  # (bass root, voicing)
    (41, (57, 60, 64, 67)), (38, (53, 57, 60, 64)), (34, (60, 62, 65, 69)), (36, (58, 62, 64, 67)),
    (41, (57, 60, 64, 67)), (38, (53, 57, 60, 64)), (34, (60, 62, 65, 69)), (36, (58, 62, 64, 67)),
    (34, (60, 62, 65, 69)), (36, (58, 62, 64, 67)), (33, (55, 60, 64, 67)), (38, (53, 57, 60, 64)),
    (43, (58, 62, 65, 69)), (36, (58, 62, 64, 67)), (41, (57, 60, 64, 67)), (36, (58, 64, 67, 70)),
]

DAY_MELODY = [  # per bar: (beat, beats held, note)
    [(0, 1, 69), (1, 1, 72), (2, 1.5, 77), (3.5, 0.5, 76)],
    [(0, 1.5, 74), (1.5, 0.5, 72), (2, 2, 69)],
    [(0, 1, 70), (1, 1, 74), (2, 1, 77), (3, 1, 79)],
    [(0, 2, 76), (2, 1, 74), (3, 1, 72)],
    [(0, 1, 69), (1, 1, 72), (2, 1, 77), (3, 1, 81)],
    [(0, 1.5, 79), (1.5, 0.5, 77), (2, 2, 74)],
    [(0, 1, 77), (1, 1, 74), (2, 1, 70), (3, 1, 74)],
    [(0, 3, 72)],
    [(0, 0.5, 74), (0.5, 1.5, 77), (2, 1, 79), (3, 1, 77)],
    [(0, 1.5, 76), (1.5, 0.5, 79), (2, 1, 76), (3, 1, 72)],
    [(0, 1, 72), (1, 1, 76), (2, 2, 81)],
    [(0, 1, 81), (1, 0.5, 79), (1.5, 0.5, 77), (2, 2, 74)],
    [(0, 1, 70), (1, 1, 74), (2, 1.5, 79), (3.5, 0.5, 77)],
    [(0, 1, 76), (1, 1, 79), (2, 2, 76)],
    [(0, 1.5, 77), (1.5, 0.5, 72), (2, 2, 69)],
    [(0, 1, 67), (1, 1, 70), (2, 1, 72), (3, 1, 76)],
]

DAY_COMP = [(0.0, 1.3, 0.8), (1.5, 0.4, 0.55), (2.5, 1.4, 0.65)]  # (beat, beats, velocity)


def _day_bass(track, bar, root, next_root):
    approach = next_root - 1 if next_root != root else root + 7
    for beat, beats, note in ((0, 1.4, root), (1.5, 0.4, root), (2, 0.9, root + 7),
                              (3, 0.45, root + 12), (3.5, 0.45, approach)):
        track.place(bass(note, beats * track.beat), track.at(bar, beat), 0.36)


def _day_drums(track, bar, rng):
    jitter = lambda: count(rng.uniform(-0.004, 0.004), RATE)
    kicks = [(0, 0.9), (2, 0.75)] + ([(2.5, 0.45)] if bar % 2 else [])
    for beat, vel in kicks:
        track.place(kick(bar % 3), track.at(bar, beat), 0.45 * vel)
    for beat in (1, 3):
        track.place(snap(bar % 4), track.at(bar, beat) + jitter(), 0.3, pan=-0.1, send=0.3)
    for step in range(8):
        vel = (0.8 if step % 2 else 0.5) * rng.uniform(0.85, 1.1)
        track.place(shaker(step % 4), track.at(bar, step * 0.5) + jitter(), 0.3 * vel, pan=0.35)


def music_day():
    track = Track(bpm=100, bars=16)
    rng = random.Random(2024)
    for bar, (root, voicing) in enumerate(DAY_CHORDS):
        extra = [(3.5, 0.4, 0.45)] if bar % 2 else []
        for beat, beats, vel in DAY_COMP + extra:
            for k, note in enumerate(voicing):
                voice = epiano(note, round(beats * track.beat, 3), vel)
                track.place(voice, track.at(bar, beat), 0.2, pan=-0.3 + 0.2 * k, send=0.35)
        _day_bass(track, bar, root, DAY_CHORDS[(bar + 1) % len(DAY_CHORDS)][0])
        _day_drums(track, bar, rng)
        for beat, beats, note in DAY_MELODY[bar]:
            length = round(beats * track.beat, 3)
            start = track.at(bar, beat)
            track.place(mallet(note, length), start, 0.4, pan=0.15, send=0.4)
            track.place(ocarina(note, length), start, 0.16, pan=0.15, send=0.5)
    return track.finish(size=0.8, damp=0.4, wet=0.3)


# --- night -------------------------------------------------------------------------------------
# C major, 72 bpm, 12 bars: a slow pad, a quiet piano arpeggio, a sparse bell.

NIGHT_CHORDS = [
    (36, (52, 55, 59, 62)), (33, (55, 59, 60, 64)), (41, (53, 57, 60, 64)), (43, (55, 60, 62, 64)),
    (36, (52, 55, 59, 62)), (40, (55, 59, 62, 66)), (41, (53, 57, 60, 64)), (38, (53, 57, 60, 64)),
    (33, (57, 60, 64, 67)), (40, (55, 59, 62, 66)), (41, (53, 57, 60, 64)), (43, (55, 60, 62, 65)),
]

NIGHT_MELODY = [
    [(0, 76), (2, 79)], [(1, 81), (2.5, 79)], [(0, 72), (2, 69)], [(0, 74), (3, 76)],
    [(0, 79), (3, 76)], [(0, 74), (2, 71)], [(0, 72), (1.5, 74), (2, 76)], [(0, 77), (2, 74)],
    [(0, 76), (2, 72)], [(0, 71), (3, 74)], [(0, 72), (2, 69)], [(0, 74)],
]

ARPEGGIO = ((0, 1, 2, 3, 2, 1, 2, 3), (3, 2, 1, 0, 1, 2, 1, 0))


def music_night():
    track = Track(bpm=72, bars=12, tail=9.0)
    bar_length = 4 * track.beat
    for bar, (root, voicing) in enumerate(NIGHT_CHORDS):
        start = track.at(bar, 0)
        for note in voicing:
            left, right = pad(note, round(bar_length, 3))
            track.place_stereo(left, right, start, 0.09, 0.09, send=0.5)
        track.place(sub(root, round(bar_length * 0.9, 3)), start, 0.22)
        for step, k in enumerate(ARPEGGIO[bar % 2]):
            note = voicing[k] + 12
            track.place(epiano(note, round(0.9 * track.beat, 3), 0.3),
                        track.at(bar, step * 0.5), 0.12, pan=0.5 - 0.14 * k, send=0.6)
        for beat, note in NIGHT_MELODY[bar]:
            track.place(bell(note), track.at(bar, beat), 0.2, pan=-0.2, send=0.7)
        track.place(kick(0), start, 0.16)
        for beat in (1, 3):
            track.place(shaker(beat), track.at(bar, beat), 0.12, pan=0.3, send=0.4)
    return track.finish(size=0.88, damp=0.45, wet=0.45)


TRACKS = {"music_day": music_day, "music_night": music_night}
