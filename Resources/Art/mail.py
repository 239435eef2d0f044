"""The grounds of the mailbox's report rows, the pictures of a gift's resources, and the messenger's faces."""

from forge import Svg, picture
from forge.draw import BLUE, CRYSTAL, GOLD, GREEN, PARCHMENT, RED, SLATE, box, dark, flat, mix, stroke
from forge.icons import emit, tile
from forge.skin import raised

# A report row: slate tinted green when the defence held, red when it fell, so that light words read on both.
for name, tint in (("info_bk2", GREEN), ("info_bk3", RED)):
    colour = mix(SLATE, tint, 0.3)
    picture(f"ui/res/{name}.png", Svg(96, 48, raised(colour, dark(GOLD, 0.3), 96, 48), (0, 0, 96, 48)))
# The stamp of a report whose fight was lost: flat parchment in a double red rim, as an ink stamp is, where its red
# words read; raised as a button is, it was taken for one.
_STAMP, _INNER = box(3, 3, 90, 42, 5), box(8, 8, 80, 32, 3)
picture("ui/res/mail_lost.png", Svg(96, 48, flat(_STAMP, PARCHMENT, 0.92) + stroke(_STAMP, dark(RED, 0.1), 3)
                                     + stroke(_INNER, dark(RED, 0.1), 1.2, 0.8), (0, 0, 96, 48)))

emit("ui/res/halvex/face.png", "player", size=96)
# The faces that the local messenger hands out for its players, one ground colour each.
for number, colour in enumerate((GREEN, BLUE, GOLD, CRYSTAL), start=1):
    picture(f"ui/res/halvex/portrait_{number}.png", tile("player", colour, size=96))
emit("ui/res/halvex/zub1.png", "chat", size=48)
emit("ui/res/halvex/kiv1.png", "chat", GOLD, size=48)
