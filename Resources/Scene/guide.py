"""The glint that runs round the tutorial overlay's round focus; the square one shares the notices' framing glint."""

from Scene._ui_effects import circling
from Scene.effects import ORBITING_GLINT

circling(5, ORBITING_GLINT, 1.6)
