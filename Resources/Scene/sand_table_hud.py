"""The lights of the sand table's fields: the glint over a standing treasure and the sparkle around it."""

from Scene._ui_effects import centred
from Scene.effects import GLINT, SPARKLE

centred(78, GLINT, y=40)
centred(79, SPARKLE, y=10, scale=0.8)
