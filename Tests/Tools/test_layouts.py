"""Where the layout language puts controls."""

import unittest

from forge.boxes import Setting, elements
from forge.ui import START, SourceError, bar, canvas, column, icon, icon_button, label, panel, row, slate, stack

GEOMETRY = ("W", "H", "R_W", "R_H", "X", "Y", "R_X", "R_Y", "Right", "Top", "Center")


def written(*children, stretched=(400, 300), right_to_left=False):
    return elements(stack(children), (400, 300), stretched, Setting(right_to_left, False))


def places(*children, **options):
    return [" ".join(f"{name}={element.attributes[name]}" for name in GEOMETRY if name in element.attributes)
            for element in written(*children, **options)]


class LayoutTest(unittest.TestCase):
    def test_rows_and_columns_share_what_is_left_and_mirror(self):
        screen = column(row(canvas("A", w=100), canvas("B"), h=50), canvas("C"), pad=10)
        self.assertEqual(places(screen), ["W=100 H=50 X=10 Y=240", "W=270 H=50 X=120 Y=240", "W=380 H=220 X=10 Y=10"])
        self.assertEqual(places(screen, right_to_left=True)[:2], ["W=100 H=50 X=290 Y=240", "W=270 H=50 X=10 Y=240"])

    def test_controls_hold_to_their_edge_in_a_window_of_another_shape(self):
        cases = [(dict(size=40, left=5, bottom=6), "W=40 H=40 X=5 Y=6", "W=40 H=40 Y=6 Right=5"),
                 (dict(size=40, right=5, top=6), "W=40 H=40 Right=5 Top=6", "W=40 H=40 X=5 Top=6"),
                 (dict(size=40), "W=40 H=40 Center=3", "W=40 H=40 Center=3"),
                 (dict(h=40, top=0), "H=40 R_W=1 R_X=0 Top=0", "H=40 R_W=1 R_X=0 Top=0")]
        for place, *expected in cases:
            with self.subTest(place):
                self.assertEqual([places(canvas("A", **place), stretched=(600, 350), right_to_left=mirrored)[0]
                                  for mirrored in (False, True)], expected)

    def test_text_and_bars_follow_the_reading_direction(self):
        for mirrored, expected in ((False, ("0", "3")), (True, ("2", "1"))):
            words, meter = written(label("A", align=START), bar("B"), right_to_left=mirrored)
            self.assertEqual((words.attributes["TextAlignment"], meter.attributes["Direction"]), expected)

    def test_arrows_turn_with_the_reading_direction(self):
        def every(elements):
            for element in elements:
                yield element
                yield from every(element.children)

        def flipped(control, mirrored):
            return [element.attributes.get("FlipX") for element in every(written(control, right_to_left=mirrored))
                    if "ui/icon/" in element.attributes.get("Image", "")]

        cases = [(icon("A", "back", 40), ["true"]), (icon_button("B", "following"), ["true"]),
                 (icon("C", "next", 40, flips=False), [None]), (icon("D", "gem", 40), [None])]
        for control, expected in cases:
            with self.subTest(control.name):
                self.assertEqual(flipped(control, False), [None])
                self.assertEqual(flipped(control, True), expected)

    def test_text_stands_out_from_the_nearest_surface(self):
        (outer,) = written(slate("A", label("OnSlate"), panel("B", label("OnParchment"))))
        def brightness(element):
            return sum(map(int, element.attributes["Color"].split(","))) / 3

        self.assertGreater(brightness(outer.children[0]), 200)
        self.assertLess(brightness(outer.children[1].children[0]), 80)

    def test_what_cannot_be_shown_is_refused(self):
        cases = [(canvas("A", row(canvas("B", w=300), canvas("C", w=100))), "A: the row .* is 10 too wide"),
                 (column(canvas("A", h=300), canvas("B")), "the column .* is 10 too long"),
                 (canvas("A", label("B"), column(label("B"))), '"B" is used twice'),
                 (canvas("A", left=200, right=200), "no room")]
        for control, message in cases:
            with self.subTest(message), self.assertRaisesRegex(SourceError, message):
                written(control)
