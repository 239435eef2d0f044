"""The fields of the battles between heroes alone: the torch war, the sand table's fights, the best of three and the
territory war. Heroes enter at numbered points on either side, and some decorations appear by stage."""

from forge import E
from forge.draw import EARTH, STONE, WHITE, mix
from Maps._land import SORTED, Land, cell_at, crags, snowy_woods
from Scene.landmarks import TEAM_CAMP
from Scene.outposts import BLUE_BANNER, CAMP, HAYSTACK, RED_BANNER, ROCKS, SIGNPOST, STAND, TERRAIN_STANDARD, TORCH
from Scene.wayside import BRAZIER

ENTRIES = 6  # on each side
LEFT, RIGHT = 0, 1


def entry_points():
    """Two files of three, each side facing the other across the middle of the field."""
    points = []
    for side in (LEFT, RIGHT):
        for number in range(ENTRIES):
            x = (-1000 - 180 * (number // 3)) * (-1 if side else 1)
            x, y = cell_at((x, 300 - 300 * (number % 3)))
            points.append(E("Entry", Type=side, Id=number, x=x, y=y))
    return E("base2", *points)


def field(name, number, grass, leaves, decorations, trees=None, patches=(), thickness=2.4):
    land = Land(name, 6800, 3400, grass, leaves, trees=trees)
    land.meadow(tufts=1600)
    for patch in patches:
        land.patch(*patch)
    land.forest(thickness)
    return land.write(decorations=decorations, more=[entry_points()], number=number)


def staged(node, place, group):
    return node, place, SORTED, {"Group": group}


field("ashfield", 8, "#9C9A5E", "#5E6B3A", [
    (CAMP, (-1950, 560), SORTED), (CAMP, (1950, -560), SORTED),
    *((TORCH, (x, y), SORTED) for x in (-1500, -500, 500, 1500) for y in (620, -620)),
    (BRAZIER, (0, 0), SORTED)], patches=[(0, 0, 700, mix(EARTH, "#6B5555", 0.5), 0.7)])

field("highland", 11, "#7DAF55", "#3D7D3A", [
    (ROCKS, (-1700, 700), SORTED), (ROCKS, (1650, -760), SORTED), (ROCKS, (300, 900), SORTED),
    (SIGNPOST, (-300, -820), SORTED), (HAYSTACK, (1900, 420), SORTED)], trees=crags(mix(STONE, EARTH, 0.25)), thickness=2.0)

field("frostfield", 14, "#DCE8EE", "#3E6E5A", [
    (ROCKS, (-1500, 650), SORTED), (ROCKS, (1400, -700), SORTED), (BRAZIER, (-1900, -300), SORTED), (BRAZIER, (1900, 300), SORTED)],
    trees=snowy_woods("#3E6E5A"), patches=[(-600, 200, 500, WHITE, 0.3), (700, -300, 560, WHITE, 0.3)])

# The best of three: the banners of the first bout stand from the start, those of the later ones are raised by stage.
# The camera stands close to the teams, so all of it stands near the middle.
field("tourney", 15, "#80B050", "#3F8B3C", [
    staged(BLUE_BANNER, (-1020, 260), 0), staged(RED_BANNER, (1020, -260), 0),
    staged(BLUE_BANNER, (-1020, -230), 1), staged(RED_BANNER, (1020, 230), 1),
    staged(TORCH, (-300, -430), 2), staged(TORCH, (300, -430), 2),
    (STAND, (-480, 380), SORTED), (STAND, (480, 380), SORTED), (STAND, (0, -560), SORTED)],
    patches=[(0, 0, 900, mix(EARTH, "#80B050", 0.55), 0.35)])

# The second decoration is the battlefield's standard, which shows the ground that the guild chose.
field("stronghold", 16, "#8CA058", "#4E6B36", [
    (TEAM_CAMP, (-1900, 600), SORTED), (TERRAIN_STANDARD, (0, 40), SORTED), (CAMP, (1900, -600), SORTED),
    (BLUE_BANNER, (-1300, 100), SORTED), (RED_BANNER, (1300, -100), SORTED)],
    trees=crags(mix(STONE, EARTH, 0.15)), patches=[(0, 0, 600, mix(EARTH, STONE, 0.4), 0.7)])
