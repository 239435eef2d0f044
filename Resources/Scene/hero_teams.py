"""The lights of the hero team editor and of the talent screens."""

from Scene._ui_effects import centred, framing
from Scene.effects import ORBITING_GLINT, SPARKLE

framing(74, ORBITING_GLINT, 1.6)     # the chosen cell of a team
centred(75, SPARKLE, scale=0.6)      # the hero who just took it
centred(106, SPARKLE, scale=0.5)     # a rolled talent above the hero's own
