"""The lights of an arena fight's end."""

from Scene._ui_effects import centred
from Scene.city_hud import RAYS
from Scene.effects import SMOKE, STARBURST

for effect, x in ((102, -60), (103, 0), (104, 60)):  # sparks over the banner of a won ladder fight
    centred(effect, STARBURST, x=x, y=-40, once=True)
centred(48, RAYS, scale=1.2, depth=-1)   # a won friend fight
centred(49, SMOKE, y=-10, depth=-1)      # a lost friend fight
