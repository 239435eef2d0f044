"""The lights on the city display's buttons, and the hand that points at one. Node ids 25201 to 25209."""

from forge import E, nodes, rows, script
from forge.draw import CREAM, ROOF_BLUE, SKIN, YELLOW, box, flat, glow, solid, star, stroke
from forge.nodes import Emitter, canvas
from Scene._ui_effects import centred, circling, framing
from Scene.effects import ORBITING_GLINT, square, twinkle

rows("xml/act/UIEffect.xml", [], root=E("Root", E("Effects")))

GLOW = nodes.scripted(25201, square(56, glow(0, 0, 56, YELLOW, 0.9)), [script.glimmer(0.8, 90, 255)])
RAYS = nodes.scripted(25202, square(84, glow(0, 0, 84, YELLOW, 1) + flat(star(0, 0, 82, 0.45, 12), CREAM, 0.55)), [script.spin(8)])
TWINKLES = nodes.particles(25203, Emitter(twinkle(YELLOW), life=(0.6, 0.9), speed_y=(4, 12), spread=(22, 20), spin=(40, 120),
                                          size=(0.5, 0.8), growth=-0.5), count=1, every=0.9)

_FINGER = "M-7 8Q-7 0 0 0T7 8V28Q32 26 34 40V54Q34 68 22 72H0Q-10 66 -22 46Q-18 36 -7 46Z"
HAND = nodes.scripted(20103, canvas(solid(_FINGER, SKIN, 3, detail=stroke("M7 28V40M17 30V41M26 33V42", width=2))
                                    + solid(box(-4, 68, 32, 14, 4), ROOF_BLUE, 2), -28, -6, 40, 88), [script.breathe(0.4, 1.15)])

framing(1, ORBITING_GLINT, 1.6)      # a highlighted building button
centred(13, RAYS, scale=1.2, depth=-1)  # a completed achievement
framing(24, ORBITING_GLINT, 3)       # the attack choices
centred(25, TWINKLES, y=30)
centred(26, TWINKLES)                # the rankings
centred(84, TWINKLES)                # the activities
centred(109, GLOW, scale=0.5, depth=-1)  # a hero can be exchanged
for behind, around in ((54, 55), (97, 98)):  # something waits: online award, nobility award
    centred(behind, RAYS, scale=0.65, depth=-1)
    circling(around, ORBITING_GLINT)
# A gift bag on offer draws the eye as its button comes, for a few seconds: it is an offer, and nothing waits there.
GIFT_BAG_GLOW_SECONDS = 4
centred(95, RAYS, scale=0.65, depth=-1, seconds=GIFT_BAG_GLOW_SECONDS)
centred(96, TWINKLES, seconds=GIFT_BAG_GLOW_SECONDS)
