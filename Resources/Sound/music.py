"""The music: a waltz for the city, a march for battle, and the short pieces for loading, victory and defeat."""

from forge.sounds import sound
from forge.synth import mixed, note, tune

CITY, BATTLE, LOADING, VICTORY, DEFEAT = 1, 148, 149, 801, 802

# chord -> bass, root, third, fifth, octave
CHORDS = {
    "G": ("G2", "G3", "B3", "D4", "G4"), "C": ("C3", "G3", "C4", "E4", "G4"), "D": ("D3", "A3", "D4", "F#4", "A4"),
    "Em": ("E2", "G3", "B3", "E4", "G4"), "Am": ("A2", "A3", "C4", "E4", "A4"), "Bm": ("B2", "F#3", "B3", "D4", "F#4"),
    "Dm": ("D2", "D3", "F3", "A3", "D4"), "Bb": ("Bb1", "D3", "F3", "Bb3", "D4"), "F": ("F2", "C3", "F3", "A3", "C4"),
    "Gm": ("G2", "D3", "G3", "Bb3", "D4"), "A": ("A1", "C#3", "E3", "A3", "C#4"), "Clow": ("C2", "C3", "E3", "G3", "C4"),
}


def accompany(instrument, chords, figure, beat, **manner):
    """Plays a one-bar figure on each chord; {0} to {4} in it stand for the chord's notes."""
    return tune(instrument, " ".join(figure.format(*CHORDS[chord]) for chord in chords.split()), beat, **manner)


def city():
    beat = 0.56
    verse_chords, bridge_chords = "G Em C D G Em Am D  G Bm C G Am C D G ", "Em C G D Em C Am D "
    verse = ("B4 D5 G5 | E5:2 B4 | C5 E5:1.5 D5:0.5 | A4:3 | B4 D5 G5 | B5:1.5 A5:0.5 G5 | E5 C5 E5 | D5:2 - |"
             "G5:1.5 F#5:0.5 G5 | F#5 D5 B4 | E5:1.5 D5:0.5 C5 | D5:2 B4 | C5 E5 A5 | G5:2 E5 | D5 E5 F#5 | G5:2 - |")
    bridge = "G5:2 B5 | G5 E5:2 | D5:2 G5 | F#5 A5:2 | B5:1.5 A5:0.5 G5 | E5:2 G5 | A5 E5 C5 | D5:2 - |"
    chords, bar = verse_chords + bridge_chords + verse_chords, 3 * beat
    return mixed(tune("flute", verse, beat, gain=0.5), tune("bell", bridge, beat, 16 * bar, 0.5, 1.4),
                 tune("lute", verse, beat, 24 * bar, 0.6, 1),
                 accompany("harp", chords, "{1} {3} {4} {2} {4} {3}", beat / 2, gain=0.26, ring=1.1),
                 accompany("bass", chords, "{0}:3", beat, gain=0.4),
                 accompany("strings", bridge_chords + verse_chords, "{2}+{3}:3", beat, start=16 * bar, gain=0.13),
                 level=0.45, echo=0.2, loop=40 * bar)


def battle():
    beat = 0.46
    chords = "Dm Dm Bb Clow Dm F Gm A  Bb F Gm Dm Bb Clow A A "
    theme = ("D4:1.5 D4:0.5 A4:2 | G4:0.5 F4:0.5 E4 D4:2 | F4:1.5 G4:0.5 Bb4:2 | G4 E4 C4:2 |"
             "D4:1.5 F4:0.5 A4 D5 | C5:1.5 A4:0.5 F4:2 | G4 Bb4 D5 Bb4 | A4:3 - |"
             "D5:1.5 C5:0.5 Bb4 D5 | C5:2 A4:2 | Bb4:1.5 A4:0.5 G4 Bb4 | A4:2 F4:2 |"
             "F4 Bb4 D5 F5 | E5:1.5 D5:0.5 C5 G4 | A4:1.5 C#5:0.5 E5:2 | A4:2 -:2 |")
    bar, bars = 4 * beat, 32
    drums = [note("drum", pitch, 0.3, index * bar + at * beat, gain, 0.6) for index in range(bars)
             for at, pitch, gain in ((0, 100, 0.9), (1.5, 100, 0.5), (2, 100, 0.8), (3, 150, 0.4), (3.5, 130, 0.5))]
    snares = [note("burst", 2200, 0.13, index * bar + at * beat, gain) for index in range(bars)
              for at, gain in ((1, 0.4), (2.75, 0.15), (3, 0.4))]
    return mixed(tune("horn", theme, beat, gain=0.42), tune("flute", theme, beat, 16 * bar, 0.4),
                 tune("harp", theme, beat, 16 * bar, 0.35, 0.7),
                 accompany("lute", chords * 2, "{1} {1} {3} {1} {4} {1} {3} {2}", beat / 2, gain=0.3, ring=0.3),
                 accompany("bass", chords * 2, "{0}:1.5 {0}:0.5 {0}:2", beat, gain=0.42),
                 accompany("strings", chords, "{2}+{3}+{4}:4", beat, start=16 * bar, gain=0.13),
                 drums, snares, level=0.52, echo=0.15, loop=bars * bar)


sound(CITY, city())
sound(BATTLE, battle())
sound(LOADING, mixed(accompany("harp", "G C D", "{0} {1} {2} {3} {4} {3}", 0.2, gain=0.4, ring=1.2),
                     tune("flute", "D5:2 G5 | E5:2 G5 | A5:2 F#5 | G5:4", 0.4, gain=0.5),
                     tune("harp", "G2+G3+B3+D4", 2.4, 3.6, 0.35), level=0.45, echo=0.24))
sound(VICTORY, mixed(tune("horn", "G4+E4 C5+G4:0.5 D5+G4:0.5 E5+C5:2 F5+A4 D5+B4 E5+G5+C5:5", 0.22, gain=0.5),
                     tune("bass", "C3:4 F2 G2 C3:5", 0.22, gain=0.6), tune("drum", "G2:2 C2:2 G2 G2 C2:3", 0.22),
                     tune("bell", "C6 E6 G6 C7", 0.09, 1.32, 0.35, 1), level=0.6, echo=0.22))
sound(DEFEAT, mixed(tune("flute", "A4 G4 F4 E4:1.5 D4:4", 0.36, gain=0.5),
                    tune("strings", "D3+F3:2 Bb2+D3 A2+C#3:1.5 D3+F3+A2:4", 0.36, gain=0.35), level=0.45, echo=0.24))
