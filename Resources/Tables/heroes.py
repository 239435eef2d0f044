"""Heroes: their grades, skills, talents, experience, awakening and the ways to win them."""

from collections import namedtuple

from forge import E, icons, picture, table
from forge.draw import BLUE, EARTH, GOLD, GRASS, GREEN, IRON, ORANGE, PINK, PURPLE, RED, SKY, YELLOW
from Sound.library import SOUND
from Tables import _skills as skills
from Tables._common import Armour, Blow, Layer, Prefers, Wordings, curve, levels, tidy
from Tables._items import AWAKENING_STONE, GREAT_TOME, TALENT_STONE
from Tables._roster import BOSSES, FODDER, HEROES, MELEE, STARS, Career
from Tables._skills import (ON_SELF, Reaches, When, around, at_target, by_chance, friends, heals, leaves, passive, repeats,
                            rising, strikes)

say = Wordings(102000)

SKILL_LEVELS = 10
LEVELS_A_STAR = 10
TOP_LEVEL = 100

# key -> icon, colour, name, description, its numbers by level, and what it does.
SKILLS = {
    "bram": ("shield", IRON, ("Bar the Door", "أوصِد الباب"),
             ("Takes {less}% less damage for 6 seconds.", "يتلقى ضررًا أقل بنسبة {less}٪ لمدة 6 ثوانٍ."),
             rising(less=(35, 4)), lambda less: ON_SELF | leaves(6, damage_taken=-less)),
    "kessa": ("sword", ORANGE, ("Bright Arc", "القوس الساطع"),
              ("Deals {power}% damage to up to 5 foes around her.", "تُلحق ضررًا بنسبة {power}٪ بما يصل إلى 5 أعداء حولها."),
              rising(power=(160, 20)), lambda power: around(4, 5) | strikes(power)),
    "wren": ("bow", GRASS, ("Heartseeker", "سهم القلب"),
             ("One arrow for {power}% damage.", "سهم واحد بضرر {power}٪."),
             rising(power=(300, 40)), lambda power: at_target() | strikes(power)),
    "pip": ("flame", RED, ("Mostly a Fireball", "كرة نار تقريبًا"),
            ("Deals {power}% damage to the target and 4 foes near it.", "يُلحق ضررًا بنسبة {power}٪ بالهدف و4 أعداء قربه."),
            rising(power=(150, 20)), lambda power: at_target(4, 4) | strikes(power)),
    "maren": ("heal", GREEN, ("Hot Tea", "شاي ساخن"),
              ("Heals the 4 most wounded allies by {power}% of her attack.", "تشفي أكثر 4 حلفاء إصابةً بنسبة {power}٪ من هجومها."),
              rising(power=(250, 35)), lambda power: friends(10, 4) | heals(power)),
    "torvald": ("build", EARTH, ("Quarry Blow", "ضربة المحجر"),
                ("Deals {power}% damage to everything around him, walls included.",
                 "يُلحق ضررًا بنسبة {power}٪ بكل ما حوله، حتى الأسوار."),
                rising(power=(190, 25)), lambda power: around(4, 10, Reaches.EVERYTHING) | strikes(power)),
    "isolde": ("snow", SKY, ("Deep Winter", "عزّ الشتاء"),
               ("Deals {power}% damage to 5 foes and freezes them for 2 seconds.",
                "تُلحق ضررًا بنسبة {power}٪ بـ5 أعداء وتجمّدهم ثانيتين."),
               rising(power=(110, 15)), lambda power: at_target(4, 4) | strikes(power) | leaves(2, stun=1)),
    "nyx": ("eye", PURPLE, ("Blur", "الطيف الخاطف"),
            ("Attacks {haste}% faster and dodges half of all blows for 5 seconds.",
             "تهاجم أسرع بنسبة {haste}٪ وتتفادى نصف الضربات لمدة 5 ثوانٍ."),
            rising(haste=(60, 10)), lambda haste: ON_SELF | leaves(5, attack_speed=haste, dodge=5000)),
    "oakheart": ("leaf", GRASS, ("Thorn Bark", "لحاء الشوك"),
                 ("Heals by {power}% of its attack and returns 40% of damage for 6 seconds.",
                  "يُشفى بنسبة {power}٪ من هجومه ويردّ 40٪ من الضرر لمدة 6 ثوانٍ."),
                 rising(power=(300, 50)), lambda power: ON_SELF | heals(power) | leaves(6, reflect=40)),
    "fennick": ("bomb", ORANGE, ("Full Charge", "حشوة كاملة"),
                ("A shell deals {power}% damage to the target and 6 foes near it.",
                 "قذيفة تُلحق ضررًا بنسبة {power}٪ بالهدف و6 أعداء قربه."),
                rising(power=(170, 22)), lambda power: at_target(5, 6) | strikes(power)),
    "aldric": ("guild", GOLD, ("Dawn Ward", "حمى الفجر"),
               ("He and 9 allies take {less}% less damage for 6 seconds.", "يتلقى هو و9 حلفاء ضررًا أقل بنسبة {less}٪ لمدة 6 ثوانٍ."),
               rising(less=(30, 4)), lambda less: friends(9, 10) | leaves(6, damage_taken=-less)),
    "zahra": ("bolt", BLUE, ("Name of Thunder", "اسم الرعد"),
              ("Lightning deals {power}% damage to 6 foes and stuns them for a second.",
               "برق يُلحق ضررًا بنسبة {power}٪ بـ6 أعداء ويشلّهم ثانية."),
              rising(power=(180, 25)), lambda power: around(12, 6) | strikes(power) | leaves(1, stun=1)),
    "liora": ("wing", YELLOW, ("Morning Light", "نور الصباح"),
              ("Heals 8 allies by {power}% of her attack and raises their attack by 25% for 5 seconds.",
               "تشفي 8 حلفاء بنسبة {power}٪ من هجومها وترفع هجومهم 25٪ لمدة 5 ثوانٍ."),
              rising(power=(220, 30)), lambda power: friends(12, 8) | heals(power) | leaves(5, attack=25)),
    "ragna": ("axe", RED, ("Ember Dance", "رقصة الجمر"),
              ("Whirls for 4 seconds, dealing {power}% damage a second to 6 foes.",
               "تدور 4 ثوانٍ مُلحقة ضررًا بنسبة {power}٪ في الثانية بـ6 أعداء."),
              rising(power=(80, 12)), lambda power: around(4, 6) | strikes(power) | repeats(4)),
    "vyrax": ("flame", PURPLE, ("Unchained Fire", "النار الطليقة"),
              ("Deals {power}% damage to the target and 8 foes near it.", "يُلحق ضررًا بنسبة {power}٪ بالهدف و8 أعداء قربه."),
              rising(power=(200, 28)), lambda power: at_target(5, 8) | strikes(power)),
    "golem": ("boss", EARTH, ("Tremor", "الرجفة"),
              ("Deals {power}% damage to all around it and stuns them for a second.",
               "يُلحق ضررًا بنسبة {power}٪ بكل من حوله ويشلّهم ثانية."),
              rising(power=(100, 15)), lambda power: around(6, 20) | strikes(power) | leaves(1, stun=1)),
    "wyrm": ("boss", ORANGE, ("Cinder Breath", "نفَس الرماد"),
             ("Deals {power}% damage over a wide area.", "يُلحق ضررًا بنسبة {power}٪ في منطقة واسعة."),
             rising(power=(130, 20)), lambda power: at_target(7, 20) | strikes(power)),
    "tyrant": ("boss", PURPLE, ("Smother", "الإخماد"),
               ("Deals {power}% damage to all around him and weakens their attack by 30% for 5 seconds.",
                "يُلحق ضررًا بنسبة {power}٪ بكل من حوله ويُضعف هجومهم 30٪ لمدة 5 ثوانٍ."),
               rising(power=(120, 20)), lambda power: around(8, 20) | strikes(power) | leaves(5, attack=-30)),
    "wisp": ("essence", YELLOW, ("Kindling", "وقود"), FODDER["spark"].story, rising(), lambda: ON_SELF),
}


def register_skill(family_mark, path, level_count, icon, colour, name, about, values, attributes):
    return skills.family(say, family_mark, name, picture(path, icons.tile(icon, colour)), about, level_count, values, attributes)


def wound_up(attributes):
    return lambda **numbers: attributes(**numbers) | skills.WOUND_UP


SKILL_MARKS = {key: register_skill(skills.mark(skills.HERO_MARKS, index), f"icon/skill/{key}.png", SKILL_LEVELS, *skill,
                                   wound_up(attributes))
               for index, (key, (*skill, attributes)) in enumerate(SKILLS.items())}


# ---- Grades

Build = namedtuple("Build", "hp attack interval speed reduction sound icon")

BUILDS = {
    Career.WARRIOR: Build(1500, 110, 1000, 180, 500, "sword", "sword"),
    Career.GUARDIAN: Build(2400, 75, 1200, 150, 1200, "smash", "shield"),
    Career.MARKSMAN: Build(950, 115, 1000, 170, 0, "arrow", "bow"),
    Career.MAGE: Build(900, 130, 1200, 160, 0, "magic", "staff"),
    Career.HEALER: Build(1050, 78, 1000, 160, 200, "magic", "heal"),
}
STRENGTH = (1, 1.35, 1.8)  # by quality
FED_EXP = (40, 200, 1000)
FODDER_EXP = {"spark": 20, "flame": 100, "blaze": 300, "sun": 1500}
GROWTH = 0.07  # of the first grade's value, with each level
STAR_BONUS = 0.12
AWAKENED_BONUS = 8
TERRAINS = 4  # the territory war's kinds of ground, on one of which each hero thrives

for career, build in BUILDS.items():
    icons.emit(f"icon/Career/{career.value}.png", build.icon, size=64)


def combat(line, star, awakened):
    build, strength = BUILDS[line.career], STRENGTH[line.quality]
    start = strength * (AWAKENED_BONUS if awakened else 1 + STAR_BONUS * (star - 1))
    growth = strength * GROWTH * (1 + STAR_BONUS * (star - 1)) * (1.25 if awakened else 1)
    reaches_air = line.range > MELEE or line.moves == Layer.AIR
    return dict(HP=round(build.hp * start), HP_Grow=round(build.hp * growth), Attack=round(build.attack * start),
                Attack_Grow=round(build.attack * growth), Damage_Reduce=build.reduction, Defanse_Grow=5, MP=10000,
                MP_gain=100, Range=line.range, Attack_Speed=build.interval, Move_Speed=build.speed, Move_Type=line.moves,
                Attack_Type=Blow.HEROIC, Defense_Type=Armour.HEROIC, Attack_Favorite=Prefers.ANYTHING,
                Attack_Target=Layer.BOTH if reaches_air else Layer.GROUND, Attack_Sound=SOUND[build.sound],
                Roquet=100 * star, Dodge=60 * star, Crit=40 + 15 * star, Tenacity=10 * star, Hit_DMG=2 * star)


def power_factors(line, star, awakened):
    # A wisp is only ever fed to another hero, and what it is worth lies in the skill experience it gives: counted
    # in battle power as well, feeding it would make the total fall while the fed hero grows.
    if line.key in FODDER:
        return dict(SkillLv_Type=0, Lv_Type=0, Lv_Kind=100, Quality_Kind=100, Quality_Type=1, Speed_Type=0)
    # A hero's levels weigh about as much as the city's buildings of the same hours, so that a player who looks in
    # less often still opens the first gates within the first hour and a half.
    return dict(SkillLv_Type=200 if awakened else 60, Lv_Type=45 if awakened else 3 * (11 + star), Lv_Kind=100, Quality_Kind=100,
                Quality_Type=round(STRENGTH[line.quality] ** 1.35, 2), Speed_Type=1)


def promotion(line, star):
    return dict(NextID=line.grade(star + 1), NeedLvl=LEVELS_A_STAR * star, NeedGold=curve(1500, 2.3, star),
                NeedHonor=curve(100, 2, star), DungeonStar=6 * star)


def hero_row(line, star, awakened=False):
    playable, fodder = line.key in HEROES, line.key in FODDER
    terrain = line.first // 10 % TERRAINS
    return E("Hero", combat(line, star, awakened), power_factors(line, star, awakened),
             promotion(line, star) if star < line.stars else None,
             Id=line.awakened if awakened else line.grade(star), Mark=line.first, Star=star, Awake=int(awakened),
             NameID=say(*line.name), Hero_History=say(*line.story), Quality=line.quality, Career=line.career,
             MaxLvl=1 if fodder else TOP_LEVEL if awakened or not playable else LEVELS_A_STAR * star,
             Exp=FODDER_EXP[line.key] if fodder else FED_EXP[line.quality] * star, UnFight=fodder,
             Skill1=SKILL_MARKS["wisp" if fodder else line.key], Icon_s=line.portrait(awakened), Icon_a=line.picture(awakened),
             DiamondGet=playable, FragmentsObtained=playable, Rainbow=playable and line.quality > 0,
             powerful=1 + terrain, puniness=1 + (terrain + 2) % TERRAINS)


LINES = [*HEROES.values(), *FODDER.values(), *BOSSES.values()]
AWAKENING_LINES = [line for line in HEROES.values() if line.awakened]

table("Hero.xml", [hero_row(line, star) for line in LINES for star in levels(line.stars)],
      [hero_row(line, STARS, awakened=True) for line in AWAKENING_LINES],
      root=E("Heroes", NeedCash=150, NeedHonor=300, TakeHeroCash=50, MaxChargeHeroNum=60))

# Each row is the total experience that leaves its level; a last row of 0 closes the list.
table("HeroLevels.xml", [E(f"List{level - 1}", Exp=round(30 * level ** 2 + 2 * level ** 3, -1) if level < TOP_LEVEL else 0)
                         for level in levels(TOP_LEVEL)], root=E("Levels", Num=TOP_LEVEL))
table("HeroSkillLevels.xml", [E("Level", Exp=curve(100, 2.2, level) if level < SKILL_LEVELS else 0) for level in levels(SKILL_LEVELS)],
      root=E("Levels", Quality_Blue=1.5, Quality_Purple=2))

table("HeroAwake.xml", [E("Awake", Id=line.grades[-1], NextId=line.awakened, LevelNeed=LEVELS_A_STAR * STARS,
                          ItemNeed=[AWAKENING_STONE, 20], HeroNeed=[line.first, 1], OtherNeed=[1, 2000], HeroChipInstead=1500)
                        for line in AWAKENING_LINES], root=E("Awakenings", ExpBackItem=GREAT_TOME, ExpBackBase=50000))

# A skill that only helps its caster would be wasted on a totem, so those heroes' spirits strike instead.
SELF_HELPERS = ("bram", "nyx", "oakheart")
SPIRIT_STRIKE = register_skill(
    skills.mark(skills.HERO_MARKS, len(SKILLS)), "icon/skill/spirit.png", SKILL_LEVELS, "bolt", PURPLE, ("Spirit Strike", "ضربة الروح"),
    ("Deals {power}% damage to the target and 2 foes near it.", "تُلحق ضررًا بنسبة {power}٪ بالهدف وعدوّين قربه."),
    rising(power=(220, 30)), lambda power: at_target(3, 2) | strikes(power))
table("Herototem.xml", [E("Totem", Id=hero_id, Mark=SPIRIT_STRIKE if line.key in SELF_HELPERS else SKILL_MARKS[line.key])
                        for line in HEROES.values() for hero_id in line.ids])


# ---- Recruiting

SHARD_PRICES = (30, 200, 1200)  # by quality
FODDER_GROUP = 10

# The regional edition marks the first hero of each quality in the shard shop as a good buy.
def shard_offers(quality, price):
    lines = [line for line in HEROES.values() if line.quality == quality]
    return [E("Hero", ID=line.first, HeroChipNum=price, Recommend=int(line is lines[0])) for line in lines]


table("ExchangeChip.xml",
      [E("Group", shard_offers(quality, price), KindID=quality) for quality, price in enumerate(SHARD_PRICES)],
      E("Group", [E("Hero", ID=line.first, HeroChipNum=FODDER_EXP[line.key] // 5) for line in FODDER.values()], KindID=FODDER_GROUP))

# The count of honour recruits is compared by its low byte, so every value of a byte has a price.
table("HeroHonorLottery.xml", [E("Draw", Number=number % 256, Honor=min(100 * number, 1500)) for number in levels(256)])

table("ShrineLevel.xml", [E("Level", Lv=level, Fight=tidy(5000 * level ** 1.4), Gain=200 * level) for level in range(11)])
table("Heroexcitation.xml", [E("Level", Lv=level, Fight=500 * level) for level in range(6)])


# ---- Talents

TALENT_LEVELS = 8
FIRST_UPGRADABLE_TALENT = 5
TALENTS = (
    ("attack", RED, ("Ferocity", "الشراسة"), ("Attack +{n}%.", "الهجوم +{n}٪."), rising(n=(8, 4)), lambda n: passive(attack=n)),
    ("heart", PINK, ("Vigour", "العنفوان"), ("Hit points +{n}%.", "نقاط الحياة +{n}٪."), rising(n=(10, 5)), lambda n: passive(max_hp=n)),
    ("armour", IRON, ("Stone Skin", "جلد الصخر"), ("Takes {n}% less damage.", "يتلقى ضررًا أقل بنسبة {n}٪."), rising(n=(6, 3)),
     lambda n: passive(damage_taken=-n)),
    ("boots", SKY, ("Haste", "العجلة"), ("Attacks and moves {n}% faster.", "يهاجم ويتحرك أسرع بنسبة {n}٪."), rising(n=(skills.LEAST_HASTE, 6)),
     lambda n: passive(attack_speed=n, move_speed=n)),
    ("potion", PURPLE, ("Blood Thirst", "التعطّش"), ("Heals by {n}% of the damage dealt.", "يُشفى بنسبة {n}٪ من الضرر الذي يُلحقه."),
     rising(n=(6, 3)), lambda n: passive(life_steal=n)),
    ("flame", ORANGE, ("Short Temper", "سرعة الغضب"), ("Starts a battle with {n}% rage.", "يبدأ المعركة بغضب {n}٪."),
     rising(n=(30, 10)), lambda n: ON_SELF | leaves(0, rage=n) | by_chance(When.BATTLE_START, 100)),
    ("star", GOLD, ("Heavy Hand", "اليد الثقيلة"),
     ("Each blow has a {n}% chance to stun for a second.", "لكل ضربة فرصة {n}٪ لشلّ الهدف ثانية."), rising(n=(8, 2)),
     lambda n: at_target() | leaves(1, stun=1) | by_chance(When.ATTACKING, n, cooldown=3)),
    ("bomb", EARTH, ("Last Word", "الكلمة الأخيرة"),
     ("When hit, has a 10% chance to deal {n}% damage to 4 foes nearby.", "عند إصابته، فرصة 10٪ لإلحاق ضرر {n}٪ بـ4 أعداء قريبين."),
     rising(n=(60, 20)), lambda n: around(4, 4) | strikes(n) | by_chance(When.HIT, 10, cooldown=4)),
)


def talent_id(kind, level):
    return 10 * kind + level


def talent_rows(kind, talent):
    family = register_skill(skills.mark(skills.TALENT_MARKS, kind - 1), f"icon/talent/{kind}.png", TALENT_LEVELS, *talent)
    for level in levels(TALENT_LEVELS):
        yield E("List", Id=talent_id(kind, level), Mark=kind, SkillID=skills.skill_id(family, level), BattlePower=20 * level,
                BuleCrystal=curve(50, 2, level))
    for level in range(FIRST_UPGRADABLE_TALENT, TALENT_LEVELS):
        yield E("LevelUp", Id=talent_id(kind, level), NextId=talent_id(kind, level + 1), Item=TALENT_STONE,
                Need=5 * (level - FIRST_UPGRADABLE_TALENT + 1))


table("Talent.xml", [talent_rows(kind, talent) for kind, talent in enumerate(TALENTS, 1)], root=E("Talents", Cash=300))
