"""The player's goals: achievements, the regional edition's main tasks, and bounties."""

from enum import IntEnum

from forge import E, icons, picture, table
from forge.draw import BLUE, EARTH, GOLD, GREEN, IRON, ORANGE, PURPLE, RED
from Tables import _items as ids
from Tables._common import Wordings, levels
from Tables._roster import BUILDINGS, SOLDIERS

say = Wordings(109000)

# ---- Achievements, three levels each


class Feat(IntEnum):
    """What the server counts for each achievement."""

    KEEP, TREASURY, VAULT, BARRACKS, WALL, OBSTACLES, DUNGEON_STARS, RAIDS_WON = range(1, 9)
    GOLD_LOOTED, CRYSTAL_LOOTED, SOLDIERS_TRAINED, HEROES_RECRUITED, ARENA_WINS, BATTLE_POWER = range(9, 15)


_GEMS = 1
ACHIEVEMENT_GEMS = (20, 60, 200)

# feat, building, levels, drawing, name
BUILDING_FEATS = (
    (Feat.KEEP, "centre", (3, 5, 8), "home", ("A Seat of Power", "مقرّ الحكم")),
    (Feat.TREASURY, "gold_store", (2, 5, 8), "gold_pile", ("Full Coffers", "خزائن عامرة")),
    (Feat.VAULT, "crystal_store", (2, 5, 8), "crystal", ("Crystal Clear", "صفاء البلّور")),
    (Feat.BARRACKS, "barracks", (2, 5, 8), "train", ("Standing Army", "جيش نظامي")),
    (Feat.WALL, "wall", (2, 5, 8), "tower", ("Good Fences", "أسوار منيعة")),
)

# feat, targets, drawing, name, description
COUNTED_FEATS = (
    (Feat.OBSTACLES, (3, 15, 50), "leaf", ("Groundskeeper", "البستاني"), ("Clear {n} obstacles.", "أزِل {n} من العوائق.")),
    (Feat.DUNGEON_STARS, (9, 30, 72), "star", ("Campaigner", "قائد الحملة"), ("Win {n} dungeon stars.", "اكسب {n} من نجوم الزنزانات.")),
    (Feat.RAIDS_WON, (3, 25, 150), "attack", ("Conqueror", "الفاتح"), ("Win {n} raids.", "انتصر في {n} من الغارات.")),
    (Feat.GOLD_LOOTED, (10000, 200000, 3000000), "gold", ("Gold Fever", "حمّى الذهب"), ("Loot {n} gold.", "اغنم {n} ذهب.")),
    (Feat.CRYSTAL_LOOTED, (10000, 200000, 3000000), "chest", ("Crystal Thief", "لص البلّور"), ("Loot {n} crystal.", "اغنم {n} بلّور.")),
    (Feat.SOLDIERS_TRAINED, (50, 500, 5000), "helmet", ("Drillmaster", "المدرّب"), ("Train {n} soldiers.", "درّب {n} من الجنود.")),
    (Feat.HEROES_RECRUITED, (3, 20, 100), "hero", ("A Full Table", "مائدة عامرة"), ("Recruit {n} heroes.", "جنّد {n} من الأبطال.")),
    (Feat.ARENA_WINS, (3, 30, 200), "trophy", ("Crowd Favourite", "محبوب الجمهور"), ("Win {n} arena fights.", "انتصر في {n} من نزالات الحلبة.")),
    (Feat.BATTLE_POWER, (1500, 7000, 20000), "crown", ("Rising Power", "قوة صاعدة"), ("Reach {n} battle power.", "ابلغ قوة قتالية {n}.")),
)


def achievement(feat, drawing, name, goals):
    return E("Achievement", [E("Level", goal, RewardType=_GEMS, RewardNum=gems, TextId2=goal["TextId"])
                             for goal, gems in zip(goals, ACHIEVEMENT_GEMS)], KindID=feat, OrderID=feat, NameID=say(*name),
             ImageIcon=picture(f"icon/achievement/{feat.value}.png", icons.tile(drawing, BLUE)))


def upgrade_wording(building, level):
    english, arabic = building.name
    if level == 1:
        return say(f"Build: {english}.", f"ابنِ: {arabic}.")
    return say(f"Upgrade to level {level}: {english}.", f"طوّر إلى المستوى {level}: {arabic}.")


table("Achievement.xml",
      [achievement(feat, drawing, name, [dict(BuildID=BUILDINGS[key].id, BuildLevel=level, Num=1, TextId=upgrade_wording(BUILDINGS[key], level))
                                         for level in targets]) for feat, key, targets, drawing, name in BUILDING_FEATS],
      [achievement(feat, drawing, name, [dict(Num=target, TextId=say(*about, n=target)) for target in targets])
       for feat, targets, drawing, name, about in COUNTED_FEATS])

# ---- Main tasks

FIRST_MAIN_TASK = 100
MAIN_TASKS = (("centre", 2), ("hero_site", 1), ("gold_mine", 2), ("barracks", 2), ("spell_room", 1), ("gold_store", 2),
              ("centre", 3), ("altar", 1), ("watchtower", 3), ("centre", 4), ("arena", 1), ("guild_house", 1))

table("MainTask.xml", [E("Task", TaskID=FIRST_MAIN_TASK + index, BuildID=BUILDINGS[key].id, BuildLevel=level, Num=1,
                         NameID=say(*BUILDINGS[key].name), TextId=upgrade_wording(BUILDINGS[key], level),
                         TextId2=say(*BUILDINGS[key].about), Gold=300 * (index + 1), Crystal=300 * (index + 1), Cash=5)
                       for index, (key, level) in enumerate(MAIN_TASKS)])

# ---- Bounties. A bounty's id is its kind times 100 plus its stars.

DATA_VERSION = 1
_DONATE_GOLD = 20

# kind, drawing, colour, name, description, what one star needs
BOUNTIES = (
    (101, "map", GREEN, ("Clear the Roads", "أمّن الطرق"), ("Dungeons to win: {n}.", "زنزانات للفوز بها: {n}."), 2),
    (103, "attack", RED, ("On the Warpath", "على درب الحرب"), ("Raids to win: {n}.", "غارات للفوز بها: {n}."), 1),
    (106, "hero", ORANGE, ("New Blood", "دماء جديدة"), ("Heroes to recruit: {n}.", "أبطال للتجنيد: {n}."), 1),
    (107, "potion", PURPLE, ("Spellwork", "صنعة التعاويذ"), ("Spells to prepare: {n}.", "تعاويذ للتحضير: {n}."), 2),
    (108, "skull", EARTH, ("Man the Walls", "إلى الأسوار"), ("Monster sieges to face: {n}.", "حصارات وحوش للمواجهة: {n}."), 1),
    (112, "sword", IRON, ("Prove Yourself", "أثبت جدارتك"), ("Hero trials to face: {n}.", "اختبارات أبطال للمواجهة: {n}."), 1),
    (117, "trophy", GOLD, ("For the Crowd", "من أجل الجمهور"), ("Arena fights to enter: {n}.", "نزالات حلبة للخوض: {n}."), 2),
)


def formula(times, per, plus):
    """The board's base value times `times` over `per`, plus a constant."""
    return f"base%{times},{per},{plus}"


def bounty_group(kind, drawing, colour, name, goal):
    picture(f"icon/task/{kind}.png", icons.tile(drawing, colour))
    return E("Group", [E("Task", goal(stars), TaskId=100 * kind + stars, QuestLevel=stars, UseCash=1, Honor=60 * stars,
                         HeroChip=2 * stars, Version=DATA_VERSION) for stars in levels(3)], MakeId=kind, NameID=say(*name), ImageIcon=kind)


def counted(about, step):
    return lambda stars: dict(Condition_Num=step * stars, TextId=say(*about, n=step * stars))


table("ExtPowerDetailTask.xml",
      [bounty_group(kind, drawing, colour, name, counted(about, step)) for kind, drawing, colour, name, about, step in BOUNTIES],
      bounty_group(110, "gold_pile", GOLD, ("Alms", "صدقة"), lambda stars: dict(
          TaskType=_DONATE_GOLD, Condition_Rate=formula(stars, 2, 500), TextId=say("Give gold to the villages.", "تبرّع بالذهب للقرى."))),
      bounty_group(111, "helmet", BLUE, ("The Levy", "التجنيد"), lambda stars: dict(
          Condition_Rate=formula(stars, 100, 25), soilderId=[soldier.id for soldier in SOLDIERS.values()],
          TextId=say("Send soldiers to guard the border.", "أرسل جنودًا لحراسة الحدود."))))

_TIME_OUT_AWARD, _CHEST = 200, 201

table("ExtPowerTaskComplete.xml",
      E("Group", E("Reward", TaskId=100 * _TIME_OUT_AWARD + 1, HeroChip=formula(1, 1000, 5)), MakeId=_TIME_OUT_AWARD),
      E("Group", E("Reward", TaskId=100 * _CHEST + 1, Honor=formula(1, 50, 100), ItemID=ids.SMALL_TOME, ItemNum=formula(1, 5000, 1),
                   ItemID2=ids.WISP_JARS["flame"], ItemNum2=formula(1, 10000, 0)),
        MakeId=_CHEST, RewardNum=3, FistReward=1, SecondReward=2, ThirdReward=4))

# The battle power that opens one more bounty than QuestNum.
table("ExtPowerTask.xml", [E("Slot", QuestNum=count, MaxPower=power)
                           for count, power in enumerate((1500, 3000, 5000, 8000, 12000, 18000), 4)])

# Finishing a bounty at once, ending the board's wait, and restocking the item shop.
table("QuestCashCost.xml", [E("Prices", [E("Price", UseTimes=use, CashCost=first * use) for use in levels(most)], TypeId=kind, MaxNum=most)
                            for kind, (first, most) in enumerate(((10, 10), (30, 3), (20, 10)))])
