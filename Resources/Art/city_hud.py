"""The gift shop's chest on the city display: it rests still, and now and then rattles and springs open with a glint.
The frames are played round and round however long the shop stands, so only the opening shines: a chest that glowed and
twinkled at rest would call for a tap all the time, and keep the whole city drawing."""

from forge import Svg, picture
from forge.draw import RED, YELLOW, glow, ground_shadow, sparkle, turned
from forge.icons import art, small

OPENING_FRAMES, RESTING_FRAMES, RATTLING_FRAMES = 14, 7, 5


def frame(chest, twinkle=None):
    """The picture hangs 30 points below its button, so its foot is empty. A twinkle lights it up."""
    light = "" if twinkle is None else glow(50, 44, 44, YELLOW, 0.55) + sparkle(72, 22, 1 + 9 * twinkle)
    return Svg(100, 110, light + ground_shadow(50, 72, 30) + small(chest, 50, 44, 0.7))


for index in range(RESTING_FRAMES):
    picture(f"ui/res/main/bx_{index:02}.png", frame(art("chest", RED)))
for index in range(OPENING_FRAMES):
    rattling = turned(art("chest", RED), 7 * (-1) ** index * (index > 0), 50, 88)
    picture(f"ui/res/main/bx1_{index:02}.png",
            frame(rattling) if index < RATTLING_FRAMES else frame(art("chest_open", RED), index % 3 / 2))
