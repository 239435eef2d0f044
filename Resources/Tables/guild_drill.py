"""The spell that a Shield Drill bought from the guild casts where it is laid: a ring in which the player's troops take
less damage. The spell workshop does not sell it."""

from forge import E, icons, picture, table
from forge.draw import BLUE
from Sound.library import SOUND
from Tables import _skills as skills
from Tables._common import Wordings, levels
from Tables._skills import friends, leaves, repeats
from Tables.guild import RESEARCH_STEP, SHIELD_DRILL

say = Wordings(78000)
ABOUT = ("Your troops in the ring take {less}% less damage.", "تتلقى قواتك داخل الحلقة ضررًا أقل بنسبة {less}٪.")
MOST_TROOPS = 40
MAGIC_TIME_ROW = 12  # of the spell's information page

picture(SHIELD_DRILL.picture, icons.tile("shield", BLUE))
family = skills.family(say, skills.mark(skills.SPELL_MARKS, 40), SHIELD_DRILL.name, SHIELD_DRILL.picture, ABOUT,
                       SHIELD_DRILL.levels, lambda level: dict(less=RESEARCH_STEP * level),
                       lambda less: friends(SHIELD_DRILL.radius, MOST_TROOPS) | repeats(SHIELD_DRILL.seconds)
                       | leaves(2, damage_taken=-less))
table("Magic.xml", [E("Magic", [E("Level", NameID=say(*SHIELD_DRILL.name), TextId=say(*ABOUT, less=RESEARCH_STEP * level),
                                  SkillID=skills.skill_id(family, level), Range=SHIELD_DRILL.radius,
                                  MagicTime=SHIELD_DRILL.seconds) for level in levels(SHIELD_DRILL.levels)],
                      SkillID=SHIELD_DRILL.id, BuildLevel=0, ImageIcon=SHIELD_DRILL.picture, Hide=1, Coexist=1, CoexistCD=20,
                      SoundID=SOUND["empower"], BroadcastID=1, Display=[MAGIC_TIME_ROW])])
