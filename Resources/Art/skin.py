"""The pieces of skin that the code asks for by name: buttons, frames, bars and markers."""

from forge import Svg, picture, skin
from forge.draw import GOLD, INK, PURPLE, QUALITY, WHITE, box, flat, glow, greyed, lettering, polygon, solid
from forge.icons import art, emit, rays, small


def square(body, size=128):
    return Svg(size, size, body, (0, 0, 100, 100))


def on_button(colour, name, width, height):
    side = min(width, height)
    face = small(art(name, WHITE), width / 2, height / 2 - 4, side / 150)
    return Svg(width, height, skin.button(width / 2, height / 2, colour).at(0, 0, width, height) + face)


# Buttons
for width, height in ((245, 77), (264, 184), (337, 107)):
    picture(f"ui/res/button/btn_{width}_{height}.png", skin.button(width * 0.8, height * 0.8, "green"))
    picture(f"ui/res/button/btn_{width}_{height}_blue.png", skin.button(width * 0.8, height * 0.8, "blue"))
# The shard shop's tabs: plain, and the bigger chosen one; blue ones while heroes arrive as cards.
for suffix, plain in (("", "slate"), ("_blue", "blue")):
    picture(f"ui/res/button/btn_234_82{suffix}.png", skin.button(234 * 0.8, 82 * 0.8, plain))
    picture(f"ui/res/button/btn_249_97{suffix}.png", skin.button(249 * 0.8, 97 * 0.8, "gold"))
picture("ui/res/button/btn_168_66.png", skin.button(168, 66, "gold"))
picture("ui/res/button/btn_red_245_77.png", skin.button(196, 62, "red"))
for name, colour in (("gray", "grey"), ("green", "green")):  # also used as nine-slices, so one pixel a point
    picture(f"ui/res/button/btn_{name}.png.pvr.ccz", skin.button(180, 60, colour).sized(180, 60))
picture("ui/res/building_ok.png", on_button("green", "tick", 174, 158))
picture("ui/res/building_cancle.png", on_button("red", "cross", 174, 158))
emit("ui/res/btn_info.png", "info", size=96)
emit("ui/res/btn_upgrade.png", "upgrade", size=96)

# Grounds and markers
picture(["ui/res/shade.png", "ui/res/shade.png.pvr.ccz"], skin.shade())
picture("ui/res/collect_bkg.png", skin.bubble(96, 112))
picture("ui/res/tip.png", skin.drawing(160, 38, flat(box(0, 0, 160, 38, 8), INK, 0.8)))
picture("ui/res/tip1.png", skin.drawing(26, 12, flat(polygon(0, 0, 26, 0, 13, 12), INK, 0.8)))
picture("ui/res/hero/sign_down.png", skin.drawing(18, 12, solid(polygon(2, 2, 16, 2, 9, 10.5), GOLD, 1, 1.5)))
emit("ui/res/RoundStone.png", "badge", size=80)
emit("ui/res/star_full.png", "star", size=72)
emit("ui/res/star_empty.png", "star_empty", size=72)

# Quality: frames that lie over an item, and grounds that lie under a portrait
for name, daily_name, colour in zip(("green", "blue", "purple", "org"), ("lv", "lan", "zi", "cheng"), QUALITY.values()):
    picture([f"ui/res/bag/{name}_quality.png", f"ui/res/daily/{daily_name}.png"], skin.frame(colour))
    picture(f"ui/res/hero/hero_bk_{name}.png", skin.slot(colour))
    halo = glow(50, 50, 50, colour, 0.9) + rays(WHITE, 0.14, 44)
    picture(f"ui/res/hero/hero_lt_{name}.png", square(halo, 256))
    picture(f"ui/res/hero/hero_lt_{name}_s.png", square(halo))
picture("ui/res/soldier/soldier_img_bk.png", skin.slot("#8A9BB0"))
picture(["ui/res/bag/noitem.png", "icon/bag/item0000.png"], skin.slot())
picture("ui/res/bag/lock.png", square(skin.slot().at(0, 0, 100) + small(greyed(art("lock")), 50, 50, 0.55), 192))
picture("ui/res/hero/hero_title.png", skin.ribbon(320, 60))
for level in range(1, 6):
    numeral = lettering(("I", "II", "III", "IV", "V")[level - 1], 50, 78, 34)
    picture(f"ui/res/hero/awake{level}.png", square(art("flame", PURPLE) + numeral, 72))

# The slider
picture("ui/base/sliderTrack.png", skin.bar_track(300, 22).sized(300, 22))
picture("ui/base/sliderProgress.png", skin.bar_fill(300, 22, "gold").sized(300, 22))
emit("ui/base/sliderThumb.png", "orb", GOLD, size=44)
