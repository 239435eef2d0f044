"""The nodes and shop pictures of the roster's buildings. Ruins, scaffolds and tower weapons have the node ids 200 to 229."""

from forge import Svg, nodes, picture
from forge.iso import CELL, Model, project
from Scene import _architecture as designs
from Scene._engines import BALLISTA, BOMBARD, CROSSBOW
from Tables._roster import BUILDINGS, Kind

RUINS, SCAFFOLDS = 200, 210  # a building's width is added
TIERS = 4
ICON_SIZE, FULL = 256, 3
STATUSES = {Kind.WALL: 8, Kind.CRYSTAL_MINE: 4, Kind.GOLD_STORE: 4, Kind.CRYSTAL_STORE: 4}
CHANGES_EVERY_LEVEL = (Kind.CENTRE, Kind.WALL)
LEAVES_NO_RUIN = (Kind.BOMB, Kind.SNARE)
# The game writes a sign's words on its last part, up and to the left of that part's pin.
WRITING_PLACES = {Kind.SMALL_SIGN: (26, -32), Kind.LARGE_SIGN: (33, -32)}


def tier(building, level):
    return (level - 1) * TIERS // building.levels


def model(building, level, status=0, design=None):
    drawn = Model()
    (design or getattr(designs, building.key))(drawn, designs.Style(level, tier(building, level), status))
    return drawn


# A lone wall piece does not look like a wall: the shop shows a corner of them, each as the city draws it. Places are
# in pieces, each with the status that joins it to those before it; the corner is a post that joins both.
WALL_CORNER = ((-1, 0, 0), (0, -1, 0), (0, 0, 5))
WALL_PITCH = 64


def shop_model(building):
    """What the shop sells is what the city then shows: the first level, as full as a store or mine can be."""
    if building.kind is not Kind.WALL:
        return model(building, 1, FULL if building.kind in STATUSES else 0)
    corner = Model()
    for dx, dy, status in sorted(WALL_CORNER, key=lambda piece: piece[0] + piece[1]):
        piece = model(building, 1, status)
        x, y = project(dx * WALL_PITCH, dy * WALL_PITCH)
        corner.add(f'<g transform="translate({x:.1f} {y:.1f})">{piece.still()}</g>',
                   [(px + x, py + y) for px, py in piece._points])
    return corner


def declare(building, level):
    drop = project(building.width * CELL / 2, building.width * CELL / 2)[1]
    models = [model(building, level, status) for status in range(STATUSES.get(building.kind, 1))]
    parts, muzzle = models[0].parts, models[0].muzzle
    if building.kind in WRITING_PLACES:
        parts = [*parts, (WRITING, *WRITING_PLACES[building.kind])]
    if muzzle:
        muzzle = [(x, y + drop) for x, y in muzzle] if isinstance(muzzle, list) else (muzzle[0], muzzle[1] + drop)
    nodes.building(building.node, {status: drawn.pinned(round(drop)) for status, drawn in enumerate(models)}, building.width,
                   building.road, [(node, x, y + drop) for node, x, y in parts], muzzle, level=level,
                   ruins=None if building.kind in LEAVES_NO_RUIN else RUINS + building.width)


WRITING = nodes.still(nodes.FIRST_BODY_ID, Svg(2, 2, ""))  # a blank part that carries a sign's words

for engine in (*CROSSBOW, *BALLISTA, *BOMBARD):
    nodes.turret(engine.node, engine.frames)

for width in sorted({building.width for building in BUILDINGS.values()}):
    for first, design in ((RUINS, designs.ruin), (SCAFFOLDS, designs.scaffold)):
        design(drawn := Model(), width)
        nodes.still(first + width, drawn.pinned())

for building in BUILDINGS.values():
    for level in range(1, building.levels + 1):
        if level == 1 or building.kind in CHANGES_EVERY_LEVEL or tier(building, level) != tier(building, level - 1):
            declare(building, level)
    picture(building.picture, shop_model(building).icon(ICON_SIZE))
