#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loop into content/sounds/ (22050 Hz, mono, 16-bit WAV).

    python3 tools/sound/make_sounds.py

Pure Python standard library; random numbers come from fixed seeds, so every run writes the same files.
The voice line "Let's play!" is a recording kept as committed; `make_sounds.py --voice` records it anew with
espeak-ng and sox (see make_voice); other versions of those programs give other samples.

Levels: every effect is scaled so that its loudest 50 ms window has the same RMS level, with the peak held
under a ceiling; the script stops with an error if any two effects end up more than 2x apart. The music sits
well below the effects.
"""
import array
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import wave

RATE = 22050
# VETGAME_CONTENT_OUT: another content folder to write into (tools/make_content.py --check uses it)
OUT = os.path.normpath(os.path.join(os.environ.get("VETGAME_CONTENT_OUT") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "content"), "sounds"))
EFFECT_RMS = 0.14      # loudest-window RMS every effect is brought to
PEAK_CEILING = 0.5     # no effect peaks above this
MUSIC_RMS = 0.065
MUSIC_PEAK = 0.3
TAU = 2 * math.pi


# ------------------------------------------------------------------ building blocks

def samples(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * samples(seconds)


def note_freq(name):
    """'C5', 'F#4', 'Bb3' to Hz (A4 = 440)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    n = steps[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        n, rest = n + 1, rest[1:]
    elif rest[0] == "b":
        n, rest = n - 1, rest[1:]
    return 440.0 * 2 ** ((n + 12 * (int(rest) - 4)) / 12)


def envelope(n, attack, release, hold_level=1.0, curve=1.0):
    """Soft attack (raised cosine), flat body, soft release; times in seconds."""
    a, r = max(1, samples(attack)), max(1, samples(release))
    out = []
    for i in range(n):
        if i < a:
            v = 0.5 - 0.5 * math.cos(math.pi * i / a)
        elif i >= n - r:
            v = 0.5 + 0.5 * math.cos(math.pi * (i - (n - r)) / r)
        else:
            v = 1.0
        out.append(hold_level * v ** curve)
    return out


def decay(n, attack, tau):
    """Pluck-like: short soft attack, then exponential decay with time constant tau (seconds), ending at 0."""
    a = max(1, samples(attack))
    out = []
    for i in range(n):
        t = i / RATE
        v = (0.5 - 0.5 * math.cos(math.pi * i / a)) if i < a else math.exp(-(t - attack) / tau)
        out.append(v)
    tail = min(n, samples(0.02))
    for k in range(tail):  # always land softly on zero
        out[n - tail + k] *= 0.5 + 0.5 * math.cos(math.pi * k / tail)
    return out


def tone(freq, seconds, partials=((1, 1.0),), glide_to=None, vibrato=(0, 0), phase=0.0):
    """A sum of harmonic partials (multiple, amplitude) with an optional exponential pitch glide and
    vibrato (rate Hz, depth in semitones)."""
    n = samples(seconds)
    out = []
    ph = phase
    for i in range(n):
        t = i / RATE
        f = freq * (glide_to / freq) ** (t / seconds) if glide_to else freq
        if vibrato[1]:
            f *= 2 ** (vibrato[1] * math.sin(TAU * vibrato[0] * t) / 12)
        ph += TAU * f / RATE
        out.append(sum(a * math.sin(m * ph) for m, a in partials))
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(seconds))]


def lowpass(x, cutoff):
    k = 1 - math.exp(-TAU * cutoff / RATE)
    y, out = 0.0, []
    for v in x:
        y += k * (v - y)
        out.append(y)
    return out


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, low)]


def bandpass(x, low_cut, high_cut):
    return lowpass(highpass(x, low_cut), high_cut)


def mul(x, env):
    return [a * b for a, b in zip(x, env)]


def gain(x, g):
    return [v * g for v in x]


def mix_into(dst, src, at_seconds=0.0, g=1.0, wrap=False):
    """Adds src into dst from a start time; with wrap the part past the end continues at the start
    (for seamless loops)."""
    start = samples(at_seconds)
    n = len(dst)
    for i, v in enumerate(src):
        j = start + i
        if wrap:
            j %= n
        elif j >= n:
            break
        dst[j] += v * g
    return dst


def crossfade_loop(x, loop_seconds):
    """Makes a seamless loop of loop_seconds from a longer render: the extra tail is faded into the head."""
    n = samples(loop_seconds)
    extra = len(x) - n
    out = x[:n]
    for i in range(extra):
        w = i / extra
        out[i] = x[i] * math.sqrt(w) + x[n + i] * math.sqrt(1 - w)
    return out


def bell(freq, seconds, tau=0.25, bright=0.35):
    """Soft chime: fundamental plus a quickly fading upper partial."""
    n = samples(seconds)
    body = mul(tone(freq, seconds, ((1, 1.0), (2, 0.25))), decay(n, 0.004, tau))
    shine = mul(tone(freq * 4.0, seconds), decay(n, 0.002, tau * 0.25))
    return [a + bright * b for a, b in zip(body, shine)]


def marimba(freq, seconds, tau=0.18):
    n = samples(seconds)
    body = mul(tone(freq, seconds), decay(n, 0.003, tau))
    knock = mul(tone(freq * 4.0, seconds), decay(n, 0.001, 0.02))
    return [a + 0.3 * b for a, b in zip(body, knock)]


def pluck(freq, seconds, rng, damping=0.996):
    """Karplus-Strong plucked string, started from soft (low-passed) noise."""
    period = max(2, int(RATE / freq))
    buf = lowpass([rng.uniform(-1, 1) for _ in range(period)], 3000)
    out = []
    for i in range(samples(seconds)):
        v = buf[i % period]
        nxt = buf[(i + 1) % period]
        buf[i % period] = damping * 0.5 * (v + nxt)
        out.append(v)
    return mul(out, decay(len(out), 0.002, 10.0))


def bubble_blip(f0, f1, seconds):
    n = samples(seconds)
    return mul(tone(f0, seconds, glide_to=f1), decay(n, 0.003, seconds * 0.35))


# ------------------------------------------------------------------ the effects

def button_click():
    n = samples(0.09)
    body = mul(tone(900, 0.09, ((1, 1.0), (2, 0.2)), glide_to=620), decay(n, 0.002, 0.022))
    tick = mul(lowpass(noise(0.09, random.Random(1)), 2500), decay(n, 0.001, 0.004))
    return [a + 0.3 * b for a, b in zip(body, tick)]


def normal_button():
    n = samples(0.14)
    return mul(tone(520, 0.14, ((1, 1.0), (2, 0.15)), glide_to=820), decay(n, 0.004, 0.045))


def select_click():
    out = silence(0.16)
    mix_into(out, mul(tone(1320, 0.06), decay(samples(0.06), 0.002, 0.015)), 0.0)
    mix_into(out, mul(tone(1760, 0.08), decay(samples(0.08), 0.002, 0.02)), 0.06)
    return out


def play_game():
    out = silence(0.58)
    for i, name in enumerate(("C5", "E5", "G5", "C6")):
        last = i == 3
        mix_into(out, bell(note_freq(name), 0.3 if last else 0.16, 0.14 if last else 0.07), i * 0.085)
    return out


def arrow():
    n = samples(0.34)
    boing = tone(330, 0.34, ((1, 1.0), (2, 0.1)), glide_to=520, vibrato=(14, 1.2))
    return mul(boing, decay(n, 0.01, 0.1))


def win():
    out = silence(0.58)
    notes = (("C5", 0.0, 0.14), ("E5", 0.13, 0.14), ("G5", 0.26, 0.32))
    for name, at, length in notes:
        f = note_freq(name)
        n = samples(length)
        voice = tone(f, length, ((1, 1.0), (2, 0.3), (3, 0.12), (5, 0.04)), vibrato=(6, 0.08))
        env = mul(envelope(n, 0.012, 0.07), decay(n, 0.001, 0.5))
        mix_into(out, mul(voice, env), at)
        mix_into(out, gain(bell(f * 2, length, 0.08, 0.2), 0.25), at)
    return out


def clip():
    n = samples(0.12)
    return mul(tone(320, 0.12, glide_to=900), decay(n, 0.002, 0.03))


def drop():
    n = samples(0.24)
    plop = mul(tone(240, 0.24, ((1, 1.0), (2, 0.1)), glide_to=720), decay(n, 0.003, 0.06))
    thud = mul(lowpass(noise(0.24, random.Random(2)), 400), decay(n, 0.001, 0.02))
    return [a + 0.5 * b for a, b in zip(plop, thud)]


def cut():
    rng = random.Random(3)
    out = silence(0.22)
    for at in (0.0, 0.09):
        snip = mul(bandpass(noise(0.05, rng), 2500, 5000), decay(samples(0.05), 0.004, 0.012))
        mix_into(out, snip, at)
        mix_into(out, mul(tone(2600, 0.08), decay(samples(0.08), 0.001, 0.02)), at, 0.25)
    return out


def pour():
    rng = random.Random(4)
    out = gain(mul(lowpass(noise(0.55, rng), 700), envelope(samples(0.55), 0.06, 0.15)), 0.35)
    t = 0.02
    while t < 0.48:
        f = rng.uniform(260, 520)
        length = rng.uniform(0.03, 0.06)
        mix_into(out, bubble_blip(f, f * rng.uniform(1.6, 2.2), length), t, rng.uniform(0.5, 0.9))
        t += rng.uniform(0.03, 0.07)
    return out


def spray():
    """A loop: steady soft hiss with a slow shimmer."""
    rng = random.Random(5)
    hiss = bandpass(noise(0.6, rng), 1800, 5000)
    shimmer = [1.0 + 0.15 * math.sin(TAU * 4 * i / RATE) for i in range(len(hiss))]
    return crossfade_loop(mul(hiss, shimmer), 0.5)


def soap():
    """A loop of small foam bubbles popping."""
    rng = random.Random(6)
    out = gain(bandpass(noise(0.6, rng), 2000, 5000), 0.06)
    t = 0.0
    while t < 0.58:
        f = rng.uniform(700, 1500)
        mix_into(out, bubble_blip(f, f * 1.8, rng.uniform(0.02, 0.04)), t, rng.uniform(0.4, 1.0))
        t += rng.uniform(0.02, 0.05)
    return crossfade_loop(out, 0.5)


def fire():
    """A loop: a warm whoosh with soft crackles (also used for brushing)."""
    rng = random.Random(7)
    roar = lowpass(lowpass(noise(0.6, rng), 500), 800)
    breath = [1.0 + 0.3 * math.sin(TAU * 3 * i / RATE) for i in range(len(roar))]
    out = gain(mul(roar, breath), 3.0)
    for _ in range(10):
        at = rng.uniform(0, 0.56)
        mix_into(out, mul(highpass(noise(0.012, rng), 1500), decay(samples(0.012), 0.0005, 0.003)), at, 0.5)
    return crossfade_loop(out, 0.5)


def cutter():
    """A loop: a soft low buzz, like a gentle electric trimmer."""
    f = 120.0
    length = 0.5
    n = samples(length)
    # a whole number of buzz and wobble cycles fit in the loop, so it repeats without a click
    partials = ((1, 1.0), (2, 0.45), (3, 0.25), (4, 0.12), (5, 0.06))
    buzz = tone(f, 2 * length, partials)
    wobble = [1.0 - 0.2 * (0.5 + 0.5 * math.cos(TAU * 20 * i / RATE)) for i in range(2 * n)]
    return lowpass(mul(buzz, wobble), 1800)[n:]  # the second pass: the filter has settled


def sitar():
    rng = random.Random(8)
    out = silence(0.55)
    mix_into(out, pluck(note_freq("D4"), 0.55, rng, 0.997))
    mix_into(out, pluck(note_freq("A4"), 0.45, rng, 0.995), 0.08, 0.5)
    buzz = tone(note_freq("D5"), 0.55, ((1, 0.0), (3, 0.2), (5, 0.1)))
    mix_into(out, mul(buzz, decay(len(buzz), 0.005, 0.12)), 0.0, 0.15)
    return out


def hit():
    out = silence(0.5)
    for i, name in enumerate(("C7", "E7", "G7", "C8")):
        mix_into(out, gain(bell(note_freq(name) / 2, 0.4 - i * 0.05, 0.09, 0.15), 1.0 - i * 0.15), i * 0.035)
    return out


def cheer1():
    out = silence(0.45)
    mix_into(out, marimba(note_freq("G5"), 0.2), 0.0)
    mix_into(out, marimba(note_freq("C6"), 0.35, 0.2), 0.1)
    return out


def cheer2():
    out = silence(0.5)
    for i, name in enumerate(("E5", "G5", "C6")):
        mix_into(out, bell(note_freq(name), 0.3, 0.1, 0.25), i * 0.07)
    return out


def cheer3():
    out = silence(0.5)
    for i, name in enumerate(("C6", "D6", "C6", "E6")):
        mix_into(out, marimba(note_freq(name), 0.25 if i < 3 else 0.3, 0.08 if i < 3 else 0.15), i * 0.07)
    return out


def celebrate():
    """The happy end's cheer: a bright rising fanfare over a little patter of claps."""
    rng = random.Random(24)
    out = silence(0.58)
    for i, name in enumerate(("G4", "C5", "E5", "G5", "C6")):
        f = note_freq(name)
        length = 0.22 if i < 4 else 0.36
        voice = tone(f, length, ((1, 1.0), (2, 0.35), (3, 0.15)), vibrato=(7, 0.1))
        mix_into(out, mul(voice, mul(envelope(samples(length), 0.01, 0.08), decay(samples(length), 0.001, 0.3))),
                 i * 0.055)
        mix_into(out, gain(bell(f * 2, length, 0.1, 0.25), 0.3), i * 0.055)
    for k in range(9):
        clap = mul(bandpass(noise(0.03, rng), 900, 3500), decay(samples(0.03), 0.001, 0.008))
        mix_into(out, gain(clap, 0.5), 0.03 + k * 0.055 + rng.uniform(0, 0.02))
    return out


def towel():
    """A loop: a soft towel rub, two muffled strokes of low-passed noise, cross-faded."""
    rng = random.Random(31)
    out = silence(0.6)
    for at in (0.0, 0.25, 0.5):
        n = samples(0.25)
        swell = [math.sin(math.pi * i / n) ** 1.5 for i in range(n)]
        mix_into(out, mul(lowpass(bandpass(noise(0.25, rng), 250, 2200), 1600), swell), at)
    return crossfade_loop(out, 0.5)


def dab():
    """The dropper's dab on a sore spot: a soft wet squish with a small sparkle on top."""
    rng = random.Random(32)
    out = silence(0.32)
    n = samples(0.12)
    squish = mul(bandpass(noise(0.12, rng), 300, 1400), decay(n, 0.004, 0.03))
    mix_into(out, squish, 0.0)
    mix_into(out, mul(tone(380, 0.12, glide_to=190), decay(n, 0.003, 0.04)), 0.0, 0.6)
    mix_into(out, gain(bell(note_freq("E6"), 0.2, 0.07, 0.3), 0.5), 0.08)
    return out


def swish():
    """A hair style chosen: a quick airy swish rising into a little chime."""
    rng = random.Random(33)
    out = silence(0.4)
    n = samples(0.22)
    rise = [math.sin(math.pi * i / n) ** 2 for i in range(n)]
    mix_into(out, mul(bandpass(noise(0.22, rng), 2500, 7000), rise), 0.0, 0.8)
    mix_into(out, gain(bell(note_freq("A5"), 0.22, 0.08, 0.3), 0.6), 0.16)
    return out


def clop():
    """A shoe chosen: two small hoof clops, a wooden knock and a lighter one."""
    out = silence(0.36)
    for at, f, g in ((0.0, 520, 1.0), (0.16, 660, 0.8)):
        n = samples(0.12)
        knock = mul(tone(f, 0.12, ((1, 1.0), (2.7, 0.3)), glide_to=f * 0.7), decay(n, 0.001, 0.025))
        mix_into(out, knock, at, g)
    return out


def giggle():
    """An animal tapped: a quick bubbly giggle, four little rising and falling voice blips."""
    out = silence(0.5)
    for i, (f0, f1) in enumerate(((620, 820), (700, 560), (660, 880), (760, 600))):
        n = samples(0.09)
        voice = tone(f0, 0.09, ((1, 1.0), (2, 0.4), (3, 0.15)), glide_to=f1, vibrato=(18, 0.4))
        mix_into(out, mul(voice, envelope(n, 0.01, 0.04)), i * 0.1)
    return out


def rattle():
    """A locked card shaken: three quick light metal ticks, like a small padlock."""
    rng = random.Random(34)
    out = silence(0.32)
    for i in range(3):
        n = samples(0.05)
        tick = mul(bandpass(noise(0.05, rng), 2500, 7000), decay(n, 0.001, 0.01))
        mix_into(out, tick, i * 0.08, 1.0 - i * 0.15)
        mix_into(out, gain(mul(tone(2900 - i * 200, 0.05), decay(n, 0.001, 0.012)), 0.4), i * 0.08)
    return out


def trim():
    """A loop: a soft high hum with little snips, a nose trimmer at work."""
    rng = random.Random(13)
    length = 0.5
    n = samples(length)
    hum = tone(220.0, 2 * length, ((1, 1.0), (2, 0.35), (3, 0.12)))
    wobble = [1.0 - 0.25 * (0.5 + 0.5 * math.cos(TAU * 16 * i / RATE)) for i in range(2 * n)]
    out = gain(lowpass(mul(hum, wobble), 2200)[n:], 0.6)  # the second pass: the filter has settled
    for at in (0.06, 0.19, 0.31, 0.44):
        snip = mul(bandpass(noise(0.03, rng), 2500, 6000), decay(samples(0.03), 0.001, 0.008))
        mix_into(out, snip, at + rng.uniform(-0.01, 0.01), 0.8)
    return out


def laser():
    """A loop: the laser's gentle hum, two close tones beating slowly."""
    n = samples(0.5)
    hum = [a + b for a, b in zip(tone(440, 1.0, ((1, 0.6), (2, 0.2))), tone(444, 1.0, ((1, 0.6),)))]
    return lowpass(hum, 2500)[n:]


def brushing():
    """A loop: two soft bristle strokes, band-passed noise swelling and fading (the pony's brush)."""
    rng = random.Random(21)
    out = silence(0.5)
    for at in (0.0, 0.25):
        n = samples(0.25)
        swell = [math.sin(math.pi * i / n) ** 2 for i in range(n)]
        mix_into(out, mul(bandpass(noise(0.25, rng), 1800, 5000), swell), at, 1.0, wrap=True)
    return out


def hammer():
    """A loop: two soft knocks of a rubber mallet, a low wooden thump with a short click."""
    out = silence(0.5)
    for at, f in ((0.0, 190.0), (0.25, 170.0)):
        n = samples(0.2)
        thump = mul(tone(f, 0.2, ((1, 1.0), (2, 0.3)), glide_to=f * 0.7), decay(n, 0.002, 0.05))
        click = mul(tone(f * 6, 0.2), decay(n, 0.0005, 0.006))
        mix_into(out, [a + 0.4 * b for a, b in zip(thump, click)], at)
    return out


def hoof_cut():
    """A loop: gentle nips of the hoof cutter, band-passed noise snips with a small low knock."""
    rng = random.Random(22)
    out = silence(0.5)
    for at in (0.02, 0.27):
        n = samples(0.08)
        snip = mul(bandpass(noise(0.08, rng), 1200, 4200), decay(n, 0.001, 0.018))
        knock = mul(tone(260.0, 0.08), decay(n, 0.001, 0.02))
        mix_into(out, [a + 0.5 * b for a, b in zip(snip, knock)], at)
    return out


def water():
    """A loop: running water from the hose, a low-passed rush with a slow sway and little bubbles."""
    rng = random.Random(23)
    rush = lowpass(bandpass(noise(0.6, rng), 300, 3000), 2200)
    sway = [1.0 + 0.25 * math.sin(TAU * 2 * i / RATE) for i in range(len(rush))]
    out = gain(mul(rush, sway), 2.0)
    t = 0.0
    while t < 0.55:
        f = rng.uniform(500, 900)
        mix_into(out, bubble_blip(f, f * 1.6, rng.uniform(0.02, 0.04)), t, rng.uniform(0.2, 0.5))
        t += rng.uniform(0.03, 0.07)
    return crossfade_loop(out, 0.5)


def pop():
    """A soft pop: a thing set down in the house."""
    n = samples(0.18)
    body = mul(tone(420, 0.18, ((1, 1.0), (2, 0.15)), glide_to=980), decay(n, 0.002, 0.035))
    air = mul(bandpass(noise(0.18, random.Random(11)), 600, 3000), decay(n, 0.001, 0.01))
    return [a + 0.25 * b for a, b in zip(body, air)]


def twinkle():
    """A magic wand's sparkle, a loop of little bells."""
    out = silence(0.5)
    for i, name in enumerate(("E6", "G6", "B6", "D7", "B6", "G6")):
        mix_into(out, gain(bell(note_freq(name), 0.2, 0.06, 0.5), 0.5), i * 0.083, wrap=True)
    return out


EFFECTS = {
    "button_click": button_click, "normal_button": normal_button, "select_click": select_click,
    "play_game": play_game, "arrow": arrow, "win": win, "clip": clip, "drop": drop, "cut": cut,
    "pour": pour, "spray": spray, "soap": soap, "fire": fire, "cutter": cutter, "sitar": sitar,
    "hit": hit, "cheer1": cheer1, "cheer2": cheer2, "cheer3": cheer3,
    "brushing": brushing, "hammer": hammer, "hoof_cut": hoof_cut, "water": water,
    "laser": laser, "trim": trim, "pop": pop, "twinkle": twinkle, "celebrate": celebrate,
    "towel": towel, "dab": dab, "swish": swish, "clop": clop, "giggle": giggle, "rattle": rattle,
}

# ------------------------------------------------------------------ the music loop

BPM = 120
BEAT = 60.0 / BPM
BARS = 8                      # 8 bars of 4/4 at 120 bpm: exactly 16 s
CHORDS = [("C3", "C4 E4 G4"), ("A2", "A3 C4 E4"), ("F2", "F3 A3 C4"), ("G2", "G3 B3 D4")] * 2
# melody: (beat within the loop, note, beats)
MELODY = [
    (0, "E5", 1), (1, "G5", 1), (2, "A5", 0.5), (2.5, "G5", 0.5), (3, "E5", 1),
    (4, "C5", 1), (5, "E5", 1), (6, "D5", 2),
    (8, "C5", 1), (9, "A4", 1), (10, "C5", 0.5), (10.5, "D5", 0.5), (11, "E5", 1),
    (12, "D5", 1), (13, "B4", 1), (14, "G4", 2),
    (16, "E5", 1), (17, "G5", 1), (18, "A5", 0.5), (18.5, "C6", 0.5), (19, "A5", 1),
    (20, "G5", 1), (21, "E5", 1), (22, "C5", 2),
    (24, "A4", 0.5), (24.5, "C5", 0.5), (25, "D5", 1), (26, "E5", 1), (27, "G5", 1),
    (28, "D5", 1), (29, "E5", 0.5), (29.5, "D5", 0.5), (30, "B4", 1), (31, "G4", 1),
]


def music_loop():
    loop = [0.0] * samples(BARS * 4 * BEAT)
    rng = random.Random(9)
    for bar, (root, chord) in enumerate(CHORDS):
        t0 = bar * 4 * BEAT
        for beat in (0, 2):
            f = note_freq(root)
            length = 1.6 * BEAT
            n = samples(length)
            bass = mul(tone(f, length, ((1, 1.0), (2, 0.3), (3, 0.1))), decay(n, 0.01, 0.35))
            mix_into(loop, bass, t0 + beat * BEAT, 0.5, wrap=True)
        tones = chord.split()
        for k in range(8):  # soft eighth-note arpeggio
            name = tones[(0, 1, 2, 1)[k % 4]]
            mix_into(loop, marimba(note_freq(name) * 2, 0.4, 0.12), t0 + k * BEAT / 2, 0.16, wrap=True)
        for k in range(4):  # a gentle shaker on the off-beats
            hush = mul(highpass(noise(0.06, rng), 5000), decay(samples(0.06), 0.004, 0.015))
            mix_into(loop, hush, t0 + (k + 0.5) * BEAT, 0.12, wrap=True)
    for beat, name, beats in MELODY:
        length = beats * BEAT + 0.3
        mix_into(loop, bell(note_freq(name), length, 0.22 + 0.12 * beats, 0.2), beat * BEAT, 0.4, wrap=True)
    return loop


# A music box's lullaby for a friend asleep in bed: slow, soft bells in 3/4, a seamless 6 s loop.
LULLABY_BEAT = 0.5
LULLABY = [(0, "E5", 1), (1, "G5", 1), (2, "C6", 1), (3, "B5", 2), (5, "G5", 1),
           (6, "A5", 1), (7, "G5", 1), (8, "E5", 1), (9, "D5", 2), (11, "G4", 1)]


def lullaby():
    seconds = 12 * LULLABY_BEAT
    out = [0.0] * samples(seconds)
    for beat, name, beats in LULLABY:
        mix_into(out, bell(note_freq(name), beats * LULLABY_BEAT + 0.6, 0.35, 0.15), beat * LULLABY_BEAT, 0.35,
                 wrap=True)
    for bar in range(4):
        mix_into(out, bell(note_freq(("C4", "G3", "F3", "G3")[bar]), 1.2, 0.5, 0.05), bar * 3 * LULLABY_BEAT, 0.2,
                 wrap=True)
    return out


# ------------------------------------------------------------------ voice

VOICE_TEXT = "Let's play!"
# espeak-ng speaks, sox converts to the game's format, trims the silence around the words and raises the pitch
# a little towards a child's voice; the result is then brought to the effects' level like every effect.
ESPEAK = ["espeak-ng", "-v", "en-us+Annie", "-p", "80", "-s", "150", "-a", "120", "-w", "{raw}", VOICE_TEXT]
SOX = ["sox", "{raw}", "-r", "22050", "-c", "1", "-b", "16", "{out}",
       "pitch", "250", "highpass", "120", "silence", "1", "0.01", "0.5%", "fade", "t", "0.01",
       "reverse", "silence", "1", "0.01", "0.5%", "fade", "t", "0.04", "reverse", "pad", "0.02", "0.05"]


RECORDED_VOICE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sounds",
                              "lets_play.wav")


def make_voice():
    if not (shutil.which("espeak-ng") and shutil.which("sox")):
        return None
    with tempfile.TemporaryDirectory() as tmp:
        raw, conv = os.path.join(tmp, "raw.wav"), os.path.join(tmp, "conv.wav")
        subprocess.run([a.format(raw=raw) for a in ESPEAK], check=True)
        subprocess.run([a.format(raw=raw, out=conv) for a in SOX], check=True)
        return read_wav(conv)


# ------------------------------------------------------------------ levels and files

def loudest_window_rms(x, window=0.05):
    w = samples(window)
    best, acc = 0.0, 0.0
    sq = [v * v for v in x]
    for i, v in enumerate(sq):
        acc += v
        if i >= w:
            acc -= sq[i - w]
        best = max(best, acc)
    return math.sqrt(best / min(w, len(x)))


def level(x, rms_target, peak_ceiling):
    """Scales x so its loudest window reaches rms_target, then lowers it if its peak would pass the
    ceiling."""
    r = loudest_window_rms(x)
    g = rms_target / r if r > 0 else 1.0
    peak = max(abs(v) for v in x) * g
    if peak > peak_ceiling:
        g *= peak_ceiling / peak
    return gain(x, g)


def write_wav(name, x):
    pcm = array.array("h", (int(round(max(-1.0, min(1.0, v)) * 32767)) for v in x))
    if sys.byteorder == "big":
        pcm.byteswap()
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(pcm.tobytes())
    return path


def read_wav(path):
    with wave.open(path, "rb") as f:
        assert f.getframerate() == RATE and f.getnchannels() == 1 and f.getsampwidth() == 2, path
        pcm = array.array("h", f.readframes(f.getnframes()))
    if sys.byteorder == "big":
        pcm.byteswap()
    return [v / 32768.0 for v in pcm]


def main():
    os.makedirs(OUT, exist_ok=True)
    levels = {}
    for name, make in EFFECTS.items():
        x = level(make(), EFFECT_RMS, PEAK_CEILING)
        assert len(x) < samples(0.6), f"{name} is longer than 0.6 s"
        write_wav(name, x)
        levels[name] = (loudest_window_rms(x), max(abs(v) for v in x), len(x) / RATE)
    if "--voice" in sys.argv[1:]:
        voice = make_voice()
        if voice is None:
            sys.exit("--voice needs espeak-ng and sox")
        voice = level(voice, EFFECT_RMS, PEAK_CEILING)
        write_wav("lets_play", voice)
    else:
        # The committed recording is kept as it is: another espeak-ng or sox speaks other samples.
        voice = read_wav(RECORDED_VOICE)
    levels["lets_play"] = (loudest_window_rms(voice), max(abs(v) for v in voice), len(voice) / RATE)
    music = level(music_loop(), MUSIC_RMS, MUSIC_PEAK)
    write_wav("music_loop", music)
    write_wav("lullaby", level(lullaby(), MUSIC_RMS, MUSIC_PEAK))
    for name, (r, p, d) in levels.items():
        print(f"{name:14s} {d:5.2f} s  rms {r:.3f}  peak {p:.3f}")
    print(f"{'music_loop':14s} {len(music) / RATE:5.2f} s  rms {loudest_window_rms(music):.3f}  "
          f"peak {max(abs(v) for v in music):.3f}")
    loudest = max(r for r, _, _ in levels.values())
    quietest = min(r for r, _, _ in levels.values())
    if loudest > 2 * quietest:
        sys.exit(f"effects out of balance: loudest {loudest:.3f} vs quietest {quietest:.3f}")


if __name__ == "__main__":
    main()
