"""The lights of the hero screen: on a talent, on the stars of a hero that can be promoted, on the promote button."""

from Scene._ui_effects import centred, circling, framing
from forge import nodes
from forge.draw import YELLOW
from Scene.effects import ORBITING_GLINT, SPARKLE, STARBURST, twinkle

# The talent icon also takes 14, the burst with which a reward lands.
centred(15, SPARKLE)                # the talent icon
framing(16, ORBITING_GLINT, 3)
centred(17, SPARKLE, scale=0.5)    # the stars of a hero that can be promoted
circling(18, ORBITING_GLINT, 1.6)
framing(45, ORBITING_GLINT, 2.4)   # the promote button

# The recruit reveal: a glow behind a drawn hero by its quality (2 + quality), rays behind a legendary one, and the trail
# of sparks that flies to the building.
centred(2, SPARKLE, scale=0.6, depth=-1)
centred(3, SPARKLE, scale=0.9, depth=-1)
framing(4, ORBITING_GLINT, 2)
centred(27, STARBURST)
centred(34, SPARKLE, scale=1.4)     # and, in the regional edition, a wider sparkle
TRAIL = nodes.particle_system(21036, twinkle(YELLOW), count=40, life="0.5 0.2", angle="90 180", speed="30 20", x="0 10", y="0 10",
                              startSize="18 6", endSize="2 0")
