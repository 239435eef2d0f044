"""Soldiers, spells, and how well each kind of blow does against each kind of armour."""

from forge import E, icons, picture, table
from forge.draw import BLUE, EARTH, GOLD, GREEN, ORANGE, PURPLE, RED, SKY
from Sound.library import SOUND
from Tables import _skills as skills
from Tables._common import Armour, Blow, Layer, Wordings, curve, entries, grown, levels, tidy
from Tables._roster import BUILDINGS, MELEE, SOLDIERS, SPELLS, Visual
from Tables._skills import Reaches, around, fixed, friends, leaves, repeats, rising

say = Wordings(101000)

# Every pair that is not listed does full damage.
RATIOS = {
    Blow.BLADE: {Armour.LIGHT: 1.25, Armour.WARDED: 1.25},
    Blow.PIERCING: {Armour.LIGHT: 1.25, Armour.HEAVY: 0.75, Armour.WARDED: 1.5, Armour.WALL: 0.5},
    Blow.MAGIC: {Armour.HEAVY: 1.5, Armour.WARDED: 0.5},
    Blow.SIEGE: {Armour.LIGHT: 1.25, Armour.MASONRY: 1.5, Armour.HEROIC: 0.75, Armour.WALL: 8},
}
_TYPES = range(8)

table("AttackRatio.xml", [E("Attack", [E("Defense", DefenseType=armour, Ratio=RATIOS.get(blow, {}).get(armour, 1))
                                       for armour in _TYPES], AttackType=blow) for blow in _TYPES])

BLOW_SOUNDS = {Blow.BLADE: "sword", Blow.PIERCING: "arrow", Blow.MAGIC: "fire", Blow.SIEGE: "smash"}


def soldier_level(soldier, level):
    """A level carries the price and the time of the upgrade that leaves it."""
    upgrades = level < soldier.levels
    return E("Level", Lvl=level, HP=grown(soldier.hp, level), Attack=grown(soldier.attack, level),
             BuildTime=2 * soldier.space, BuildCrystal=tidy(10 * soldier.space * 1.4 ** (level - 1)),
             UpgradeTime=curve(20, 4, level) if upgrades else 0,
             UpgradeMoney=curve(800 * soldier.space ** 0.5, 3.5, level) if upgrades else 0,
             TextId=say(*soldier.about), donate_Value=soldier.space * (4 + level), Roquet=50 * level, Crit=10 * level)


def soldier_row(soldier):
    grounded = soldier.range == MELEE and soldier.moves == Layer.GROUND
    needs = [(SOLDIERS[soldier.needs[0]].id, soldier.needs[1])] if soldier.needs else []
    return E("Soldier", [soldier_level(soldier, level) for level in levels(soldier.levels)], Id=soldier.id,
             NameId=say(*soldier.name), Icon_s=soldier.portrait, Icon=soldier.picture, Space=soldier.space,
             Range=soldier.range, Attack_Speed=soldier.interval, Attack_Type=soldier.blow, Defense_Type=soldier.armour,
             Range_Target=soldier.prefers, Attack_Favorite=soldier.prefers,
             Attack_Target=Layer.GROUND if grounded else Layer.BOTH, Move_Type=soldier.moves, Move_Speed=soldier.speed,
             NeedLvl=entries(needs), Attack_Sound=SOUND[BLOW_SOUNDS[soldier.blow]], Death_Sound=SOUND["fall"],
             Birth_Sound=SOUND["deploy"])


table("Soldier.xml", map(soldier_row, SOLDIERS.values()))


# ---- Spells

# The rows that a spell's information page can show, by the field that they show.
PAGE_ROWS = dict(FixedAssault=1, FixedBlood=3, Invincible=7, AddSpeed=8, AddMove=9, AddAttack=10, MagicTime=12, EffectTime=16)
_DAMAGE_PAGE = lambda damage, **_: dict(FixedAssault=damage)

# key -> icon, colour, sound, description, its numbers by level, what the skill does, and what the page shows.
SPELL_RULES = {
    "firebird": ("wing", ORANGE, "fire",
                 ("A bird of flame that you steer. It burns what lies below for {damage} damage a second.",
                  "طائر من لهب توجّهه بنفسك، يحرق ما تحته بضرر {damage} في الثانية."), rising(damage=(90, 40)),
                 lambda spell, damage: around(spell.radius, 8) | fixed(damage * 2 // 5) | repeats(spell.seconds, 0.4), _DAMAGE_PAGE),
    "arrow_storm": ("bow", EARTH, "arrow",
                    ("Arrows rain on an area for {damage} damage a second.", "تنهمر السهام على منطقة بضرر {damage} في الثانية."),
                    rising(damage=(90, 40)),
                    lambda spell, damage: around(spell.radius, 15) | fixed(damage) | repeats(spell.seconds), _DAMAGE_PAGE),
    "mending": ("heal", GREEN, "heal",
                ("Your troops in the ring regain {amount} hit points a second.", "تستعيد قواتك داخل الحلقة {amount} نقطة حياة في الثانية."),
                rising(amount=(50, 30)),
                lambda spell, amount: friends(spell.radius, 20) | fixed(-amount) | repeats(spell.seconds),
                lambda amount: dict(FixedBlood=amount)),
    "frost_wisps": ("snow", SKY, "frost",
                    ("Wisps that you steer. They deal {damage} damage a second and slow the attacks of foes and towers.",
                     "أطياف توجّهها بنفسك، تُلحق ضرر {damage} في الثانية وتبطئ هجمات الأعداء والأبراج."), rising(damage=(50, 25)),
                    lambda spell, damage: around(spell.radius, 10) | fixed(damage) | repeats(spell.seconds)
                    | leaves(3, attack_speed=-80, move_speed=-80), _DAMAGE_PAGE),
    "war_cry": ("attack", RED, "horn_call",
                ("Your troops in the ring hit {boost}% harder and move {boost}% faster.",
                 "تضرب قواتك داخل الحلقة أقوى بنسبة {boost}٪ وتتحرك أسرع بنسبة {boost}٪."), rising(boost=(30, 10)),
                lambda spell, boost: friends(spell.radius, 30) | repeats(spell.seconds) | leaves(4, attack=boost, move_speed=boost),
                lambda boost: dict(AddAttack=boost / 100, AddMove=boost / 100)),
    "whirlwind": ("refresh", BLUE, "swing",
                  ("Draw its path with your finger. It grinds even walls for {damage} damage a second.",
                   "ارسم مسارها بإصبعك. تطحن حتى الأسوار بضرر {damage} في الثانية."), rising(damage=(200, 70)),
                  lambda spell, damage: around(spell.radius, 12, Reaches.EVERYTHING) | fixed(damage * 2 // 5)
                  | repeats(spell.seconds, 0.4), _DAMAGE_PAGE),
    "meteors": ("flame", PURPLE, "explosion",
                ("Meteors smash everything in an area for {damage} damage a second.",
                 "تحطّم النيازك كل ما في المنطقة بضرر {damage} في الثانية."), rising(damage=(450, 160)),
                lambda spell, damage: around(spell.radius, 25, Reaches.EVERYTHING) | fixed(damage) | repeats(spell.seconds),
                _DAMAGE_PAGE),
    "aegis": ("shield", GOLD, "empower",
              ("Your troops in the ring take no damage for {seconds} seconds.", "لا تتلقى قواتك داخل الحلقة أي ضرر لمدة {seconds} ثوانٍ."),
              rising(seconds=(3, 1)), lambda spell, seconds: friends(spell.radius, 20) | leaves(seconds, immune=1),
              lambda seconds: dict(Invincible=seconds)),
}
SPELL_SKILLS = {key: skills.mark(skills.SPELL_MARKS, index) for index, key in enumerate(SPELLS)}

_SOUND_AT_CAST, _SOUND_AT_LANDINGS = 1, 2


def spell_row(spell):
    icon, colour, sound, about, values, effect, page = SPELL_RULES[spell.key]
    picture(spell.picture, icons.tile(icon, colour))
    family = skills.family(say, SPELL_SKILLS[spell.key], spell.name, spell.picture, about, spell.levels, values,
                           lambda **numbers: effect(spell, **numbers))
    row = E("Magic", SkillID=spell.id, BuildLevel=spell.room_level, ImageIcon=spell.picture, Coexist=1, CoexistCD=20,
            SoundID=SOUND[sound], BroadcastID=_SOUND_AT_LANDINGS if spell.visual == Visual.FALLING_RAIN else _SOUND_AT_CAST,
            Display=[PAGE_ROWS[field] for field in (*page(**values(1)), "MagicTime")])
    for level in levels(spell.levels):
        upgrades = level < spell.levels
        row.add(E("Level", page(**values(level)), NameID=say(*spell.name), TextId=say(*about, **values(level)),
                  SkillID=skills.skill_id(family, level), Range=spell.radius, MagicTime=spell.seconds,
                  Gold=curve(150 * spell.room_level, 1.4, level), UpgradeTime=curve(30 * spell.room_level, 3, level) * upgrades,
                  UpgradeGold=curve(1200 * spell.room_level, 3, level) * upgrades,
                  UpgradeBuildLevel=min(BUILDINGS["spell_room"].levels, max(spell.room_level, level + 1))))
    return row


table("Magic.xml", map(spell_row, SPELLS.values()))
