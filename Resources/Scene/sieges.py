"""The lights of a hero trial's end: rays behind the prize of a trial passed, smoke over a trial failed."""

from Scene._ui_effects import centred
from Scene.city_hud import RAYS
from Scene.effects import SMOKE

centred(56, RAYS, scale=1.6, depth=-1)
centred(57, SMOKE, y=-10, depth=-1)
