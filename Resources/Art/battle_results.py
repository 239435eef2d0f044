"""The seals of a battle's result: a gold one with a trophy for a victory, a slate one with a skull for a defeat."""

from forge import Svg, picture
from forge.draw import GOLD, INK, SLATE, WHITE, dark, disc, flat, graded, light, stroke
from forge.icons import art, small


def seal(colour, emblem):
    face = disc(64, 62, 50)
    return Svg(128, 128, flat(disc(64, 68, 58), INK, 0.3)
               + graded(disc(64, 62, 58), light(GOLD), GOLD, dark(GOLD)) + stroke(disc(64, 62, 58), INK, 3)
               + graded(face, light(colour, 0.25), colour, dark(colour, 0.3)) + stroke(face, dark(GOLD, 0.6), 2)
               + flat(disc(64, 36, 30, 16), WHITE, 0.12) + small(art(emblem), 64, 62, 0.72))


picture("ui/res/battle/victory.png", seal(GOLD, "trophy"))
picture("ui/res/battle/defeat.png", seal(SLATE, "skull"))
