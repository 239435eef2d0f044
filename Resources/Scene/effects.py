"""Smoke, sparks, shots and marks that any building, unit or screen may use. Node ids 25001 to 25099."""

import math

from forge import Svg, effects as fx, nodes, script
from forge.draw import (CREAM, CRYSTAL, EARTH, GEM, GOLD, IRON, ORANGE, RED, SKY, STEEL, STONE, WHITE, WOOD, YELLOW,
                        around, box, dark, disc, faded, flat, glow, light, polygon, rod, solid, sparkle, star, stroke,
                        turned)
from forge.nodes import ADDITIVE, ATTACHED, Emitter, canvas


def square(radius, body):
    return canvas(body, -radius, -radius, radius, radius).drawing


def puff(colour):
    lobes = [(-9, 4, 11), (9, 5, 10), (0, -5, 13)]
    return square(24, "".join(flat(disc(x, y, r), dark(colour, 0.14)) for x, y, r in lobes)
                  + "".join(flat(disc(x - 1, y - 2, r - 2), colour) for x, y, r in lobes)
                  + flat(disc(-4, -9, 6), light(colour)))


def twinkle(colour):
    return square(16, glow(0, 0, 14, colour, 0.7) + sparkle(0, 0, 15))


def ember(colour):
    return square(16, glow(0, 0, 16, colour, 1) + glow(0, 0, 7, CREAM, 0.9))


def ground_ring(colour, radius, width=5):
    ring = disc(0, 0, radius, radius / 2)
    return glow(0, 0, radius, colour, 0.35, radius / 2) + stroke(ring, colour, width) + stroke(ring, WHITE, width / 3)


def flame(phase):
    def tongue(size, colour):
        sway, height = 4 * math.sin(math.tau * phase) * size, (36 + 4 * math.cos(2 * math.tau * phase)) * size
        return flat(f"M0 0C{-18 * size} 0 {-11 * size} {-height / 2} {sway:.1f} {-height:.1f}"
                    f"C{7 * size} {-height / 2} {18 * size} 0 0 0Z", colour)
    return canvas(glow(0, -14, 26, ORANGE, 0.5) + tongue(1, RED) + tongue(0.75, ORANGE) + tongue(0.45, YELLOW),
                  -26, -44, 26, 12)


def impact(phase):
    burst = flat(star(0, 0, 14 + 20 * phase, 0.45, 7), ORANGE) + flat(star(0, 0, 10 + 13 * phase, 0.45, 7), CREAM)
    rays = "".join(stroke("M%.1f %.1fL%.1f %.1f" % (*around(0, 0, 16 + 24 * phase, angle),
                                                    *around(0, 0, 24 + 20 * phase, angle)), YELLOW)
                   for angle in range(25, 360, 60))
    return square(48, faded(burst + rays, 1 - phase ** 2))


def slash(phase):
    blade = flat("M-34 -8Q0 -58 34 -8Q0 -34 -34 -8Z", WHITE)
    return square(48, faded(turned(blade, 70 * phase - 30, 0, 0), 1 - 0.8 * phase))


def bolt(phase):
    swing = 9 * math.cos(math.tau * phase) + 3
    zigzag = f"M0 0L{swing:.1f} -12L{-swing:.1f} -30L0 -48"
    return canvas(stroke(zigzag, SKY, 9, 0.5) + stroke(zigzag, WHITE, 3), -18, -48, 18, 0)


def frames(draw, count):
    return [draw(index / count) for index in range(count)]


ARROW_ART = canvas(rod("M0 22V-14", WOOD, 3, 1.2) + solid(polygon(0, -27, 6, -13, -6, -13), STEEL, 1, 1.5)
                   + solid(polygon(0, 12, 6, 19, 6, 27, 0, 22, -6, 27, -6, 19), RED, 1, 1.5), -10, -30, 10, 30)
COIN_ART = [square(12, solid(disc(0, 0, width, 9), GOLD, 2, 1.5)) for width in (9, 6, 2.5, 6)]
CHIP_ART = [square(9, solid(polygon(-6, 3, -3, -5, 5, -4, 6, 4, 0, 6), colour, 1.5, 1.5)) for colour in (STONE, WOOD)]
HALO_ART = canvas(ground_ring(GOLD, 56), -64, -36, 64, 36).drawing

# Looping
SMOKE = nodes.smoke(25001, puff("#E4E0DA"), rise=90, statuses=range(4))
FLAME = nodes.animation(25002, frames(flame, 6), delay=80)
SPARKLE = nodes.particles(25003, Emitter(twinkle(YELLOW), life=(0.6, 1), speed_y=(15, 40), spread=(36, 22), spin=(40, 120),
                                         size=(0.5, 1), growth=-0.4), count=2, every=0.2)
HALO = nodes.scripted(25004, HALO_ART, [script.glimmer(0.7, 120, 255), script.breathe(0.7, 1.08)], move_type=ATTACHED)
EMBERS = nodes.particle_system(25005, ember(ORANGE), count=24, life="0.9 0.3", angle="90 20", speed="36 12", x="0 8",
                               startSize="9 3", endSize="2 0")
BONFIRE = nodes.assembly(25006, [(SMOKE, 0, -34), (FLAME, 0, 0)], attached=True)

# Played once
HIT = nodes.animation(25010, frames(impact, 5), delay=50, attached=True, vanish=True)
SLASH = nodes.strike(25011, frames(slash, 4), vanish=True)
BLAST = nodes.explosion(25012, 10, Emitter(puff(ORANGE), life=(0.4, 0.6), radial=(120, 260), size=(0.7, 1.2), growth=1),
                        Emitter(CHIP_ART, life=(0.5, 0.7), speed_x=(-130, 130), speed_y=(160, 260), gravity=750,
                                spin=(90, 400), alpha=(700, 0), bounce=(0.5, 12, 16)))
COINS = nodes.fountain(25013, Emitter(COIN_ART, life=(0.7, 0.9), speed_x=(-70, 70), speed_y=(220, 320), gravity=600,
                                      alpha=(760, 0), frame_time=0.07, at_once=3, interval=0.04), least=3, most=30)
HEAL = nodes.particles(25014, Emitter(square(12, solid(polygon(-3, -9, 3, -9, 3, -3, 9, -3, 9, 3, 3, 3, 3, 9, -3, 9, -3, 3,
                                                               -9, 3, -9, -3, -3, -3), GEM, 1, 1.5)),
                                      life=(0.6, 0.9), speed_y=(50, 80), spread=(28, 12), alpha=(500, 0), at_once=1,
                                      interval=0.07), count=6, move_type=ATTACHED)
GATHER = nodes.particles(25015, Emitter(twinkle(CRYSTAL), life=0.5, spread=(70, 70), gathers=True, alpha=(60, 255),
                                        growth=-1, at_once=2, interval=0.03), count=16)
FLARE = nodes.scripted(25016, frames(flame, 6), [script.pop(0.2, 0.2), script.fade_out(0.3, wait=0.5)], delay=80)
FIRE_RAIN = nodes.shower(25017, FLARE, count=8, spread=(70, 35), seconds=0.8)
STARBURST = nodes.particle_system(25018, twinkle(GOLD), move_type=ATTACHED, count=30, duration=0.7, life="0.6 0.1",
                                  angle="90 180", speed="60 20", startSize="14 4", endSize="2 0")
DUST = nodes.scripted(1084, puff(light(EARTH)), {
    status: [script.pop(0.3, 0.4), script.move_by(0.5, 0, reach), script.fade_out(0.3, wait=0.2)]
    for status, reach in enumerate((50, 90))})
DROP_RING = nodes.scripted(20141, canvas(ground_ring(CREAM, 40, 4), -46, -26, 46, 26),
                           [script.pop(0.25, 0.2), script.fade_out(0.2, wait=0.15)])

# Sent to a target
ARROW = nodes.projectile(25020, ARROW_ART, speed=700, arc=60, tilt=30)
CANNONBALL = nodes.projectile(25021, square(13, solid(disc(0, 0, 10), IRON, 3, 2)), speed=520, arc=110, spin=True)
FIRE_ORB = nodes.projectile(25022, ember(ORANGE).sized(44), speed=480)
FIREBALL = nodes.comet(25023, FIRE_ORB, Emitter(ember(RED), life=(0.25, 0.4), spread=(5, 5), growth=-2, interval=0.03))
FROST_ORB = nodes.projectile(25024, ember(SKY).sized(40), speed=480)
FROST_BOLT = nodes.comet(25025, FROST_ORB, Emitter(twinkle(SKY), life=0.1, spread=(6, 6), size=(0.4, 0.8), interval=0.03),
                         lasting=True)
LIGHTNING = nodes.beam(25027, nodes.animation(25026, frames(bolt, 3), delay=50), length=48, seconds=0.4)
RAY = nodes.tether(25028, [canvas(stroke("M0 0V-64", CRYSTAL, 12, 0.6) + stroke("M0 0V-64", WHITE, 4), -8, -64, 8, 0)],
                   speed=900)

# For screens
GLINT = nodes.still(25030, twinkle(YELLOW))
ORBITING_GLINT = nodes.orbit(25031, GLINT, Emitter(twinkle(GOLD), life=0.4, size=0.7, growth=-1.5, interval=0.03))
APPEARING_HALO = fx.effect_node(25032, fx.Effect([fx.set_scale(0, 0.2, 0.2), fx.ease_scale(0, 0.35, 0.8, 0.8),
                                                 fx.fade(0.5, 0.3, 255, 0)], HALO_ART))
RISING_HALO = fx.effect_node(25033, fx.Effect([fx.ease_move(0, 0.8, 0, 60)]), on_group=APPEARING_HALO)
PULSING_GLINT = fx.effect_node(25034, fx.Effect([fx.pulse_scale(0, 0.6, 0.8, 0.8), fx.repeat_rotate(0, 3, 360)]),
                               on_node=GLINT)
WANDERING_FLAME = fx.effect_node(25035, fx.Effect([fx.shake(0, 0.4, 24, 0, damping=1, mode=fx.SIDEWAYS)]), on_node=FLAME,
                                 self_clocked=True)
_SWEEP = fx.effect_node(25036, fx.Effect(
    [fx.set_blend(0, ADDITIVE), fx.set_position(0, -70, 0), fx.move(0, 0.7, 140, 0)],
    Svg(60, 96, flat(polygon(30, 0, 60, 0, 30, 96, 0, 96), WHITE, 0.5))))
SHINE = nodes.masked(25038, _SWEEP, stencil=nodes.still(25037, square(44, flat(box(-44, -44, 88, 88, 12), WHITE))))
