"""The buildings' levels, the shop that sells them, and what heroes lend to towers."""

from forge import E, icons, picture, table
from forge.draw import BLUE, CRYSTAL, GOLD, GREEN, PURPLE, SKY
from Sound.library import SOUND
from Tables import _skills as skills
from Tables._common import HOUR, Armour, Blow, Layer, Prefers, Wordings, curve, entries, grown, levels, tidy
from Tables._roster import BUILDINGS, CENTRE_LEVELS, DECORATION, ECONOMY, MILITARY, Kind
from Tables.items import GIFTS

say = Wordings(100000)
say_pack = Wordings(96000)  # the gift packs that the shop sells once each

SPECIALISTS = ("arrow_tower", "cannon_tower", "magic_tower")
SPECIALISE_AT = 3
DROP_MARGIN = 2

# How many the city may have at each level of the Keep. Specialist towers count as watchtowers.
ALLOWED = {
    "gold_mine": (1, 2, 3, 3, 4, 4, 5, 5),
    "crystal_mine": (1, 2, 3, 3, 4, 4, 5, 5),
    "gold_store": (1, 1, 2, 2, 2, 3, 3, 3),
    "crystal_store": (1, 1, 2, 2, 2, 3, 3, 3),
    "item_house": (0, 1, 1, 1, 1, 1, 1, 1),
    "guild_house": (0, 0, 0, 1, 1, 1, 1, 1),
    "jewel_house": (0, 0, 0, 0, 0, 1, 1, 1),
    "barracks": (1, 1, 2, 2, 3, 3, 4, 4),
    "watchtower": (1, 2, 3, 3, 4, 5, 5, 6),
    "wall": (25, 40, 55, 70, 90, 120, 150, 180),
    "hero_site": (0, 1, 2, 3, 4, 4, 5, 5),
    "spell_room": (0, 1, 1, 1, 1, 1, 1, 1),
    "training": (0, 1, 1, 1, 1, 1, 1, 1),
    "altar": (0, 0, 1, 1, 1, 1, 1, 1),
    "arena": (0, 0, 0, 1, 1, 1, 1, 1),
    "bomb": (0, 0, 2, 2, 3, 4, 5, 6),
    "snare": (0, 0, 0, 0, 1, 2, 2, 3),
    "totem": (0, 0, 0, 0, 0, 1, 1, 2),
    "flower_bed": (4, 6, 8, 10, 12, 14, 16, 20),
    "brazier": (0, 2, 4, 4, 6, 6, 8, 8),
    "small_sign": (0, 0, 1, 1, 2, 2, 2, 2),
    "large_sign": (0, 0, 0, 0, 1, 1, 1, 1),
    "statue": (0, 0, 0, 1, 1, 1, 2, 2),
    "territory": (0, 0, 0, 1, 1, 1, 1, 1),
}

# By the Keep's level: what one store holds, and how long and how dear a usual job is.
STORE = (12000, 20000, 35000, 60000, 120000, 250000, 500000, 1000000)
JOB_SECONDS = (5, 15, 45, 180, 600, 1800, 1 * HOUR, 3 * HOUR)
POWER_STEP, STEEPER_FROM, POWER_GROWTH = 10, 3, 1.5
KEEP_STANDING = 126
# What a building other than the keep adds at the first levels of the keep, where the usual rule gives 10, 20, 30 and 62:
# a first hour's many small steps, most of them at these levels, open the first gates within the first ninety minutes.
FIRST_HOURS_POWER = (10, 45, 60, 70)
JOB_PRICE = (200, 600, 1800, 5000, 14000, 36000, 90000, 220000)
# Where the Keep leaves the usual rule, by its level: the fifth fits the two stores that a city of the fourth holds,
# and the sixth takes the usual job's time, not twice it, so that a city does not stand still for an hour.
CENTRE_GOLD = {5: 30000}
CENTRE_SECONDS = {6: JOB_SECONDS[5]}

GOLD_PRICE, CRYSTAL_PRICE = "Upgrade_Gold", "Upgrade_Crystal"

# key -> currency, and price as a multiple of the usual. What makes or holds one resource costs the other.
PRICES = {
    "centre": (GOLD_PRICE, 2.5), "altar": (CRYSTAL_PRICE, 0.8), "barracks": (CRYSTAL_PRICE, 1),
    "gold_mine": (CRYSTAL_PRICE, 0.6), "crystal_mine": (GOLD_PRICE, 0.6), "gold_store": (CRYSTAL_PRICE, 0.9),
    "crystal_store": (GOLD_PRICE, 0.9), "watchtower": (GOLD_PRICE, 1), "wall": (GOLD_PRICE, 0.08),
    "arena": (GOLD_PRICE, 1), "spell_room": (CRYSTAL_PRICE, 1.2), "hero_site": (GOLD_PRICE, 0.7),
    "training": (CRYSTAL_PRICE, 1), "arrow_tower": (GOLD_PRICE, 1.3), "cannon_tower": (GOLD_PRICE, 1.3),
    "magic_tower": (GOLD_PRICE, 1.3), "guild_house": (GOLD_PRICE, 1), "item_house": (GOLD_PRICE, 0.8),
    "jewel_house": (CRYSTAL_PRICE, 1), "bomb": (GOLD_PRICE, 0.3), "snare": (CRYSTAL_PRICE, 0.15),
    "small_sign": (GOLD_PRICE, 1), "large_sign": (GOLD_PRICE, 1), "flower_bed": (CRYSTAL_PRICE, 0.5),
    "brazier": (GOLD_PRICE, 0.5), "statue": (CRYSTAL_PRICE, 4), "oak": (CRYSTAL_PRICE, 1), "pine": (CRYSTAL_PRICE, 0.75),
    "boulder": (GOLD_PRICE, 1), "bush": (GOLD_PRICE, 0.25), "team_hero_site": (GOLD_PRICE, 0.7),
    "totem": (CRYSTAL_PRICE, 1), "territory": (GOLD_PRICE, 2),
}

HIT_POINTS = {Kind.CENTRE: 1500, Kind.GOLD_STORE: 800, Kind.CRYSTAL_STORE: 800, Kind.WALL: 500, Kind.WATCHTOWER: 650,
              Kind.ARROW_TOWER: 750, Kind.CANNON_TOWER: 900, Kind.MAGIC_TOWER: 700, Kind.HERO_SITE: 350,
              Kind.BOMB: 10, Kind.SNARE: 10}
USUAL_HIT_POINTS = 450
INSTANT = {Kind.WALL, Kind.BOMB, Kind.SNARE, Kind.ORNAMENT, Kind.SMALL_SIGN, Kind.LARGE_SIGN}
SCENERY = {Kind.ORNAMENT, Kind.SMALL_SIGN, Kind.LARGE_SIGN, Kind.OBSTACLE}
HIDDEN = {Kind.BOMB, Kind.SNARE, Kind.TOTEM}
ATTACK_SOUNDS = {Kind.WATCHTOWER: "arrow", Kind.ARROW_TOWER: "arrow", Kind.CANNON_TOWER: "cannon",
                 Kind.MAGIC_TOWER: "thunder", Kind.BOMB: "explosion", Kind.SNARE: "frost"}

SNARE_SKILL = skills.family(
    say, skills.mark(skills.BUILDING_MARKS, 0), BUILDINGS["snare"].name, picture("icon/skill/snare.png", icons.tile("snow", SKY)),
    BUILDINGS["snare"].about, 1, skills.rising(), lambda: skills.around(5, 12, skills.Reaches.UNITS) | skills.leaves(3, stun=1))
CHILL_SKILL = skills.family(
    say, skills.mark(skills.BUILDING_MARKS, 1), ("Numbing Bolt", "صاعقة مخدِّرة"), "icon/skill/snare.png",
    ("Slows its victim by {slow}%.", "تبطئ ضحيتها بنسبة {slow}٪."), 7, skills.rising(slow=(15, 5)),
    lambda slow: skills.leaves(2, move_speed=-slow))


def tier(building, level):
    """The level of the Keep that this level of a building belongs to."""
    allowed = ALLOWED.get(building.key)
    unlocked = next(index for index, count in enumerate(allowed, 1) if count) if allowed else 1
    return min(CENTRE_LEVELS, unlocked + level - 1) if building.levels < CENTRE_LEVELS else level


def gun(level, attack, interval, reach, blow, layers=Layer.BOTH):
    return dict(Defense_Attack=grown(attack, level, 0.27), Defense_Attack_Speed=interval, Defense_Range=reach,
                Defense_Attack_Type=blow, Attack_Target=layers, War_Type=1)


def evolutions(building, level):
    others = [(BUILDINGS[key].id, level) for key in SPECIALISTS if key != building.key]
    return entries(others) if level >= SPECIALISE_AT else None


def mine(level):
    hourly = curve(1800, 1.5, level)
    return dict(Resource_Productivity=hourly, Resources_Stored=tidy(hourly * level * 0.75))


def duties(building, level):
    """The attributes that make this kind of building what it is."""
    match building.kind:
        case Kind.CENTRE:
            counts = [(BUILDINGS[key].id, allowed[level - 1]) for key, allowed in ALLOWED.items() if allowed[level - 1]]
            return dict(Number_Of_Buildings=entries(counts))
        case Kind.ALTAR:
            return dict(Hero_Max_Number=8 + 4 * level, Resurrection=40 + 8 * level)
        case Kind.BARRACKS:
            return dict(Soldiers_Total_Number=15 + 5 * level, Shorten_Time=5 * (level - 1), Defense_Range=10)
        case Kind.GOLD_MINE | Kind.CRYSTAL_MINE:
            return mine(level) | dict(Resource_Type=1 if building.kind == Kind.GOLD_MINE else 2)
        case Kind.GOLD_STORE | Kind.CRYSTAL_STORE:
            return dict(Resources_Stored=STORE[level - 1], Resource_Type=1 if building.kind == Kind.GOLD_STORE else 2)
        case Kind.SPELL_ROOM:
            return dict(MaxBuyMagicKind=level)
        case Kind.HERO_SITE:
            return dict(HeroAddin=4 * level, Defense_Range=12 + level // 2)
        case Kind.GUILD_HOUSE:
            return dict(Soldiers_Total_Number=20, MaxBuyMagicKind=2)
        case Kind.WATCHTOWER:
            return gun(level, 42, 1000, 13, Blow.PIERCING) | dict(Building_Evolution=evolutions(building, level))
        case Kind.ARROW_TOWER:
            return gun(level, 50, 800, 16, Blow.PIERCING) | dict(Attack_Favorite=Prefers.FLYERS,
                                                                Building_Evolution=evolutions(building, level))
        case Kind.CANNON_TOWER:
            return gun(level, 70, 3000, 17, Blow.SIEGE, Layer.GROUND) | dict(
                Defense_Range2=4, AOE_Type=2, AOE_Range=3, AOE_Number=8, Building_Evolution=evolutions(building, level))
        case Kind.MAGIC_TOWER:
            return gun(level, 32, 1600, 10, Blow.MAGIC) | dict(AOE_Type=1, AOE_Number=4,
                                                              Building_Evolution=evolutions(building, level))
        case Kind.BOMB:
            return dict(Defense_Attack=260, Defense_Attack_Type=Blow.PLAIN, Defense_Range=4, Defense_Range2=1,
                        AOE_Number=10, Attack_Target=Layer.GROUND)
        case Kind.SNARE:
            return dict(SkillID=SNARE_SKILL, Defense_Range=5, Defense_Range2=2, Attack_Target=Layer.BOTH)
        case Kind.TOTEM:
            return dict(Defense_Range=5 + level, Defense_Range2=5 + level, Defense_Attack_Speed=13000 - 1000 * level,
                        Trigger_count=level, Attack_Target=Layer.BOTH)
    return {}


def fighting_power(building, stage):
    """What a building adds to battle power. Up to the keep's third level it grows with the level; from there on
    faster, so that the later levels of a city, which take days, weigh as much as the first hours' many small steps.
    Defences weigh three times as much, and so does the keep, which takes the longest jobs. The keep also carries the
    standing that a city has from its first day, as much as a first hour's recruit, since the wisp that every city
    begins with is worth nothing until it is fed."""
    power = POWER_STEP * stage * max(1, stage / STEEPER_FROM) ** POWER_GROWTH
    if stage <= len(FIRST_HOURS_POWER) and building.kind != Kind.CENTRE:
        power = FIRST_HOURS_POWER[stage - 1]  # until the usual rule overtakes it
    weight = 3 if building.kind in ATTACK_SOUNDS or building.kind == Kind.CENTRE else 1
    return round(power) * weight + (KEEP_STANDING if building.kind == Kind.CENTRE else 0)


def level_row(building, level):
    stage = tier(building, level)
    currency, dearness = PRICES[building.key]
    is_centre = building.kind == Kind.CENTRE
    price = CENTRE_GOLD.get(level) if is_centre else None
    seconds = CENTRE_SECONDS.get(level) if is_centre else None
    row = E("Level", {currency: price or tidy(JOB_PRICE[stage - 1] * dearness)}, duties(building, level), Lvl=level,
            Upgrade_Time=0 if building.kind in INSTANT else seconds or JOB_SECONDS[stage - 1] * (2 if is_centre else 1),
            Upgrade_Condition=None if is_centre or level == 1 else entries([(BUILDINGS["centre"].id, stage)]))
    if building.kind not in SCENERY:
        is_wall = building.kind == Kind.WALL
        row.add(Defense_Hp=tidy(grown(HIT_POINTS.get(building.kind, USUAL_HIT_POINTS), stage, 0.35 if is_wall else 0.28)),
                Defense_Type=Armour.WALL if is_wall else Armour.MASONRY, Hp_Amplification=50,
                Fighting_Power=level if is_wall else fighting_power(building, stage))
    return row


def building_row(building):
    type_, subtype = building.kind.value
    return E("Building", [level_row(building, level) for level in levels(building.levels)], Id=building.id,
             DependBaseId=BUILDINGS["watchtower"].id if building.key in SPECIALISTS else None,
             NameId=say(*building.name), TextId=say(*building.about), Type=type_, SubType=subtype,
             Size=building.outer_width, Lattice1=building.width, Lattice2=building.road,
             Lattice3=0 if building.kind in SCENERY | HIDDEN else DROP_MARGIN, Choose_Sound=SOUND["select"],
             Attack_Sound=SOUND.get(ATTACK_SOUNDS.get(building.kind)), Death_Sound=SOUND["collapse"])


table("Building.xml", map(building_row, BUILDINGS.values()), root=E("Buildings", Thread1=200, Thread2=500, Thread3=1000))


# ---- The shop

# cheapest first, as the treasure page lists them; the product ids of config.xml's "CashShopSeq" follow this order
GEM_PACKS = ((0.99, 100), (1.99, 230), (2.99, 300), (4.99, 600), (9.99, 1300), (19.99, 2800), (49.99, 7500))
STORE_SHARES = ((0.1, ("A tenth of your stores", "عُشر مخازنك")), (0.5, ("Half of your stores", "نصف مخازنك")),
                (1, ("Fill your stores", "املأ مخازنك")))
# gift pack id (as the bag's gift table numbers it), how it counts (0 or 1), gems, packs
SHOP_PACKS = ((1, 0, 60, 1), (2, 1, 90, 1), (3, 1, 120, 1), (4, 0, 150, 1))
SHIELDS = ((1, 50, ("Day Shield", "درع يوم")), (2, 90, ("Two-Day Shield", "درع يومين")), (7, 280, ("Week Shield", "درع أسبوع")))


def shop_icon(name, *drawing):
    return icons.emit(f"icon/shop/{name}.png", *drawing, size=192)


def tab(number, name, icon, goods):
    return E("Tab", goods, Type=number, NameId=say(*name), Img1=shop_icon(f"tab_{number}", icon))


def buildings_of(number):
    return [E("Good", Id=BUILDINGS[key].id, Icon=BUILDINGS[key].picture) for key in ALLOWED if BUILDINGS[key].tab == number]


def treasures():
    for size, (price, gems) in enumerate(GEM_PACKS, 1):
        yield E("Good", Buy_Gem=[price, gems], Icon=shop_icon(f"4_3_{size}", "gem_pile" if gems > 500 else "gem"))
    for number, attribute, wording, drawings in (
            (1, "Buy_Gold", ("%d gold", "%d ذهب"), (("gold",), ("gold_pile",), ("chest_open", GOLD))),
            (2, "Buy_Crystal", ("%d crystal", "%d بلّور"), (("crystal",), ("pouch", "crystal"), ("chest", CRYSTAL)))):
        for size, ((share, name), drawing) in enumerate(zip(STORE_SHARES, drawings), 1):
            yield E("Good", {attribute: share}, NameId2=say(*name), TextId=say(*wording),
                    Icon=shop_icon(f"4_{number}_{size}", *drawing))
    yield E("Good", Buy_Famer=1, NameId2=say("Builder", "بنّاء"), TextId=say("One more job at a time", "عمل إضافي في الوقت نفسه"),
            Icon=shop_icon("4_builder", "build"))
    for pack_id, kind, gems, packs in SHOP_PACKS:
        colour, _, name, _ = GIFTS[pack_id]
        yield E("Good", Buy_GiftBag=[pack_id, kind, gems, packs], NameId2=say_pack(*name),
                TextId=say_pack("%d pack, once only", "%d حزمة، مرة واحدة فقط"),
                Icon=shop_icon(f"4_gift_{pack_id}", "gift", colour))
    yield E("Good", Buy_NameCard=[48, 0, 200, 1], NameId2=say("Name Scroll", "لفافة الاسم"),
            TextId=say("Change your name", "غيّر اسمك"), Icon=shop_icon("4_name", "quill"))


def shields():
    for (days, gems, name), colour in zip(SHIELDS, (GREEN, BLUE, PURPLE)):
        yield E("Good", Buy_Protect=[gems, days], NameId2=say(*name), Icon=shop_icon(f"5_{days}", "shield", colour),
                TextId=say("Nobody can attack your city.", "لا يستطيع أحد مهاجمة مدينتك."))


table("Shop_config.xml",
      tab(ECONOMY, ("Economy", "الاقتصاد"), "home", buildings_of(ECONOMY)),
      tab(MILITARY, ("Army and Defence", "الجيش والدفاع"), "tower", buildings_of(MILITARY)),
      tab(DECORATION, ("Decorations", "الزينة"), "flag", buildings_of(DECORATION)),
      tab(4, ("Treasure", "الكنوز"), "gem_pile", treasures()),
      tab(5, ("Shields", "الدروع"), "shield", shields()))


# ---- Heroes bound to towers: each quality of hero feeds one of a tower's three bonuses

BINDING_EXP = (5, 40, 120, 300, 700, 1500, 3000)

_ATTACK = (("Attack +{n}%", "الهجوم +{n}٪"), lambda level: 6 * level, lambda n: dict(Defense_Attack=n))
_HEALTH = (("Hit points +{n}%", "نقاط الحياة +{n}٪"), lambda level: 10 * level, lambda n: dict(Defense_Hp=n))
_SPEED = (("Attack speed +{n}%", "سرعة الهجوم +{n}٪"), lambda level: 23 + 11 * level, lambda n: dict(Defense_Attack_Speed=n))
_SALVO = (("{n}% chance of a second shell", "فرصة {n}٪ لقذيفة ثانية"), lambda level: 10 * level,
          lambda n: dict(Fired_2Shots=n, Shells_Number=2))
_CHILL = (("Numbing Bolt, level {n}", "صاعقة مخدِّرة، المستوى {n}"), lambda level: level,
          lambda n: dict(SkillId=skills.skill_id(CHILL_SKILL, n)))

# In the order ballista, bombard, spire.
BINDINGS = ((_HEALTH, _ATTACK, _SPEED), (_HEALTH, _ATTACK, _SALVO), (_HEALTH, _ATTACK, _CHILL))


def binding_rows(wording, amount, attributes):
    for level, exp in enumerate(BINDING_EXP, 1):
        following = min(level + 1, len(BINDING_EXP))
        yield E("Level", attributes(amount(level)), Exp=exp, TextId=say(*wording, n=amount(level)),
                NameId=say(*wording, n=amount(following)))


table("BuildingBindHero.xml", [E("Binding", binding_rows(*bonus), Type1=tower, Type2=quality)
                               for tower, bonuses in enumerate(BINDINGS) for quality, bonus in enumerate(bonuses)])
