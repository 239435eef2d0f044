"""What the table sources share: numbered wordings, price curves and the codes that the battle reads."""

from enum import IntEnum, IntFlag

from forge import text

MINUTE, HOUR, DAY = 60, 3600, 86400


class Wordings:
    """Numbers the texts of one source from `first` on. The code never names these ids; only tables carry them."""

    def __init__(self, first):
        self.first, self.ids = first, {}

    def __call__(self, english, arabic, /, **values):
        """The id of a wording, with its {fields} filled in."""
        pair = (english.format(**values), arabic.format(**values))
        if pair not in self.ids:
            self.ids[pair] = text(self.first + len(self.ids), *pair)
        return self.ids[pair]


def tidy(amount):
    """Rounded to two significant digits, as prices and times are."""
    return int(float(f"{amount:.2g}"))


def curve(first, factor, level):
    """What starts at `first` on level 1 and is multiplied by `factor` with each level."""
    return tidy(first * factor ** (level - 1))


def grown(first, level, rate=0.2):
    """A combat value that gains `rate` of itself with each level."""
    return round(first * (1 + rate) ** (level - 1))


def entries(tuples):
    """The tables' list of lists: "1,2;3,4". None when empty, which leaves the attribute out."""
    return ";".join(",".join(str(int(number)) for number in entry) for entry in tuples) or None


def levels(count):
    return range(1, count + 1)


class Layer(IntFlag):
    """Where a unit moves, and what a blow can reach."""

    GROUND, AIR, BOTH = 1, 2, 3


class Prefers(IntEnum):
    """What a unit or a skill looks for first."""

    ANYTHING, SOLDIERS, HEROES, RESOURCES, DEFENCES, WALLS, BUILDINGS, FLYERS = range(8)
    CURRENT_TARGET, WEAKEST, RANDOM = 10, 11, 12


class Blow(IntEnum):
    PLAIN, BLADE, PIERCING, MAGIC, SIEGE, HEROIC = range(6)


class Armour(IntEnum):
    NONE, LIGHT, HEAVY, WARDED, MASONRY, HEROIC, WALL = range(7)
