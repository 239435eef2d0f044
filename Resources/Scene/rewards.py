"""The lights of the reward reveal (the chest glows with the rays of 13): the flashes with which rewards land by their rarity."""

from Scene._ui_effects import centred, circling
from Scene.effects import ORBITING_GLINT, PULSING_GLINT, SPARKLE, STARBURST

centred(14, STARBURST, once=True)                  # a common or fine reward lands
centred(63, PULSING_GLINT, scale=1.4, depth=-1)    # a rare one: a glint turns behind it,
circling(64, ORBITING_GLINT, 2)                    # a light runs round its cell,
centred(65, SPARKLE, scale=1.2)                    # and sparks rise from it
