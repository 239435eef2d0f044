"""The lights on a big portrait of a rare hero, and the flash with which a flying effect lands on its control."""

from forge import Svg, nodes, picture
from forge.draw import BLUE, CREAM, ORANGE, PURPLE, glow, light
from forge.nodes import Emitter
from Scene._ui_effects import centred, framing
from Scene.effects import GLINT, SPARKLE, twinkle

for effect, node, colour in ((32, 25451, BLUE), (33, 25452, PURPLE), (85, 25453, ORANGE)):
    trail = Emitter(twinkle(light(colour)), life=0.5, size=0.7, growth=-1.2, interval=0.03)
    framing(effect, nodes.orbit(node, GLINT, trail), 3)
centred(38, SPARKLE)

picture("animation/20175/0.png.pvr.ccz", Svg(128, 128, glow(64, 64, 64, CREAM, 1)))
