"""The lights of the hero screen: on a talent, on the stars of a hero that can be promoted, on the promote button."""

from Scene._ui_effects import centred, circling, framing
from Scene.effects import ORBITING_GLINT, SPARKLE

# The talent icon also takes 14, the burst with which a reward lands.
centred(15, SPARKLE)                # the talent icon
framing(16, ORBITING_GLINT, 3)
centred(17, SPARKLE, scale=0.5)    # the stars of a hero that can be promoted
circling(18, ORBITING_GLINT, 1.6)
framing(45, ORBITING_GLINT, 2.4)   # the promote button
