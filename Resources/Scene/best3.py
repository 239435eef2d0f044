"""The lights of best of three: a team given its place in the order, and a cup as it lands."""

from Scene._ui_effects import centred
from Scene.effects import SPARKLE, STARBURST

centred(36, STARBURST, once=True)    # a burst as the number or the cup arrives
centred(37, SPARKLE, scale=0.7)      # and the glitter that stays on it
from Scene.city_hud import RAYS  # noqa: E402

centred(80, RAYS, scale=1.4, depth=-1)   # a won fight
centred(83, RAYS, scale=1.6, depth=-1)   # a won fight, in the regional edition
