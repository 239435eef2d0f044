"""Rows of the table of effects that screens play on their controls. Any source may add some."""

from forge import E, require, rows
from forge.ui import DESIGN_SIZE

_LIGHTS, _SHOWN, _CIRCLE, _FRAME, _SWEEP, _STEPPED, _LOOPING, _LASTING, _ONCE = range(1, 10)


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


def centred(effect_id, node, x=0, y=0, scale=1, depth=1, once=False, seconds=0):
    """A node at (x, y) from the control's middle, y up; below the control's own pictures at a negative depth. With
    `seconds` it stops by itself after that long."""
    _effect(effect_id, _ONCE if once else _LOOPING, node, x, y, scale, depth, 1, not once and not seconds, seconds, 1)


def _node_effect(effect_id, kind, node, x, y, scale, depth, seconds, keeps_running=False):
    _effect(effect_id, kind, node, x, y, scale, depth, 1, keeps_running, seconds, 1)


def shown(effect_id, node, x=0, y=0, scale=1, depth=1):
    """A node that moves by itself, such as a scripted one, played once: the effect ends with it."""
    _node_effect(effect_id, _SHOWN, node, x, y, scale, depth, 0)


def stepped(effect_id, node, seconds, x=0, y=0, scale=1, depth=1):
    """A frame animation that the player's own clock runs, for `seconds`."""
    _node_effect(effect_id, _STEPPED, node, x, y, scale, depth, seconds)


def lasting(effect_id, node, seconds, x=0, y=0, scale=1, depth=1):
    """A frame animation on its own clock, looping for `seconds`."""
    _node_effect(effect_id, _LASTING, node, x, y, scale, depth, seconds)


def sweep(effect_id, node, depth=1, linger=0):
    """A moving node that crosses the control once, from its left edge; it lingers `linger` seconds at the end."""
    _effect(effect_id, _SWEEP, node, depth, linger)


def lights(effect_id, picture_id, count=3, seconds=1.6, colour=(255, 236, 170, 255)):
    """Little lights that loop around a control, in front of it and behind it, with fading trails. The light is the
    picture "animation/<picture_id>/1.png"."""
    rows("xml/act/UIEffect.xml", E("Effect", {"Id": effect_id, "Kind": _LIGHTS, "W": DESIGN_SIZE[0], "H": DESIGN_SIZE[1]},
                                   {f"P{index}": value for index, value in enumerate((
                                       require(f"animation/{picture_id}/1.png.pvr.ccz") and picture_id, seconds, 0.2, 0.08, 0.04, 0.35, 0.1, 12, 4, 0, 6, 90, 8, 0.8, 0.15,
                                       *colour, 0, 20, 40, 0, count))}),
         unique="Id")
