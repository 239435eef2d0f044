"""The lights of the screens that grow a hero: promotion, the rune set, awakening and the book form's promote button."""

from Scene._ui_effects import centred, circling, framing
from Scene.effects import ORBITING_GLINT, SPARKLE, STARBURST

centred(52, STARBURST, once=True)    # a promotion is asked for
centred(81, SPARKLE, scale=1.2)      # four runes of one kind
centred(86, STARBURST, once=True)    # an awakened hero
circling(87, ORBITING_GLINT, 1.6)
framing(91, ORBITING_GLINT, 2.4)     # the book form's promote button
