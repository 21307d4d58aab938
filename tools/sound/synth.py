"""A tiny synthesiser: oscillators, envelopes, noise, filters, echo and reverb.

Signals are plain lists of floats in -1..1 at a given sample rate. Everything is deterministic:
randomness comes from random.Random objects the caller seeds.
"""

import math
import struct
import wave

TAU = 2.0 * math.pi


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def count(seconds, sr):
    return max(0, int(round(seconds * sr)))


# --- envelopes -------------------------------------------------------------------------------


def perc(n, sr, attack, decay, release=0.005):
    """Linear attack, exponential decay (time constant `decay`), short fade to exactly zero."""
    a = max(1, count(attack, sr))
    r = max(1, count(release, sr))
    env = [0.0] * n
    inv = 1.0 / (decay * sr)
    for i in range(n):
        env[i] = i / a if i < a else math.exp(-(i - a) * inv)
    for j in range(min(r, n)):
        env[n - 1 - j] *= j / r
    return env


def adsr(n, sr, attack, decay, sustain, gate, release):
    """Attack, decay toward `sustain`, held until `gate` seconds, then a release to zero.

    The release curve is quadratic so it lands on zero exactly at its end."""
    a = max(1, count(attack, sr))
    g = max(a, count(gate, sr))
    r = max(1, count(release, sr))
    inv = 1.0 / max(1e-6, decay * sr)
    env = [0.0] * n
    level = 0.0
    for i in range(n):
        if i < a:
            level = i / a
        elif i < g:
            level = sustain + (1.0 - sustain) * math.exp(-(i - a) * inv)
        else:
            if i == g:
                held = level
            k = (i - g) / r
            level = held * (1.0 - k) ** 2 if k < 1.0 else 0.0
        env[i] = level
    return env


def swell(n, peak_at):
    """Raised-sine hump: rises from 0 to 1 at fraction `peak_at` of n, falls back to 0."""
    p = max(1, int(n * peak_at))
    env = [0.0] * n
    for i in range(n):
        if i < p:
            env[i] = 0.5 - 0.5 * math.cos(math.pi * i / p)
        else:
            env[i] = 0.5 + 0.5 * math.cos(math.pi * (i - p) / max(1, n - 1 - p))
    return env


def multiply(x, env):
    return [a * b for a, b in zip(x, env)]


# --- oscillators -----------------------------------------------------------------------------

TABLE_SIZE = 2048
_tables = {}


def _harmonics(shape, k):
    if shape == "sine":
        return 1.0 if k == 1 else 0.0
    if shape == "saw":
        return 1.0 / k
    if shape == "square":
        return 1.0 / k if k % 2 else 0.0
    if shape == "triangle":
        return ((-1) ** ((k - 1) // 2)) / (k * k) if k % 2 else 0.0
    raise ValueError(shape)


def _table(shape, top_freq, sr):
    """One band-limited cycle: only harmonics that stay below Nyquist at `top_freq`."""
    harmonics = 1 if shape == "sine" else max(1, min(48, int(0.45 * sr / top_freq)))
    key = (shape, harmonics)
    if key not in _tables:
        amps = [(k, _harmonics(shape, k)) for k in range(1, harmonics + 1)]
        amps = [(k, a) for k, a in amps if a]
        cycle = [sum(a * math.sin(TAU * k * i / TABLE_SIZE) for k, a in amps)
                 for i in range(TABLE_SIZE)]
        top = max(abs(v) for v in cycle)
        cycle = [v / top for v in cycle]
        cycle.append(cycle[0])  # guard point for interpolation
        _tables[key] = cycle
    return _tables[key]


def _frequencies(freq, n, sr):
    if callable(freq):
        return [freq(i / sr) for i in range(n)]
    return [freq] * n


def osc(n, sr, freq, shape="sine", phase=0.0):
    """Band-limited oscillator; `freq` is Hz or a function of time in seconds (a glide)."""
    freqs = _frequencies(freq, n, sr)
    table = _table(shape, max(freqs) if freqs else 1.0, sr)
    scale = TABLE_SIZE / sr
    p = (phase % 1.0) * TABLE_SIZE
    out = [0.0] * n
    for i in range(n):
        j = int(p)
        frac = p - j
        a = table[j]
        out[i] = a + (table[j + 1] - a) * frac
        p += freqs[i] * scale
        if p >= TABLE_SIZE:
            p -= TABLE_SIZE
    return out


def fm(n, sr, freq, ratio, index_env, feedback=0.0):
    """Two-operator FM: a sine carrier whose phase a sine modulator at freq*ratio bends."""
    wc = TAU * freq / sr
    wm = wc * ratio
    out = [0.0] * n
    prev = 0.0
    sin = math.sin
    for i in range(n):
        m = sin(wm * i + feedback * prev)
        prev = m
        out[i] = sin(wc * i + index_env[i] * m)
    return out


def modal(n, sr, freq, partials):
    """Struck object: a sum of damped sines, `partials` as (ratio, amplitude, decay seconds)."""
    out = [0.0] * n
    sin = math.sin
    exp = math.exp
    for ratio, amp, decay in partials:
        w = TAU * freq * ratio / sr
        if w >= math.pi * 0.9:
            continue  # above Nyquist: would alias
        damp = exp(-1.0 / (decay * sr))
        level = amp
        for i in range(n):
            out[i] += level * sin(w * i)
            level *= damp
            if level < 1e-5:
                break
    return out


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


# --- filters ---------------------------------------------------------------------------------


def lowpass1(x, sr, cutoff):
    a = math.exp(-TAU * cutoff / sr)
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y = (1.0 - a) * v + a * y
        out[i] = y
    return out


def highpass1(x, sr, cutoff):
    """One-pole high-pass; at ~20 Hz it is the DC blocker."""
    a = math.exp(-TAU * cutoff / sr)
    out = [0.0] * len(x)
    px = py = 0.0
    for i, v in enumerate(x):
        py = a * (py + v - px)
        px = v
        out[i] = py
    return out


def _biquad_coefficients(kind, f, q, sr):
    w = TAU * min(f, 0.45 * sr) / sr
    cw, alpha = math.cos(w), math.sin(w) / (2.0 * q)
    if kind == "lowpass":
        b = ((1 - cw) / 2, 1 - cw, (1 - cw) / 2)
    elif kind == "highpass":
        b = ((1 + cw) / 2, -(1 + cw), (1 + cw) / 2)
    elif kind == "bandpass":
        b = (alpha, 0.0, -alpha)
    else:
        raise ValueError(kind)
    a0 = 1 + alpha
    return (b[0] / a0, b[1] / a0, b[2] / a0, -2 * cw / a0, (1 - alpha) / a0)


def biquad(x, sr, kind, freq, q=0.707, block=32):
    """RBJ biquad; `freq` is Hz or a function of time (a sweep, updated every `block` samples)."""
    sweep = callable(freq)
    c = _biquad_coefficients(kind, freq(0.0) if sweep else freq, q, sr)
    x1 = x2 = y1 = y2 = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        if sweep and i % block == 0:
            c = _biquad_coefficients(kind, freq(i / sr), q, sr)
        b0, b1, b2, a1, a2 = c
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


# --- space -----------------------------------------------------------------------------------


def echo(x, sr, delay, feedback, wet, tail):
    """Feedback delay: the dry signal plus repeats scaled by `wet`, `tail` seconds longer."""
    d = max(1, count(delay, sr))
    n = len(x) + count(tail, sr)
    repeats = [0.0] * n
    for i in range(d, n):
        source = x[i - d] if i - d < len(x) else 0.0
        repeats[i] = source + feedback * repeats[i - d]
    return [(x[i] if i < len(x) else 0.0) + wet * repeats[i] for i in range(n)]


_COMBS = (1557, 1617, 1491, 1422)  # at 44.1 kHz; mutually prime-ish so echoes do not line up
_ALLPASSES = (556, 441)


def reverb(x, sr, size=0.84, damp=0.3, spread=0):
    """Schroeder-style room: four damped combs into two all-passes. Returns the wet signal only.

    `spread` lengthens every delay by that many samples, which decorrelates two channels."""
    scale = sr / 44100.0
    n = len(x)
    wet = [0.0] * n
    for length in _COMBS:
        d = int((length + spread) * scale)
        buf = [0.0] * d
        store = 0.0
        j = 0
        for i in range(n):
            y = buf[j]
            store = y * (1.0 - damp) + store * damp
            buf[j] = x[i] + store * size
            wet[i] += y
            j += 1
            if j == d:
                j = 0
    for length in _ALLPASSES:
        d = int((length + spread) * scale)
        buf = [0.0] * d
        j = 0
        for i in range(n):
            b = buf[j]
            buf[j] = wet[i] + b * 0.5
            wet[i] = b - wet[i]
            j += 1
            if j == d:
                j = 0
    return [v * 0.25 for v in wet]


# --- mixing ----------------------------------------------------------------------------------


def add(dst, src, start=0, gain=1.0):
    """Adds `src` into `dst` from sample `start`, growing `dst` as needed."""
    end = start + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += gain * v


def pan_gains(pan):
    """Constant-power pan: -1 left, 0 centre, 1 right."""
    angle = (pan + 1.0) * math.pi / 4.0
    return math.cos(angle), math.sin(angle)


def fade_edges(x, sr, fade_in=0.002, fade_out=0.01):
    a, b = max(1, count(fade_in, sr)), max(1, count(fade_out, sr))
    out = list(x)
    for i in range(min(a, len(out))):
        out[i] *= i / a
    for j in range(min(b, len(out))):
        out[-1 - j] *= j / b
    return out


def trim_silence(x, below_peak_db=60.0):
    """Drops the inaudible end of a signal: the tail once it stays `below_peak_db` down."""
    threshold = peak(x) * 10.0 ** (-below_peak_db / 20.0)
    end = len(x)
    while end > 0 and abs(x[end - 1]) < threshold:
        end -= 1
    return x[:end]


# --- measurement -----------------------------------------------------------------------------


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def rms(x):
    return math.sqrt(sum(v * v for v in x) / len(x)) if x else 0.0


def active_rms(x, sr, block=0.01, floor_db=20.0):
    """Loudness of what is heard: RMS of the 10 ms blocks within `floor_db` of the loudest.

    Unlike plain RMS this does not punish a clip for a long quiet tail."""
    b = max(1, count(block, sr))
    powers = [sum(v * v for v in x[i:i + b]) / len(x[i:i + b]) for i in range(0, len(x), b)]
    top = max(powers, default=0.0)
    loud = [p for p in powers if p >= top * 10.0 ** (-floor_db / 10.0)] or [0.0]
    return math.sqrt(sum(loud) / len(loud))


def dc(x):
    return sum(x) / len(x) if x else 0.0


def db(level):
    return 20.0 * math.log10(level) if level > 0 else -math.inf


# --- files -----------------------------------------------------------------------------------


def write_wav(path, channels, sr):
    """16-bit PCM; `channels` is a list of equally long signals. Refuses to clip."""
    n = len(channels[0])
    assert all(len(c) == n for c in channels)
    assert max(peak(c) for c in channels) <= 1.0, f"{path}: would clip"
    frames = bytearray()
    for i in range(n):
        for c in channels:
            frames += struct.pack("<h", int(round(c[i] * 32767)))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(bytes(frames))


def read_wav(path):
    """Returns (channels, sample rate) of a 16-bit PCM file."""
    with wave.open(str(path), "rb") as w:
        assert w.getsampwidth() == 2, f"{path}: not 16-bit"
        k, sr, raw = w.getnchannels(), w.getframerate(), w.readframes(w.getnframes())
    values = struct.unpack(f"<{len(raw) // 2}h", raw)
    return [[v / 32768.0 for v in values[c::k]] for c in range(k)], sr
