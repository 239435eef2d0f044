"""The player's goals: achievements, the regional edition's main tasks, and bounties."""

from enum import IntEnum

from forge import E, icons, picture, table, text
from forge.draw import BLUE, EARTH, GOLD, GREEN, IRON, ORANGE, PURPLE, RED
from Tables import _items as ids
from Tables._common import Wordings, levels
from Tables._roster import BUILDINGS, SOLDIERS
from Tables.buildings import say as building_words

say = Wordings(109000)

# ---- Achievements, three levels each


class Feat(IntEnum):
    """What the server counts for each achievement."""

    KEEP, TREASURY, VAULT, BARRACKS, WALL, OBSTACLES, DUNGEON_STARS, RAIDS_WON = range(1, 9)
    GOLD_LOOTED, CRYSTAL_LOOTED, SOLDIERS_TRAINED, HEROES_RECRUITED, ARENA_WINS, BATTLE_POWER, MINES_COLLECTED, DUNGEONS_WON, SPELLS_PREPARED = range(9, 18)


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
    (Feat.OBSTACLES, (3, 15, 50), "leaf", ("Groundskeeper", "البستاني"), ("Clear {n:,} obstacles.", "أزِل {n:,} من العوائق.")),
    (Feat.DUNGEON_STARS, (9, 30, 72), "star", ("Campaigner", "قائد الحملة"), ("Win {n:,} dungeon stars.", "اكسب {n:,} من نجوم الأوكار.")),
    (Feat.RAIDS_WON, (3, 25, 150), "attack", ("Conqueror", "الفاتح"), ("Win {n:,} raids.", "انتصر في {n:,} من الغارات.")),
    (Feat.GOLD_LOOTED, (10000, 200000, 3000000), "gold", ("Gold Fever", "حمّى الذهب"), ("Loot {n:,} gold.", "اغنم {n:,} ذهب.")),
    (Feat.CRYSTAL_LOOTED, (10000, 200000, 3000000), "chest", ("Crystal Thief", "لص البلّور"), ("Loot {n:,} crystal.", "اغنم {n:,} بلّور.")),
    (Feat.SOLDIERS_TRAINED, (50, 500, 5000), "helmet", ("Drillmaster", "المدرّب"), ("Train {n:,} soldiers.", "درّب {n:,} من الجنود.")),
    (Feat.HEROES_RECRUITED, (3, 20, 100), "hero", ("A Full Table", "مائدة عامرة"), ("Recruit {n:,} heroes.", "جنّد {n:,} من الأبطال.")),
    (Feat.ARENA_WINS, (3, 30, 200), "trophy", ("Crowd Favourite", "محبوب الجمهور"), ("Win {n:,} arena fights.", "انتصر في {n:,} من نزالات الحلبة.")),
    (Feat.BATTLE_POWER, (1500, 7000, 20000), "crown", ("Rising Power", "قوة صاعدة"), ("Reach {n:,} battle power.", "ابلغ قوة قتالية {n:,}.")),
)


# The regional edition offers to share these through the messenger when they are reached.
SHARED_FEATS = {Feat.KEEP, Feat.RAIDS_WON, Feat.ARENA_WINS, Feat.BATTLE_POWER}


def achievement(feat, drawing, name, goals):
    return E("Achievement", [E("Level", goal, RewardType=_GEMS, RewardNum=gems, TextId2=goal["TextId"])
                             for goal, gems in zip(goals, ACHIEVEMENT_GEMS)], KindID=feat, OrderID=feat, NameID=say(*name),
             ImageIcon=picture(f"icon/achievement/{feat.value}.png", icons.tile(drawing, BLUE)),
             ShareID=int(feat in SHARED_FEATS))


def upgrade_pair(building, level):
    """"Build a Treasury.", "Upgrade the Ember Keep to level 2.": what to do first, as a sentence reads."""
    english, arabic = building.name
    if level == 1:
        article = "an" if english[0] in "AEIOU" else "a"
        return f"Build {article} {english}.", f"ابنِ {arabic}."
    return f"Upgrade the {english} to level {level}.", f"طوّر {arabic} إلى المستوى {level}."


def upgrade_wording(building, level):
    return say(*upgrade_pair(building, level))


table("Achievement.xml",
      [achievement(feat, drawing, name, [dict(BuildID=BUILDINGS[key].id, BuildLevel=level, Num=1, TextId=upgrade_wording(BUILDINGS[key], level))
                                         for level in targets]) for feat, key, targets, drawing, name in BUILDING_FEATS],
      [achievement(feat, drawing, name, [dict(Num=target, TextId=say(*about, n=target)) for target in targets])
       for feat, targets, drawing, name, about in COUNTED_FEATS])

# ---- Main tasks: the first hour's steps, in order, each with one modest reward. "Feat" is what the server counts;
# a task that names a building counts its level instead. The ids of the dungeon and the raid task, and the dungeon
# task's name, are the ones that lead the card to the dungeon map and the attack choice.

FIRST_MAIN_TASK = 101
RAID_TASK = 134
DUNGEON_TASK_NAME = text(37115, "Clear the First Dungeon", "اجتح الوكر الأول")


def build_step(key, level):
    building = BUILDINGS[key]
    return dict(BuildID=building.id, BuildLevel=level, Feat=0, NameID=say(*building.name), TextId=upgrade_wording(building, level),
                TextId2=say(*building.about))


def deed_step(feat, count, name, about, hint, building=None):
    return dict(BuildID2=BUILDINGS[building].id if building else 0, Feat=feat, Num=count,
                NameID=name if isinstance(name, int) else say(*name), TextId=say(*about, n=count), TextId2=say(*hint))


MAIN_TASKS = (
    deed_step(Feat.MINES_COLLECTED, 1, ("Gold from the Ground", "ذهب من باطن الأرض"), ("Collect gold from the Gold Mine.", "اجمع الذهب من منجم الذهب."),
              ("Tap the mine when coins show above it.", "المس المنجم حين تظهر العملات فوقه."), "gold_mine") | dict(Gold=200),
    build_step("centre", 2) | dict(Crystal=300),
    deed_step(Feat.SOLDIERS_TRAINED, 5, ("Raise an Army", "جهّز جيشًا"), ("Train {n:,} soldiers.", "درّب {n:,} من الجنود."),
              ("Open the barracks and pick a soldier.", "افتح الثكنة واختر جنديًا."), "barracks") | dict(Gold=300),
    deed_step(Feat.DUNGEON_STARS, 1, DUNGEON_TASK_NAME, ("Win the first dungeon battle.", "انتصر في معركة الوكر الأول."),
              ("Dungeons are under the battle button.", "الأوكار تحت زر المعركة."), None) | dict(Cash=10),
    build_step("gold_mine", 2) | dict(Crystal=400),
    deed_step(Feat.HEROES_RECRUITED, 1, ("A New Companion", "رفيق جديد"), ("Recruit a hero.", "جنّد بطلًا."),
              ("The Hall of Heroes calls new heroes.", "قاعة الأبطال تستدعي أبطالًا جددًا."), "altar") | dict(Gold=500),
    deed_step(Feat.RAIDS_WON, 1, ("First Blood", "أول الغنائم"), ("Win a raid on a rival.", "انتصر في غارة على خصم."),
              ("Choose a rival under the battle button.", "اختر خصمًا تحت زر المعركة."), None) | dict(Cash=10),
    build_step("barracks", 2) | dict(Crystal=500),
    build_step("centre", 3) | dict(Gold=800),
    build_step("spell_room", 1) | dict(Crystal=600),
    build_step("gold_store", 2) | dict(Gold=800),
    build_step("centre", 4) | dict(Cash=20),
)

# The chain goes on through the Keep's eighth level, so that a city past its first hour still has a next step. Its
# buildings are named as the shop names them, and a wording that it adds takes an id of this block, so that the ids of
# the texts above and below stay as they are.
_LATER_IDS = iter(range(173880, 173900))
BATTLE_POWER_TASK = 176  # its Go points at the battle power on the HUD


def later_wording(english, arabic, /, **values):
    pair = (english.format(**values), arabic.format(**values))
    return say.ids[pair] if pair in say.ids else text(next(_LATER_IDS), *pair)


def later_build_step(key, level):
    building = BUILDINGS[key]
    wording = later_wording(*upgrade_pair(building, level))
    return dict(BuildID=building.id, BuildLevel=level, Feat=0, NameID=building_words(*building.name), TextId=wording,
                TextId2=building_words(*building.about))


def later_deed_step(feat, count, name, about, hint, building=None):
    return dict(BuildID2=BUILDINGS[building].id if building else 0, Feat=feat, Num=count, NameID=later_wording(*name),
                TextId=later_wording(*about, n=count), TextId2=later_wording(*hint))


LATER_MAIN_TASKS = (
    later_build_step("training", 1) | dict(Crystal=1000),
    later_build_step("arena", 1) | dict(Gold=1500),
    later_deed_step(Feat.ARENA_WINS, 1, ("Blood on the Sand", "دماء على الرمال"), ("Win an arena fight.", "انتصر في نزال بالحلبة."),
                    ("Tap the Arena and challenge a name above yours.", "المس الحلبة وتحدَّ اسمًا فوق اسمك."), "arena") | dict(Cash=10),
    later_build_step("guild_house", 1) | dict(Crystal=1500),
    later_build_step("barracks", 3) | dict(Gold=2000),
    later_build_step("centre", 5) | dict(Cash=20),
    later_deed_step(Feat.BATTLE_POWER, 1500, ("Rising Power", "قوة صاعدة"), ("Reach {n:,} battle power.", "ابلغ قوة قتالية {n:,}."),
                    ("Buildings, heroes and soldiers all add to it.", "المباني والأبطال والجنود كلها تزيدها."))
    # No building to show: the crown of the titles that battle power earns, where its Go leads.
    | dict(Crystal=2000, TaskID=BATTLE_POWER_TASK, ImageIcon=icons.emit("icon/main/battle_power.png", "crown", size=137)),
    later_deed_step(Feat.DUNGEON_STARS, 15, ("Master of the Greenmarch", "سيّد التخوم الخضراء"),
                    ("Win {n:,} dungeon stars.", "اكسب {n:,} من نجوم الأوكار."),
                    ("Dungeons are under the battle button.", "الأوكار تحت زر المعركة.")) | dict(Gold=3000),
    later_build_step("gold_store", 4) | dict(Crystal=3000),
    later_deed_step(Feat.HEROES_RECRUITED, 3, ("A Full Table", "مائدة عامرة"), ("Recruit {n:,} heroes.", "جنّد {n:,} من الأبطال."),
                    ("The Hall of Heroes calls new heroes.", "قاعة الأبطال تستدعي أبطالًا جددًا."), "altar") | dict(Gold=3000),
    later_build_step("centre", 6) | dict(Cash=20),
    later_build_step("jewel_house", 1) | dict(Crystal=4000),
    later_deed_step(Feat.SPELLS_PREPARED, 10, ("Spellwork", "صنعة التعاويذ"), ("Prepare {n:,} spells.", "حضّر {n:,} من التعاويذ."),
                    ("Brew them in the Spell Workshop.", "حضّرها في ورشة التعاويذ."), "spell_room") | dict(Gold=5000),
    later_build_step("watchtower", 5) | dict(Crystal=5000),
    later_build_step("centre", 7) | dict(Cash=30),
    later_build_step("barracks", 5) | dict(Gold=8000),
    later_build_step("centre", 8) | dict(Cash=50),
)


def main_task_ids():
    """Consecutive from the first, but the raid task and the battle power's keep the ids that lead their cards."""
    next_id = FIRST_MAIN_TASK
    for step in MAIN_TASKS + LATER_MAIN_TASKS:
        if step["Feat"] == Feat.RAIDS_WON:
            yield RAID_TASK
        elif "TaskID" in step:
            yield step["TaskID"]
        else:
            yield next_id
            next_id += 1


table("MainTask.xml", [E("Task", {key: value for key, value in step.items() if key != "TaskID"}, TaskID=task_id)
                       for task_id, step in zip(main_task_ids(), MAIN_TASKS + LATER_MAIN_TASKS)])

# The partner store's tasks of one edition: achievements that its app runs.
PARTNER_TASKS = ((Feat.KEEP, ("A Seat of Power", "مقرّ الحكم")), (Feat.RAIDS_WON, ("Conqueror", "الفاتح")))
table("SamsungTask.xml", [E("Task", E("Level", RewardNum=ACHIEVEMENT_GEMS[0], TextId=say("Finish it in the partner store.", "أنجزها في متجر الشريك.")),
                            KindID=feat, NameID=say(*name)) for feat, name in PARTNER_TASKS])

# ---- Bounties. A bounty's id is its kind times 100 plus its stars.

DATA_VERSION = 1
_DONATE_GOLD = 20

# kind, drawing, colour, name, description, what one star needs
BOUNTIES = (
    (101, "map", GREEN, ("Clear the Roads", "أمّن الطرق"), ("Dungeons to win: {n:,}.", "أوكار للفوز بها: {n:,}."), 2),
    (103, "attack", RED, ("On the Warpath", "على درب الحرب"), ("Raids to win: {n:,}.", "غارات للفوز بها: {n:,}."), 1),
    (106, "hero", ORANGE, ("New Blood", "دماء جديدة"), ("Heroes to recruit: {n:,}.", "أبطال للتجنيد: {n:,}."), 1),
    (107, "potion", PURPLE, ("Spellwork", "صنعة التعاويذ"), ("Spells to prepare: {n:,}.", "تعاويذ للتحضير: {n:,}."), 2),
    (108, "skull", EARTH, ("Man the Walls", "إلى الأسوار"), ("Monster sieges to face: {n:,}.", "حصارات وحوش للمواجهة: {n:,}."), 1),
    (112, "sword", IRON, ("Prove Yourself", "أثبت جدارتك"), ("Hero trials to face: {n:,}.", "اختبارات أبطال للمواجهة: {n:,}."), 1),
    (117, "trophy", GOLD, ("For the Crowd", "من أجل الجمهور"), ("Arena fights to enter: {n:,}.", "نزالات حلبة للخوض: {n:,}."), 2),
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
          Condition_Rate=formula(stars, 1000, 5), soilderId=[soldier.id for soldier in SOLDIERS.values()],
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
