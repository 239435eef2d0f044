"""The guild battle's pictures: the gates that open on a chosen guild, its furled flag, a member's keep, the page dots
and the ranking's rows."""

from forge import Svg, picture, skin
from forge.draw import (GOLD, INK, IRON, PARCHMENT, RED, SLATE, STONE, TIMBER, box, dark, disc, flat, graded, light,
                        polygon, solid, stroke)
from forge.icons import art, small


def gate(left):
    """Half of a timber gate with iron bands; the right half mirrors the left."""
    planks = "".join(solid(box(6 + 18 * n, 8, 18, 176, 3), TIMBER, depth=2, line=2) for n in range(3))
    bands = "".join(flat(box(4, y, 58, 10, 2), IRON) + stroke(box(4, y, 58, 10, 2), INK, 2) for y in (30, 150))
    studs = "".join(flat(disc(12 + 16 * n, y + 5, 3), light(IRON)) for n in range(4) for y in (30, 150))
    body = planks + bands + studs
    if not left:
        body = f'<g transform="translate(68 0) scale(-1 1)">{body}</g>'
    return Svg(68, 192, body)


picture("ui/res/guild_battle/door_left.png", gate(True))
picture("ui/res/guild_battle/door_right.png", gate(False))

# A guild not yet chosen: its banner furled on a pole.
picture("ui/res/guild_battle/flag_furled.png", Svg(120, 160,
        solid(box(56, 8, 8, 148, 3), TIMBER, depth=2) + solid(disc(60, 10, 8), GOLD, depth=2)
        + solid(polygon(64, 22, 100, 34, 92, 80, 100, 124, 64, 112), dark(RED, 0.2))
        + small(art("sword"), 82, 70, 0.32)))

# A member's city, which a challenge raids.
picture("ui/res/guild_battle/keep.png", Svg(120, 120,
        flat(disc(60, 104, 48, 10), INK, 0.25)
        + solid(box(22, 46, 76, 58, 4), STONE) + solid(polygon(16, 50, 60, 14, 104, 50), RED)
        + solid(box(50, 72, 20, 32, 8), TIMBER, depth=2) + solid(box(30, 58, 12, 12, 2), SLATE, depth=1)
        + solid(box(78, 58, 12, 12, 2), SLATE, depth=1)))

# The page dots under the members, and the mark of the page shown.
picture("ui/res/guild_battle/dot.png", Svg(32, 32, solid(disc(16, 16, 11), SLATE, depth=2, line=2)))
picture("ui/res/guild_battle/dot_light.png", Svg(48, 48, graded(disc(24, 24, 20), light(GOLD), GOLD, dark(GOLD))
                                                + stroke(disc(24, 24, 20), INK, 3) + flat(disc(20, 18, 7), light(GOLD, 0.6), 0.8)))

# The rows of a guild's members in the ranking: the player's own in gold, the others on parchment.
picture("ui/res/rank/rank_title.png", Svg(400, 48, graded(box(2, 2, 396, 44, 10), light(GOLD, 0.4), GOLD, dark(GOLD, 0.2))
                                          + stroke(box(2, 2, 396, 44, 10), INK, 3)))
picture("ui/res/rank/rank_item.png", Svg(400, 48, graded(box(2, 2, 396, 44, 10), light(PARCHMENT, 0.3), PARCHMENT,
                                                         dark(PARCHMENT, 0.1)) + stroke(box(2, 2, 396, 44, 10), dark(PARCHMENT, 0.5), 3)))

# The guild battle's emblem over its screens: crossed swords on a red ribbon.
picture("ui/res/guild_battle/emblem.png", Svg(240, 96, skin.ribbon(240, 72, RED).at(0, 14, 240, 72)
                                              + small(art("sword"), 104, 48, 0.7) + small(art("shield", RED), 136, 48, 0.62)))
