"""The arena: two keeps at the ends of a field, three roads between them, and a zone on each road for each side's
heroes. Its roads are the table "ArenaRoad.xml"."""

from forge import E, require, table
from forge.draw import EARTH, STONE, mix
from Maps._land import SORTED, Land, cell_at
from Scene.outposts import ATTACK_ZONE, BLUE_BANNER, DEFENCE_ZONE, RED_BANNER, STAND, TORCH, ZONE_CELLS
from Tables._roster import BUILDINGS

ARENA_MAP = 6
KEEP, KEEP_LEVEL = BUILDINGS["centre"], 3
ATTACKER, DEFENDER = 0, 1  # the sides of the map file
WIN_HONOUR, LOSS_HONOUR = 12, 3

# Along the attacker's road, from the attacker's keep to the defender's: (x, height above the middle of the field).
# Heroes start at the fourth point, which is their zone; the defender's walk the road backwards.
_STEPS = (-1440, -1300, -1150, -1000, -650, -300, 0, 300, 650, 1000, 1150, 1300, 1440)
_BOW = (0, 40, 120, 260, 400, 470, 490, 470, 400, 260, 120, 40, 0)
ROADS = {0: [(x, 16) for x in _STEPS],                                   # the middle
         1: [(x, 16 + rise) for x, rise in zip(_STEPS, _BOW)],           # over the top
         2: [(x, 16 - rise) for x, rise in zip(_STEPS, _BOW)]}           # along the bottom


def zone_corner(place):
    x, y = cell_at(place)
    return x - ZONE_CELLS // 2, y - ZONE_CELLS // 2


def keep_corner(side):
    x, y = cell_at((_STEPS[-1 if side else 0], 16))
    half = KEEP.width // 2
    return x - half, y - half


def arena():
    land = Land("arena", 6800, 3400, "#88AA4E", "#3F7F3A")
    land.meadow(edge=mix(EARTH, STONE, 0.5), tufts=1800)
    for x in (_STEPS[0], _STEPS[-1]):
        land.patch(x, 16, 430, mix(EARTH, STONE, 0.3))
    for road in ROADS.values():
        land.road(road)
    land.forest(2.6)

    def mirrored(x, y):
        return -x, y

    decorations = []
    for side, banner in ((ATTACKER, BLUE_BANNER), (DEFENDER, RED_BANNER)):
        flip = mirrored if side else (lambda x, y: (x, y))
        decorations += [(banner, flip(x, y), SORTED) for x, y in ((-1760, 200), (-1760, -170), (-1180, 560), (-1180, -520))]
    decorations += [(TORCH, (x, y), SORTED) for x in (-450, 450) for y in (230, -200)]
    decorations += [(STAND, (x, y), SORTED) for x, y in ((-700, 900), (700, 900), (-700, -1000), (700, -1000))]

    keeps = [E("Building", Type=side, NodeId=require(KEEP.node, "node"), level=KEEP_LEVEL, x=keep_corner(side)[0], y=keep_corner(side)[1], ShowBase=1)
             for side in (ATTACKER, DEFENDER)]
    zones = []
    for side, mark in ((ATTACKER, ATTACK_ZONE), (DEFENDER, DEFENCE_ZONE)):
        for number, road in ROADS.items():
            x, y = zone_corner(road[-4 if side else 3])
            zones.append(E("Zone", Type=side, NodeId=require(mark, "node"), x=x, y=y, Id=number, w=ZONE_CELLS))
    # The camera first frames the attacker's half, from its top left corner, at one zoom in wide and narrow windows:
    # the squares and the heroes put on them lie between the top's buttons and the hero bar.
    view = E("view", x=900, y=land.height // 2 + 1070, w=3000, h=1800)
    land.write(decorations=decorations, more=[E("building", *keeps), E("base", *zones), view], number=ARENA_MAP)

    def road_row(number, points):
        return E("Road", [E("Point", PosX=land.on_map(x, y)[0], PosY=land.on_map(x, y)[1]) for x, y in points], Type=number)

    table("ArenaRoad.xml", [road_row(number, points) for number, points in ROADS.items()],
          root=E("ArenaRoad", Winhonor=WIN_HONOUR, Losehonor=LOSS_HONOUR))


arena()
