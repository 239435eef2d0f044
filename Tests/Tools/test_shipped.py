"""The game's own built resources."""

import array
import os
import re
import unittest
import wave
from pathlib import Path
from xml.etree import ElementTree

RESOURCES = Path(os.environ["EMBERHOLD_RESOURCES"])
CODE = Path(__file__).resolve().parents[2] / "Classes"


class ShippedTest(unittest.TestCase):
    def test_no_source_refers_to_something_that_does_not_exist(self):
        self.assertEqual(Path(f"{RESOURCES}.state/dangling.txt").read_text().splitlines(), [])

    def test_the_gift_shops_chest_rests_still_between_its_openings(self):
        # Its frames loop as long as the shop stands: a resting chest that changed from frame to frame would glow at
        # the player, and redraw the city, all the time.
        resting = {(RESOURCES / f"ui/res/main/bx_{index:02}.png").read_bytes() for index in range(7)}
        self.assertEqual(len(resting), 1)

    def test_every_picture_that_the_code_names_exists(self):
        named = {name for path in CODE.rglob("*") if path.suffix in (".cpp", ".h")
                 for name in re.findall(r'"((?:ui|icon|map)/[\w/.-]+\.(?:png|jpg|ccz))"', path.read_text())}
        missing = [name for name in sorted(named)
                   if not (RESOURCES / name).exists() and not (RESOURCES / f"{name}.pvr.ccz").exists()]
        self.assertEqual(missing, [])

    def test_arrows_point_along_the_reading_direction_of_every_layout(self):
        """A right-to-left layout turns its arrows with its places; one that keeps its places (the same file in both
        folders, but for its tabs, which run in the reading direction everywhere) keeps its arrows too."""
        arrows = re.compile(r"\{1,ui/icon/(back|next|previous|following|first|last)\.png\}")

        def without_tabs(path):
            root = ElementTree.parse(path).getroot()
            for parent in root.iter():
                for child in [child for child in parent if child.find("Image[@Name='ImgSelected']") is not None]:
                    parent.remove(child)
            return ElementTree.tostring(root)

        wrong = []
        for layout in sorted((RESOURCES / "ui" / "ltr").glob("*.xml")):
            mirrored = RESOURCES / "ui" / "rtl" / layout.name
            turned = without_tabs(mirrored) != without_tabs(layout)
            for path, flipped in ((layout, None), (mirrored, "true" if turned else None)):
                wrong += [f"{path.parent.name}/{path.name}: {element.get('Name')}"
                          for element in ElementTree.parse(path).iter("Image")
                          if arrows.fullmatch(element.get("Image", "")) and element.get("FlipX") != flipped]
        self.assertEqual(wrong, [])

    def test_arrows_that_step_both_ways_side_by_side_are_of_one_style(self):
        """Beside each other, the arrows that lead back and on are a pair: the round chevrons that step through a list
        or the levels, the barred ones that lead to its ends, or the chunky arrows."""
        arrows = re.compile(r"\{1,ui/icon/(back|next|previous|following|first|last)\.png\}")
        partners = {"back": "next", "next": "back", "previous": "following", "following": "previous", "first": "last",
                    "last": "first"}
        leading_back = {"back", "previous", "first"}

        def arrow_of(element):
            found = {match.group(1) for image in element.iter("Image")
                     if (match := arrows.fullmatch(image.get("Image", "")))}
            return found.pop() if len(found) == 1 else None

        unpaired = []
        for layout in sorted((RESOURCES / "ui" / "ltr").glob("*.xml")):
            for parent in ElementTree.parse(layout).iter():
                styles = {style for child in parent if (style := arrow_of(child))}
                if styles & leading_back and styles - leading_back:
                    unpaired += [f"{layout.name}: {parent.get('Name')} {style}" for style in sorted(styles)
                                 if partners[style] not in styles]
        self.assertEqual(unpaired, [])

    def test_every_pager_steps_with_one_look(self):
        """First, previous, next and last are the same arrow buttons of one size in every paged window, and carry no
        words of their own that a screen could spell its own way."""
        steps = {"FristCanvs": "first", "PreCanvs": "previous", "NextCanvs": "following", "LastCanvs": "last"}
        looks, wrong = set(), []
        for layout in sorted((RESOURCES / "ui" / "ltr").glob("*.xml")):
            # A pager's bar holds at least a previous and a next step side by side.
            bars = [bar for bar in ElementTree.parse(layout).iter()
                    if {"PreCanvs", "NextCanvs"} <= {child.get("Name") for child in bar}]
            for step in (step for bar in bars for step in bar if step.get("Name") in steps):
                arrows = [image.get("Image") for image in step.iter("Image") if "/icon/" in image.get("Image", "")]
                if arrows != [f"{{1,ui/icon/{steps[step.get('Name')]}.png}}"] or step.find("Label") is not None:
                    wrong.append(f"{layout.name}: {step.get('Name')}")
                looks.add((step.get("W"), step.get("H"), step.find("Image").get("Image")))
        self.assertEqual(wrong, [])
        self.assertEqual(len(looks), 1, sorted(looks))

    def test_every_picture_that_a_table_names_exists(self):
        named = {(table.name, value) for table in Path(f"{RESOURCES}.state/plain/zt_data").glob("*.xml")
                 for element in ElementTree.parse(table).iter() for value in element.attrib.values()
                 if re.fullmatch(r"[\w.-]+/[\w/.-]+\.(png|jpg)", value)}
        self.assertIn(("Hero.xml", "icon/hero/211_s.png"), named)
        self.assertEqual(sorted(entry for entry in named if not (RESOURCES / entry[1]).exists()), [])

    def test_sounds_are_audible_and_neither_start_end_nor_loop_with_a_click(self):
        paths = {path for sound in ElementTree.parse(RESOURCES / "sound/sound.xml").iter("Sound")
                 for path in sound.get("Path").split(";")}
        self.assertTrue(paths)
        for path in paths:
            with self.subTest(path), wave.open(str(RESOURCES / path)) as reader:
                samples = array.array("h", reader.readframes(reader.getnframes()))
                self.assertGreater(max(samples), 3000)
                self.assertLess(abs(samples[0] - samples[-1]), 1000)

    def test_bitmap_fonts_have_proportional_letters(self):
        listing = (RESOURCES / "font/font_1.fnt").read_text()
        advances = {chr(int(code)): int(advance) for code, advance in re.findall(r"char id=(\d+).*xadvance=(\d+)", listing)}
        self.assertLess(advances["i"] * 2, advances["W"])
        self.assertEqual(len({advances[digit] for digit in "0123456789"}), 1)

    def test_bitmap_fonts_hold_everything_that_the_game_writes_in_them(self):
        # Labels that follow the global font mode are drawn by the typeface as soon as a bitmap font is first set, so
        # only the battle's floating numbers and bitmap-font controls of a layout use these fonts; the numbers are
        # "MISS" or signed figures, and no layout has such a control, so no Arabic letter is ever set in them.
        def characters(font):
            return {chr(int(code)) for code in re.findall(r"char id=(\d+)", (RESOURCES / f"font/{font}.fnt").read_text())}

        figures = set("+-0123456789")
        self.assertLessEqual(figures | set("MIS"), characters("font_1"))
        for font in ("hurt", "cure", "crit"):
            self.assertLessEqual(figures, characters(font), font)
        layouts = [path for path in (RESOURCES / "ui").rglob("*.xml") if "LabelBMP" in path.read_text()]
        self.assertEqual(layouts, [])

    def test_the_server_run_crowd_is_international_and_each_name_fits_its_field(self):
        """Names travel in 32-byte fields that keep a terminator, and a guild's name box takes 16 characters; a share of
        the crowd writes its name in Arabic script, since the server runs one crowd for players of every language."""
        tables = Path(f"{RESOURCES}.state/plain/zt_data")
        crowds = {"Rivals.xml": ".//Rival", "ArenaLadder.xml": ".//Opponent", "Best3Ladder.xml": ".//Rival",
                  "GuildRivals.xml": ".//Guild", "GuildRivals.xml members": ".//Member"}
        arabic = re.compile("[\u0600-\u06FF]")
        for crowd, path in crowds.items():
            names = [element.get("Name") for element in ElementTree.parse(tables / crowd.split()[0]).iterfind(path)]
            with self.subTest(crowd):
                self.assertTrue(names)
                longest = 16 if crowd == "GuildRivals.xml" else 31
                self.assertEqual([name for name in names if len(name.encode()) > 31 or len(name) > longest], [])
                written = [name for name in names if arabic.search(name)]
                self.assertGreaterEqual(len(written) * 5, len(names), "at least a fifth in Arabic")
                self.assertEqual([name for name in written if re.search("[A-Za-z]", name)], [], "one script a name")
