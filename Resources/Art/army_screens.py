"""The pictures of the army's screens: kinds of blow and of armour, spell bottles and the donation task."""

from forge import Svg, icons, picture
from forge.draw import BLUE, EARTH, GOLD, GREY, IRON, ORANGE, PURPLE, RED, SKY, STONE
from forge.icons import art, small, tile

# By the numbers of the soldier table.
BLOWS = (("attack", GREY), ("sword", RED), ("bow", EARTH), ("staff", PURPLE), ("bomb", ORANGE), ("crown", GOLD))
ARMOURS = (("player", GREY), ("boots", EARTH), ("armour", IRON), ("orb", SKY), ("tower", STONE), ("crown", GOLD),
           ("shield", BLUE))

for number, (drawing, colour) in enumerate(BLOWS):
    picture(f"ui/res/soldier/attack_type_{number}.png", tile(drawing, colour))
for number, (drawing, colour) in enumerate(ARMOURS):
    picture(f"ui/res/soldier/denfense_type_{number}.png", tile(drawing, colour))

# An empty bottle waits for a spell; a locked one for a higher workshop.
picture("ui/res/magic/magic_bottle.png", Svg(128, 128, art("potion", SKY), (0, 0, 100, 100)))
picture("ui/res/magic/magic_bottle_lock.png",
        Svg(128, 128, art("potion", GREY) + small(art("lock"), 70, 72, 0.5), (0, 0, 100, 100)))

picture("icon/task/quest-zb.png", tile("train", RED))
