"""The news list's rows and its emblems: the kind of each event, and the tag of a new or a hot one."""

from forge import Svg, picture, skin
from forge.draw import BLUE, GOLD, GREEN, ORANGE, PURPLE, RED, disc, solid, lettering
from forge.icons import art, small

ROW = (300, 96)

picture("ui/res/NewActivity/btn.png", skin.button(*ROW, "slate"))
picture("ui/res/NewActivity/btn_seleted.png", skin.button(*ROW, "gold"))

# The kinds of event, by the feed's "ImageIcon": news, an offer, a tournament.
for kind, (drawing, colour) in enumerate((("scroll", BLUE), ("gem_pile", PURPLE), ("trophy", ORANGE)), 1):
    picture(f"ui/res/NewActivity/type_{kind}.png", Svg(64, 64, solid(disc(32, 32, 30), colour) + small(art(drawing), 32, 32, 0.7)))

# The tags, by the feed's "SmallIcon": new, hot.
for tag, (word, colour) in enumerate((("NEW", GREEN), ("HOT", RED)), 1):
    picture(f"ui/res/NewActivity/tag_{tag}.png", Svg(56, 32, solid("M4 4H52V28H4Z", colour) + lettering(word, 28, 23, 16, font="DejaVu Sans")))

# The extended page's rows, emblems and its icons of what is won, by the feed's kind (7 is an item, with its own).
picture("ui/res/NewActivityEx/btn.png", skin.button(*ROW, "slate"))
picture("ui/res/NewActivityEx/btn_seleted.png", skin.button(*ROW, "gold"))
for kind, (drawing, colour) in enumerate((("scroll", BLUE), ("gem_pile", PURPLE), ("hero", ORANGE)), 1):
    picture(f"ui/res/NewActivityEx/type_{kind}.png", Svg(64, 64, solid(disc(32, 32, 30), colour) + small(art(drawing), 32, 32, 0.7)))
for tag, (word, colour) in enumerate((("NEW", GREEN), ("HOT", RED)), 1):
    picture(f"ui/res/NewActivityEx/tag_{tag}.png", Svg(56, 32, solid("M4 4H52V28H4Z", colour) + lettering(word, 28, 23, 16, font="DejaVu Sans")))
for kind, drawing in ((1, "gem_pile"), (2, "gold_pile"), (3, "crystal"), (4, "honour"), (5, "shard")):
    picture(f"ui/res/NewActivityEx/Img_{kind}.png", Svg(64, 64, small(art(drawing), 32, 32, 0.9)))
