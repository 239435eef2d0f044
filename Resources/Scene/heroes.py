"""The figures of the heroes, wisps and bosses. A line has one node, which its later grades fall back to."""

from Scene._bodies import declare
from Scene._cast import AWAKENED_LOOKS, HERO_LOOKS
from Tables._roster import BOSSES, FODDER, HEROES

AWAKENED_LEVEL = 2
SPEED = 150  # unless the map is given the hero's own

for key, line in {**HEROES, **FODDER, **BOSSES}.items():
    declare(line.node, HERO_LOOKS[key], SPEED)
    if line.awakened:
        declare(line.node, AWAKENED_LOOKS[key], SPEED, AWAKENED_LEVEL)
