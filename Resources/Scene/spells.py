"""How the player's spells look and move: their nodes, xml/magic/MagicList.xml, and node ids 27100 to 27129."""

import itertools

from forge import E, nodes, picture, rows, script
from forge.draw import EARTH, GEM, GOLD, ORANGE, RED, SKY, YELLOW, light
from forge.nodes import STAND, WALK, Emitter
from Scene import _battle_looks as looks
from Scene._actions import RESULT, action_list, shake, wait
from Scene.battle import BOOM, PRICK
from Scene.effects import ARROW_ART, BLAST, FLARE, ember, frames, puff, twinkle
from Scene.scene_effects import FROST_FRAME, GOLDEN_FLASH, SMOKE_FRAME
from Tables._common import levels
from Tables._roster import SPELLS

UNDER_UNITS, AMONG_UNITS, ABOVE_UNITS = -1, 1, 2
SLANTED = 6  # the pattern of a rain whose drops all fall at one angle
TILT_SPEED = (520, 520)  # map units a second at a tilt of one gravity
IN_FRONT_OF_ALL = 1_000_000_000

_node_id = itertools.count(27100).__next__

picture("map/fire.png", ember(YELLOW).sized(48))  # the brush that draws a spell's path


def reach(spell):
    return round(spell.radius * looks.CELL_REACH)


def circle(spell, colour, node_id, points=6):
    """Marks the ground that the spell covers. Drawn at half size."""
    return nodes.scripted(node_id, looks.rune_circle(colour, reach(spell) // 2, points), [script.glimmer(0.6, 170, 255)], scale=2)


def blessing(spell, colour, points):
    motes = Emitter(twinkle(colour), life=(0.7, 1.1), speed_y=(50, 110), spread=(reach(spell) * 0.7, reach(spell) * 0.35),
                    size=(0.7, 1.3), alpha=(450, 0))
    nodes.assembly(spell.node, [(circle(spell, colour, _node_id(), points), 0, 0),
                                (nodes.particles(_node_id(), motes, count=4, every=0.15), 0, 0)])
    return dict(layer=UNDER_UNITS)


def firebird(spell, colour):
    nodes.animation(spell.node, frames(looks.firebird, 8), 70)
    embers = nodes.particles(_node_id(), Emitter(ember(colour), life=(0.4, 0.7), speed_y=(-220, -140), spread=(70, 10), growth=-1),
                             count=3, every=0.1)
    return dict(layer=ABOVE_UNITS, parameters=[*TILT_SPEED, 0, 0, 0, FLARE, 0.1, 0, 0, embers, 0, 90])


def rain(spell, drop, count, every, landing, slant):
    return [count, count / 2, every, 700, slant, reach(spell) * 0.7, reach(spell) * 0.35, 0, landing, IN_FRONT_OF_ALL, 0, 0,
            drop, 1, SLANTED, 1]


def arrow_storm(spell, colour):
    circle(spell, colour, spell.node, 4)
    arrow = nodes.projectile(_node_id(), ARROW_ART, speed=1200)
    return dict(layer=UNDER_UNITS, parameters=rain(spell, arrow, 4, 0.12, action_list([PRICK]), -160))


def meteors(spell, colour):
    circle(spell, colour, spell.node, 5)
    rock = nodes.projectile(_node_id(), looks.meteor(), speed=1100, scale=1.3)
    return dict(layer=UNDER_UNITS, scene_effect=SMOKE_FRAME,
                parameters=rain(spell, rock, 1, 0.3, action_list([BOOM], [BLAST], [shake(8)]), 300))


def frost_wisps(spell, colour):
    circle(spell, colour, spell.node)
    wisp, count = _node_id(), 3
    for level in levels(count):
        nodes.scripted(wisp, looks.wisp(), [script.circle(1.6 + 0.4 * level, 30 + 30 * level, 120 * level, level % 2)], level=level)
    return dict(layer=UNDER_UNITS, scene_effect=FROST_FRAME, parameters=[*TILT_SPEED, count, wisp, *levels(count)])


def whirlwind(spell, colour):
    nodes.figure(spell.node, lambda action, direction, phase: looks.funnel(phase), {STAND: 6, WALK: 6}, delay=60, shadow=110)
    dust = nodes.particles(_node_id(), Emitter(puff(light(EARTH)), life=(0.4, 0.6), radial=(60, 140), size=(0.4, 0.8), alpha=(200, 0)),
                           count=2)
    return dict(layer=AMONG_UNITS, parameters=[280, 1, dust, 0.15])


# key -> its colour, and what makes its node and says how that moves.
LOOKS = dict(
    firebird=(ORANGE, firebird), arrow_storm=(EARTH, arrow_storm), frost_wisps=(SKY, frost_wisps), whirlwind=(SKY, whirlwind),
    meteors=(RED, meteors),
    mending=(GEM, lambda spell, colour: blessing(spell, colour, 8)),
    war_cry=(RED, lambda spell, colour: blessing(spell, colour, 3)),
    aegis=(GOLD, lambda spell, colour: blessing(spell, colour, 6) | dict(scene_effect=GOLDEN_FLASH)))


def declare(spell, cast, layer, parameters=(), scene_effect=None):
    rows("xml/magic/MagicList.xml", E("Magic", (
        E("Level", {f"p{index}": value for index, value in enumerate(parameters)}, level=level, EffectId=cast, NodeId=spell.node,
          NodeLevel=1, Visible=1, Scale=0, LayerId=layer, Type=spell.visual.value, FullSceneEffect=scene_effect)
        for level in levels(spell.levels)), Id=spell.id), unique="Id")


for spell in SPELLS.values():
    colour, make = LOOKS[spell.key]
    ripple = nodes.scripted(_node_id(), looks.ring(colour, reach(spell) // 2), [script.pop(0.3, 0.1), script.fade_out(0.2, wait=0.25)],
                            scale=2)
    declare(spell, action_list([ripple], [wait(250), RESULT]), **make(spell, colour))
