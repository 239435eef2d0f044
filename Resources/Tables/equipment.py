"""What heroes wear: runes, forged gear and hallows."""

from forge import E, icons, picture, table
from forge.draw import BLUE, COPPER, GOLD, GREEN, ORANGE, PURPLE, RED, SKY, STEEL
from Tables import _skills as skills
from Tables._common import Wordings, curve, levels
from Tables._items import Sells, Use, item, rune_item
from Tables._skills import passive, rising

say = Wordings(105000)

# ---- Runes: four of one family, one in each position, grant the family's skill

RUNE_LEVELS = 5
POSITIONS = (("North", "الشمال"), ("East", "الشرق"), ("South", "الجنوب"), ("West", "الغرب"))
RUNES = (
    (RED, ("Rune of Might", "رمز القوة"), ("Full set: attack +{n}%.", "الطقم الكامل: الهجوم +{n}٪."), rising(n=(6, 4)),
     lambda n: passive(attack=n)),
    (GREEN, ("Rune of Life", "رمز الحياة"), ("Full set: hit points +{n}%.", "الطقم الكامل: نقاط الحياة +{n}٪."), rising(n=(8, 5)),
     lambda n: passive(max_hp=n)),
    (SKY, ("Rune of Wind", "رمز الريح"), ("Full set: attack speed +{n}%.", "الطقم الكامل: سرعة الهجوم +{n}٪."), rising(n=(skills.LEAST_HASTE, 7)),
     lambda n: passive(attack_speed=n)),
    (PURPLE, ("Rune of Thorns", "رمز الشوك"), ("Full set: returns {n}% of damage.", "الطقم الكامل: يردّ {n}٪ من الضرر."),
     rising(n=(5, 3)), lambda n: passive(reflect=n)),
)

RUNE_ITEMS = []  # their rows of the item table


def rune_groups(number, colour, name, about, values, attributes):
    icon = icons.emit(f"icon/Posy/{number}.png", "rune", colour, number - 1)
    family = skills.family(say, skills.mark(skills.RUNE_MARKS, number - 1), name, icon, about, RUNE_LEVELS, values, attributes)
    for position, (english, arabic) in enumerate(POSITIONS, 1):
        group = E("Rune", Position=position, NameID=say(*name), Icon=number)
        for level in levels(RUNE_LEVELS):
            item_id, description = rune_item(number, position, level), say(*about, **values(level))
            group.add(E("Level", Id=item_id, Lvl=level, SkillId=skills.skill_id(family, level), Attack=curve(8, 1.8, level),
                        Hp=curve(100, 1.8, level), Essence=curve(25, 3, level), TxtID=description))
            RUNE_ITEMS.append(item(item_id, say(f"{name[0]} {level}, {english}", f"{name[1]} {level}، {arabic}"), description, number,
                                   None, Use.NOTHING, min(level, 4), curve(40, 3, level), SellType=Sells.BLUE_ESSENCE))
        yield group


table("Equipment.xml", [rune_groups(number, *rune) for number, rune in enumerate(RUNES, 1)])

# The board's first level is reached by unlocking it; every second level then takes stronger runes.
table("Inscription.xml", [E("Level", Lvl=level, Attack=10 * level, Hp=150 * level, Crystal=curve(8000, 1.6, level),
                            Essence=curve(1000, 1.6, level), LvlMax=(level + 1) // 2, StarNeed=4 + (level - 1) // 2)
                          for level in levels(2 * RUNE_LEVELS)])


# ---- Forged gear

GEAR_LEVELS = 5
GEAR_SLOTS = (
    ("armour", ("Cuirass", "درع صدر"), dict(HP=300, Tenacity=10)),
    ("helmet", ("Helm", "خوذة"), dict(HP=150, Roquet=60)),
    ("bracers", ("Bracers", "واقيا ساعد"), dict(Attack=25, Crit=12)),
    ("boots", ("Boots", "حذاء"), dict(Attack=10, Dodge=60, Hit_DMG=2)),
)
METALS = ((COPPER, ("Bronze", "من البرونز")), (STEEL, ("Steel", "من الفولاذ")), (BLUE, ("Moonsilver", "من فضة القمر")),
          (GOLD, ("Sunforged", "من سبك الشمس")))


def jewel_id(slot, quality, level):
    return 5000 + 100 * slot + 10 * quality + level


def gear_rows():
    for slot, (drawing, piece, bonuses) in enumerate(GEAR_SLOTS, 1):
        for quality, (colour, metal) in enumerate(METALS, 1):
            icon = f"{drawing}_{quality}"
            icons.emit(f"icon/equip/{icon}.png", drawing, colour)
            for level in levels(GEAR_LEVELS):
                strength = 1.6 ** (quality - 1) * (1 + 0.25 * (level - 1))
                yield E("Jewel", {name: round(value * strength) for name, value in bonuses.items()},
                        JewelryID=jewel_id(slot, quality, level), Equip=slot, Quality=quality, Enhancedlevel=level, Icon=icon,
                        NextlevelID=jewel_id(slot, quality, level + 1) if level < GEAR_LEVELS else None,
                        NameID=say(f"{metal[0]} {piece[0]}", f"{piece[1]} {metal[1]}"),
                        Describe=say("Gear from the forge. Any hero can wear it.", "عتاد من المسبك يصلح لأي بطل."),
                        Consume=curve(10 * quality, 2, level), Sell=curve(4 * quality, 2, level),
                        Sellbluecrystal=curve(150 * quality, 2, level))


table("JewelryProperties.xml", gear_rows())

SMITHS = ((("Apprentice", "المتدرّب"), GREEN), (("Journeyman", "الصانع"), BLUE), (("Master Smith", "كبير الحدّادين"), PURPLE),
          (("Ember Smith", "حدّاد الجمر"), ORANGE), (("Forge Master", "سيّد المسبك"), GOLD))

table("Jewelryextraction.xml",
      [E("Worker", ID=number, NameID=say(*name), Face=picture(f"icon/forge/{number}.png", icons.tile("build", colour)),
         Consume=curve(500, 2.2, number), Diamond=curve(10, 2.2, number)) for number, (name, colour) in enumerate(SMITHS, 1)],
      root=E("Forge", mingrid=30, maxgrid=100, Unlock=50, Armor=1, Helmet=3, Bracers=6, shoes=9))
table("Debrisexchange.xml", [E("Offer", JewelryID=jewel_id(slot, quality, 1), Num=curve(40, 4, quality - 1))
                             for quality in (3, 4) for slot in levels(len(GEAR_SLOTS))])


# ---- Hallows, which only awakened heroes carry

HALLOW_LEVELS = 5
_BY_DUNGEON, _BY_WAVES, _BY_TRIAL, _BY_POWER = range(1, 5)

# drawing, colour, name, unlock kind and number, how that reads, description, numbers, effect
HALLOWS = (
    ("lamp", GOLD, ("The First Lantern", "الفانوس الأول"), _BY_DUNGEON, 8,
     ("Win three stars in dungeon {n}.", "احصل على ثلاث نجوم في الوكر {n}."),
     ("Gains rage {n}% faster.", "يكسب الغضب أسرع بنسبة {n}٪."), rising(n=(10, 6)), lambda n: passive(rage_gain=n)),
    ("amulet", GREEN, ("Warden's Charm", "تميمة الحارس"), _BY_WAVES, 10, ("Survive monster siege {n}.", "اصمد في حصار الوحوش {n}."),
     ("Takes {n}% less damage.", "يتلقى ضررًا أقل بنسبة {n}٪."), rising(n=(6, 3)), lambda n: passive(damage_taken=-n)),
    ("ring", RED, ("Duellist's Ring", "خاتم المبارز"), _BY_TRIAL, 5, ("Pass hero trial {n}.", "اجتز اختبار الأبطال {n}."),
     ("Critical rating +{n}.", "معدل الضربة الحرجة +{n}."), rising(n=(100, 60)), lambda n: passive(crit=n)),
    ("crown", PURPLE, ("Crown of Embers", "تاج الجمر"), _BY_POWER, 25000, ("Reach {n} battle power.", "ابلغ قوة قتالية {n}."),
     ("Attack and hit points +{n}%.", "الهجوم ونقاط الحياة +{n}٪."), rising(n=(5, 3)), lambda n: passive(attack=n, max_hp=n)),
)


def hallow_row(number, drawing, colour, name, unlock, needed, condition, about, values, attributes):
    icon = picture(f"icon/hallow/{number}.png", icons.tile(drawing, colour))
    family = skills.family(say, skills.mark(skills.HALLOW_MARKS, number - 1), name, icon, about, HALLOW_LEVELS, values, attributes)
    return E("Hallow", [E("Level", Id=10 * number + level, NextId=10 * number + level + 1 if level < HALLOW_LEVELS else 0,
                          Merit=curve(500, 2, level), BattlePower=100 * level, Desc=say(*about, **values(level)),
                          SkillId=skills.skill_id(family, level)) for level in levels(HALLOW_LEVELS)],
             Id=number, MaxEquippedNumber=2, UnlockId=unlock, UnlockNumber=needed, NameId=say(*name),
             openDesc=say(*condition, n=needed), Icon=icon, UIIcon=icons.emit(f"icon/hallow/{number}_large.png", drawing, colour, size=256))


table("Hallow.xml", [hallow_row(number, *hallow) for number, hallow in enumerate(HALLOWS, 1)])
