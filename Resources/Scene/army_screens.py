"""The light on a kind of soldier that the drill yard has just unlocked."""

from Scene._ui_effects import centred
from Scene.effects import SPARKLE

centred(20, SPARKLE)
