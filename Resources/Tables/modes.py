"""The timed battle modes: the arena ladder, monster sieges, hero trials, best of three and the team modes."""

from forge import E, icons, table
from forge.draw import BLUE, COPPER, GOLD, PURPLE, STEEL
from Tables._common import HOUR, Wordings, curve, entries, levels
from Tables._roster import BOSSES, BUILDINGS, HEROES

say = Wordings(107000)

# ---- The arena ladder

HOURLY_HONOUR = ((1, 300), (3, 250), (10, 200), (30, 160), (100, 120), (300, 90), (1000, 60), (100000, 30))

table("RacingReward.xml",
      E("Rewards", [E("Reward", Ranking=rank, Reward=honour) for rank, honour in HOURLY_HONOUR], Type=0),
      E("Opponents", E("Band", Ranking=6, Number=5, MaxNumber=5), E("Band", Ranking=100000, Number=5, MaxNumber=50), Type=1),
      root=E("Arena", Refresh=10))

# ---- Monster sieges and hero trials

SIEGE_LEVELS, WAVES_A_LEVEL = "ABCDEF", 5
PRIZES = ((("Gold", "ذهب"), "gold_pile"), (("Crystal", "بلّور"), "crystal"), (("Honour", "شرف"), "honour"),
          (("Hero Shards", "شظايا أبطال"), "shard"), (("Gems", "جواهر"), "gem"), (("Hero", "بطل"), "hero"), (("Item", "غرض"), "gift"))

table("DefensiveBattle.xml",
      E("Rewards", [E("Reward", ID=kind, TextId=say(*name), Image=icons.emit(f"icon/prize/{kind}.png", drawing))
                    for kind, (name, drawing) in enumerate(PRIZES, 1)], KindID=0),
      E("Levels", [E("Level", Level=level, LevelName=letter, BeginID=WAVES_A_LEVEL * (level - 1) + 1, EndID=WAVES_A_LEVEL * level)
                   for level, letter in enumerate(SIEGE_LEVELS, 1)], KindID=1),
      root=E("Sieges", DungenNum=6, CD=HOUR, MaxBattleID=WAVES_A_LEVEL * len(SIEGE_LEVELS)))

TRIAL_LEVELS = 10

table("HeroInvade.xml", [E("Trial", [E("Hero", Id=line.first) for line in HEROES.values()] if level == 1 else None, Id=level,
                           NeedPower=curve(4000, 1.25, level)) for level in levels(TRIAL_LEVELS)],
      root=E("Trials", DungenNum=5, CD=HOUR))

# ---- Best of three

LEAGUES = ((200, COPPER), (500, STEEL), (1000, GOLD), (2000, BLUE), (0, PURPLE))  # the score that leaves it, and its colour
RANK_GEMS = ((1, 1, 100), (2, 10, 60), (11, 100, 30), (101, 0, 10))

table("BestOfThree.xml", E("Config", RefreshNumberMax=5, BattleNumberMax=6, BattleTime=90),
      [E("Level", [E("Reward", HighRank=high, LowRank=low, Credit=gems * (league + 1)) for high, low, gems in RANK_GEMS], Id=league,
         MaxScore=score, Addition=10 * league, Icon=icons.emit(f"icon/best3/{league}.png", "laurel", colour))
       for league, (score, colour) in enumerate(LEAGUES)])

_CENTRE, _FRONT, _SPACING, _OPPONENT = 41, 6, 4, 10


def line_up(side, first_id):
    """Cells 1 to 9 of a team, front rank first. The two teams face each other across the screen."""
    for cell in range(9):
        depth, across = side * (_FRONT + _SPACING * (cell // 3)), _SPACING * (cell % 3 - 1)
        yield E("Position", Id=first_id + cell, PosX=_CENTRE + depth + across, PosY=_CENTRE - depth + across)


table("BestOfThreePosition.xml", line_up(-1, 1), line_up(1, 1 + _OPPONENT))

# ---- Team dungeons and team defence: groups of four stages, shown on a carousel

STAGES_A_GROUP = 4
SELECTION_EFFECTS, ISLAND_NODES = 300, 20400  # a stage's place, or its group, is added
TEAM_DEFENCE_MAP = 13


def stage(group, place, boss, power):
    return dict(BattlePower=curve(power, 1.2, STAGES_A_GROUP * (group - 1) + place), BossHeroBaseId=boss.first,
                EffectId=SELECTION_EFFECTS + place, MapEffecId=ISLAND_NODES + group, ShadeIndex=0, ShadeIndex2=1,
                MonsterEffectId=boss.node, MonsterEffectId2=boss.node)


TEAM_DUNGEONS = ((("Golem's Hollow %d", "جوف الغولم %d"), BOSSES["golem"], 8), (("Wyrm's Furnace %d", "أتون الأفعوان %d"), BOSSES["wyrm"], 11))

table("TeamDungeon.xml",
      [E("Group", [E("Stage", stage(group, place, boss, 7000), ID=10 * group + place, NameID=say(*name), MapID=battle_map,
                     SmallMapRes=f"icon/team/dungeon_{group}.png", AttackPos=range(0, 36, 3)) for place in levels(STAGES_A_GROUP)],
         KindID=group) for group, (name, boss, battle_map) in enumerate(TEAM_DUNGEONS, 1)],
      root=E("TeamDungeons", DungeonNum=3, CD=2 * HOUR))

TEAM_DEFENCES = (("Hold the Ford", "صمود المخاضة"), ("Hold the Pass", "صمود الممر"), ("Hold the Gate", "صمود البوابة"),
                 ("The Last Ember", "الجمرة الأخيرة"))
ROOM_BUILDINGS = {"team_hero_site": 6, "arrow_tower": 2, "cannon_tower": 2, "magic_tower": 2, "wall": 40, "bomb": 4}
_GOLD, _CRYSTAL, _HONOUR = 1, 2, 3


def room_building(building, limit):
    return E("Building", [E("Level", Lv=level, Need=entries([(_GOLD, curve(5000, 2, level)), (_CRYSTAL, curve(5000, 2, level)),
                                                             (_HONOUR, curve(100, 1.6, level))])) for level in levels(building.levels)],
             Id=building.id, LimitNumber=limit)


table("TeamDefend.xml",
      E("Stages", [E("Stage", stage(1, place, BOSSES["tyrant"], 20000), Id=10 + place, NameID=say(*name), MapID=TEAM_DEFENCE_MAP,
                     SmallMapRes="icon/team/defence_1.png", DefendPos=[5, 6, 9, 10]) for place, name in enumerate(TEAM_DEFENCES, 1)],
        KindID=1, GroupId=1),
      E("Buildings", [room_building(BUILDINGS[key], limit) for key, limit in ROOM_BUILDINGS.items()], KindID=2),
      root=E("TeamDefences", Number=3, CD=2 * HOUR))
