"""The resource build, run on small source trees."""

import os
import plistlib
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

BUILDER = Path(__file__).resolve().parents[2] / "Tools" / "build_resources.py"
DOT = "Svg(8, 6, '<circle r=\"3\"/>')"


def unscrambled(data, key):
    return bytes(byte ^ key for byte in data)


def read_index(data, fields):
    """Name -> the fields of its entry, the last being its key; and what follows the index."""
    end, at, entries = 4 + struct.unpack_from("<I", data)[0], 4, {}
    while at < end:
        name = data[at + 1:at + 1 + data[at]]
        values = struct.unpack_from(fields, data, at + 1 + len(name))
        entries[unscrambled(name, values[-1]).decode()] = values
        at += 1 + len(name) + struct.calcsize(fields)
    return entries, data[end:]


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sources, self.out = self.folder / "sources", self.folder / "out"

    def run_build(self, sources):
        for name, content in sources.items():
            path = self.sources / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(("from forge import *; " if name.endswith(".py") else "") + content, encoding="utf-8")
        return subprocess.run([sys.executable, BUILDER, "--sources", self.sources, "--out", self.out, "--cache",
                               self.folder / "cache"], capture_output=True, text=True, env={**os.environ, "EMBERHOLD_JOBS": "2"})

    def build(self, sources):
        result = self.run_build(sources)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result

    def outputs(self):
        return {path.relative_to(self.out).as_posix(): path.read_bytes() for path in self.out.rglob("*") if path.is_file()}

    def test_packed_files_and_tables_read_back_through_their_indexes(self):
        self.build({"Scene/b.py": "rows('xml/list.xml', E('Row', Z=2, A=[1, 2.5])); file('xml/raw.data', b'\\0\\1')",
                    "Scene/a.py": "rows('xml/list.xml', E('Row', Z=1), root=E('Root', E('Rows')))",
                    "Tables/t.py": "table('T.xml', E('Row', Name='a<b'))"})
        outputs = self.outputs()
        entries, area = read_index(outputs["xml/sb.data"], "<IIB")
        members = {name: unscrambled(area[offset:offset + size], key) for name, (offset, size, key) in entries.items()}
        self.assertEqual(members["xml/raw.data"], b"\0\1")
        self.assertEqual([list(row.items()) for row in ElementTree.fromstring(members["xml/list.xml"]).find("Rows")],
                         [[("Z", "1")], [("Z", "2"), ("A", "1,2.5")]])
        (key,) = read_index(outputs["zt_data/sb.data"], "<B")[0]["zt_data/T.xml"]
        self.assertNotIn(b"Row", outputs["zt_data/T.xml"])
        self.assertEqual(ElementTree.fromstring(unscrambled(outputs["zt_data/T.xml"], key))[0].get("Name"), "a<b")

    def test_texts_reach_the_table_of_each_language(self):
        self.build({"Texts/a.txt": "# note\n7 | a\\|b\\n%d\\s | %d ب\n", "Tables/a.py": "text(3, 'x', 'س')"})
        tables = {row.get("Id"): [(text.get("Id"), text.get("Txt")) for text in ElementTree.parse(self.out / row.get("file")).iter("Text")]
                  for row in ElementTree.parse(self.out / "font/lang.xml").getroot()}
        self.assertEqual(tables, {"2": [("3", "x"), ("7", "a|b\n%d ")], "15": [("3", "س"), ("7", "%d ب")]})

    def test_a_fault_fails_the_build_at_its_file_and_line(self):
        cases = [
            ({"Texts/a.txt": "1 | a | b\n2 | only English |"}, "a.txt:2: text 2 has no Arabic"),
            ({"Texts/a.txt": "1 | %d of %s | %s %d"}, "a.txt:1: text 1 has other placeholders"),
            ({"Texts/a.txt": "1 | %d gems | %d{# جوهرة;# جواهر;جوهرتان}"}, "a.txt:1: text 1 counts a noun in Arabic with neither"),
            ({"Texts/a.txt": "\n1 | a | b", "Tables/a.py": "text(1, 'c', 'd')"}, "a.txt:2: text 1 is already defined"),
            ({"Art/a.py": "\n\n1 / 0"}, "a.py:3: ZeroDivisionError"),
            ({"Art/a.py": "\npicture('a.png', Svg(4, 4, '<g>'))"}, "a.py:2: the drawing is not valid"),
            ({"Art/a.py": "file('x', 'a')", "Art/b.py": "file('x', 'b')"}, 'b.py:1: "x" is already defined'),
            ({"Art/a.py": "file('../x', 'a')"}, 'a.py:1: "../x" is not'),
            ({"Tables/a.py": "table('T', E('R', Id=1), unique='Id')\ntable('T', E('R', Id=1))"}, "a.py:2: Id 1 of"),
        ]
        for sources, message in cases:
            with self.subTest(message):
                shutil.rmtree(self.sources, ignore_errors=True)
                result = self.run_build(sources)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)

    def test_only_references_to_nothing_are_listed(self):
        self.build({"Scene/a.py": "require('a.png'); require(5, 'node')\nrequire('b.png'); require(9, 'sound')",
                    "Art/a.py": f"picture('a.png', {DOT}); provide(5, 'node')"})
        lines = (self.folder / "out.state/dangling.txt").read_text().splitlines()
        self.assertEqual([line.rpartition("/")[2] for line in lines],
                         ['a.py:2: there is no file "b.png"', 'a.py:2: there is no sound "9"'])

    def test_a_change_reruns_only_what_depends_on_it_and_clears_what_is_gone(self):
        self.build({"Tables/names.py": "NAME = 'old'; table('T.xml', E('Row', Id=1), unique='Id')",
                    "Art/user.py": f"from Tables.names import NAME; picture(NAME + '.png', {DOT})",
                    "Art/other.py": "print('other ran', flush=True)"})
        result = self.build({"Tables/names.py": "NAME = 'new'"})
        self.assertNotIn("other ran", result.stdout)
        self.assertEqual({"old.png", "new.png", "zt_data/T.xml"} & self.outputs().keys(), {"new.png"})

    def test_lost_outputs_and_cache_come_back_as_the_same_bytes(self):
        self.build({"Art/a.py": f"picture('a.png', {DOT})", "Static/b.txt": "b",
                    "Sound/a.py": "from forge.sounds import sound; sound(1, 'hit')"})
        first = self.outputs()
        shutil.rmtree(self.out)
        shutil.rmtree(self.folder / "cache")
        self.build({})
        self.assertEqual(self.outputs(), first)

    def test_frames_lie_apart_inside_their_sheet(self):
        self.build({"Art/a.py": "sheet('s/a.plist', {f'{n}.png': Svg(10 + n, 30 - n, '') for n in range(12)})"})
        listing = plistlib.loads(self.outputs()["s/a.plist"])
        width, height = struct.unpack(">II", self.outputs()["s/" + listing["metadata"]["textureFileName"]][16:24])
        free = {(x, y) for x in range(width) for y in range(height)}
        for number in range(12):
            frame = listing["frames"][f"{number}.png"]["frame"]
            left, top, across, down = map(int, frame.replace("{", "").replace("}", "").split(","))
            self.assertEqual((across, down), (10 + number, 30 - number))
            pixels = {(left + x, top + y) for x in range(across) for y in range(down)}
            self.assertLessEqual(pixels, free)
            free -= pixels
