"""The lamp's light and smoke when a wish is made, and the star that twinkles over it while it waits."""

from forge import Svg, nodes, script
from forge.draw import CREAM, GOLD, WHITE, glow, sparkle, star, flat

LAMP_LIGHT, LAMP_FOG, LAMP_STAR = 21038, 21039, 21040

nodes.scripted(LAMP_LIGHT, Svg(120, 120, glow(60, 60, 58, GOLD, 0.9) + glow(60, 60, 30, WHITE, 0.9)),
               [script.pop(0.25, 0.3), script.fade_out(0.35, wait=0.3)])
nodes.scripted(LAMP_FOG, Svg(100, 80, glow(35, 45, 32, CREAM, 0.7) + glow(62, 36, 30, CREAM, 0.6)),
               [script.pop(0.3, 0.5), script.fade_out(0.4, wait=0.2)])
nodes.scripted(LAMP_STAR, Svg(80, 80, flat(star(40, 40, 26, 0.4), GOLD) + sparkle(40, 40, 12)),
               [script.glimmer(1.2, 120, 255), script.spin(6)])

# The glint that runs round a line reward of the bingo card that can be taken.
from Scene._ui_effects import framing  # noqa: E402
from Scene.effects import ORBITING_GLINT  # noqa: E402

framing(107, ORBITING_GLINT, 2)
