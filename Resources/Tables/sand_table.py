"""The sand table: a 9 x 9 map whose cells are numbered in rings from the centre, and what is found on it."""

import math
import random
from enum import IntEnum

from forge import E, table
from Tables import _items as ids
from Tables._common import Wordings, curve, entries, levels
from Tables._roster import BOSSES, HEROES, STARS

say = Wordings(112000)

CELLS = 81
TABLE_LEVELS = 10
MONSTER_TEAMS = 3 * TABLE_LEVELS
DATA_VERSION = 1


class Plot(IntEnum):
    START, RESOURCE, CONTESTED, EVENT, MONSTER = range(5)


# Round and round the rings, with the four function plots (types 5 to 8) at fixed cells.
PATTERN = (Plot.MONSTER, Plot.RESOURCE, Plot.MONSTER, Plot.EVENT, Plot.MONSTER, Plot.RESOURCE, Plot.EVENT)
FUNCTION_PLOTS = {11: 5, 19: 6, 28: 7, 40: 8}
CONTESTED_CELLS = (15, 33, 45, 53, 61, 69, 77)
GROUND_PIECES = 100  # a cell's ring, counted from 1, is added
PLOT_NODES = 20311  # a plot's type is added


def plot_row(cell):
    kind = Plot.START if cell == 0 else Plot.CONTESTED if cell in CONTESTED_CELLS else PATTERN[(cell - 1) % len(PATTERN)]
    kind = FUNCTION_PLOTS.get(cell, kind)
    ring = (math.isqrt(cell) + 1) // 2
    return E("Plot", Id=cell, Type=kind, NeedLv=max(1, (cell + 7) // 8), ImgId=GROUND_PIECES + ring + 1,
             ImgId2=0 if kind in (Plot.START, Plot.MONSTER) else PLOT_NODES + kind)


table("STL_Plot.xml", map(plot_row, range(CELLS)))
table("STL_LevelExp.xml", [E("Level", Level=level, Exp=50 * (level - 1) * level ** 2 // 2, MonsterNum=2 + level, EventNum=1 + level // 2,
                             BuySP=2 + level // 3, MaxSP=50 + 10 * level) for level in levels(TABLE_LEVELS)],
      root=E("Levels", NeedFight=10000))
table("STL_BuySP.xml", [E("Purchase", NeedGems=20 * number) for number in levels(6)], root=E("Stamina", RestoreSP=30))


def monster_team(number):
    chance = random.Random(number)
    level = 18 + 2 * number
    size = min(3 + number // 8, 6)
    members = zip(sorted(chance.sample(levels(9), size)), chance.sample(list(HEROES.values()), size))
    return E("Team", Id=number, UseSP=4 + number // 6, UseGems=5 + number,
             Monster=entries((cell, line.grade(min(level // 10 + 1, STARS)), level - place) for place, (cell, line) in enumerate(members)))


table("STL_Monster.xml", map(monster_team, levels(MONSTER_TEAMS)))

_BOSS_EVENTS, _BLUE_ESSENCE = 3, 9

table("STL_RandomEvent.xml", E("Events", [
    E("Boss", E("Details", MonsterId=f"{number};{boss.first}", SelfRewardItemId=entries([(ids.TOME, number), (ids.SILVER_KEY, 1)]),
                SelfRewardcurrency=entries([(_BLUE_ESSENCE, 2000 * number)]), BOSS_text=say(*boss.story), BOSS_Version=DATA_VERSION),
      ID=number) for number, boss in enumerate(BOSSES.values(), 1)], TypeId=_BOSS_EVENTS))

# The key that opens a chest, and what may be in it.
CHESTS = ((ids.COPPER_KEY, (ids.SMALL_TOME, ids.BLUE_VIAL, ids.RATIONS)), (ids.SILVER_KEY, (ids.TOME, ids.RED_VIAL, ids.rune_item(2, 1, 1))),
          (ids.GOLD_KEY, (ids.TALENT_CARD, ids.AWAKENING_STONE, ids.rune_item(1, 2, 2))))

table("STL_Event.xml", E("Events", [E("Event", Id=number, Condition_Item=key, Item=entries((item, 1) for item in items))
                                    for number, (key, items) in enumerate(CHESTS, 1)]))

# name, description, hourly yield on level 1
WORKS = ((("Essence Well", "بئر الجوهر"), ("Draws blue essence while you are away.", "تستخرج الجوهر الأزرق في غيابك."), 200),
         (("Ember Vein", "عِرق الجمر"), ("Yields red essence to whoever holds it.", "يدرّ الجوهر الأحمر على من يسيطر عليه."), 10))

table("BuildingSTL.xml", [
    E("Building", [E("Level", UpGold=curve(20, 2, level), UpExp=100 * (level - 1) ** 2, Resource_Productivity=curve(hourly, 1.4, level),
                     Resources_Stored=8 * curve(hourly, 1.4, level)) for level in levels(5)],
      Id=number, NameId=say(*name), TextId=say(*about), Resource_Type=number) for number, (name, about, hourly) in enumerate(WORKS, 1)])
