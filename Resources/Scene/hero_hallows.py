"""The lights of the hallow screen: an owned hallow's glow, an unlockable hallow's call, and a hallow opening."""

from Scene._ui_effects import centred
from Scene.effects import HALO, SPARKLE, STARBURST

centred(88, HALO)                      # an owned hallow
centred(89, SPARKLE)                   # a hallow that may be unlocked
centred(90, STARBURST, once=True)      # a hallow just unlocked
