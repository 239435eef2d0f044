"""The pictures of the rune board: empty and locked slots, the centre and the lines of a set."""

from forge import Svg, picture
from forge.draw import GOLD, ORANGE, STONE, disc, solid
from forge.icons import emit

emit("ui/res/hero/posy_item_lock.png", "lock", STONE, size=96)
picture("ui/res/hero/posy_item_ept.png", Svg(96, 96, solid(disc(48, 48, 30), STONE)))
emit("ui/res/hero/posy_center_1.png", "orb", STONE, size=120)
emit("ui/res/hero/posy_center_2.png", "orb", ORANGE, size=120)
picture("ui/res/hero/posy_line.png", Svg(12, 12, solid(disc(6, 6, 5), GOLD)))


# The book form: the experience mark over its disc.
emit("ui/res/task/3.png", "experience", size=64)
picture("ui/res/task/face_bkg.png", Svg(64, 64, solid(disc(32, 32, 30), STONE)))
