"""The light of a jewel that has just been strengthened."""

from Scene._ui_effects import centred
from Scene.effects import STARBURST

centred(82, STARBURST, scale=0.8, once=True)
