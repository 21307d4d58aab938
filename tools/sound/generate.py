#!/usr/bin/env python3
"""Generates every sound of the game into content/sound/ and checks it numerically.

    tools/sound/generate.py [--out DIR] [NAME ...]

Effects become 16-bit mono WAV at 22050 Hz; the music loops become OGG Vorbis through oggenc
(a developer tool: the files are checked in, the build never runs this). Nobody can listen
here, so each clip is measured instead: no clipping, no DC offset, edges at silence, loops
without a seam, loudness equalised. A table of the measures is printed; the script exits
non-zero when a check fails.
"""

import argparse
import math
import pathlib
import shutil
import subprocess
import sys
import tempfile

import effects
import music
from synth import (active_rms, db, dc, fade_edges, highpass1, peak, read_wav, rms, trim_silence,
                   write_wav)

ROOT = pathlib.Path(__file__).resolve().parents[2]

EFFECT_LOUDNESS_DB = -17.0  # active RMS every effect is brought to
EFFECT_PEAK = 0.89          # -1 dBFS
MUSIC_LOUDNESS_DB = -17.0   # plain RMS of both loops, so day and night sit at one level
MUSIC_PEAK = 0.84           # -1.5 dBFS: Vorbis overshoots a little
EDGE = 0.03                 # loudest first or last sample of a loop, codec noise included
MUSIC_SECONDS = (30.0, 45.0)
MUSIC_MAX_BYTES = 700 * 1024


def _gain_for(level, target_db, top, peak_limit):
    """Gain that brings `level` to `target_db`, held back so `top` stays under `peak_limit`."""
    return min(10.0 ** (target_db / 20.0) / level, peak_limit / top)


def master_effect(x, sr):
    x = fade_edges(highpass1(trim_silence(x), sr, 20.0), sr, 0.001, 0.015)
    gain = _gain_for(active_rms(x, sr), EFFECT_LOUDNESS_DB, peak(x), EFFECT_PEAK)
    return [gain * v for v in x]


def _centred(x):
    offset = dc(x)
    return [v - offset for v in x]


def _quiet_start(left, right, sr, window=0.06):
    """Index shortly before the loop point where both channels, and the samples just before,
    are closest to zero: the file then starts and ends near silence."""
    n = len(left)
    candidates = range(n - int(window * sr), n)
    return min(candidates, key=lambda i: max(abs(left[i]), abs(right[i]), abs(left[i - 1]),
                                             abs(right[i - 1])))


def master_music(left, right, sr):
    """Removes DC, sets the level, and rotates the loop to start at a quiet sample.

    The loop is periodic, so a rotation keeps it seamless; it only moves the file's first
    sample a few milliseconds before the downbeat, to where the waveform is near zero."""
    left, right = _centred(left), _centred(right)
    level = math.sqrt((rms(left) ** 2 + rms(right) ** 2) / 2.0)
    gain = _gain_for(level, MUSIC_LOUDNESS_DB, max(peak(left), peak(right)), MUSIC_PEAK)
    left, right = [gain * v for v in left], [gain * v for v in right]
    s = _quiet_start(left, right, sr)
    return left[s:] + left[:s], right[s:] + right[:s]


def _seam(x):
    """How sharp the loop point is next to the rest of the track: the second difference across
    it over the 99th percentile of those inside. Above 1 it would stand out as a click."""
    bends = sorted(abs(x[i - 1] - 2.0 * x[i] + x[i + 1]) for i in range(1, len(x) - 1))
    across = max(abs(x[-2] - 2.0 * x[-1] + x[0]), abs(x[-1] - 2.0 * x[0] + x[1]))
    return across / max(1e-9, bends[int(0.99 * len(bends))])


def measure(channels, sr, loop):
    """The table row of one clip, and the list of checks it fails."""
    n = len(channels[0])
    level = rms if loop else (lambda c: active_rms(c, sr))
    row = {
        "seconds": n / sr,
        "peak": max(peak(c) for c in channels),
        "level": max(level(c) for c in channels),
        "dc": max(abs(dc(c)) for c in channels),
        "edge": max(max(abs(c[0]), abs(c[-1])) for c in channels),
        "seam": max(_seam(c) for c in channels) if loop else 0.0,
    }
    failures = []
    if row["peak"] >= 0.999:
        failures.append("clips")
    if row["dc"] > 0.002:
        failures.append("DC offset")
    if row["edge"] > (EDGE if loop else 0.001):
        failures.append("edges not at silence")
    if row["seam"] > 1.0:
        failures.append("seam at the loop point")
    if loop and not MUSIC_SECONDS[0] <= row["seconds"] <= MUSIC_SECONDS[1]:
        failures.append("loop length")
    if not loop and row["seconds"] > 2.5:
        failures.append("too long for an effect")
    return row, failures


def encode_ogg(wav, ogg):
    """Vorbis at quality 6 (lower smears the loop point); a fixed serial keeps it reproducible."""
    subprocess.run(["oggenc", "-Q", "-q", "6", "--serial", "1", "-o", str(ogg), str(wav)],
                   check=True)


def decode_ogg(ogg, scratch):
    wav = scratch / (ogg.stem + ".decoded.wav")
    subprocess.run(["oggdec", "-Q", "-o", str(wav), str(ogg)], check=True)
    return read_wav(wav)


def make_effect(name, out):
    x = master_effect(effects.CLIPS[name](), effects.RATE)
    path = out / f"{name}.wav"
    write_wav(path, [x], effects.RATE)
    channels, sr = read_wav(path)
    return path, measure(channels, sr, loop=False)


def make_music(name, out, scratch):
    left, right = master_music(*music.TRACKS[name](), music.RATE)
    wav = scratch / f"{name}.wav"
    write_wav(wav, [left, right], music.RATE)
    path = out / f"{name}.ogg"
    encode_ogg(wav, path)
    channels, sr = decode_ogg(path, scratch)
    row, failures = measure(channels, sr, loop=True)
    if abs(len(channels[0]) - len(left)) > 1:
        failures.append(f"decodes to {len(channels[0])} samples, not {len(left)}")
    if path.stat().st_size > MUSIC_MAX_BYTES:
        failures.append("file too large")
    return path, (row, failures)


def print_row(name, path, row, failures):
    print(f"{name:<15} {path.suffix:<5} {row['seconds']:6.2f} s {db(row['peak']):7.1f} "
          f"{db(row['level']):7.1f} {row['dc']:8.5f} {row['edge']:7.4f} {row['seam']:7.4f} "
          f"{path.stat().st_size / 1024:7.0f}  {', '.join(failures) or 'ok'}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "content" / "sound")
    parser.add_argument("names", nargs="*", help="clips to make (default: all)")
    args = parser.parse_args()
    known = list(effects.CLIPS) + list(music.TRACKS)
    names = args.names or known
    unknown = [n for n in names if n not in known]
    if unknown:
        parser.error(f"unknown clip(s): {', '.join(unknown)}; known: {', '.join(known)}")
    if any(n in music.TRACKS for n in names) and not (shutil.which("oggenc")
                                                       and shutil.which("oggdec")):
        sys.exit("music needs oggenc and oggdec (Debian package vorbis-tools)")
    args.out.mkdir(parents=True, exist_ok=True)
    print(f"{'clip':<15} {'file':<5} {'length':>8} {'peak dB':>7} {'RMS dB':>7} {'DC':>8} "
          f"{'edge':>7} {'seam':>7} {'KB':>7}  checks")
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for name in names:
            if name in music.TRACKS:
                path, (row, failures) = make_music(name, args.out, pathlib.Path(scratch))
            else:
                path, (row, failures) = make_effect(name, args.out)
            print_row(name, path, row, failures)
            failed = failed or bool(failures)
    print("RMS is the active level (loudest 10 ms blocks) for effects, the whole loop for music.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
