"""The co-operative rooms' pictures: the attack cells of a team dungeon's map, free and taken, and the reward box."""

from forge import Svg, picture
from forge.draw import GOLD, INK, ORANGE, RED, STONE, dark, flat, light, polygon, solid
from forge.icons import emit


def diamond(colour, taken):
    """A flat cell of the map, ringed in gold once a member stands on it."""
    face = polygon(6, 36, 90, 6, 174, 36, 90, 66)
    ring = solid(face, light(colour, 0.1), 4, 3) if not taken else solid(face, colour, 6, 3) + flat(polygon(40, 36, 90, 18, 140, 36, 90, 54), GOLD, 0.5)
    return Svg(180, 72, flat(polygon(6, 40, 90, 10, 174, 40, 90, 70), INK, 0.25) + ring)


picture("ui/res/teamdungeon/AttackCell.png", diamond(STONE, False))
picture("ui/res/teamdungeon/AttackCell2.png", diamond(dark(STONE, 0.1), True))
picture("ui/res/teamdungeon/lavaCell.png", diamond(ORANGE, False))
picture("ui/res/teamdungeon/lavaCell2.png", diamond(dark(RED, 0.1), True))
emit("ui/res/teamdungeon/box.png", "chest")
