"""The territory war's shipped map keeps to what the game and the server take for granted of it."""

import math
import os
import unittest
from pathlib import Path
from xml.etree import ElementTree

PLAIN = Path(f"{os.environ['EMBERHOLD_RESOURCES']}.state/plain/zt_data")
# A war team's line-up and the last season's born places carry a node id in one byte; the last season's map carries
# the owners of at most 63 strongholds.
LARGEST_ID = 255
HISTORY_NODES = 63


class TerritoryMapTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        root = ElementTree.parse(PLAIN / "Judian_map.xml").getroot()
        cls.nodes = {int(hold.get("ID")): hold for block in root.iter("Block") for hold in block}
        cls.paths = [path for line in root.iter("Line") for path in line]

    def test_nodes_have_ids_that_fit_every_message_and_known_levels(self):
        self.assertTrue(all(0 < node_id <= LARGEST_ID for node_id in self.nodes))
        self.assertTrue(all(int(hold.get("Lv")) in range(5) for hold in self.nodes.values()))
        strongholds = [node_id for node_id, hold in self.nodes.items() if hold.get("Lv") != "0"]
        self.assertLessEqual(len(strongholds), HISTORY_NODES)
        born = sorted(node_id for node_id, hold in self.nodes.items() if hold.get("Lv") == "0")
        self.assertEqual(len(born), 4, "one born place for each of the four guilds")

    def test_nodes_lie_on_the_map_and_apart(self):
        places = [(int(hold.get("X")), int(hold.get("Y"))) for hold in self.nodes.values()]
        self.assertTrue(all(0 < x < 3430 and 0 < y < 2195 for x, y in places))
        closest = min(math.dist(a, b) for i, a in enumerate(places) for b in places[i + 1:])
        self.assertGreater(closest, 200)

    def test_every_path_joins_two_nodes_once_with_enough_way_points_for_a_march(self):
        keys = [tuple(sorted((int(path.get("Id0")), int(path.get("Id1"))))) for path in self.paths]
        self.assertEqual(len(keys), len(set(keys)), "a later path would replace an earlier one")
        for a, b in keys:
            self.assertIn(a, self.nodes)
            self.assertIn(b, self.nodes)
            self.assertNotEqual(a, b)
        # A marching army is shown from its second way point on: fewer than three would hide it for the whole walk.
        self.assertGreaterEqual(min(len(path) for path in self.paths), 3)

    def test_every_node_reaches_every_other(self):
        links = {node_id: set() for node_id in self.nodes}
        for path in self.paths:
            a, b = int(path.get("Id0")), int(path.get("Id1"))
            links[a].add(b)
            links[b].add(a)
        seen, todo = set(), [min(self.nodes)]
        while todo:
            node = todo.pop()
            if node not in seen:
                seen.add(node)
                todo.extend(links[node])
        self.assertEqual(seen, set(self.nodes))
        self.assertGreaterEqual(min(len(ends) for ends in links.values()), 2, "no dead end")

    def test_each_stronghold_level_names_buffs_that_exist(self):
        buffs = {int(row.get("Id")) for row in ElementTree.parse(PLAIN / "FortBuff.xml").getroot()}
        pairs = {int(buff.get("Lv")): (int(buff.get("First")), int(buff.get("Second")))
                 for buff in ElementTree.parse(PLAIN / "Judian_map.xml").getroot().iter("Buff")}
        self.assertEqual(sorted(pairs), [1, 2, 3, 4])
        self.assertEqual(pairs[1][0], 0, "the first level's first buff is never sent")
        for level, (first, second) in pairs.items():
            self.assertTrue(first == 0 or first in buffs, level)
            self.assertIn(second, buffs, level)

    def test_the_score_is_counted_over_a_minute_or_more(self):
        rule = ElementTree.parse(PLAIN / "Judian_config.xml").getroot().find("Rules/Rule")
        self.assertGreaterEqual(int(rule.get("score_time")), 60)
