"""The four arrows around a wall in the layout editor, from which a line of walls is drawn. Node ids 30133 to 30136."""

from forge import Svg, nodes
from forge.draw import CREAM, GREEN, dark, flat, glow, polygon, solid


def arrow(dx, dy):
    """An arrow pointing along one of the map's diagonals: (dx, dy) is -1 or 1 on each axis, y downwards."""
    # Drawn pointing right, then turned to the diagonal.
    turn = {(-1, -1): 225, (1, -1): 315, (-1, 1): 135, (1, 1): 45}[(dx, dy)]
    shape = polygon(-26, -10, 4, -10, 4, -22, 30, 0, 4, 22, 4, 10, -26, 10)
    body = (glow(0, 0, 36, CREAM, 0.45) + f'<g transform="rotate({turn})">'
            + flat(polygon(-24, -6, 4, -6, 4, -18, 34, 4, 4, 26, 4, 14, -24, 14), dark(GREEN, 0.6), 0.35)
            + solid(shape, GREEN, 3) + "</g>")
    return Svg(80, 80, body, (-40, -40, 80, 80))


# Up-left, up-right, down-left, down-right on the screen, in the order the scene places them.
for node_id, direction in zip(range(30133, 30137), ((-1, -1), (1, -1), (-1, 1), (1, 1))):
    nodes.still(node_id, arrow(*direction))
