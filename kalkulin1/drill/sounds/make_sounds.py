#!/usr/bin/env python3
"""Makes the four sounds of the drill "Zliczanki" as short WAV files beside this script.

    jaaa.wav      "Jaaa"      a cheerful sung "yes" for a right answer
    waaahaha.wav  "Waaahaha"  a comic descending "wah-wah" for a wrong one
    pop.wav       "Pop"       a short pop when sound is switched on
    trabka.wav    "Trąbka"    a little trumpet fanfare after the top grade

Only the standard library is used, and nothing is random: running the script again
gives the same bytes. 22050 Hz, mono, 16 bit.
"""
import math
import os
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))


def envelope(t, length, attack, release):
    """Linear attack and release, full level in between."""
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def formant_gain(freq, formants):
    """How strongly a vocal tract with these (centre, width, gain) resonances passes freq."""
    return sum(g / (1.0 + ((freq - c) / w) ** 2) for c, w, g in formants)


def voiced(length, pitch, formants, vibrato=0.0, attack=0.02, release=0.08, harmonics=30):
    """A voice-like tone: harmonics of a glottal pulse, shaped by moving formants.

    pitch(t) and formants(t) are functions of time, so the pitch can glide and the
    vowel can change ("j" sliding into "a", a "w" opening into "ah").
    """
    out = []
    phase = 0.0
    n = int(length * RATE)
    for i in range(n):
        t = i / RATE
        f0 = pitch(t) * (1.0 + vibrato * math.sin(2 * math.pi * 5.5 * t))
        phase += 2 * math.pi * f0 / RATE
        shape = formants(t)
        s = 0.0
        for k in range(1, harmonics + 1):
            fk = k * f0
            if fk > RATE / 2 - 500:
                break
            s += formant_gain(fk, shape) / k * math.sin(k * phase)
        out.append(s * envelope(t, length, attack, release))
    return out


def brass(length, freq, attack=0.03, release=0.06, brightness=1.0):
    """A trumpet-like note: a bright harmonic series that opens up after the attack."""
    out = []
    n = int(length * RATE)
    for i in range(n):
        t = i / RATE
        open_up = min(1.0, t / 0.05) * brightness
        f = freq * (1.0 + 0.004 * math.sin(2 * math.pi * 6.0 * t) * min(1.0, t / 0.2))
        s = 0.0
        for k in range(1, 16):
            if k * f > RATE / 2 - 500:
                break
            s += (0.9 ** k) * (open_up if k > 2 else 1.0) * math.sin(2 * math.pi * k * f * t) / (0.6 + 0.4 * k)
        out.append(s * envelope(t, length, attack, release))
    return out


def silence(length):
    return [0.0] * int(length * RATE)


def normalise(samples, peak=0.8):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def write(name, samples):
    path = os.path.join(HERE, name)
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(round(s * 32767))) for s in normalise(samples)))
    print(path)


def mix(a, b):
    n = max(len(a), len(b))
    return [(a[i] if i < len(a) else 0.0) + (b[i] if i < len(b) else 0.0) for i in range(n)]


def blend(a, b, x):
    """Formant sets a and b mixed: x = 0 gives a, x = 1 gives b."""
    return [tuple(p + (q - p) * x for p, q in zip(fa, fb)) for fa, fb in zip(a, b)]


# Vowel shapes: (centre Hz, width Hz, gain) for three formants.
VOWEL_I = [(300, 80, 1.0), (2200, 150, 0.5), (2900, 200, 0.3)]
VOWEL_A = [(800, 100, 1.0), (1200, 120, 0.6), (2500, 200, 0.2)]
VOWEL_U = [(320, 80, 1.0), (800, 100, 0.4), (2300, 200, 0.1)]


def jaaa():
    # "j" sliding into a long, rising, happy "aaa".
    length = 0.62
    return voiced(
        length,
        pitch=lambda t: 260 + 140 * min(1.0, t / 0.35),
        formants=lambda t: blend(VOWEL_I, VOWEL_A, min(1.0, t / 0.09)),
        vibrato=0.012,
        attack=0.015,
        release=0.12,
    )


def waaahaha():
    # Four "wah"s sliding down like a sad trombone; the last one long and wobbling.
    notes = [(196.0, 0.30), (185.0, 0.30), (174.6, 0.30), (164.8, 0.80)]
    out = []
    for i, (freq, length) in enumerate(notes):
        last = i == len(notes) - 1
        out += voiced(
            length,
            pitch=lambda t, f=freq, last=last: f * (1.0 - (0.06 * t if last else 0.0)),
            formants=lambda t: blend(VOWEL_U, VOWEL_A, min(1.0, t / 0.12)),
            vibrato=0.03 if last else 0.008,
            attack=0.02,
            release=0.25 if last else 0.05,
            harmonics=24,
        )
        out += silence(0.03)
    return out


def pop():
    # A bubble: a sine whose pitch falls fast, gone within a tenth of a second.
    out = []
    phase = 0.0
    length = 0.09
    for i in range(int(length * RATE)):
        t = i / RATE
        f = 150 + 650 * math.exp(-t / 0.012)
        phase += 2 * math.pi * f / RATE
        out.append(math.sin(phase) * math.exp(-t / 0.02) * min(1.0, t / 0.001))
    # Followed by a quarter of a second of silence: an audio stream may wait for more
    # than a tenth of a second of sound before it starts, and a shorter sound can end
    # before its stream has begun.
    return out + silence(0.25)


def trabka():
    # Ta-ta-ta-taaa on C5, E5, G5 and a long C6.
    notes = [(523.25, 0.13), (659.25, 0.13), (783.99, 0.13), (1046.5, 0.6)]
    out = []
    for freq, length in notes:
        out += brass(length, freq)
        out += silence(0.025)
    return out


if __name__ == "__main__":
    write("jaaa.wav", jaaa())
    write("waaahaha.wav", waaahaha())
    write("pop.wav", pop())
    write("trabka.wav", trabka())
