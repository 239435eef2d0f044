"""The drawings of hits, blasts, blessings and spells."""

import math

from forge.draw import (CREAM, CRYSTAL, GOLD, GRASS, INK, IRON, ORANGE, RED, SKY, STONE, WHITE, YELLOW, around, box, dark,
                        disc, faded, flat, glow, graded, light, moved, polygon, rod, solid, sparkle, star, stroke, turned)
from forge.nodes import canvas
from Scene.effects import ground_ring, square

CELL_REACH = 32 * math.sqrt(2)  # how far a range of one cell reaches to the side
CHEST = 28  # the height at which a figure is hit


def lying(markup):
    """Seen from above, laid on the ground."""
    return f'<g transform="scale(1 0.5)">{markup}</g>'


def ring(colour, radius, width=5):
    return canvas(ground_ring(colour, radius, width), -radius - 6, -radius // 2 - 6, radius + 6, radius // 2 + 6)


def rune_circle(colour, radius, points):
    marks = "".join(sparkle(*around(0, 0, radius * 0.9, step * 180 / points), radius * 0.06) for step in range(2 * points))
    body = (flat(disc(0, 0, radius), colour, 0.2) + stroke(disc(0, 0, radius), colour, 7) + stroke(disc(0, 0, radius), WHITE, 2)
            + stroke(disc(0, 0, radius * 0.8), light(colour), 3, 0.9)
            + stroke(star(0, 0, radius * 0.8, 0.62, points), light(colour), 2.5, 0.7) + marks)
    return canvas(lying(body), -radius - 6, -radius // 2 - 4, radius + 6, radius // 2 + 4)


def spark_burst(colour, size, lift):
    def draw(phase):
        reach = size * (0.45 + 0.55 * phase)
        burst = flat(star(0, 0, reach, 0.4, 6), colour) + flat(star(0, 0, reach * 0.65, 0.4, 6), WHITE)
        return canvas(moved(faded(turned(burst, 25 * phase, 0, 0), 1 - phase ** 2), 0, -lift),
                      -size, -size - lift, size, size - lift)
    return draw


def cut(phase):
    blade = "M-26 6Q0 -30 26 6Q0 -14 -26 6Z"
    stroke_ = stroke(blade, YELLOW, 4, 0.6) + flat(blade, WHITE)
    return canvas(moved(faded(turned(stroke_, 80 * phase - 60, 0, 0), 1 - phase ** 2), 0, -CHEST), -32, -CHEST - 32, 32, -CHEST + 32)


def fireball_burst(colour, size):
    """A ball of fire that swells, rises and thins into smoke."""
    def draw(phase):
        swell = size * (0.35 + 0.65 * math.sqrt(phase))
        lobes = [(*around(0, -swell * 0.45, swell * 0.45, angle), swell * (0.42 - 0.12 * phase)) for angle in range(10, 360, 60)]
        smoke = "".join(flat(disc(x, y, radius), dark(colour, 0.2 + 0.5 * phase)) for x, y, radius in lobes)
        fire = "".join(flat(disc(x * 0.8, y * 0.9 - 2, radius * (0.9 - 0.6 * phase)), colour) for x, y, radius in lobes)
        core = flat(disc(0, -swell * 0.45, swell * 0.5 * (1 - phase)), light(colour, 0.75))
        wave = stroke(disc(0, 0, swell * 1.15, swell * 0.57), light(colour, 0.6), 6 * (1 - phase))
        return canvas(faded(glow(0, 0, swell * 1.15, colour, 0.6, swell * 0.57) + wave + smoke + fire + core, 1 - phase ** 3),
                      round(-size * 1.25), round(-size * 1.35), round(size * 1.25), round(size * 0.65))
    return draw


def whirl(colour, radius):
    def draw(phase):
        blade = f"M{-radius} 0A{radius} {radius} 0 0 1 {radius} 0A{radius * 1.15} {radius * 1.15} 0 0 0 {-radius} 0Z"
        blades = "".join(turned(flat(blade, colour, 0.8) + stroke(blade, WHITE, 2, 0.8), 300 * phase + half, 0, 0) for half in (0, 180))
        return canvas(moved(faded(lying(blades), min(1, 2.5 * (1 - phase))), 0, -CHEST),
                      -radius - 4, -radius // 2 - CHEST - 4, radius + 4, radius // 2 - CHEST + 4)
    return draw


def ice_spikes(phase):
    rise = min(1, 0.3 + 2.5 * phase)
    spots = [(-60, -12, 44), (52, -16, 50), (0, -20, 78), (-30, 6, 62), (32, 8, 58), (-76, 14, 34), (74, 12, 36), (0, 26, 40)]
    spikes = "".join(solid(polygon(x - 11, y, x + x * 0.15, y - height * rise, x + 11, y, x, y + 6), light(SKY, 0.3), 3, 1.5)
                     for x, y, height in spots)
    return canvas(faded(glow(0, 0, 110, SKY, 0.7, 55) + spikes, min(1, 3 * (1 - phase))), -112, -102, 112, 58)


def thunderbolt(phase):
    swing = 16 if round(phase * 4) % 2 else -14
    zigzag = f"M{-swing} -270L{swing} -200L{-swing} -150L{swing} -90L{-swing / 2} -50L0 0"
    body = glow(0, 0, 50, SKY, 0.9, 25) + stroke(zigzag, SKY, 16, 0.45) + stroke(zigzag, WHITE, 5)
    return canvas(faded(body, 1 - 0.7 * phase), -52, -280, 52, 28)


def pillar(colour):
    shaft = "".join(glow(0, -70, width, tone, 0.75, 90) for width, tone in ((36, colour), (16, WHITE)))
    return canvas(ground_ring(colour, 40, 4) + shaft, -46, -162, 46, 26)


def bubble(colour):
    skin = disc(0, 0, 46)
    return square(50, flat(skin, colour, 0.22) + stroke(skin, colour, 4, 0.85) + stroke("M-33 -16A36 36 0 0 1 -10 -35", WHITE, 5, 0.85))


def ice_block():
    block = polygon(-30, 4, -34, -44, -14, -72, 20, -68, 34, -38, 30, 4, 0, 14)
    return canvas(faded(solid(block, light(SKY, 0.3), 6, 2) + stroke("M-20 -40L-10 -58", WHITE, 4), 0.62), -38, -76, 38, 18)


def dizzy(phase):
    places = (around(0, 0, 22, 120 * (phase + step)) for step in range(3))
    return canvas("".join(solid(star(x, y * 0.35 - 46, 8), YELLOW, 1, 1.2) for x, y in places), -34, -66, 34, -26)


def thorns():
    spikes = "".join(solid(polygon(x - 5, y, x * 1.25, y - 22, x + 5, y), dark(GRASS, 0.2), 1.5, 1.5)
                     for x, y in ((x, y / 2) for x, y in (around(0, 0, 44, angle) for angle in range(0, 360, 36))))
    return canvas(ground_ring(GRASS, 46, 4) + spikes, -62, -50, 62, 30)


def gravestone():
    stone = solid("M-11 0V-16A11 11 0 0 1 11 -16V0Z", STONE, 3, 2) + stroke("M-5 -16H5M-5 -10H5", dark(STONE, 0.4), 1.5)
    return canvas(glow(0, 0, 20, INK, 0.4, 9) + stone, -22, -32, 22, 12)


def gem(tone):
    return square(12, solid(polygon(0, -10, 7, -2, 0, 10, -7, -2), light(CRYSTAL, tone), 2, 1.5))


def meteor():
    tail = glow(0, 34, 24, RED, 0.8, 56) + glow(0, 20, 15, YELLOW, 0.9, 38)
    return canvas(tail + glow(0, 0, 32, ORANGE, 0.9) + solid(polygon(-15, 4, -10, -13, 6, -17, 17, -3, 10, 14, -6, 16), dark(IRON), 4, 2),
                  -34, -34, 34, 92)


def firebird(phase):
    beat = math.sin(math.tau * phase)

    def wing(side):
        return "".join(
            flat(f"M0 0Q{side * 40 * size} {(-46 - 22 * beat) * size} {side * 104 * size} {(-26 - 46 * beat) * size}"
                 f"L{side * 76 * size} {(-8 - 24 * beat) * size}L{side * 84 * size} {(6 - 22 * beat) * size}"
                 f"L{side * 52 * size} {(8 - 10 * beat) * size}L{side * 52 * size} {(22 - 8 * beat) * size}L0 {20 * size}Z", colour)
            for size, colour in ((1, RED), (0.78, ORANGE), (0.5, YELLOW)))

    tail = "".join(flat(f"M-7 14Q{lean * 0.3 + 8 * beat} 50 {lean} 78Q{lean * 0.5 + 12} 44 7 14Z", colour)
                   for lean, colour in ((-28, RED), (28, RED), (0, ORANGE)))
    head = (flat(polygon(-7, -34, -9, -52, 0, -42, 9, -52, 7, -34), RED) + solid(disc(0, -28, 11), YELLOW, 2, 0)
            + flat(polygon(-4, -26, 4, -26, 0, -15), RED) + flat(disc(-5, -31, 1.8) + disc(5, -31, 1.8), INK))
    bird = glow(0, 0, 90, ORANGE, 0.55) + tail + wing(-1) + wing(1) + solid(disc(0, 2, 14, 24), ORANGE, 3, 0) + head
    return canvas(moved(bird, 0, -110 + 5 * beat), -110, -208, 110, -12)


def funnel(phase):
    def band(step):
        radius, y = 12 + 8.5 * step, -10 - 19 * step
        x = 1.6 * step * math.sin(math.tau * phase + step * 0.8)
        streak = stroke("M%.1f %.1fL%.1f %.1f" % tuple(
            number for turn in (0, 0.7) for number in (x + radius * 0.8 * math.cos(math.tau * phase + step + turn),
                                                       y + radius * 0.28 * math.sin(math.tau * phase + step + turn))), WHITE, 4)
        outline = disc(x, y, radius, radius * 0.36 + 5)
        return flat(outline, light(SKY, 0.25 + 0.3 * (step % 2)), 0.85) + stroke(outline, dark(SKY, 0.35), 2.5, 0.8) + streak
    return canvas(glow(0, 0, 56, light(STONE), 0.8, 24) + "".join(map(band, range(8))), -88, -178, 88, 26)


def wisp():
    face = flat(disc(-5, -2, 2.2) + disc(5, -2, 2.2), dark(SKY, 0.6))
    body = glow(0, 0, 34, SKY, 0.9) + flat(star(0, 0, 24, 0.45, 6), light(SKY, 0.5)) + flat(disc(0, 0, 13), WHITE) + face
    return canvas(moved(body, 0, -46), -36, -82, 36, -10)


def snowflake():
    arm = stroke("M0 0V-26M0 -14L-8 -22M0 -14L8 -22", WHITE, 3)
    return square(40, glow(0, 0, 40, SKY, 0.8) + "".join(turned(arm, angle, 0, 0) for angle in range(0, 360, 60)))
