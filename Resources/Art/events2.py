"""The news list's rows and its emblems: the kind of each event, and the tag of a new or a hot one."""

from forge import Svg, picture, skin
from forge.draw import BLUE, GREEN, ORANGE, PURPLE, RED, disc, solid
from forge.icons import art, small

ROW = (300, 96)

picture("ui/res/NewActivity/btn.png", skin.button(*ROW, "slate"))
picture("ui/res/NewActivity/btn_seleted.png", skin.button(*ROW, "gold"))

# The kinds of event, by the feed's "ImageIcon": news, an offer, a tournament.
for kind, (drawing, colour) in enumerate((("scroll", BLUE), ("gem_pile", PURPLE), ("trophy", ORANGE)), 1):
    picture(f"ui/res/NewActivity/type_{kind}.png", Svg(64, 64, solid(disc(32, 32, 30), colour) + small(art(drawing), 32, 32, 0.7)))

# The tags, by the feed's "SmallIcon": new (a star), hot (a flame). They carry no word, so they read in every language.
TAGS = (("star", GREEN), ("flame", RED))


def tag_picture(drawing, colour):
    return Svg(48, 48, solid(disc(24, 24, 21), colour) + small(art(drawing), 24, 25, 0.34))


for tag, (drawing, colour) in enumerate(TAGS, 1):
    picture(f"ui/res/NewActivity/tag_{tag}.png", tag_picture(drawing, colour))

# The extended page's rows, emblems and its icons of what is won, by the feed's kind (7 is an item, with its own).
picture("ui/res/NewActivityEx/btn.png", skin.button(*ROW, "slate"))
picture("ui/res/NewActivityEx/btn_seleted.png", skin.button(*ROW, "gold"))
for kind, (drawing, colour) in enumerate((("scroll", BLUE), ("gem_pile", PURPLE), ("hero", ORANGE)), 1):
    picture(f"ui/res/NewActivityEx/type_{kind}.png", Svg(64, 64, solid(disc(32, 32, 30), colour) + small(art(drawing), 32, 32, 0.7)))
for tag, (drawing, colour) in enumerate(TAGS, 1):
    picture(f"ui/res/NewActivityEx/tag_{tag}.png", tag_picture(drawing, colour))
for kind, drawing in ((1, "gem_pile"), (2, "gold_pile"), (3, "crystal"), (4, "honour"), (5, "shard")):
    picture(f"ui/res/NewActivityEx/Img_{kind}.png", Svg(64, 64, small(art(drawing), 32, 32, 0.9)))
