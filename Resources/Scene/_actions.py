"""Writes the action lists and scene effects of xml/act/. A track is a list of node ids and of the values made here."""

import zlib

from forge import E, rows
from forge.registry import require

RESULT = 0  # the moment at which the damage shows
_FIRST_MADE_ID = 100_000
_MADE_IDS = 16_000_000  # a spell names its lists in floats, which hold no larger id exactly


def wait(milliseconds):
    return -milliseconds


def shake(pixels):
    """One of the shakes of scene_effects.py."""
    return -require(10000 + pixels, "scene effect")


def action_list(*tracks, list_id=None):
    """Tracks that start together. Returns the list's id, which follows from its content unless one is given."""
    list_id = list_id or _FIRST_MADE_ID + zlib.crc32(repr(tracks).encode()) % _MADE_IDS
    rows("xml/act/list.xml", E("List", (E("Track", {f"v{index}": require(value, "node") if value > 0 else value
                                                    for index, value in enumerate(track)}) for track in tracks), Id=list_id))
    return list_id
