"""Rows of the table of effects that screens play on their controls. Any source may add some."""

from forge import E, require, rows
from forge.ui import DESIGN_SIZE

_CIRCLE, _FRAME, _LOOPING, _ONCE = 3, 4, 7, 9


def _effect(effect_id, kind, node, *numbers):
    rows("xml/act/UIEffect.xml", E("Effect", {"Id": effect_id, "Kind": kind, "W": DESIGN_SIZE[0], "H": DESIGN_SIZE[1]},
                                   {f"P{index}": value for index, value in enumerate((require(node, "node"), *numbers))}),
         unique="Id")


def circling(effect_id, node, seconds=2.5):
    """An `orbit` node that runs round a round control."""
    _effect(effect_id, _CIRCLE, node, seconds)


def framing(effect_id, node, seconds=2.5):
    """An `orbit` node that runs along a control's edges."""
    _effect(effect_id, _FRAME, node, seconds)


def centred(effect_id, node, x=0, y=0, scale=1, depth=1, once=False):
    """A node at (x, y) from the control's middle, y up; below the control's own pictures at a negative depth."""
    _effect(effect_id, _ONCE if once else _LOOPING, node, x, y, scale, depth, 1, not once, 0, 1)
