"""The lights of the titles of nobility and of the friend invitations: the rays behind a new title, the burst behind a
new achievement level, and the glint round an invitation reward that can be taken."""

from Scene._ui_effects import centred, framing
from Scene.city_hud import RAYS
from Scene.effects import ORBITING_GLINT, STARBURST

centred(50, RAYS, scale=1.6, depth=-1)        # a new title of nobility
centred(51, STARBURST, scale=1.4, depth=-1)   # a new achievement level
framing(108, ORBITING_GLINT, 2)               # an invitation reward that can be taken
