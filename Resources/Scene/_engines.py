"""The weapons that turn on top of the towers, each in a plain and a fine look."""

import math
from dataclasses import dataclass

from forge.draw import CREAM, GOLD, INK, IRON, RED, STEEL, TIMBER, WOOD, dark, disc, flat, rod, solid, stroke
from forge.iso import path
from forge.nodes import canvas

FIRST_NODE = 220
TURNS = [step / 8 for step in range(9)]  # from facing down, over left, to facing up


def _aimed(turn):
    """Projects (forward, sideways, up) for a weapon that has turned so far."""
    sine, cosine = math.sin(math.pi * turn), math.cos(math.pi * turn)
    return lambda forward, side=0, up=0: (side * cosine - forward * sine, (forward * cosine + side * sine) / 2 - up)


def _bow(turn, size, metal):
    aim = _aimed(turn)

    def line(*points):
        return path([aim(forward * size, side * size, up * size) for forward, side, up in points])

    markup = (solid(disc(0, -2, 17 * size, 10 * size), IRON, 2, 2) + rod(f"M0 -3V{-14 * size:g}", TIMBER, 10 * size, 1.8)
              + rod(line((-28, 0, 14), (30, 0, 20)), WOOD, 9 * size, 1.8)
              + stroke(line((8, -38, 20), (-20, 0, 19), (8, 38, 20)), CREAM, 1.8)
              + rod(line((8, -38, 20), (20, -22, 20), (25, 0, 20), (20, 22, 20), (8, 38, 20)), metal, 5.5 * size, 1.8)
              + rod(line((-18, 0, 21), (38, 0, 26)), CREAM, 2.5, 1.2) + rod(line((-18, 0, 21), (-11, 0, 22)), RED, 5, 1.2)
              + rod(line((36, 0, 26), (43, 0, 27)), STEEL, 4.5, 1.2))
    return markup, aim(43 * size, 0, 27 * size)


def _gun(turn, size, metal):
    aim = _aimed(turn)
    breech, mouth = aim(-14 * size, 0, 18 * size), aim(32 * size, 0, 34 * size)
    bore = flat(disc(round(mouth[0], 1), round(mouth[1], 1), 9 * size * (0.6 + 0.4 * abs(math.cos(math.pi * turn))), 9 * size), INK)
    tube, lip = rod(path([breech, mouth]), metal, 26 * size, 2), solid(disc(round(mouth[0], 1), round(mouth[1], 1), 15 * size), metal, 2, 2)
    base = solid(disc(0, -4, 30 * size, 17 * size), TIMBER, 3, 2)
    wheel = "" if turn in (0, 1) else solid(disc(*(round(n, 1) for n in aim(0, 19 * size, 12 * size)), 12 * size * math.sin(math.pi * turn), 12 * size), WOOD, 2, 2)
    return base + (tube + lip + bore if turn <= 0.5 else lip + tube) + wheel, mouth


@dataclass(frozen=True)
class Engine:
    node: int
    draw: object
    size: float
    metal: str

    @property
    def frames(self):
        return [canvas(self.draw(turn, self.size, self.metal)[0], -66, -76, 66, 24) for turn in TURNS]

    @property
    def muzzles(self):
        return [self.draw(turn, self.size, self.metal)[1] for turn in TURNS]

    @property
    def stand_in(self):
        return self.draw(0.25, self.size, self.metal)[0]


CROSSBOW = Engine(FIRST_NODE, _bow, 0.8, TIMBER), Engine(FIRST_NODE + 1, _bow, 0.85, STEEL)
BALLISTA = Engine(FIRST_NODE + 2, _bow, 1.2, RED), Engine(FIRST_NODE + 3, _bow, 1.3, GOLD)
BOMBARD = Engine(FIRST_NODE + 4, _gun, 1, dark(IRON, 0.15)), Engine(FIRST_NODE + 5, _gun, 1.1, "#D09A3E")
