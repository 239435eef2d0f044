"""What blows, skills, deaths and buffers look and sound like: the files under xml/act/, and node ids 27000 to 27099."""

import itertools

from forge import E, nodes, rows, script
from forge.draw import BLUE, CREAM, CRYSTAL, EARTH, GEM, GOLD, GRASS, ORANGE, PURPLE, RED, SKY, STONE, YELLOW, light
from forge.nodes import Emitter
from Scene import _battle_looks as looks
from Scene._actions import RESULT, action_list, shake, wait
from Scene._bodies import GRAVE
from Scene.effects import (ARROW, ARROW_ART, BLAST, CANNONBALL, CHIP_ART, COIN_ART, COINS, FIRE_RAIN, FIREBALL, FROST_BOLT,
                           LIGHTNING, ember, frames, puff, twinkle)
from Sound.library import SOUND
from Tables import _skills as skills
from Tables._roster import BOSSES, BUILDINGS, FODDER, HEROES, SOLDIERS, Kind
from Tables.army import SPELL_SKILLS
from Tables.buildings import CHILL_SKILL, SNARE_SKILL
from Tables.heroes import SKILL_MARKS

# The game itself asks for these.
CAST_FLASH_LIST, HERO_ARRIVES_LIST, HERO_LEAVES_LIST = 2004, 2045, 2046
HEAL_MARK, REVIVE_MARK = 10000, 10001

_node_id = itertools.count(27000).__next__


# ---- Nodes


def once(draw, count, delay=50, **look):
    return nodes.animation(_node_id(), frames(draw, count), delay, **look)


def shock_wave(colour, cells):
    radius = round(cells * looks.CELL_REACH / 2)
    return nodes.scripted(_node_id(), looks.ring(colour, radius), [script.pop(0.3, 0.15), script.fade_out(0.25, wait=0.2)], scale=2)


def light_pillar(colour):
    return nodes.scripted(_node_id(), looks.pillar(colour), [script.pop(0.15, 0.2, 1), script.fade_out(0.35, wait=0.25)])


def bolt_of(colour, size=36):
    orb = nodes.projectile(_node_id(), ember(colour).sized(size), speed=560)
    return nodes.comet(_node_id(), orb, Emitter(ember(colour), life=(0.2, 0.3), spread=(4, 4), growth=-2.5, interval=0.03))


def spray(pictures, least, most, height):
    """As many pieces as the percentage that it is played with."""
    return nodes.fountain(_node_id(), Emitter(pictures, life=(0.5, 0.8), speed_x=(-90, 90), speed_y=(180, 300), gravity=650,
                                              alpha=(700, 0), frame_time=0.08, at_once=3, interval=0.04, position=(0, height)),
                          least, most)


def collapse(cells):
    dust = Emitter(puff(light(STONE, 0.3)), life=(0.6, 1), radial=(20 * cells, 45 * cells), size=(0.4 * cells, 0.6 * cells),
                   growth=0.8, spread=(10 * cells, 5 * cells), alpha=(400, 0), position=(0, 6 * cells))
    rubble = Emitter(CHIP_ART, life=(0.5, 0.8), speed_x=(-40 * cells, 40 * cells), speed_y=(200, 340), gravity=800, size=(1, 1.8),
                     spin=(90, 400), alpha=(700, 0), bounce=(0.5, 12, 16))
    return nodes.explosion(_node_id(), 3 * cells, dust, rubble)


CUT = once(looks.cut, 4)
PRICK = once(looks.spark_burst(YELLOW, 18, 14), 3)
THUMP = once(looks.spark_burst(ORANGE, 34, looks.CHEST), 4)
ZAP = once(looks.spark_burst(SKY, 30, 16), 4)
GLEAM = once(looks.spark_burst(GOLD, 26, 16), 4)
SCORCH = once(looks.fireball_burst(ORANGE, 36), 6)
BOOM = once(looks.fireball_burst(ORANGE, 96), 8, 60)
DARK_BOOM = once(looks.fireball_burst(PURPLE, 110), 8, 60)
ICE = once(looks.ice_spikes, 8, 80)
THUNDERBOLT = once(looks.thunderbolt, 4, 70)
BRIGHT_WHIRL = once(looks.whirl(YELLOW, 130), 6)
EMBER_WHIRL = once(looks.whirl(RED, 130), 6)
HOLY_BOLT, DARK_BOLT = bolt_of(YELLOW), bolt_of(PURPLE, 48)
QUARREL = nodes.projectile(_node_id(), ARROW_ART, speed=1100, scale=1.4)
CAST_RING = nodes.scripted(_node_id(), looks.rune_circle(GOLD, 70, 6), [script.pop(0.2, 0.3), script.fade_out(0.3, wait=0.3)])
SOUL = nodes.explosion(_node_id(), 5, Emitter(puff(CREAM), life=(0.35, 0.6), radial=(40, 100), size=(0.6, 1), growth=0.6,
                                              position=(0, 20), alpha=(350, 0)))
SPARKS = nodes.fountain(_node_id(), Emitter(twinkle(ORANGE), life=(0.2, 0.35), radial=(70, 160), size=(0.35, 0.6),
                                            position=(0, looks.CHEST)), least=1, most=5)
CRYSTAL_ART = [looks.gem(tone) for tone in (0, 0.25, 0.5, 0.25)]
GOLD_PILLAR, SPIRIT_PILLAR = light_pillar(GOLD), light_pillar(CRYSTAL)
nodes.still(GRAVE, looks.gravestone())


# ---- Blows, hits and deaths


def melee(hit):
    return action_list([RESULT, hit])


def shot(projectile, hit):
    return action_list([projectile, RESULT, hit])


BLADE, MAUL = melee(CUT), melee(THUMP)
BOW, FIRE, FROST, HOLY = shot(ARROW, PRICK), shot(FIREBALL, SCORCH), shot(FROST_BOLT, ZAP), shot(HOLY_BOLT, GLEAM)
STORM = action_list([LIGHTNING], [wait(120), RESULT, ZAP])
BLOWS = dict(
    footman=BLADE, archer=BOW, raider=BLADE, sapper=MAUL, ironclad=MAUL, adept=FIRE, griffin=BLADE, drake=FIRE,
    bram=MAUL, kessa=BLADE, wren=BOW, pip=FIRE, maren=HOLY, torvald=MAUL, isolde=FROST, nyx=BLADE, oakheart=MAUL,
    fennick=shot(CANNONBALL, SCORCH), aldric=BLADE, zahra=STORM, liora=HOLY, ragna=BLADE, vyrax=shot(DARK_BOLT, SCORCH),
    golem=MAUL, wyrm=FIRE, tyrant=MAUL,
    watchtower=BOW, arrow_tower=shot(QUARREL, PRICK), cannon_tower=shot(CANNONBALL, BOOM), magic_tower=STORM,
    bomb=action_list([RESULT]), snare=action_list([RESULT]))

UNIT_HURT, UNIT_DEATH, HERO_DEATH = action_list([SPARKS]), action_list([SOUL]), action_list([SOUL], [SPIRIT_PILLAR])
_SPILLED_GOLD, _SPILLED_CRYSTAL = (action_list([spray(art, 2, 8, 60)]) for art in (COIN_ART, CRYSTAL_ART))
PLUNDER = {Kind.CENTRE: _SPILLED_GOLD, Kind.GOLD_MINE: _SPILLED_GOLD, Kind.GOLD_STORE: _SPILLED_GOLD,
           Kind.CRYSTAL_MINE: _SPILLED_CRYSTAL, Kind.CRYSTAL_STORE: _SPILLED_CRYSTAL}
HARVEST = {Kind.GOLD_MINE: action_list([COINS]), Kind.CRYSTAL_MINE: action_list([spray(CRYSTAL_ART, 3, 30, 30)])}
COLLAPSES = {2: action_list([collapse(2)]), 4: action_list([BOOM], [collapse(4)], [shake(4)]),
             6: action_list([BOOM], [collapse(6)], [shake(12)])}
TRAP_ENDS = {Kind.BOMB: action_list([BOOM], [BLAST], [shake(8)]), Kind.SNARE: action_list([ICE])}


def node_action(node, act=0, hurt=0, dead=0, collect=0):
    rows("xml/act/NodeAction.xml", E("Node", Id=node, act=act, hurt=hurt, dead=dead, collect=collect), unique="Id")


for building in BUILDINGS.values():
    node_action(building.node, BLOWS.get(building.key, 0), PLUNDER.get(building.kind, 0),
                TRAP_ENDS.get(building.kind) or COLLAPSES[building.width], HARVEST.get(building.kind, 0))
for soldier in SOLDIERS.values():
    node_action(soldier.node, BLOWS[soldier.key], UNIT_HURT, UNIT_DEATH)
for hero in (*HEROES.values(), *BOSSES.values(), *FODDER.values()):
    node_action(hero.node, BLOWS.get(hero.key, 0), UNIT_HURT, HERO_DEATH)

# No shipped unit reports one blow as several attacks: splash damage comes as hurts.
rows("xml/act/Aoe.xml", root=E("Nodes"))

# Every other unit takes its sounds from its table, which gives heroes none for a death and shells none for a landing.
rows("xml/act/ActionSound.xml",
     E("Sound", NodeId=BUILDINGS["cannon_tower"].node, befor_act=0, after_act=SOUND["cannon"], act_result=SOUND["explosion"],
       dead=SOUND["collapse"]),
     E("Sound", NodeId=BUILDINGS["bomb"].node, befor_act=0, after_act=0, act_result=0, dead=SOUND["explosion"]),
     E("Sound", NodeId=BUILDINGS["snare"].node, befor_act=0, after_act=0, act_result=0, dead=SOUND["frost"]),
     (E("Sound", NodeId=boss.node, befor_act=0, after_act=SOUND["smash"], act_result=0, dead=SOUND["roar"])
      for boss in BOSSES.values()))


# ---- Skills

action_list([CAST_RING], list_id=CAST_FLASH_LIST)
action_list([SPIRIT_PILLAR], list_id=HERO_ARRIVES_LIST)
action_list([wait(600), SOUL], list_id=HERO_LEAVES_LIST)

_HEAL_GLOW = nodes.particles(_node_id(), Emitter(twinkle(GEM), life=(0.5, 0.8), speed_y=(60, 110), spread=(26, 10), size=(0.6, 1),
                                                 alpha=(500, 0)), count=5)
_QUAKE = shock_wave(EARTH, 4)
SKILL_TRACKS = dict(
    bram=[[RESULT, GOLD_PILLAR]],
    kessa=[[BRIGHT_WHIRL], [wait(120), RESULT]],
    wren=[[QUARREL, RESULT, THUMP]],
    pip=[[FIREBALL, RESULT, BOOM]],
    maren=[[HOLY_BOLT, RESULT]],
    torvald=[[RESULT, _QUAKE], [BLAST], [shake(8)]],
    isolde=[[FROST_BOLT, RESULT, ICE]],
    nyx=[[RESULT, SPIRIT_PILLAR]],
    oakheart=[[RESULT, light_pillar(GRASS)]],
    fennick=[[CANNONBALL, RESULT, shake(8), BOOM]],
    aldric=[[RESULT, shock_wave(GOLD, 9)], [GOLD_PILLAR]],
    zahra=[[THUNDERBOLT], [wait(70), RESULT]],
    liora=[[RESULT, GOLD_PILLAR]],
    ragna=[[RESULT, *[EMBER_WHIRL] * 4]],
    vyrax=[[DARK_BOLT, RESULT, DARK_BOOM]],
    golem=[[RESULT, shock_wave(ORANGE, 6)], [BLAST], [shake(12)]],
    wyrm=[[FIREBALL, RESULT, BOOM], [wait(300), FIRE_RAIN]],
    tyrant=[[RESULT, shock_wave(PURPLE, 8)], [DARK_BOOM], [shake(12)]])
SKILL_LISTS = {SKILL_MARKS[key]: action_list(*tracks) for key, tracks in SKILL_TRACKS.items()} | {
    HEAL_MARK: action_list([_HEAL_GLOW]), REVIVE_MARK: action_list([GOLD_PILLAR])}
rows("xml/act/SkillList.xml", (E("Skill", Id=mark, act=shown) for mark, shown in SKILL_LISTS.items()), unique="Id")

# These play their list on every unit that they reach.
rows("xml/act/MultiSkill.xml", (E("Skill", Id=SKILL_MARKS[key]) for key in ("maren", "zahra", "liora")))
rows("xml/act/SkillHurtAction.xml", E("Skill", Id=SKILL_MARKS["ragna"], act=action_list([RESULT, SCORCH])))


# ---- Buffers

AT_FOOT, ON_BODY, UNDER = range(3)
OWN_SIZE = 0
HEAVY_HAND = skills.mark(skills.TALENT_MARKS, 6)


def pulsing(art):
    return nodes.scripted(_node_id(), art, [script.glimmer(0.5, 170, 255), script.breathe(0.5, 1.06)])


WARD = pulsing(looks.bubble(GOLD)), ON_BODY
FROZEN = nodes.still(_node_id(), looks.ice_block()), AT_FOOT
DIZZY = nodes.animation(_node_id(), frames(looks.dizzy, 6), 70), ON_BODY
CHILLED = pulsing(looks.ring(SKY, 32, 4)), UNDER
ENRAGED = pulsing(looks.ring(RED, 34, 4)), UNDER
SHADOWED = pulsing(looks.ring(PURPLE, 40, 4)), UNDER
BUFFER_LOOKS = {
    SKILL_MARKS["bram"]: (pulsing(looks.bubble(BLUE)), ON_BODY), SKILL_MARKS["isolde"]: FROZEN, SKILL_MARKS["nyx"]: SHADOWED,
    SKILL_MARKS["oakheart"]: (pulsing(looks.thorns()), UNDER), SKILL_MARKS["aldric"]: WARD, SKILL_MARKS["zahra"]: DIZZY,
    SKILL_MARKS["liora"]: ENRAGED, SKILL_MARKS["golem"]: DIZZY, SKILL_MARKS["tyrant"]: SHADOWED,
    HEAVY_HAND: DIZZY, SNARE_SKILL: FROZEN, CHILL_SKILL: CHILLED,
    SPELL_SKILLS["frost_wisps"]: CHILLED, SPELL_SKILLS["war_cry"]: ENRAGED, SPELL_SKILLS["aegis"]: WARD}
rows("xml/act/BufferList.xml", (E("Buffer", Id=mark, act=node, Type=OWN_SIZE, ScaleX=1, ScaleY=1, PosType=place)
                                for mark, (node, place) in BUFFER_LOOKS.items()), unique="Id")
