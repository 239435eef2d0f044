"""The lights of the guild battle: a chosen opposing guild shines as its gates open."""

from Scene._ui_effects import centred, framing
from Scene.city_hud import RAYS
from Scene.effects import ORBITING_GLINT

framing(92, ORBITING_GLINT, 2.4)          # round a chosen guild
centred(93, RAYS, scale=0.9, depth=-1)    # behind it
