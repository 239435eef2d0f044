"""The co-operative result's lights: a glow behind the boxes after a victory."""

from Scene._ui_effects import centred
from Scene.city_hud import RAYS

centred(71, RAYS, scale=2.2, depth=-1)
