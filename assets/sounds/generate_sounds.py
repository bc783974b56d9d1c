#!/usr/bin/env python3
"""Fablemoor sound generator.

Synthesises every sound of the game and writes it as OGG Vorbis into this folder
(python3 standard library for the synthesis, `oggenc` from vorbis-tools for the
encoding):

    python3 assets/sounds/generate_sounds.py            # everything
    python3 assets/sounds/generate_sounds.py Coin Click # only these

Music: four tracks, mono 22050 Hz.  Each one ends exactly where it began (note
tails and echoes wrap round to the start), so a track can follow itself or its
partner without a seam.
  MusicMain1, MusicMain2    calm main-screen tracks: pads, an electric piano or
                            harp, a soft bass and a singing melody
  MusicStage1, MusicStage2  driving in-run tracks: drums, an eighth-note bass,
                            chord stabs and a lead melody
Effects: mono 44100 Hz, short, peaks at -1 dBFS; the game sets their volumes.
  Shot_Gunner, Shot_Sniper, Shot_Bomber, Shot_Pistol, Shot_Stone, Shot_Witch,
  Repair_Stroke, Click, Explosion, Coin

The synthesis is seeded, so a run writes the same samples every time.
"""

import math
import os
import random
import struct
import subprocess
import sys
import tempfile
from array import array

HERE = os.path.dirname(os.path.abspath(__file__))
MUSIC_RATE = 22050
SFX_RATE = 44100
TAU = 2.0 * math.pi
TABLE = 4096


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def buffer(n):
    return array("f", bytes(4 * n))


# --- single-cycle wavetables ------------------------------------------------------------------------------

def wavetable(harmonics):
    """One cycle from (harmonic, amplitude) pairs, scaled to a peak of 1."""
    t = [sum(a * math.sin(TAU * h * i / TABLE) for h, a in harmonics) for i in range(TABLE)]
    peak = max(abs(v) for v in t) or 1.0
    return [v / peak for v in t]


SINE = wavetable([(1, 1.0)])
WARM_SAW = wavetable([(k, 1.0 / k ** 1.3) for k in range(1, 9)])      # soft pad
HOLLOW = wavetable([(k, 1.0 / k) for k in range(1, 12, 2)])           # square-ish lead
REED = wavetable([(1, 1.0), (2, 0.45), (3, 0.3), (4, 0.12), (5, 0.08)])
BASS = wavetable([(1, 1.0), (2, 0.35), (3, 0.12)])


def osc(table, hz, n, rate, vibrato=0.0, vib_hz=5.0, detune=0.0):
    out = [0.0] * n
    step = hz * (1.0 + detune) * TABLE / rate
    phase = random.random() * TABLE
    mask = TABLE
    if vibrato:
        vstep = TAU * vib_hz / rate
        for i in range(n):
            out[i] = table[int(phase) % mask]
            phase += step * (1.0 + vibrato * min(1.0, i / (0.4 * rate)) * math.sin(vstep * i))
    else:
        for i in range(n):
            out[i] = table[int(phase) % mask]
            phase += step
    return out


def envelope(sig, rate, attack, release, sustain_len=None, decay=None):
    """Linear attack, optional exponential decay (time constant), linear release at the end."""
    n = len(sig)
    a = max(1, int(attack * rate))
    r = max(1, int(release * rate))
    k = math.exp(-1.0 / (decay * rate)) if decay else 1.0
    g = 1.0
    for i in range(n):
        e = g
        if i < a:
            e *= i / a
        if i > n - r:
            e *= (n - i) / r
        sig[i] *= e
        g *= k
    return sig


def lowpass(sig, rate, hz):
    c = 1.0 - math.exp(-TAU * hz / rate)
    y = 0.0
    for i in range(len(sig)):
        y += c * (sig[i] - y)
        sig[i] = y
    return sig


def add(dst, src, at, gain=1.0):
    """Mixes src into dst from sample `at`, wrapping round the end (seamless tracks)."""
    n = len(dst)
    at %= n
    first = min(len(src), n - at)
    for i in range(first):
        dst[at + i] += src[i] * gain
    for i in range(first, len(src)):
        dst[(at + i) % n] += src[i] * gain


# --- instruments (music) ----------------------------------------------------------------------------------

_cache = {}


def cached(key, make):
    if key not in _cache:
        _cache[key] = make()
    return _cache[key]


def e_piano(note, dur, rate):
    """A soft electric piano: a sine with a fading frequency-modulated bell on top."""
    def make():
        hz = midi_hz(note)
        n = int((dur + 1.2) * rate)
        out = [0.0] * n
        w = TAU * hz / rate
        for i in range(n):
            t = i / rate
            bell = 1.4 * math.exp(-t * 6.0)
            out[i] = math.sin(w * i + bell * math.sin(2.0 * w * i)) * math.exp(-t * 1.6)
        return envelope(out, rate, 0.004, 0.25)
    return cached(("ep", note, round(dur, 3), rate), make)


def harp(note, rate):
    def make():
        hz = midi_hz(note)
        n = int(1.8 * rate)
        out = [0.0] * n
        w = TAU * hz / rate
        for i in range(n):
            t = i / rate
            out[i] = (math.sin(w * i) + 0.3 * math.sin(2 * w * i) * math.exp(-t * 5)) * math.exp(-t * 2.2)
        return envelope(out, rate, 0.002, 0.2)
    return cached(("harp", note, rate), make)


def flute(note, dur, rate):
    def make():
        n = int((dur + 0.15) * rate)
        sig = osc(REED, midi_hz(note), n, rate, vibrato=0.006, vib_hz=5.2)
        breath = [random.uniform(-1, 1) * 0.04 for _ in range(n)]
        lowpass(breath, rate, 2500)
        sig = [s + b for s, b in zip(sig, breath)]
        return envelope(lowpass(sig, rate, 3200), rate, 0.06, 0.15)
    return cached(("flute", note, round(dur, 3), rate), make)


def lead(note, dur, rate):
    def make():
        n = int((dur + 0.08) * rate)
        a = osc(HOLLOW, midi_hz(note), n, rate, vibrato=0.004, vib_hz=6.0)
        b = osc(HOLLOW, midi_hz(note), n, rate, detune=0.004)
        sig = [0.5 * (x + y) for x, y in zip(a, b)]
        return envelope(lowpass(sig, rate, 3000), rate, 0.01, 0.08, decay=0.9)
    return cached(("lead", note, round(dur, 3), rate), make)


def pad_chord(notes, dur, rate):
    def make():
        n = int((dur + 0.8) * rate)
        out = [0.0] * n
        for note in notes:
            for det in (-0.003, 0.003):
                v = osc(WARM_SAW, midi_hz(note), n, rate, detune=det)
                for i in range(n):
                    out[i] += v[i]
        lowpass(out, rate, 1400)
        return envelope(out, rate, 0.5, 0.9)
    return cached(("pad", tuple(notes), round(dur, 3), rate), make)


def stab(notes, dur, rate):
    def make():
        n = int((dur + 0.1) * rate)
        out = [0.0] * n
        for note in notes:
            v = osc(WARM_SAW, midi_hz(note), n, rate, detune=0.002)
            for i in range(n):
                out[i] += v[i]
        lowpass(out, rate, 2200)
        return envelope(out, rate, 0.005, 0.06, decay=0.18)
    return cached(("stab", tuple(notes), round(dur, 3), rate), make)


def bass(note, dur, rate, pluck=0.5):
    def make():
        n = int((dur + 0.05) * rate)
        sig = osc(BASS, midi_hz(note), n, rate)
        return envelope(lowpass(sig, rate, 900), rate, 0.005, 0.05, decay=pluck)
    return cached(("bass", note, round(dur, 3), rate, pluck), make)


def kick(rate):
    def make():
        n = int(0.35 * rate)
        out = [0.0] * n
        phase = 0.0
        for i in range(n):
            t = i / rate
            hz = 48 + 110 * math.exp(-t * 28)
            phase += TAU * hz / rate
            out[i] = math.sin(phase) * math.exp(-t * 9) + (0.5 * random.uniform(-1, 1) if i < 60 else 0.0)
        return out
    return cached(("kick", rate), make)


def snare(rate):
    def make():
        n = int(0.25 * rate)
        noise = lowpass([random.uniform(-1, 1) for _ in range(n)], rate, 6000)
        out = [0.0] * n
        for i in range(n):
            t = i / rate
            out[i] = 0.7 * noise[i] * math.exp(-t * 16) + 0.5 * math.sin(TAU * 185 * t) * math.exp(-t * 30)
        return out
    return cached(("snare", rate), make)


def hat(rate, open_hat=False):
    def make():
        n = int((0.22 if open_hat else 0.06) * rate)
        prev = 0.0
        out = [0.0] * n
        for i in range(n):
            x = random.uniform(-1, 1)
            out[i] = (x - prev) * math.exp(-i / rate * (14 if open_hat else 60))
            prev = x
        return out
    return cached(("hat", open_hat, rate), make)


def tom(note, rate):
    def make():
        n = int(0.3 * rate)
        out = [0.0] * n
        phase = 0.0
        for i in range(n):
            t = i / rate
            phase += TAU * midi_hz(note) * (1 + 0.5 * math.exp(-t * 20)) / rate
            out[i] = math.sin(phase) * math.exp(-t * 10)
        return out
    return cached(("tom", note, rate), make)


# --- effects on a whole bus -------------------------------------------------------------------------------

def echo_reverb(bus, rate, mix=0.25, warm=3.0):
    """A few feedback combs and an echo; started on the track's last seconds, so the tail wraps round."""
    n = len(bus)
    delays = [int(rate * d) for d in (0.0297, 0.0371, 0.0411, 0.0437)]
    lines = [[0.0] * d for d in delays]
    idx = [0] * len(delays)
    fb = 0.78
    damp = [0.0] * len(delays)
    out = [0.0] * n
    start = n - int(warm * rate)
    for pos in list(range(start, n)) + list(range(n)):
        x = bus[pos]
        acc = 0.0
        for k in range(4):
            line = lines[k]
            y = line[idx[k]]
            damp[k] += 0.45 * (y - damp[k])
            line[idx[k]] = x + fb * damp[k]
            idx[k] = (idx[k] + 1) % delays[k]
            acc += y
        out[pos] = acc
    for i in range(n):
        bus[i] += mix * 0.25 * out[i]
    return bus


def delay_echo(bus, rate, seconds, feedback=0.35, mix=0.3):
    n = len(bus)
    d = int(seconds * rate)
    wet = [0.0] * n
    # Twice round the loop, so the echoes of the end land on the start.
    for _ in range(2):
        for i in range(n):
            wet[i] = bus[(i - d) % n] + feedback * wet[(i - d) % n]
    for i in range(n):
        bus[i] += mix * wet[i]
    return bus


# --- composition helpers ----------------------------------------------------------------------------------

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]


def scale_notes(root, steps, low, high):
    return [n for n in range(low, high + 1) if (n - root) % 12 in steps]


def compose_phrase(rng, chords, beats_per_bar, rhythms, scale, low, high, start):
    """A melody over the chords: chord tones on strong beats, scale steps between, a falling close.

    Returns (beat offset, length in beats, midi note) triples and the last note."""
    notes = []
    current = start
    for bar, chord in enumerate(chords):
        rhythm = rng.choice(rhythms)
        beat = 0.0
        tones = [n for n in range(low, high + 1) if (n % 12) in {c % 12 for c in chord}]
        for length in rhythm:
            if length < 0:  # a rest
                beat += -length
                continue
            strong = beat == int(beat) and int(beat) % 2 == 0
            pool = tones if strong else scale
            near = sorted(pool, key=lambda p: (abs(p - current), rng.random()))
            pick = near[rng.choice([0, 0, 1, 1, 2])] if len(near) > 2 else near[0]
            if bar == len(chords) - 1 and beat + length >= beats_per_bar:
                pick = min(tones, key=lambda p: abs(p - current))  # close on a chord tone
            notes.append((bar * beats_per_bar + beat, length, pick))
            current = pick
            beat += length
    return notes, current


def normalise(sig, peak=0.89):
    top = max(abs(v) for v in sig) or 1.0
    return [v * peak / top for v in sig]


# --- the four tracks --------------------------------------------------------------------------------------

def compose_song(rng, progression, rhythms, scale, low, high, start):
    """Four phrases over the eight-chord progression: A and B, then A2 (A's opening, a new answer)
    and B2 (B's opening, a new close).  Each is (beat, beats, note) triples from the bar it starts."""
    a, last = compose_phrase(rng, progression[:4], 4, rhythms, scale, low, high, start)
    b, last = compose_phrase(rng, progression[4:], 4, rhythms, scale, low, high + 3, last)
    a_end, _ = compose_phrase(rng, progression[2:4], 4, rhythms, scale, low, high, a[-1][2])
    b_end, _ = compose_phrase(rng, progression[6:], 4, rhythms, scale, low, high, b[-1][2])
    return {
        "A": a,
        "B": b,
        "A2": [p for p in a if p[0] < 8] + [(t + 8, l, m) for t, l, m in a_end],
        "B2": [p for p in b if p[0] < 8] + [(t + 8, l, m) for t, l, m in b_end],
    }


def play_form(bus, form, phrases, beat, rate, instrument, gain):
    """Each period is eight bars: a phrase over the progression's first half and one over its second."""
    for period, halves in enumerate(form):
        for half, name in enumerate(halves):
            if not name:
                continue
            base = (period * 8 + half * 4) * 4
            for b, length, m in phrases[name]:
                at = int((base + b) * beat * rate)
                add(bus, instrument(m, length * beat * 0.95, rate), at, gain)


def render_calm(seed, bpm, key_root, progression, form, voice):
    rng = random.Random(seed)
    random.seed(seed)
    rate = MUSIC_RATE
    beat = 60.0 / bpm
    bar_len = 4 * beat
    bars = 8 * len(form)
    n = int(round(bars * bar_len * rate))
    dry = buffer(n)
    wet_bus = [0.0] * n

    scale = scale_notes(key_root, MAJOR, 60, 86)
    rhythms = [[1, 1, 2], [2, 1, 1], [1.5, 0.5, 2], [3, 1], [1, 0.5, 0.5, 2], [2, -1, 1], [4]]
    phrases = compose_song(rng, progression, rhythms, scale, 62, 79, key_root + 12)

    for bar in range(bars):
        chord = progression[bar % len(progression)]
        t0 = int(bar * bar_len * rate)
        add(wet_bus, pad_chord([c + 12 for c in chord], bar_len, rate), t0, 0.05)
        # Bass: root on one, fifth on three.
        root = chord[0] - 12
        add(dry, bass(root, 2 * beat, rate, pluck=0.7), t0, 0.30)
        add(dry, bass(root + 7, 2 * beat, rate, pluck=0.7), t0 + int(2 * beat * rate), 0.22)
        # Accompaniment: a gentle broken chord in eighths.
        for k, idx in enumerate([0, 1, 2, 1, 0, 2, 1, 2]):
            note = chord[idx] + 12
            at = t0 + int(k * beat / 2 * rate)
            if voice == "piano":
                add(wet_bus, e_piano(note, beat / 2, rate), at, 0.07 if k % 2 else 0.09)
            else:
                add(wet_bus, harp(note + (12 if k in (2, 6) else 0), rate), at, 0.09)

    if voice == "piano":
        play_form(wet_bus, form, phrases, beat, rate, flute, 0.17)
    else:
        play_form(wet_bus, form, phrases, beat, rate, e_piano, 0.2)
    echo_reverb(wet_bus, rate, mix=0.9)
    delay_echo(wet_bus, rate, 0.75 * beat, feedback=0.3, mix=0.22)
    return normalise([d + w for d, w in zip(dry, wet_bus)]), rate


def render_drive(seed, bpm, key_root, progression, form):
    rng = random.Random(seed)
    random.seed(seed)
    rate = MUSIC_RATE
    beat = 60.0 / bpm
    bar_len = 4 * beat
    bars = 8 * len(form)
    n = int(round(bars * bar_len * rate))
    dry = buffer(n)
    wet_bus = [0.0] * n
    scale = scale_notes(key_root, MINOR, 64, 88)
    rhythms = [[0.5, 0.5, 1, 0.5, 0.5, 1], [1, 0.5, 0.5, 2], [0.5, 0.5, 0.5, 0.5, 1, 1],
               [1.5, 0.5, 1, 1], [0.5, 1, 0.5, 2], [1, 1, -0.5, 0.5, 1]]
    phrases = compose_song(rng, progression, rhythms, scale, 67, 84, key_root + 24)

    for bar in range(bars):
        chord = progression[bar % len(progression)]
        t0 = int(bar * bar_len * rate)
        melody = any(form[bar // 8])
        fill = bar % 8 == 7
        # Drums: four on the floor under the melody, a half-time kick in the grooves.
        for k in range(4):
            at = t0 + int(k * beat * rate)
            if k in (0, 2) or melody:
                add(dry, kick(rate), at, 0.55)
            if k in (1, 3):
                add(dry, snare(rate), at, 0.33)
        for k in range(8):
            at = t0 + int(k * beat / 2 * rate)
            add(dry, hat(rate, open_hat=(k == 7 and not fill)), at, 0.10 if k % 2 else 0.14)
        if fill:
            for k, note in enumerate((50, 47, 45, 43)):
                add(dry, tom(note, rate), t0 + int((2 + k * 0.5) * beat * rate), 0.35)
        # Bass: driving eighths, octave on the off-beats.
        root = chord[0] - 24
        for k in range(8):
            note = root + (12 if k % 2 else 0)
            add(dry, bass(note, beat / 2, rate, pluck=0.15), t0 + int(k * beat / 2 * rate), 0.30)
        # Chord stabs on the off-beats, a pad under the melody.
        for k in (1, 3, 5, 6):
            add(wet_bus, stab([c + 12 for c in chord], beat / 2, rate), t0 + int(k * beat / 2 * rate), 0.05)
        if melody:
            add(wet_bus, pad_chord([c + 12 for c in chord], bar_len, rate), t0, 0.03)

    play_form(wet_bus, form, phrases, beat, rate, lead, 0.11)
    echo_reverb(wet_bus, rate, mix=0.6)
    delay_echo(wet_bus, rate, 0.75 * beat, feedback=0.25, mix=0.18)
    return normalise([d + w for d, w in zip(dry, wet_bus)]), rate


def chords(root, scale, degrees, octave=48):
    """Triads on scale degrees (1-based), each as three midi notes."""
    out = []
    for d in degrees:
        idx = d - 1
        triad = []
        for step in (0, 2, 4):
            k = idx + step
            triad.append(octave + root % 12 + scale[k % 7] + 12 * (k // 7))
        out.append(triad)
    return out


def music_main1():
    prog = chords(5, MAJOR, [1, 6, 4, 5, 2, 4, 1, 5], octave=48)          # F major, 80 bpm
    return render_calm(11, 80, 65, prog, [("A", "B"), ("A2", "B2"), (None, None), ("A", "B2")], "piano")  # 96 s


def music_main2():
    prog = chords(2, MAJOR, [1, 5, 6, 4, 2, 5, 1, 4], octave=48)           # D major, 72 bpm
    return render_calm(23, 72, 62, prog, [("A", "B"), (None, None), ("A2", "B2")], "harp")  # 80 s


def music_stage1():
    prog = chords(9, MINOR, [1, 6, 3, 7, 4, 6, 5, 5], octave=48)           # A minor, 128 bpm
    return render_drive(37, 128, 69, prog, [(None, None), ("A", "B"), ("A2", "B2"), (None, None), ("A", "B"), ("A2", "B2")])  # 90 s


def music_stage2():
    prog = chords(4, MINOR, [1, 6, 7, 5, 4, 6, 1, 7], octave=48)           # E minor, 140 bpm
    return render_drive(41, 140, 64, prog, [(None, None), ("A", "B"), ("A2", "B2"), (None, None), ("A", "B"), ("A2", "B2")])  # 82 s


# --- effects ----------------------------------------------------------------------------------------------

def sfx(seconds):
    return [0.0] * int(seconds * SFX_RATE)


def noise_band(n, hz_from, hz_to, q=0.5, seed=0):
    """White noise through a state-variable band-pass swept from one centre to another."""
    rnd = random.Random(seed)
    low = band = 0.0
    out = [0.0] * n
    for i in range(n):
        hz = hz_from * (hz_to / hz_from) ** (i / max(1, n - 1))
        f = 2.0 * math.sin(math.pi * min(hz, SFX_RATE / 6) / SFX_RATE)
        x = rnd.uniform(-1, 1)
        low += f * band
        high = x - low - q * band
        band += f * high
        out[i] = band
    return out


def decay(sig, rate_per_s, start=0):
    for i in range(start, len(sig)):
        sig[i] *= math.exp(-(i - start) / SFX_RATE * rate_per_s)
    return sig


def sweep(n, hz_from, hz_to, curve=30.0, shape=SINE):
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / SFX_RATE
        hz = hz_to + (hz_from - hz_to) * math.exp(-t * curve)
        phase += hz * TABLE / SFX_RATE
        out[i] = shape[int(phase) % TABLE]
    return out


def mix(*parts):
    n = max(len(p) for p, _ in parts)
    out = [0.0] * n
    for p, g in parts:
        for i, v in enumerate(p):
            out[i] += g * v
    return out


def fade_out(sig, seconds=0.01):
    r = int(seconds * SFX_RATE)
    for i in range(r):
        sig[-1 - i] *= i / r
    return sig


def shot_gunner():
    n = int(0.22 * SFX_RATE)
    crack = decay(noise_band(n, 3000, 900, q=0.7, seed=1), 38)
    body = decay(sweep(n, 260, 80, curve=35), 22)
    return fade_out(mix((crack, 1.0), (body, 0.6)))


def shot_sniper():
    n = int(0.45 * SFX_RATE)
    crack = decay(noise_band(n, 6000, 1500, q=0.5, seed=2), 45)
    ring = decay(sweep(n, 2200, 500, curve=9, shape=REED), 9)
    thump = decay(sweep(n, 180, 55, curve=25), 14)
    return fade_out(mix((crack, 1.0), (ring, 0.18), (thump, 0.5)))


def shot_bomber():
    n = int(0.4 * SFX_RATE)
    whump = decay(sweep(n, 220, 55, curve=14), 9)
    hiss = decay(noise_band(n, 1200, 300, q=0.9, seed=3), 16)
    return fade_out(mix((whump, 1.0), (hiss, 0.5)))


def shot_pistol():
    n = int(0.14 * SFX_RATE)
    pop = decay(noise_band(n, 4200, 1800, q=0.6, seed=4), 60)
    snap = decay(sweep(n, 900, 300, curve=60), 40)
    return fade_out(mix((pop, 1.0), (snap, 0.35)))


def shot_stone():
    n = int(0.3 * SFX_RATE)
    whoosh = noise_band(n, 500, 2200, q=1.2, seed=5)
    for i in range(n):  # swells, then drops away
        t = i / n
        whoosh[i] *= math.sin(math.pi * min(1.0, t * 1.4)) ** 2
    thud = [0.0] * n
    tail = decay(sweep(n - int(0.2 * SFX_RATE), 140, 70, curve=30), 30)
    thud[int(0.2 * SFX_RATE):] = tail
    return fade_out(mix((whoosh, 0.8), (thud, 0.6)))


def shot_witch():
    n = int(0.5 * SFX_RATE)
    out = [0.0] * n
    for k, det in enumerate((1.0, 1.007, 1.5)):
        phase = 0.0
        for i in range(n):
            t = i / SFX_RATE
            hz = (520 + 1000 * (1 - math.exp(-t * 6))) * det
            phase += TAU * hz / SFX_RATE
            out[i] += math.sin(phase) * (0.5 if k == 2 else 1.0)
    rnd = random.Random(6)
    for i in range(n):
        t = i / SFX_RATE
        sparkle = rnd.uniform(-1, 1) * (1 if rnd.random() < 0.02 else 0)
        out[i] = (out[i] * 0.5 + sparkle * 0.6) * math.sin(math.pi * min(1.0, t / 0.05)) * math.exp(-t * 5)
    return fade_out(out)


def repair_stroke():
    n = int(0.4 * SFX_RATE)
    out = [0.0] * n
    for hz, amp, dec in ((880, 1.0, 10), (1392, 0.6, 14), (2210, 0.45, 18), (3120, 0.3, 24)):
        for i in range(n):
            t = i / SFX_RATE
            out[i] += amp * math.sin(TAU * hz * t) * math.exp(-t * dec)
    knock = decay(noise_band(n, 2500, 800, q=0.8, seed=7), 90)
    return fade_out(mix((out, 0.5), (knock, 0.8)))


def click():
    n = int(0.06 * SFX_RATE)
    out = [0.0] * n
    for i in range(n):
        t = i / SFX_RATE
        out[i] = (math.sin(TAU * 1350 * t) * 0.7 + math.sin(TAU * 2700 * t) * 0.2) * math.exp(-t * 90)
    tick = decay(noise_band(n, 5000, 3000, q=0.7, seed=8), 400)
    return fade_out(mix((out, 1.0), (tick, 0.4)), 0.005)


def explosion():
    n = int(1.0 * SFX_RATE)
    rnd = random.Random(9)
    noise = [rnd.uniform(-1, 1) for _ in range(n)]
    y = 0.0
    for i in range(n):  # a low-pass closing over the blast
        t = i / SFX_RATE
        c = 1.0 - math.exp(-TAU * (300 + 4000 * math.exp(-t * 8)) / SFX_RATE)
        y += c * (noise[i] - y)
        noise[i] = y * math.exp(-t * 4.5)
    boom = decay(sweep(n, 120, 38, curve=6), 5)
    return fade_out(mix((noise, 1.0), (boom, 0.8)), 0.05)


def coin():
    n = int(0.45 * SFX_RATE)
    out = [0.0] * n
    second = int(0.07 * SFX_RATE)
    for start, hz in ((0, 988), (second, 1319)):
        for i in range(start, n):
            t = (i - start) / SFX_RATE
            e = math.exp(-t * (18 if start == 0 else 7))
            out[i] += (math.sin(TAU * hz * t) + 0.25 * math.sin(TAU * 2 * hz * t)) * e
    return fade_out(out)


# --- output -----------------------------------------------------------------------------------------------

def write_ogg(name, samples, rate, quality):
    pcm = array("h", (max(-32767, min(32767, int(round(v * 32767)))) for v in samples))
    if sys.byteorder != "little":
        pcm.byteswap()
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, name + ".wav")
        with open(wav, "wb") as f:
            data = pcm.tobytes()
            f.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt ")
            f.write(struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16))
            f.write(b"data" + struct.pack("<I", len(data)) + data)
        out = os.path.join(HERE, name + ".ogg")
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "-o", out, wav], check=True)
    print(f"{name}.ogg  {len(samples) / rate:6.2f} s  {os.path.getsize(out) // 1024} KiB")


MUSIC = {
    "MusicMain1": music_main1,
    "MusicMain2": music_main2,
    "MusicStage1": music_stage1,
    "MusicStage2": music_stage2,
}

EFFECTS = {
    "Shot_Gunner": shot_gunner,
    "Shot_Sniper": shot_sniper,
    "Shot_Bomber": shot_bomber,
    "Shot_Pistol": shot_pistol,
    "Shot_Stone": shot_stone,
    "Shot_Witch": shot_witch,
    "Repair_Stroke": repair_stroke,
    "Click": click,
    "Explosion": explosion,
    "Coin": coin,
}


def main(names):
    wanted = set(names) or set(MUSIC) | set(EFFECTS)
    for name, make in EFFECTS.items():
        if name in wanted:
            write_ogg(name, normalise(make()), SFX_RATE, 4)
    for name, make in MUSIC.items():
        if name in wanted:
            samples, rate = make()
            write_ogg(name, samples, rate, 1)


if __name__ == "__main__":
    main(sys.argv[1:])
