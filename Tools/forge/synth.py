"""A small synthesiser: notes for a few instruments, mixed into a WAV file."""

import array
import functools
import io
import itertools
import math
import operator
import random
import re
import wave
from collections import namedtuple

RATE = 22050

# Times are seconds and pitch is hertz; over its length the pitch is multiplied by `glide`.
Note = namedtuple("Note", "instrument start pitch length gain glide")
# A sound with a `loop` is that long, and what rings past its end wraps round to its start.
Sound = namedtuple("Sound", "notes level echo loop")
# A partial is (multiple of the pitch, strength, how fast it dies away over the note's length).
Voice = namedtuple("Voice", "partials attack release vibrato", defaults=(0,))
# Noise through a band filter at the pitch; `width` is small for a whistle and large for a hiss.
Noise = namedtuple("Noise", "width attack decay")

INSTRUMENTS = {
    "harp": Voice(((1, 1, 3.5), (2, 0.45, 6), (3, 0.2, 9), (4, 0.1, 13)), 0.004, 0.1),
    "lute": Voice(((1, 0.8, 4), (2, 0.6, 5), (3, 0.4, 7), (4, 0.2, 10), (5, 0.15, 14)), 0.003, 0.05),
    "bell": Voice(((1, 1, 4.5), (2, 0.3, 7), (3, 0.14, 10), (4.2, 0.1, 16)), 0.002, 0.05),
    "block": Voice(((1, 1, 6), (3.9, 0.25, 18)), 0.001, 0.01),
    "metal": Voice(((1, 1, 6), (1.51, 0.6, 7), (2.32, 0.5, 9), (3.17, 0.3, 12)), 0.001, 0.03),
    "drum": Voice(((1, 1, 5), (1.6, 0.35, 11), (2.4, 0.2, 18)), 0.002, 0.03),
    "bass": Voice(((1, 1, 2), (2, 0.5, 3), (3, 0.2, 5)), 0.008, 0.08),
    "flute": Voice(((1, 1, 0.4), (2, 0.2, 0.6), (3, 0.06, 1)), 0.05, 0.1, 0.004),
    "horn": Voice(((1, 0.8, 0.5), (2, 0.6, 0.7), (3, 0.38, 1), (4, 0.2, 1.3), (5, 0.1, 1.8)), 0.035, 0.08, 0.002),
    "strings": Voice(((1, 0.6, 0.3), (1.004, 0.4, 0.3), (2, 0.25, 0.4), (3.005, 0.12, 0.5)), 0.3, 0.4),
    "burst": Noise(1.2, 0.01, 6),
    "wind": Noise(0.5, 0.4, 2.5),
}
_VIBRATO_RATE = 5.2
_ECHO_DELAYS = (0.083, 0.149, 0.233)
_SEMITONES = dict(zip("CDEFGAB", (0, 2, 4, 5, 7, 9, 11)))


def hertz(name):
    """The pitch of a note such as "A4", "F#5" or "Bb2"."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    semitone = _SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental] + 12 * int(octave)
    return 440 * 2 ** ((semitone - 57) / 12)


def note(instrument, pitch, length, start=0, gain=1, glide=1):
    pitch = hertz(pitch) if isinstance(pitch, str) else pitch
    return Note(instrument, round(start, 4), round(pitch, 2), round(length, 4), gain, glide)


def tune(instrument, score, beat, start=0, gain=1, ring=0):
    """Notes from a score such as "C5 E5:2 - C4+G4:0.5": a beat each unless a colon says more; "-" rests; "|" is a bar line.

    `ring` is the least time that a note sounds.
    """
    notes = []
    for word in score.replace("|", " ").split():
        pitches, _, beats = word.partition(":")
        length = float(beats or 1) * beat
        if pitches != "-":
            notes += [note(instrument, pitch, max(length, ring), start, gain) for pitch in pitches.split("+")]
        start += length
    return notes


def mixed(*notes, level=0.6, echo=0, loop=None):
    """A sound whose loudest sample is `level` of full scale."""
    return Sound(tuple(_each_note(notes)), level, echo, loop)


def _each_note(items):
    for item in items:
        yield from [item] if isinstance(item, Note) else _each_note(item)


def _tone(voice, pitch, count, glide):
    turn = math.tau / RATE
    steps = (turn * pitch * glide ** (index / count) * (1 + voice.vibrato * math.sin(turn * _VIBRATO_RATE * index))
             for index in range(count))
    phases = list(itertools.accumulate(steps))
    attack, release = voice.attack * RATE, voice.release * RATE
    samples = [0.0] * count
    for multiple, strength, decay in voice.partials:
        if multiple * pitch * max(1, glide) < RATE / 2:
            samples = [sample + strength * math.exp(-decay * index / count) * math.sin(multiple * phase)
                       for index, (sample, phase) in enumerate(zip(samples, phases))]
    return [sample * min(1, index / attack, (count - index) / release) for index, sample in enumerate(samples)]


def _noise(noise, pitch, count, glide):
    generator, low, band, samples = random.Random(count), 0.0, 0.0, []
    for index in range(count):
        progress = index / count
        cutoff = min(0.85, math.tau * pitch * glide ** progress / RATE)  # the filter is unstable above this
        low += cutoff * band
        band += cutoff * (generator.uniform(-1, 1) - low - noise.width * band)
        envelope = min(1, progress / noise.attack, 10 * (1 - progress)) * math.exp(-noise.decay * progress)
        samples.append(band * envelope / math.sqrt(cutoff))
    return samples


@functools.lru_cache(maxsize=256)
def _samples(instrument, pitch, length, gain, glide):
    kind = INSTRUMENTS[instrument]
    make = _noise if isinstance(kind, Noise) else _tone
    return [gain * sample for sample in make(kind, pitch, round(length * RATE), glide)]


def _add(track, samples, start):
    end = start + len(samples)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = map(operator.add, track[start:end], samples)


def render(sound):
    """The bytes of a 16-bit mono WAV file."""
    track = []
    for instrument, start, *manner in sound.notes:
        _add(track, _samples(instrument, *manner), round(start * RATE))
    for delay in _ECHO_DELAYS if sound.echo else ():
        _add(track, [sound.echo * sample for sample in track], round(delay * RATE))
    if sound.loop:
        count = round(sound.loop * RATE)
        track, overhang = track[:count] + [0.0] * (count - len(track)), track[count:]
        _add(track, overhang, 0)
    scale = sound.level * 32767 / max(map(abs, track))
    frames = array.array("h", (round(sample * scale) for sample in track))
    output = io.BytesIO()
    with wave.open(output, "wb") as writer:
        writer.setparams((1, frames.itemsize, RATE, 0, "NONE", ""))
        writer.writeframes(frames.tobytes())
    return output.getvalue()
