"""The lights of the battle result and of the notices of attacks."""

from Scene._ui_effects import centred, framing
from Scene.city_hud import RAYS
from Scene.effects import ORBITING_GLINT, SMOKE, STARBURST

framing(6, ORBITING_GLINT, 2)              # the notices' button
centred(8, RAYS, scale=1.4, depth=-1)      # a won battle
centred(100, RAYS, scale=1.4, depth=-1)    # a won arena fight
centred(101, RAYS, scale=1.7, depth=-1)    # a beaten boss
centred(12, SMOKE, y=-10, depth=-1)        # a lost battle
for effect, x in ((29, -44), (30, 0), (31, 44)):  # each star earned
    centred(effect, STARBURST, x=x, y=-30, once=True)
