"""How each soldier and hero of the roster looks, by its key."""

from dataclasses import replace

from forge.draw import (BLUE, COPPER, CREAM, CRYSTAL, GEM, GOLD, GREEN, IRON, LEATHER, ORANGE, PURPLE, RED, ROOF_BLUE, SKY, SLATE,
                        STEEL, TIMBER, WHITE, YELLOW, polygon, star)
from Scene import _gear as gear
from Scene._bodies import Beast, Person, Wisp

TAN, BROWN, PALE = "#D9A070", "#A56B45", "#F8DCC4"
BLOND, GINGER, RAVEN, SILVER = "#F0C95C", "#D8622B", "#33303F", "#E4E8EE"
FOREST, NIGHT, IVORY = "#3E8546", "#443A6B", "#F6F0DF"
HERO = 1.55  # heroes stand a head taller than soldiers

VILLAGER = Person("#E7D8B4", hair=GINGER, locks="braids", headgear=gear.straw_hat("#E5C063"), robe=True, trim=GREEN, sleeves=WHITE,
                  pack=gear.sack(), scale=1)

SOLDIER_LOOKS = {
    "footman": Person(BLUE, gear.sword(26), headgear=gear.helm(), shield=gear.buckler(BLUE), sleeves=STEEL, trim=CREAM),
    "archer": Person(GREEN, gear.bow(), hair=GINGER, hood=FOREST, iris=FOREST, pack=gear.quiver(), trim=CREAM, scale=1.1),
    "raider": Person(LEATHER, gear.sword(17), hair=RAVEN, skin=TAN, headgear=gear.bandana(RED), pack=gear.sack(), sleeves=TAN, stern=True,
                     trim=RED, scale=1.05),
    "sapper": Person(ORANGE, gear.pick(), beard=TIMBER, headgear=gear.miners_cap(YELLOW), pack=gear.keg(), trim=SLATE, bulk=1.1),
    "ironclad": Person(IRON, gear.club(IRON), skin=STEEL, headgear=gear.great_helm(), pauldrons=STEEL, legs=IRON, trim=BLUE,
                       shield=gear.kite(ROOF_BLUE, STEEL), bulk=1.45, scale=1.55),
    "adept": Person(RED, gear.staff(ORANGE), hair=SILVER, beard=SILVER, headgear=gear.pointed_hat(RED), robe=True),
    "griffin": Beast("#D6A04E", CREAM, "#B9783C", feathers=IVORY, breath=None, scale=1.2),
    "drake": Beast(RED, "#F5CE7A", ORANGE, scale=1.6),
}

VETERAN_LEVEL = 4
_VETERAN_CHANGES = {
    "footman": dict(headgear=gear.helm(GOLD, plume=RED), shield=gear.kite(BLUE), pauldrons=GOLD, trim=GOLD),
    "archer": dict(weapon=gear.bow(GOLD), cape=FOREST, trim=GOLD, pauldrons=GOLD),
    "raider": dict(tunic=SLATE, mask=RED, second_weapon=gear.sword(17)),
    "sapper": dict(weapon=gear.pick(GOLD), headgear=gear.miners_cap(STEEL), pauldrons=STEEL),
    "ironclad": dict(headgear=gear.great_helm(GOLD, SKY, plume=BLUE), pauldrons=GOLD, shield=gear.kite(ROOF_BLUE)),
    "adept": dict(weapon=gear.staff(YELLOW, GOLD), cape=GOLD, pauldrons=GOLD),
    "griffin": dict(hide="#8794AC", wing=IVORY),
    "drake": dict(hide="#8E2F3C", wing=GOLD, horn=GOLD),
}
VETERAN_LOOKS = {key: replace(SOLDIER_LOOKS[key], **changes) for key, changes in _VETERAN_CHANGES.items()}

HERO_LOOKS = {
    "bram": Person("#8A6F4A", gear.club(), beard="#8B5A33", headgear=gear.kettle_hat(STEEL), shield=gear.CELLAR_DOOR, sleeves=IRON, trim=RED,
                   bulk=1.3, scale=HERO),
    "kessa": Person(RED, gear.sword(36), hair=BLOND, iris=BLUE, locks="tail", pauldrons=STEEL, sleeves=CREAM, cape=ROOF_BLUE, scale=HERO),
    "wren": Person("#7C8F3E", gear.bow(TIMBER), hair="#8B4A2B", iris=GREEN, locks="braids", headgear=gear.feathered_cap(FOREST), pack=gear.quiver(),
                   sleeves=LEATHER, scale=HERO),
    "pip": Person(PURPLE, gear.staff(ORANGE), hair=GINGER, headgear=gear.pointed_hat(NIGHT, ORANGE), robe=True, trim=ORANGE, scale=1.4),
    "maren": Person(IVORY, gear.lantern(), hair="#9A8672", hood=WHITE, iris=GEM, robe=True, trim=GEM, cape="#4FA88A", scale=HERO),
    "torvald": Person("#6F7B8A", gear.maul("#A9A49A"), hair=GINGER, beard=GINGER, headgear=gear.helm(IRON, horns=CREAM), sleeves=TAN, skin=TAN,
                      pauldrons=LEATHER, stern=True, bulk=1.35, scale=HERO),
    "isolde": Person(SKY, gear.staff(SKY, SILVER, polygon(0, -52, 6, -41, 0, -32, -6, -41)), hair=SILVER, skin=PALE, iris=BLUE, locks="long",
                     headgear=gear.crown(SKY, BLUE, 14), robe=True, trim=WHITE, cape=ROOF_BLUE, scale=HERO),
    "nyx": Person(SLATE, gear.sword(20, hilt=CRYSTAL), hair=SILVER, skin=PALE, iris=CRYSTAL, hood=NIGHT, mask=SLATE, stern=True, trim=CRYSTAL,
                  second_weapon=gear.sword(20, hilt=CRYSTAL), cape=NIGHT, legs=SLATE, bulk=0.92, scale=HERO),
    "oakheart": Person("#86592F", hair="#6E4625", skin="#A8763F", beard="#6FA84B", glowing_eyes=YELLOW, headgear=gear.leaves("#4E9C40"),
                       pauldrons=GREEN, trim=GREEN, legs=TIMBER, bulk=1.45, scale=1.75),
    "fennick": Person("#2F8C95", gear.hand_cannon(COPPER), hair=SILVER, headgear=gear.goggles, pack=gear.keg(), sleeves=CREAM, trim=COPPER, scale=1.45),
    "aldric": Person(STEEL, gear.sword(32), hair=SILVER, beard=SILVER, iris=BLUE, headgear=gear.helm(STEEL, plume=BLUE), shield=gear.kite(ROOF_BLUE),
                     pauldrons=GOLD, cape=ROOF_BLUE, legs=IRON, stern=True, bulk=1.25, scale=1.65),
    "zahra": Person("#3D55B0", gear.staff(YELLOW, GOLD, polygon(4, -54, -7, -39, -1, -39, -4, -29, 7, -44, 1, -44)), hair=RAVEN, skin=BROWN,
                    iris=GOLD, locks="long", headgear=gear.crown(GOLD, SKY, 6), robe=True, cape=GOLD, sleeves=BROWN, scale=1.6),
    "liora": Person(IVORY, gear.staff(GEM, GOLD, star(0, -41, 8)), hair=BLOND, skin=PALE, iris=GEM, locks="long", headgear=gear.halo, robe=True,
                    wings=WHITE, legs=GOLD, flies=True, scale=HERO),
    "ragna": Person("#9E3328", gear.axe(ORANGE, burning=True), hair=RED, iris=GREEN, locks="braids", headgear=gear.helm(SLATE, horns=GOLD),
                    pauldrons=CREAM, sleeves=PALE, skin=PALE, cape=SLATE, stern=True, bulk=1.12, scale=1.65),
    "vyrax": Beast("#5B4A9E", "#B9A8E8", GEM, breath=GEM, scale=1.75),

    "spark": Wisp(YELLOW, 1.1),
    "flame": Wisp(ORANGE),
    "blaze": Wisp(SKY, 1.45),
    "sun": Wisp(ORANGE, 1.6, rays=True),

    "golem": Person("#5E5560", hair="#4A434E", skin="#766C75", glowing_eyes=ORANGE, stern=True, headgear=gear.crags("#4A434E"), pauldrons="#D9622B",
                    trim=ORANGE, legs="#4A434E", bulk=1.75, scale=2.9),
    "wyrm": Beast("#4D4650", ORANGE, RED, horn=ORANGE, flies=False, scale=3),
    "tyrant": Person(SLATE, gear.sword(42, RED, SLATE), skin=IRON, headgear=gear.great_helm("#4B4F5E", RED, horns=RED), pauldrons="#4B4F5E",
                     cape="#8E2323", trim=RED, legs=SLATE, bulk=1.45, scale=2.7),
}

_AWAKENINGS = {
    "aldric": dict(tunic=IVORY, headgear=gear.helm(GOLD, plume=WHITE), shield=gear.kite(WHITE), weapon=gear.sword(38, YELLOW), cape=RED, aura=YELLOW),
    "zahra": dict(tunic=NIGHT, hair=SILVER, glowing_eyes=SKY, headgear=gear.crown(GOLD, SKY, 16), pauldrons=GOLD, cape=SKY, aura=SKY),
    "liora": dict(wings=YELLOW, pauldrons=GOLD, trim=GEM, headgear=gear.crown(GOLD, GEM), aura=CREAM),
    "ragna": dict(tunic=SLATE, hair=ORANGE, weapon=gear.axe(YELLOW, burning=True), headgear=gear.helm(GOLD, horns=RED), pauldrons=GOLD,
                  wings=ORANGE, cape=None, aura=ORANGE),
    "vyrax": dict(hide="#33304F", belly=GOLD, wing=CRYSTAL, horn=GOLD, breath=CRYSTAL, aura=CRYSTAL),
}
AWAKENED_LOOKS = {key: replace(HERO_LOOKS[key], scale=HERO_LOOKS[key].scale * 1.1, **changes) for key, changes in _AWAKENINGS.items()}
