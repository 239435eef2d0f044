"""The regional edition's social pictures: the messengers' marks, the prompt's pictures, the share card's ground and
its emblem for each thing shared, the platform marks and the gift buttons of the messenger friends."""

from forge import Svg, picture
from forge.draw import BLUE, CRYSTAL, GEM, GOLD, GREEN, GREY, PARCHMENT, RED, SKY, SLATE, box, disc, solid
from forge.icons import art, emit, small
from forge.skin import button, ribbon

# The two messengers: Zub green, Narvi blue, a speech bubble on a round ground.
for path, colour in (("ui/res/halvex/zub.png", GREEN), ("ui/res/halvex/kiv.png", BLUE)):
    picture(path, Svg(100, 100, solid(disc(50, 50, 46), colour) + small(art("chat"), 50, 50, 0.7), (0, 0, 100, 100)))
picture("ui/res/halvex/zub_vip1.png",
        Svg(100, 100, solid(disc(50, 50, 46), GOLD) + small(art("chat"), 50, 54, 0.6) + small(art("crown"), 50, 20, 0.35),
            (0, 0, 100, 100)))

emit("ui/res/halvex/give_race_num.png", "gift", RED, size=128)
emit("ui/res/halvex/like.png", "heart", size=128)
emit("ui/res/halvex/android.png", "settings", GREEN, size=48)
emit("ui/res/halvex/ios.png", "orb", GREY, size=48)

# The card's ground, under the picture of the screen while none is taken.
picture("ui/res/halvex/share_card.png",
        Svg(160, 100, solid(box(0, 0, 160, 100, 8), SKY) + small(art("camera"), 80, 50, 0.6), (0, 0, 160, 100)))

# An emblem for each thing shared, on a ribbon: a battle, the arena, a hero, a title, a defence, the guild's boss, an
# achievement.
EMBLEMS = {1: ("sword", RED), 2: ("trophy", GOLD), 3: ("hero", BLUE), 4: ("crown", CRYSTAL), 5: ("shield", SLATE),
           6: ("boss", RED), 7: ("laurel", GEM)}
for kind, (emblem, colour) in EMBLEMS.items():
    band = ribbon(360, 60, colour)
    picture(f"ui/res/halvex/share_text_{kind}.png",
            Svg(360, 60, band.at(0, 0, 360, 60) + small(art(emblem), 180, 24, 0.4), (0, 0, 360, 60)))

# The gift button of a friend's row: on, and off once gifts are refused.
for name, colour in (("btn_send_on", "green"), ("btn_send_off", "grey")):
    face = button(120, 60, colour)
    picture(f"ui/res/social/{name}.png",
            Svg(120, 60, face.at(0, 0, 120, 60) + small(art("gift"), 60, 26, 0.36), (0, 0, 120, 60)))
