"""What holds each dungeon: the server sends these buildings, garrisons and heroes when a battle there begins.

A camp is laid out in blocks of ten cells around its keep. Places are the upper corners of the outer footprints, in
cells of the dungeon map; the table holds the upper corner of the solid footprint, as the city's does. Buildings are
numbered from 1 in the order of their rows, and garrisons and heroes name them by that number.
"""

from forge import E, table
from Tables._roster import BUILDINGS, HEROES, SOLDIERS
from Tables.dungeons import DUNGEONS, SCRIPTED_DUNGEON, Dungeon, economy_of, stored_in

BLOCK = 10
GRADE_LEVELS = 10
ORIGIN = 37  # the keep's block spans 37 to 46, with the keep itself at 38
# The tutorial's and the first dungeon's camps are shifted from here, clear of the map's middle (41, 41).
FIRST_ORIGIN = 47
# The first dungeon's camp stands right of the map's middle, where its battle's guide lays the hero: the guide's hand,
# which hangs below its fingertip, lies over open ground left of the camp, a little below the barracks on which the
# camera rests, and so clear of the loot that a window read from the right shows on its left.
FIRST_SHIFT = (-14, -34)

# The dungeon from which the first army, one barracks of footmen and the first hero, no longer wins from any side: the
# player needs a drill, a spell or a second barracks. From it on the camps stand a level higher, have two towers more
# at two levels more, and house six footmen and four archers more, than before it; its own towers stand a level higher
# still. The spell cast on the barracks, drilled footmen or twice the footmen get through the garrison, and the plain
# army falls to it and the towers behind it.
SECOND_STEP = 5
# The first elite camp houses a few more soldiers, so that the first army takes two stars there at most, and a drill, a
# spell or a second barracks all three.
FIRST_ELITE, FIRST_ELITE_GARRISON = 4, {"footman": 3, "archer": 2}
SECOND_STEP_TOWER_LEVELS = 2
GATE_TOWER_LEVELS = 1  # of the fifth dungeon's towers, on top
SECOND_STEP_GARRISON = {"footman": 6, "archer": 4}
# The first dungeons' watchtowers and their level, more than their step into the campaign gives: twenty footmen win
# them, but they leave the third star of the second and third to an army with its hero. Five footmen alone do not raze
# the first, and the first army loses a footman or so there, so that the first battle shows what a tower does.
FIRST_TOWERS = {1: (1, 3), 2: (4, 3), 3: (5, 3)}
# The first dungeon whose camp a hero guards.
FIRST_GUARDED = 4
# The elite camp that closes the first chapter raises more towers than the camps after it, but no stronger ones: with
# towers a level above theirs, the army of the first hours (fifty soldiers, some of them archers and raiders, and one
# hero) took it from few of the places where a player lays an army.
LAST_OF_THE_FIRST_CHAPTER = 8

# The tutorial's camp: the keep with its barracks and mines beside it. The first dungeon puts a watchtower in the middle
# of the same corner, whose reach covers the keep and everything around it, and the barracks behind it.
# The tutorial's camp stands to the right of the map's middle, where the practice battle's hand touches: the hand
# hangs below its fingertip, so what lies below the middle is open ground, and the fingertip stays clear of the
# battle's buttons, which frame the camp from above. Its barracks faces the hand, so that its garrison meets the
# soldiers that land there.
TUTORIAL_BLOCKS = ((0, 1), (1, 0), (1, 1))
TUTORIAL_SHIFT = (10, -10)
FIRST_BLOCKS = ((2, 1), (1, 0), (0, 1), (1, 1))

# Blocks by their distance from the keep, nearest first.
RING_ONE = ((1, 0), (0, 1), (-1, 0), (0, -1), (1, 1), (-1, 1), (-1, -1), (1, -1))
RING_TWO = ((2, 0), (0, 2), (-2, 0), (0, -2), (2, 1), (1, 2), (-2, 1), (-1, 2), (-2, -1), (-1, -2), (2, -1), (1, -2),
            (2, 2), (-2, 2), (-2, -2), (2, -2))

# How a camp is turned about its keep: (x, y, swap), where a block's steps from the keep along x or y go the other way
# for -1, after x and y trade places if swap is set. Neighbours that hold the same buildings face apart, so that no two
# dungeons are laid out alike.
FACINGS = ((1, 1, False), (-1, 1, False), (1, -1, False), (-1, -1, False), (1, -1, True))
# The first chapter turns only the camps that would repeat the one before, each the way that keeps the stars that the
# first hour's armies take there.
FIRST_FACINGS = {5: FACINGS[4], 7: FACINGS[3]}
# What a camp's own walls guard besides its keep, by chapter: the treasury from the second, the mines too in the third.
WALLED = {1: (), 2: ("gold_store", "crystal_store"), 3: ("gold_store", "crystal_store", "gold_mine", "crystal_mine")}

TOWERS = ("watchtower", "arrow_tower", "cannon_tower", "magic_tower")
# Lines of heroes that defend each chapter, by quality.
DEFENDERS = {1: ("bram", "wren", "pip", "maren"), 2: ("torvald", "isolde", "nyx", "oakheart", "fennick"),
             3: ("aldric", "zahra", "liora", "ragna", "vyrax")}
# Which of a tower's bound heroes it has, by its kind: ballistas take kind 0, bombards 1, storm spires 2.
BOUND_KIND = {"arrow_tower": 0, "cannon_tower": 1, "magic_tower": 2}


def capped(key, level):
    return max(1, min(BUILDINGS[key].levels, level))


def facing_of(dungeon):
    """Neighbours that hold the same buildings face apart; the first camp of a later chapter faces as the Greenmarch's
    do, and the next three turn in turn."""
    if dungeon.chapter == 1:
        return FIRST_FACINGS.get(dungeon.id, FACINGS[0])
    return FACINGS[(dungeon.id - 1) % 4]


class Camp:
    def __init__(self, origin, facing=FACINGS[0], shift=(0, 0)):
        self.origin, self.facing, self.rows, self.garrisons, self.heroes, self.bound = origin, facing, [], [], [], []
        self.shift = shift  # of every block, in cells along x and y; for a camp without walls
        self.walled = set()

    def corner(self, block):
        (bx, by), (fx, fy, swap) = block, self.facing
        if swap:
            bx, by = by, bx
        return self.origin + self.shift[0] + BLOCK * bx * fx, self.origin + self.shift[1] + BLOCK * by * fy

    def put(self, key, x, y, level=1, stored=None):
        building = BUILDINGS[key]
        self.rows.append(E("Building", Id=building.id, X=x + building.road, Y=y + building.road,
                           Level=capped(key, level), Stored=stored))
        return len(self.rows)

    def in_block(self, key, block, level=1, stored=None):
        """A building centred in its block."""
        x, y = self.corner(block)
        margin = (BLOCK - BUILDINGS[key].outer_width) // 2
        return self.put(key, x + margin, y + margin, level, stored)

    def _wall(self, x, y, level):
        if (x, y) not in self.walled:
            self.walled.add((x, y))
            self.put("wall", x, y, level)

    def walls(self, level):
        """A ring around the keep's block, open to the south."""
        low, high = self.origin - 2, self.origin + BLOCK
        for x in range(low, high + 1, 2):
            for y in range(low, high + 1, 2):
                on_ring = x in (low, high) or y in (low, high)
                gate = y == high and x in (self.origin + 2, self.origin + 4, self.origin + 6)
                if on_ring and not gate:
                    self._wall(x, y, level)

    def wall_in(self, block, level):
        """A closed ring along the edge of a block, around the building in its middle; it shares the keep's ring where
        the two meet."""
        low_x, low_y = self.corner(block)
        for x in range(low_x, low_x + BLOCK, 2):
            for y in range(low_y, low_y + BLOCK, 2):
                if x in (low_x, low_x + BLOCK - 2) or y in (low_y, low_y + BLOCK - 2):
                    self._wall(x, y, level)

    def trap(self, key, block):
        x, y = self.corner(block)
        self.put(key, x + BLOCK - 2, y + BLOCK - 2)


def soldiers_of(dungeon):
    """The barracks' garrison: (soldier key, count). The first dungeons keep theirs small."""
    n = dungeon.id
    more = SECOND_STEP_GARRISON if n >= SECOND_STEP else FIRST_ELITE_GARRISON if n == FIRST_ELITE else {}
    garrison = [("footman", 2 + n // 2 + more.get("footman", 0))]
    if n >= 3:
        garrison.append(("archer", 1 + n // 3 + more.get("archer", 0)))
    if n >= 8:
        garrison.append(("raider", n // 4))
    if n >= 12:
        garrison.append(("adept", n // 6))
    if n >= 17:
        garrison.append(("ironclad", n // 8))
    if n >= 21:
        garrison.append(("griffin", n // 10))
    return garrison


def layout(dungeon):
    n, boost = dungeon.id, 1 if dungeon.elite and dungeon.id != SCRIPTED_DUNGEON else 0
    # From the fifth dungeon on, a camp stands a level higher, with two towers more at higher levels and a larger
    # garrison, than the first army of twenty footmen and its hero can take from any side.
    step = 1 if n >= SECOND_STEP else 0
    shift = {0: TUTORIAL_SHIFT, 1: FIRST_SHIFT}.get(n, (0, 0))
    camp = Camp(FIRST_ORIGIN if n <= 1 else ORIGIN, facing_of(dungeon), shift)
    level = 1 + n // 3 + boost + step
    camp.in_block("centre", (0, 0), level)
    blocks = list(RING_ONE + RING_TWO if n > 1 else FIRST_BLOCKS if n == 1 else TUTORIAL_BLOCKS)

    barracks = camp.in_block("barracks", blocks.pop(0), 1 + n // 4)
    soldier_level = min(6, 1 + n // 5 + boost)
    for key, count in soldiers_of(dungeon):
        camp.garrisons.append(E("Soldier", Building=barracks, Id=SOLDIERS[key].id, Count=count, Level=soldier_level))

    # Their worth, counted in the dungeon's reward, is taken from them as they fall.
    walled = []
    for key in economy_of(dungeon):
        block = blocks.pop(0)
        camp.in_block(key, block, level, stored_in(dungeon) or None)
        if key in WALLED[dungeon.chapter]:
            walled.append(block)

    tower_boost = 0 if n == LAST_OF_THE_FIRST_CHAPTER else boost
    tower_level = 1 + n // 4 + tower_boost + SECOND_STEP_TOWER_LEVELS * step + GATE_TOWER_LEVELS * (n == SECOND_STEP)
    towers, tower_level = FIRST_TOWERS.get(n, (min(7, n // 2 + boost + 2 * step), tower_level))
    for i in range(towers):
        kinds = TOWERS[:1 + min(3, n // 6)]
        key = kinds[i % len(kinds)]
        tower = camp.in_block(key, blocks.pop(0), tower_level)
        if n >= 16 and key in BOUND_KIND:
            levels = [0, 0, 0]
            levels[BOUND_KIND[key]] = n
            camp.bound.append(E("TowerHeroes", Building=tower, Levels=levels))

    lines = DEFENDERS[dungeon.chapter]
    # A second hero on an elite camp waits for the second chapter: the first one's army has but one hero to match.
    for i in range(0 if n < FIRST_GUARDED else 1 + n // 10 + (boost if dungeon.chapter > 1 else 0)):
        site = camp.in_block("hero_site", blocks.pop(0), 1 + n // 4)
        line = HEROES[lines[(n + i) % len(lines)]]
        level = 2 * n + 4 * boost
        # A grade holds ten levels more than the one before it.
        grade = min(line.stars, max(1, -(-level // GRADE_LEVELS)))
        camp.heroes.append(E("Hero", Id=i + 1, BaseId=line.grade(grade), Level=level, SkillLevel=1 + n // 8,
                             Building=site))

    if n >= 3:
        camp.walls(1 + n // 4)
    for block in walled:
        camp.wall_in(block, 1 + n // 4)
    # Traps count towards a camp's total, so an unfired one keeps the third star away: none in the first dungeons.
    traps = [] if n < 6 else ["bomb"] * (1 + n // 8) + (["snare"] * (n // 10))
    for key, block in zip(traps, RING_TWO[::-1]):
        camp.trap(key, block)
    return E("Dungeon", camp.rows, camp.garrisons, camp.heroes, camp.bound, ID=dungeon.id)


# The tutorial's dungeon is laid out as the first one.
SCRIPTED = Dungeon(SCRIPTED_DUNGEON, 1, ("", ""))
table("DungenLayout.xml", [layout(dungeon) for dungeon in (SCRIPTED, *DUNGEONS)], unique="ID")
