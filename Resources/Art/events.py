"""The activities' banners, each a painted scene behind its emblem, and the gift boxes of their reward tiers."""

import math

from forge import Svg, picture
from forge.draw import (BLUE, CRYSTAL, EARTH, GEM, GOLD, GREEN, ORANGE, PURPLE, RED, SKY, box, glow, graded, lettering,
                        sparkle, solid, stroke)
from forge.icons import art, emit, small

WIDTH, HEIGHT = 300, 96
LATIN, ARABIC = "DejaVu Sans", "Noto Naskh Arabic"
SLATE = "#2F3A48"


def banner(sky, ground, emblems, word=None, font=LATIN):
    """A framed strip: a sky fading into the ground, a glow, the emblems from the left, and a word when it has one."""
    frame = box(3, 3, WIDTH - 6, HEIGHT - 6, 12)
    scene = graded(frame, sky, ground) + glow(70, 50, 56, opacity=0.45)
    for index, (drawing, colour) in enumerate(emblems):
        scene += small(art(drawing, colour) if colour else art(drawing), 60 + 62 * index, 50, 0.8 - 0.12 * index)
    if word:
        scene += lettering(word, 210, 60, 30 if font == LATIN else 28, font=font)
    scene += sparkle(30, 20, 6) + sparkle(WIDTH - 26, 24, 5)
    return Svg(WIDTH, HEIGHT, scene + stroke(frame, GOLD, 5) + stroke(box(9, 9, WIDTH - 18, HEIGHT - 18, 8), SLATE, 2))


BANNERS = {
    "Img_0": (GOLD, ORANGE, [("gift", RED), ("gem", None)]),             # the first purchase
    "Img_1": (SKY, GREEN, [("hero", RED), ("friends", None), ("star", None)]),  # gathering heroes
    "Img_2": (PURPLE, BLUE, [("book", BLUE), ("up", None)]),             # training heroes
    "Img_3": (SKY, EARTH, [("calendar", None), ("chest", GOLD)]),         # days of play
    "Img_5": (SLATE, PURPLE, [("lamp", GOLD), ("star", None)]),           # the lamp wish
    "Img_6": (GEM, GREEN, [("bingo_card", None), ("trophy", None)]),        # the bingo card
}

for name, (sky, ground, emblems) in BANNERS.items():
    picture(f"ui/res/InternalActivity/{name}.png", banner(sky, ground, emblems))

# The web activity names itself, in each language's words.
for suffix, word, font in (("", "EVENTS", LATIN), ("_1", "فعاليات", ARABIC), ("_2", "ETKİNLİK", LATIN)):
    picture(f"ui/res/InternalActivity/Img_4{suffix}.png", banner(CRYSTAL, BLUE, [("globe", None)], word, font))

# The tiers' boxes, from a plain crate to a golden chest.
for number, colour in zip(range(901, 906), (EARTH, GREEN, BLUE, PURPLE, GOLD)):
    emit(f"icon/bag/item{number:04d}.png", "chest", colour)

# The VIP badge: a golden shield with a crown over the level written on it.
_SHIELD = "M50 6 L88 18 L84 60 Q80 82 50 96 Q20 82 16 60 L12 18 Z"
picture("ui/res/vip/badge.png", Svg(100, 100, solid(_SHIELD, GOLD, depth=6, line=4)
                                     + solid("M22 24 L78 24 L74 64 Q68 80 50 88 Q32 80 26 64 Z", RED, depth=3, line=2)
                                     + small(art("crown"), 50, 14, 0.32) + sparkle(78, 24, 5)))

# The lamp and the rays that turn behind it.
picture("ui/res/InternalActivity/lamp.png", Svg(100, 100, small(art("lamp", GOLD), 50, 54, 0.95)))


def _ray(turn):
    corners = [(50 + 48 * math.cos(angle), 50 + 48 * math.sin(angle)) for angle in (turn, turn + 0.26)]
    return f'<path d="M50 50 L{corners[0][0]:.1f} {corners[0][1]:.1f} L{corners[1][0]:.1f} {corners[1][1]:.1f} Z" fill="{GOLD}" opacity="0.35"/>'


picture("ui/res/InternalActivity/lamp_rays.png",
        Svg(100, 100, glow(50, 50, 48, GOLD, 0.5) + "".join(_ray(index * math.pi / 6) for index in range(12))))

# The bingo card's cells: an empty one, a stamped one, and the frame of a line reward.
picture("ui/res/luckybinggo/binggo_empty.png", Svg(64, 64, solid(box(3, 3, 58, 58, 8), "#F1E3C2", depth=2, line=2)))
picture("ui/res/luckybinggo/binggo_set.png", Svg(64, 64, solid(box(3, 3, 58, 58, 8), "#F1E3C2", depth=2, line=2)
                                                  + solid(box(12, 12, 40, 40, 20), RED, depth=3, line=2) + sparkle(40, 22, 4)))
picture("ui/res/luckybinggo/binggo_itemfm.png", Svg(64, 64, solid(box(3, 3, 58, 58, 10), "#2F3A48", depth=3, line=2)
                                                     + stroke(box(6, 6, 52, 52, 8), GOLD, 3)))
