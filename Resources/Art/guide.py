"""The tutorial overlay's focus shapes and the pictures of the step screens."""

from forge import Svg, picture
from forge.draw import *
from forge.icons import art

# Opaque where the veil is cut away. The rims are soft for a few pixels only, so that the hole's edge reads as the edge
# of a hole in the veil and not as a glow over the city; a rim much wider than that hides where the veil begins.
picture("ui/res/guide/focus_circle.png",
        Svg(128, 128, '<defs><radialGradient id="rim"><stop offset="0.93" stop-color="#fff" stop-opacity="1"/>'
                      '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>'
                      '<circle cx="64" cy="64" r="64" fill="url(#rim)"/>'))
picture("ui/res/guide/focus_square.png",
        Svg(128, 128, '<defs><filter id="soft" x="-10%" y="-10%" width="120%" height="120%">'
                      '<feGaussianBlur stdDeviation="1.5"/></filter></defs>'
                      '<rect x="4" y="4" width="120" height="120" rx="15" fill="#fff" filter="url(#soft)"/>'))


def scene(icon, ground, accent):
    """A round picture of a step: an icon on a lit disc of the step's colour."""
    return Svg(200, 200, ground_shadow(100, 178, 70) + solid(disc(100, 96, 84), ground, depth=8)
               + glow(80, 70, 60, WHITE, 0.25) + moved(art(icon), 40, 36, 1.2) + sparkle(160, 40, 10, accent))


picture("ui/res/guide/step_battle.png", scene("sword", ROOF_RED, YELLOW))
picture("ui/res/guide/step_spell.png", scene("bolt", CRYSTAL, YELLOW))
picture("ui/res/guide/step_victory.png", scene("trophy", GOLD, WHITE))
picture("ui/res/guide/step_barracks.png", scene("train", TIMBER, YELLOW))
picture("ui/res/guide/step_dungeons.png", scene("map", EARTH, YELLOW))
picture("ui/res/guide/step_onward.png", scene("flag", GRASS, YELLOW))
