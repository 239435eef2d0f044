"""The chat panel's bubbles, arrows and buttons."""

from forge import Svg, picture
from forge.draw import CREAM, GOLD, SKY, polygon, solid
from forge.icons import emit

# A row's bubble: cream for others, gold for the player's own, sky for a private line.
for suffix, colour in (("", CREAM), ("_1", "#F6D98A"), ("_2", "#CFE3F4")):
    picture(f"ui/res/chat/chat_content_bkg{suffix}.png",
            Svg(96, 48, f'<rect x="2" y="2" width="92" height="44" rx="10" fill="{colour}" stroke="#6B4A2B" stroke-width="2"/>'))
    # Pointing right: the panel turns it round for the lines of others.
    picture(f"ui/res/chat/chat_content_arrow{suffix}.png",
            Svg(24, 24, solid(polygon(1, 2, 1, 22, 22, 12), colour, 2, 2)))

emit("ui/res/chat/chat_msg_enable.png", "eye", size=48)
emit("ui/res/chat/chat_msg_disenable.png", "forbidden", size=48)
emit("ui/res/chat/chat_pause.png", "pause", size=64)
emit("ui/res/chat/chat_start.png", "play", size=64)
emit("ui/res/chat/img_up.png", "up", size=40)
emit("ui/res/chat/img_down.png", "down", size=40)
emit("ui/res/chat/voice.png", "sound", GOLD, size=48)
emit("ui/res/chat/microphone.png", "sound", SKY, size=96)
emit("ui/res/chat/tab_handle.png", "chat", size=64)
