"""The timed battle modes: the arena ladder, monster sieges, hero trials, best of three and the team modes."""

import random

from forge import E, icons, table
from forge.draw import BLUE, COPPER, GOLD, PURPLE, STEEL
from Tables._common import HOUR, Wordings, curve, entries, levels, tidy
from Tables._roster import BOSSES, BUILDINGS, HEROES, SOLDIERS, Career
from Tables._items import TRIAL_PASS

say = Wordings(107000)

# ---- The arena ladder

HOURLY_HONOUR = ((1, 300), (3, 250), (10, 200), (30, 160), (100, 120), (300, 90), (1000, 60), (100000, 30))

table("RacingReward.xml",
      E("Rewards", [E("Reward", Ranking=rank, Reward=honour) for rank, honour in HOURLY_HONOUR], Type=0),
      E("Opponents", E("Band", Ranking=6, Number=5, MaxNumber=5), E("Band", Ranking=100000, Number=5, MaxNumber=50), Type=1),
      root=E("Arena", Refresh=10))

# ---- Monster sieges and hero trials

# A siege level is five waves that march on the player's own city one after another; its fifth brings a hero.
SIEGE_LEVELS, WAVES_A_LEVEL = "ABCDEFGHIJKL", 5
PRIZE_WAVES = (2, 4, 5)  # the waves of a level after which a prize may be drawn
# The reward kinds, by id: the siege's result screen sums 0 to 3, a hero trial may also give 4 to 7.
PRIZES = ((("Gold", "ذهب"), "gold_pile"), (("Crystal", "بلّور"), "crystal"), (("Experience", "خبرة"), "experience"),
          (("Hero shards", "شظايا أبطال"), "shard"), (("Honour", "شرف"), "honour"), (("Gems", "جواهر"), "gem"),
          (("Hero", "بطل"), "hero"), (("Item", "غرض"), "gift"))
MONEY, CRYSTAL, EXPERIENCE, SHARDS, HONOUR, GEMS, A_HERO, AN_ITEM = range(len(PRIZES))
# The heroes that attack the own city, the easiest to bring down first: the lightly armoured before the guardians.
_FRAILTY = (Career.MAGE, Career.MARKSMAN, Career.HEALER, Career.WARRIOR, Career.GUARDIAN)
_INVADING_LINES = sorted(HEROES.values(), key=lambda line: (line.quality, _FRAILTY.index(line.career)))
INVADERS = [line.first for line in _INVADING_LINES]

# Who marches in a siege, by the level at which each kind joins. A wave is held only when every attacker falls within
# the time, and a new city has one watchtower on one side: footmen that come from the other side gnaw at the keep out
# of its reach until the time runs out. Raiders run from store to mine to store, into the reach of the tower, the hero
# post and the barracks, so they alone make the first level; the kinds that take on walls and towers follow.
SIEGE_KINDS = (("raider", 1), ("footman", 2), ("archer", 3), ("sapper", 4), ("ironclad", 6), ("adept", 8),
               ("griffin", 9), ("drake", 11))


def siege_soldiers(level, wave):
    """(kind, level, count) of a wave's soldiers: each kind grows in number from the level that it joins."""
    soldier_level = 1 + (level - 1) // 2
    counts = {"raider": 1 + wave + (level - 1), "footman": wave + 2 * (level - 2), "archer": wave - 1 + (level - 3),
              "sapper": (1 + (level - 4) // 2) if wave >= 2 else 0, "ironclad": (1 + (level - 6) // 2) if wave >= 3 else 0,
              "adept": wave // 2 + (level - 8), "griffin": (level - 8) if wave >= 4 else 0,
              "drake": (level - 10) if wave == WAVES_A_LEVEL else 0}
    return [(SOLDIERS[key].id, min(soldier_level, SOLDIERS[key].levels), counts[key])
            for key, joins in SIEGE_KINDS if level >= joins and counts[key] > 0]


def siege_captain(level):
    """The hero of a level's fifth wave: of the first quality for the first five levels, then of the next ones."""
    quality = min((level - 1) // 5, 2)
    lines = [line.first for line in _INVADING_LINES if line.quality == quality]
    return lines[(level - 1) % len(lines)], 2 * level - 1


def siege_wave(battle):
    """The attackers and the prize choices of one battle: stronger with each wave and each level."""
    level, wave = (battle - 1) // WAVES_A_LEVEL + 1, (battle - 1) % WAVES_A_LEVEL + 1
    heroes = [siege_captain(level)] if wave == WAVES_A_LEVEL else []
    gold = tidy(150 * battle ** 1.2)
    prizes = [E("Prize", Kind=MONEY, Amount=gold), E("Prize", Kind=CRYSTAL, Amount=tidy(gold * 0.6)),
              E("Prize", Kind=MONEY, Amount=tidy(gold * 0.5), Kind2=SHARDS, Amount2=5 + 5 * level)]
    return E("Wave", prizes if wave in PRIZE_WAVES else None, Id=battle, Soldiers=entries(siege_soldiers(level, wave)),
             Heroes=entries(heroes))


table("DefensiveBattle.xml",
      E("Rewards", [E("Reward", ID=kind, TextId=say(*name), Image=icons.emit(f"icon/prize/{kind}.png", drawing))
                    for kind, (name, drawing) in enumerate(PRIZES)], KindID=0),
      E("Levels", [E("Level", Level=level, LevelName=letter, BeginID=WAVES_A_LEVEL * (level - 1) + 1, EndID=WAVES_A_LEVEL * level)
                   for level, letter in enumerate(SIEGE_LEVELS, 1)], KindID=1),
      E("Waves", [siege_wave(battle) for battle in levels(WAVES_A_LEVEL * len(SIEGE_LEVELS))], KindID=2),
      root=E("Sieges", DungenNum=6, CD=HOUR, MaxBattleID=WAVES_A_LEVEL * len(SIEGE_LEVELS)))

# A trial level sends copies of one hero against the city; each level sends one more every third level.
TRIAL_LEVELS = 18
TRIAL_HEROES = INVADERS
TRIAL_HERO_PRIZES = {6: HEROES["wren"].first, 12: HEROES["torvald"].first, 18: HEROES["aldric"].first}
TRIAL_PRIZE_ROTATION = (MONEY, CRYSTAL, SHARDS, AN_ITEM, GEMS)


def trial_prize(level):
    if level in TRIAL_HERO_PRIZES:
        return A_HERO, TRIAL_HERO_PRIZES[level]
    kind = TRIAL_PRIZE_ROTATION[(level - 1) % len(TRIAL_PRIZE_ROTATION)]
    amount = {MONEY: tidy(400 * 1.4 ** level), CRYSTAL: tidy(250 * 1.4 ** level), SHARDS: 10 * level,
              AN_ITEM: TRIAL_PASS, GEMS: 5 + 2 * level}[kind]
    return kind, amount


def trial(level):
    kind, value = trial_prize(level)
    return E("Trial", [E("Hero", Id=first) for first in TRIAL_HEROES] if level == 1 else None, Id=level,
             NeedPower=0 if level == 1 else tidy(300 * 1.3 ** (level - 2)),
             Invader=TRIAL_HEROES[(level - 1) % len(TRIAL_HEROES)], Count=1 + (level - 1) // 3, HeroLevel=level,
             RewardKind=kind, Reward=value)


table("HeroInvade.xml", [trial(level) for level in levels(TRIAL_LEVELS)], root=E("Trials", DungenNum=5, CD=HOUR))

# ---- Best of three

LEAGUES = ((200, COPPER), (500, STEEL), (1000, GOLD), (2000, BLUE), (0, PURPLE))  # the score that leaves it, and its colour
RANK_GEMS = ((1, 1, 100), (2, 10, 60), (11, 100, 30), (101, 0, 10))

# A fight scores for each round won and for the win, less for a loss, with the level's bonus on a gain; it also earns
# consumption score for the mode's shop.
table("BestOfThree.xml", E("Config", RefreshNumberMax=5, BattleNumberMax=6, BattleTime=90, RoundScore=40, WinScore=120,
                           LoseScore=20, WinConsume=30, LoseConsume=10),
      [E("Level", [E("Reward", HighRank=high, LowRank=low, Credit=gems * (league + 1)) for high, low, gems in RANK_GEMS], Id=league,
         MaxScore=score, Addition=10 * league, Icon=icons.emit(f"icon/best3/{league}.png", "laurel", colour))
       for league, (score, colour) in enumerate(LEAGUES)])

# The local server's best-of-three ladder: rivals with three teams each, by score from the strongest down. A team
# stands on cells 1 to 9 and holds one hero of a kind.
BEST3_RIVALS = ("Aster Vell", "Brom Oakhand", "خديجة الدمرداش", "Dax Ironside", "Elowen Rook", "فهد الليثي",
                "Gilda Marsh", "Hollis Crane", "إيناس الشامي", "Jory Blackwater", "كوثر العامري", "Lisbet Quarry")
BEST3_RIVAL_IDS = 9_200_000_000
BEST3_TEAM_HEROES = 3
BEST3_FIGHTERS = [line for line in HEROES.values() if line.stars > 1]


def level_exp(level):
    """The experience at which a hero has just reached this level."""
    return 0 if level <= 1 else int(round(30 * (level - 1) ** 2 + 2 * (level - 1) ** 3, -1))


def best3_rival(place, name):
    chance = random.Random(BEST3_RIVAL_IDS + place)
    level = max(1, 30 - 2 * place)
    lines = chance.sample(BEST3_FIGHTERS, 3 * BEST3_TEAM_HEROES)
    teams = [E("Team", [E("Hero", BaseId=line.first, Exp=level_exp(level), Cell=cell)
                        for line, cell in zip(lines[team::3], chance.sample(range(1, 10), BEST3_TEAM_HEROES))])
             for team in range(3)]
    return E("Rival", teams, Id=BEST3_RIVAL_IDS + place, Name=name, Score=max(0, 2400 - 200 * place),
             Face=lines[0].first)


table("Best3Ladder.xml", [best3_rival(place, name) for place, name in enumerate(BEST3_RIVALS, 1)],
      root=E("Ladder", Shown=5, SeasonDays=14))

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


# A stage's camp is laid out as the campaign's dungeon of its number ("Camp"): the first stages are the easiest.
TEAM_DUNGEONS = ((("Golem's Hollow %d", "جوف الغولم %d"), BOSSES["golem"], 8), (("Wyrm's Furnace %d", "أتون الأفعوان %d"), BOSSES["wyrm"], 11))

table("TeamDungeon.xml",
      [E("Group", [E("Stage", stage(group, place, boss, 7000), ID=10 * group + place, NameID=say(*name), MapID=battle_map,
                     Camp=STAGES_A_GROUP * (group - 1) + place,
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


# The waves of a stage come by the battle step (30 a second) at which each arrives: the first after ten seconds, then
# one every fifteen, as a siege level's waves twice over in strength, the last with the stage's boss.
TEAM_WAVES, FIRST_WAVE_STEP, WAVE_STEPS = 5, 300, 450


def team_waves(place):
    level = 2 * place
    return [E("Wave", Step=FIRST_WAVE_STEP + WAVE_STEPS * (wave - 1), Soldiers=entries(siege_soldiers(level, wave)),
              Heroes=entries([(BOSSES["tyrant"].first, 5 * place)] if wave == TEAM_WAVES else []))
            for wave in levels(TEAM_WAVES)]


table("TeamDefend.xml",
      E("Stages", [E("Stage", team_waves(place), stage(1, place, BOSSES["tyrant"], 20000), Id=10 + place, NameID=say(*name), MapID=TEAM_DEFENCE_MAP,
                     SmallMapRes="icon/team/defence_1.png", DefendPos=[5, 6, 9, 10]) for place, name in enumerate(TEAM_DEFENCES, 1)],
        KindID=1, GroupId=1),
      E("Buildings", [room_building(BUILDINGS[key], limit) for key, limit in ROOM_BUILDINGS.items()], KindID=2),
      root=E("TeamDefences", Number=3, CD=2 * HOUR))
