"""The vocabulary in which skills are written. A skill's attributes are the union of a few of these dicts."""

from enum import IntEnum, IntFlag

from forge import E, table
from Tables._common import Layer, Prefers, levels

# A family's mark is also the id of its level 1, and the other levels follow it.
HERO_MARKS, TALENT_MARKS, RUNE_MARKS, HALLOW_MARKS, SPELL_MARKS, BUILDING_MARKS, TERRITORY_MARKS = range(1001, 8001, 1000)
_MARK_STEP = 20
WHOLE_BATTLE = 3600
# Units act five times a second, so more attack speed counts only once it saves a whole turn: this much, for a hero.
LEAST_HASTE = 25


class When(IntEnum):
    RAGE_FULL, BATTLE_START, DYING, ATTACKING, HIT = 0, 2, 3, 4, 5


class Side(IntEnum):
    FOES, FRIENDS = 0, 1


class Reaches(IntFlag):
    SOLDIERS, BUILDINGS, HEROES, WALLS = 1, 2, 4, 8
    UNITS, ALL_BUT_WALLS, EVERYTHING = 5, 7, 15


class Buffer(IntEnum):
    """A lasting effect. The values of most are percentages."""

    DAMAGE_TAKEN, HURT_SHARE, IMMUNE, STUN, RAGE_GAIN, RAGE, MOVE_SPEED, ATTACK, LIFE_STEAL, REFLECT = range(1, 11)
    REVIVE, ATTACK_SPEED, MAX_HP = 11, 12, 13
    ACCURACY, DODGE, CRIT = 20, 21, 22
    BURN = 31


_CAST_SELF, _CAST_AROUND, _CAST_TARGET = 0, 1, 2
_SHARE_OF_ATTACK = 1
_FAR = 16

ON_SELF = dict(Cast_Type=_CAST_SELF, Target_Type=Side.FRIENDS)
# The caster is seen to strike, and the hits show when the skill's effect lands.
WOUND_UP = dict(Action=1)


def mark(first, index):
    return first + _MARK_STEP * index


def skill_id(family, level):
    return family + level - 1


def at_target(radius=0, most=0):
    """The caster's present target, and up to `most` others within the radius of it."""
    return dict(Cast_Type=_CAST_TARGET, Attack_Favorite=Prefers.CURRENT_TARGET, cast_distance=_FAR, Cast_Range=radius,
                Cast_MaxEffectNum=most, GameObjectType=Reaches.ALL_BUT_WALLS)


def around(radius, most, reaches=Reaches.ALL_BUT_WALLS):
    return dict(Cast_Type=_CAST_AROUND, Cast_Range=radius, Cast_MaxEffectNum=most, GameObjectType=reaches)


def friends(radius, most):
    """The most wounded are served first."""
    return around(radius, most, Reaches.UNITS) | dict(Target_Type=Side.FRIENDS, Attack_Favorite=Prefers.WEAKEST)


def strikes(percent):
    return dict(FormulaID=_SHARE_OF_ATTACK, Enhance=percent)


def heals(percent):
    return strikes(-percent)


def fixed(amount):
    """Damage that does not depend on the caster; a negative amount heals. Enhance only carries the sign."""
    return dict(DamageValue=amount, Enhance=100 if amount > 0 else -100)


def repeats(seconds, every=1.0):
    """Strikes at once and then at each interval, seconds / every times in all."""
    return dict(MagicLastTime=round((seconds - every / 2) * 1000), MagicHeartbeatTime=round(every * 1000), BufferRepeat=1)


def leaves(seconds, **buffers):
    return dict(LastTime=round(seconds * 1000), BufferType=[Buffer[name.upper()] for name in buffers],
                BufferValue=list(buffers.values()))


def passive(**buffers):
    """Holds for the whole battle. It stacks, so that it neither blocks nor is blocked by a skill of the same kind."""
    return ON_SELF | leaves(WHOLE_BATTLE, **buffers) | dict(Condition=When.BATTLE_START, BufferAppend=1)


def by_chance(when, percent, cooldown=0):
    return dict(Condition=when, Chance=percent, Cast_cooldownTime=cooldown * 1000)


def family(say, family_mark, name, icon, about, level_count, values, attributes):
    """Registers a skill's levels. `values(level)` names the numbers that `about` quotes and `attributes` takes."""
    for level in levels(level_count):
        numbers = values(level)
        table("Skill.xml", E("Skill", dict(Chance=100, MagicChance=100, Attack_Target=Layer.BOTH) | attributes(**numbers),
                             Id=skill_id(family_mark, level), Mark=family_mark, Lvl=level, NameId=say(*name),
                             TextId=say(*about, **numbers), Icon=icon), unique="Id")
    return family_mark


def rising(**ranges):
    """`values` for numbers given as (on level 1, gain with each level)."""
    return lambda level: {name: first + gain * (level - 1) for name, (first, gain) in ranges.items()}
