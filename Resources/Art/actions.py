"""The icons that the code puts on buttons and badges by name."""

from forge import Svg, picture
from forge.draw import BLUE, GREEN, RED, YELLOW, greyed
from forge.icons import art, emit

for name, icon in {"arena": "trophy", "attack": "attack", "attack_dungen": "map", "attack_player": "attack",
                   "blast": "bomb", "build": "build", "potion": "potion", "s_box": "chest", "soldier_up": "train",
                   "sword": "sword", "MainTask": "scroll", "MainTask_Completed": "quest"}.items():
    emit(f"ui/res/main/{name}.png", icon)

emit(["ui/res/defensivebattle/chest.png", "ui/res/defensivebattle/close_box.png"], "chest", size=192)
emit("ui/res/defensivebattle/open_box.png", "chest_open", size=192)
emit("ui/res/hero/hero_lock.png", "lock", size=80)
emit("ui/res/hero/hero_unlock.png", "unlock", size=80)
emit("ui/res/hero/posy_up.png", "up", GREEN, size=64)
emit("ui/res/hero/posy_down.png", "down", RED, size=64)
emit("ui/res/smain/boss_tip.png", "boss")
emit("ui/res/smain/unknown.png", "help")

for name, icon in (("Armor", "armour"), ("Bracers", "bracers"), ("Helmet", "helmet"), ("shoes", "boots")):
    picture(f"ui/res/equipment/{name}_gray.png", Svg(128, 128, greyed(art(icon)), (-12, -12, 124, 124)))
for name, colour in (("blue", BLUE), ("green", GREEN), ("red", RED), ("yellow", YELLOW)):
    emit(f"ui/res/FortifiedWar/flag_{name}.png", "flag", colour, size=96)
