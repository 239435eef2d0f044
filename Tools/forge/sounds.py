"""The sound ids, and a library of named effects to give them: `sound(166, "coins")`."""

import hashlib
from pathlib import Path

from . import synth
from .markup import E
from .registry import SourceError, cached, file, provide, rows
from .synth import mixed, note, tune

_SYNTH_VERSION = hashlib.sha256(Path(synth.__file__).read_bytes()).hexdigest()
_REPEAT_GUARD_MS = 700


def _thump(pitch=130, length=0.18, start=0, gain=1):
    return note("drum", pitch, length, start, gain, glide=0.55)


def _swish(pitch=900, length=0.18, glide=2.5, start=0):
    return note("wind", pitch, length, start, 1.2, glide)


def _crumble(count, pitch):
    return [note("burst", pitch * (1 + index * 7 % 5 / 4), 0.14, 0.06 * index, 0.86 ** index) for index in range(count)]


def _knock(start, pitch=420):
    return [note("block", pitch, 0.09, start), note("burst", 1800, 0.04, start, 0.5)]


EFFECTS = {
    # The interface
    "click": mixed(note("block", 660, 0.06, glide=1.25), note("block", 1320, 0.03, gain=0.25), level=0.35),
    "tick": mixed(note("block", 1100, 0.035), level=0.22),
    "select": mixed(note("block", 330, 0.12, glide=1.9), level=0.42),
    "page": mixed(_swish(1400, 0.16, 1.8), level=0.22),
    "refuse": mixed(tune("lute", "E3 C3", 0.09, ring=0.16), level=0.4),
    "notice": mixed(tune("bell", "G5 D6", 0.1, ring=0.5), level=0.38, echo=0.2),
    "coins": mixed(tune("bell", "B5 E6 G#6 E6 B6", 0.045, ring=0.25), level=0.4, echo=0.12),
    "crystals": mixed(tune("bell", "A5 C#6 E6 A6", 0.06, ring=0.55), level=0.38, echo=0.28),
    "reward": mixed(tune("harp", "C5 E5 G5 C6", 0.07, ring=0.6), tune("bell", "E6+G6", 0.7, 0.28, 0.5), level=0.5, echo=0.22),
    "reveal": mixed(tune("harp", "D4 F#4 A4 D5 F#5 A5 D6", 0.055, ring=0.6), _swish(700, 0.5, 4),
                    tune("bell", "D6+F#6+A6", 1, 0.42, 0.6), level=0.55, echo=0.28),
    "chest": mixed(_knock(0, 210), _knock(0.1, 260), note("lute", 140, 0.3, 0.14, 0.5, 1.5),
                   tune("bell", "G5 B5 D6 G6", 0.06, 0.4, 0.6, 0.6), level=0.5, echo=0.2),
    "level_up": mixed(tune("horn", "G4 C5 E5 G5+E5:4", 0.11), tune("bell", "C6+G6", 0.9, 0.33, 0.5), level=0.55, echo=0.22),
    # The city
    "place": mixed(_thump(170), note("burst", 500, 0.12, gain=0.4), level=0.5),
    "hammer": mixed(_knock(0), _knock(0.17, 450), _knock(0.34, 400), level=0.45, echo=0.1),
    "deploy": mixed(_swish(600, 0.12), _thump(200, 0.14, 0.07), level=0.38),
    "horn_call": mixed(tune("horn", "D4 A4:3", 0.16), level=0.45, echo=0.25),
    "cheer": mixed(tune("flute", "C5+E5 E5+G5 G5+C6:3", 0.09), level=0.4, echo=0.2),
    # Battle
    "swing": mixed(_swish(), level=0.28),
    "sword": mixed(_swish(1000, 0.1), note("metal", 1250, 0.25, 0.06, 0.7), level=0.32),
    "hit": mixed(_thump(190, 0.11), note("burst", 1100, 0.07, gain=0.8), level=0.36),
    "smash": mixed(_thump(110, 0.3), _crumble(3, 450), level=0.5),
    "arrow": mixed(note("lute", 190, 0.1, glide=1.2), _swish(2400, 0.2, 0.5, 0.02), level=0.3),
    "cannon": mixed(_thump(95, 0.4), note("burst", 500, 0.4, gain=1.2, glide=0.3), level=0.52, echo=0.12),
    "explosion": mixed(_thump(75, 0.6), note("burst", 900, 0.9, gain=1.8, glide=0.1), level=0.62, echo=0.18),
    "collapse": mixed(_thump(80, 0.5), _crumble(10, 300), level=0.55, echo=0.12),
    "fall": mixed(note("flute", 420, 0.24, gain=0.5, glide=0.5), _thump(120, 0.16, 0.2), level=0.34),
    "roar": mixed(note("horn", 105, 0.65, glide=0.65), note("horn", 112, 0.65, glide=0.6), _swish(420, 0.7, 0.5), level=0.5),
    "magic": mixed(note("bell", 620, 0.3, glide=2), _swish(1500, 0.25, 1.8), level=0.32, echo=0.22),
    "fire": mixed(_swish(350, 0.55, 2.6), _crumble(6, 1500), level=0.42),
    "frost": mixed(tune("metal", "E6 B5 G6 D6 A6", 0.05, gain=0.5, ring=0.3), _swish(2800, 0.5, 0.6), level=0.36, echo=0.25),
    "thunder": mixed(note("burst", 2800, 0.12), note("burst", 400, 1.1, 0.04, 1.6, 0.2), _thump(70, 0.6, 0.04), level=0.6, echo=0.3),
    "heal": mixed(tune("harp", "F5 A5 C6 F6", 0.08, ring=0.6), note("flute", "F5", 0.6, gain=0.3), level=0.34, echo=0.28),
    "empower": mixed(note("horn", 196, 0.45, glide=2), note("horn", 294, 0.45, glide=2), level=0.36, echo=0.2),
}


def sound(sound_id, *takes, guarded=False):
    """Gives an id its takes, of which the game picks one: names in `EFFECTS`, or sounds made with `forge.synth`.

    A guarded id is not started again while it is still fresh, which suits sounds that a whole army makes.
    """
    paths = []
    for index, take in enumerate(takes):
        is_named = isinstance(take, str)
        if is_named and take not in EFFECTS:
            raise SourceError(f'there is no effect "{take}"; the library has: {", ".join(EFFECTS)}')
        content = cached(synth.render, EFFECTS[take] if is_named else take, version=_SYNTH_VERSION)
        paths.append(file(f"sound/{take if is_named else f'{sound_id}_{index}'}.wav", content))
    rows("sound/sound.xml", E("Sound", ID=sound_id, TimeGap=_REPEAT_GUARD_MS if guarded else None, Path=";".join(paths)),
         root=E("Sounds", E("Group", Type=0)), unique="ID")
    return provide(sound_id, "sound")
