"""The bars and signs that the city shows over its buildings."""

from forge import Svg, picture, skin
from forge.draw import *
from forge.icons import emit

picture("ui/res/pro3/pro_hero_bkg_2.png.pvr.ccz", skin.bar_track(166, 24))
picture("ui/res/pro3/pro_hero_2.png.pvr.ccz", skin.bar_fill(166, 24, "blue"))

# Stands for the guild's banner until that has arrived.
picture([f"ui/res/Consortia/consortia_loading_{language}.png" for language in ("EN", "al", "tuerqi")], Svg(100, 100, solid(
    polygon(18, 6, 82, 6, 82, 94, 50, 74, 18, 94), GREY) + "".join(flat(disc(x, 42, 5), CREAM) for x in (35, 50, 65))))
emit("ui/res/Consortia/ico_boss.png", "boss")
