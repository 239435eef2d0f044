"""The rival cities that a search finds, weakest first: their layouts, garrisons, heroes and what their storages hold.

The server sends them as it sends a player's city. Places are the upper corners of the solid footprints, in cells of
the home map; buildings are numbered from 1 in the order of their rows, and garrisons and heroes name them by that
number.
"""

from forge import E, table
from Tables._roster import BUILDINGS, HEROES, SOLDIERS

BLOCK = 10
ORIGIN = 37
RING = ((1, 0), (0, 1), (-1, 0), (0, -1), (1, 1), (-1, 1), (-1, -1), (1, -1), (2, 0), (0, 2), (-2, 0), (0, -2),
        (2, 1), (1, 2), (-2, 1), (-1, 2), (-2, -1), (-1, -2), (2, -1), (1, -2))

# Their lords come from everywhere, as players do, and go by their own names in their own script, whatever the language
# of the one who meets them.
RIVALS = (
    ("Hob of the Hollow", 1), ("Mother Gorse", 1), ("الشيخ مرجان", 2), ("The Miller's Boys", 2),
    ("القبطان رعد", 3), ("السيدة ليلى", 3), ("Brother Ash", 4), ("بارون الملح", 5),
    ("Queen Marrow", 6), ("Warlord Kest", 7),
)

TOWERS = ("watchtower", "arrow_tower", "cannon_tower", "magic_tower")
DEFENDERS = ("bram", "wren", "torvald", "isolde", "aldric", "zahra")


def capped(key, level):
    return max(1, min(BUILDINGS[key].levels, level))


class City:
    def __init__(self):
        self.rows, self.garrisons, self.heroes = [], [], []

    def put(self, key, block, level, stored=0):
        building = BUILDINGS[key]
        bx, by = block
        margin = (BLOCK - building.outer_width) // 2
        x, y = ORIGIN + BLOCK * bx + margin, ORIGIN + BLOCK * by + margin
        self.rows.append(E("Building", Id=building.id, X=x + building.road, Y=y + building.road,
                           Level=capped(key, level), Stored=stored or None))
        return len(self.rows)

    def walls(self, level):
        low, high = ORIGIN - 2, ORIGIN + BLOCK
        for x in range(low, high + 1, 2):
            for y in range(low, high + 1, 2):
                gate = y == high and x in (ORIGIN + 2, ORIGIN + 4, ORIGIN + 6)
                if (x in (low, high) or y in (low, high)) and not gate:
                    wall = BUILDINGS["wall"]
                    self.rows.append(E("Building", Id=wall.id, X=x + wall.road, Y=y + wall.road,
                                       Level=capped("wall", level)))

    def keg(self, block):
        """A powder keg in the middle of a block left open, where raiders like to land."""
        keg = BUILDINGS["bomb"]
        bx, by = block
        middle = (BLOCK - keg.width) // 2
        self.rows.append(E("Building", Id=keg.id, X=ORIGIN + BLOCK * bx + middle, Y=ORIGIN + BLOCK * by + middle,
                           Level=capped("bomb", 1)))


def post_a_hero(city, number, block, level):
    site = city.put("hero_site", block, 1 + number // 4)
    line = HEROES[DEFENDERS[(number - 4) % len(DEFENDERS)]]
    city.heroes.append(E("Hero", Id=1, BaseId=line.first, Level=level, Building=site))


def tower_level(number):
    """A level above the first lord's once the city is walled, and one more in the cities that the first hour raids
    after the first, so that one barracks of footmen with a hero leaves part of them standing; the second lord's stand
    as high as the third's, since the first hour's armies meet that city first."""
    return 1 + max(number, 3) // 3 + (1 if number >= 2 else 0) + (1 if 2 <= number <= 4 else 0)


def rival(number, name, level):
    """The n-th rival, counted from 1: each holds more, and guards it better, than the one before."""
    city, blocks = City(), list(RING)
    city.put("centre", (0, 0), level)
    hoard = 400 * number * number + 600
    for key in ("gold_store", "crystal_store"):
        city.put(key, blocks.pop(0), level, stored=hoard)
    for key in ("gold_mine", "crystal_mine"):
        city.put(key, blocks.pop(0), level, stored=hoard // 4)
    barracks = city.put("barracks", blocks.pop(0), 1 + level // 2)
    # An archer or more behind the walls, from the first walled city on.
    garrison = [("footman", 1 + number)] + ([("archer", max(1, number // 2))] if number >= 2 else [])
    for key, count in garrison:
        city.garrisons.append(E("Soldier", Building=barracks, Id=SOLDIERS[key].id, Count=count,
                                Level=min(3, 1 + number // 4)))
    towers = 1 + (number + 1) // 2
    for i in range(towers):
        city.put(TOWERS[i % min(len(TOWERS), 1 + number // 3)], blocks.pop(0), tower_level(number))
    if number >= 4:
        post_a_hero(city, number, blocks.pop(0), 3 * number)
    keg = None
    if number >= 2:
        city.walls(1 + number // 4)
        keg = blocks.pop(0)
        city.keg(keg)
    # The first lords post a young hero too, so that a raider's hero alone does not win the first raid, and those who
    # wall their cities an older one, as old as the third lord's at least; the post keeps off the powder keg's side,
    # where raiders land.
    away = lambda: next(b for b in blocks if not keg or max(abs(b[0] - keg[0]), abs(b[1] - keg[1])) > 1)
    if number < 4:
        block = away()
        blocks.remove(block)
        post_a_hero(city, number, block, 1 + number if number < 2 else 3 * max(3, number))
    # Lords who wall their cities keep four towers at least, so that a raider's hero alone falls to them and one barracks
    # of footmen with her takes part of the city only; the last of them stands off the keg's side too.
    for i in range(towers, 4 if number >= 2 else 0):
        block = away()
        blocks.remove(block)
        city.put(TOWERS[i % min(len(TOWERS), 1 + number // 3)], block, tower_level(number))
    power = 300 * number + 150 * number * number
    honour = 30 * number + 20  # what beating the city gives, shown on the battle's loot panel before the fight
    return E("Rival", city.rows, city.garrisons, city.heroes, Id=number, Name=name, Level=level, Power=power,
             Honor=honour)


table("Rivals.xml", [rival(number, name, level) for number, (name, level) in enumerate(RIVALS, 1)], unique="Id")
