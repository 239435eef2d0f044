"""The territory war's map: 63 strongholds on a field of 3430 x 2195 points, y up as the map view places them, with
the four guilds' born places in its corners and the great keep in its middle. Paths join neighbours along the rows,
the columns and every other diagonal; a few are left out so that the map has passes and detours, never a dead end.
The way points of a path are the dots that the map shows and the steps that a marching army walks."""

import math
import random

MAP_W, MAP_H = 3430, 2195
COLUMNS, ROWS = 9, 7
BORN_CORNERS = {(0, 0): 1, (COLUMNS - 1, 0): 2, (0, ROWS - 1): 3, (COLUMNS - 1, ROWS - 1): 4}
# Where a node cell stands from its node, by level: 0.4 of its touch width right, 0.6 of its height down.
CELL_SIZE = {0: (123, 88), 1: (105, 67), 2: (121, 61), 3: (129, 100), 4: (193, 140)}
DOT_SPACING = 44
LEAST_WAY_POINTS = 3


def _level(column, row):
    reach = math.hypot((column - (COLUMNS - 1) / 2) / ((COLUMNS - 1) / 2), (row - (ROWS - 1) / 2) / ((ROWS - 1) / 2))
    return 4 if reach == 0 else 3 if reach < 0.4 else 2 if reach < 0.75 else 1


def _nodes(dice):
    nodes = {}
    for row in range(ROWS):
        for column in range(COLUMNS):
            born = BORN_CORNERS.get((column, row))
            node_id = born or 10 * (row + 1) + column + 1
            x = 330 + column * (MAP_W - 660) / (COLUMNS - 1) + (0 if born else dice.randint(-34, 34))
            y = 300 + row * (MAP_H - 560) / (ROWS - 1) + (0 if born else dice.randint(-30, 30))
            nodes[node_id] = dict(id=node_id, x=round(x), y=round(y), level=0 if born else _level(column, row),
                                  column=column, row=row)
    return nodes


def cell_centre(node):
    width, height = CELL_SIZE[node["level"]]
    return node["x"] + width * 0.4, node["y"] - height * 0.6


def _connected(ids, links):
    seen, todo = set(), [next(iter(ids))]
    while todo:
        node = todo.pop()
        if node in seen:
            continue
        seen.add(node)
        todo.extend(b if a == node else a for a, b in links if node in (a, b))
    return seen == set(ids)


def _links(nodes, dice):
    at = {(node["column"], node["row"]): node_id for node_id, node in nodes.items()}
    links = []
    for (column, row), node_id in at.items():
        links += [(node_id, at[(column + dx, row + dy)]) for dx, dy in ((1, 0), (0, 1)) if (column + dx, row + dy) in at]
    # Every other square of the grid is crossed by one diagonal, leaning towards the middle, so that no roads cross.
    middle = ((COLUMNS - 1) / 2, (ROWS - 1) / 2)
    for column in range(COLUMNS - 1):
        for row in range(ROWS - 1):
            if (column + row) % 2:
                continue
            if (column + 0.5 - middle[0]) * (row + 0.5 - middle[1]) > 0:
                links.append((at[(column, row)], at[(column + 1, row + 1)]))
            else:
                links.append((at[(column + 1, row)], at[(column, row + 1)]))
    degree = lambda node_id, chosen: sum(node_id in link for link in chosen)
    for link in sorted(links, key=lambda _: dice.random())[:len(links) // 6]:
        rest = [kept for kept in links if kept != link]
        if all(degree(end, rest) >= 2 for end in link) and _connected(nodes, rest):
            links = rest
    return sorted(tuple(sorted(link)) for link in links)


def _way_points(a, b, dice):
    """Dots along a gentle curve from one cell to the other, clear of both cells' pictures."""
    (x0, y0), (x1, y1) = cell_centre(a), cell_centre(b)
    length = math.hypot(x1 - x0, y1 - y0)
    nx, ny = -(y1 - y0) / length, (x1 - x0) / length
    bend = dice.uniform(-0.1, 0.1) * length
    clear0, clear1 = CELL_SIZE[a["level"]][0] * 0.55, CELL_SIZE[b["level"]][0] * 0.55
    start, end = clear0 / length, 1 - clear1 / length
    count = max(LEAST_WAY_POINTS, round((end - start) * length / DOT_SPACING))
    points = []
    for index in range(count):
        t = start + (end - start) * (index + 0.5) / count
        lift = 4 * t * (1 - t) * bend
        points.append((round(x0 + (x1 - x0) * t + nx * lift), round(y0 + (y1 - y0) * t + ny * lift)))
    return points


_dice = random.Random(29)
NODES = _nodes(_dice)
PATHS = [(a, b, _way_points(NODES[a], NODES[b], _dice)) for a, b in _links(NODES, _dice)]
BORN_PLACES = sorted(BORN_CORNERS.values())
