"""The chat panel's bubbles, arrows and buttons."""

from forge import picture, skin
from forge.draw import CREAM, GOLD, SKY, box, dark, flat, light, polygon, stroke
from forge.icons import emit

# A row's bubble: cream for others, gold for the player's own, sky for a private line. It is drawn at about the size a
# row shows it, so that its rounded ends and outline keep their width when it is stretched to the row.
BUBBLE_W, BUBBLE_H = 816, 70
EDGE = "#6B4A2B"
for suffix, colour in (("", CREAM), ("_1", "#F6D98A"), ("_2", "#CFE3F4")):
    face = box(1.5, 1.5, BUBBLE_W - 3, BUBBLE_H - 3, 16)
    picture(f"ui/res/chat/chat_content_bkg{suffix}.png",
            skin.drawing(BUBBLE_W, BUBBLE_H, flat(face, colour)
                         + stroke(box(4.5, 4.5, BUBBLE_W - 9, BUBBLE_H - 9, 13), light(colour, 0.5), 1.5, 0.6)
                         + stroke(face, EDGE, 2)))
    # Pointing right: the panel turns it round for the lines of others. Its left part lies over the bubble's end and
    # hides the outline there, so that the pointer and the bubble read as one shape; only its two outer sides are
    # outlined.
    picture(f"ui/res/chat/chat_content_arrow{suffix}.png",
            skin.drawing(24, 24, flat(polygon(0, 3, 0, 21, 23, 12), colour)
                         + stroke("M7 5.7L23 12L7 18.3", EDGE, 2)))

# The input row's field, drawn at the size the row shows it.
picture("ui/res/chat/chat_field.png", skin.drawing(682, 70, skin.sunken("#FFFBF0", dark("#B99B68"), 682, 70, 12)))

emit("ui/res/chat/chat_msg_enable.png", "eye", size=48)
emit("ui/res/chat/chat_msg_disenable.png", "forbidden", size=48)
emit("ui/res/chat/chat_pause.png", "pause", size=64)
emit("ui/res/chat/chat_start.png", "play", size=64)
emit("ui/res/chat/img_up.png", "up", size=40)
emit("ui/res/chat/img_down.png", "down", size=40)
emit("ui/res/chat/voice.png", "sound", GOLD, size=48)
emit("ui/res/chat/microphone.png", "sound", SKY, size=96)
emit("ui/res/chat/tab_handle.png", "chat", size=64)
