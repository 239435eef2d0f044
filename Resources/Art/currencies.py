"""The pictures of everything that can be earned or spent."""

from forge.draw import BLUE, COPPER, GOLD, ORANGE, RED, ROOF_BLUE, STEEL
from forge.icons import emit

emit("ui/res/money.png", "gold", size=72)
emit("ui/res/crystal.png", "crystal", size=72)
emit("ui/res/blueCrystal.png", "essence", BLUE, size=72)
emit("ui/res/redCrystal.png", "essence", RED, size=72)
emit("ui/res/main/s_money.png", "gold")
emit("ui/res/main/s_crystal.png", "crystal")
emit(["ui/res/cash.png", "ui/res/cash_cangray.png"], "gem", size=72)
emit("ui/res/giftbag/gift_cash.png", "gem_pile")
emit("ui/res/main/main_honor.png", "honour", size=96)
emit("ui/res/hero_clip.png", "shard", size=96)
emit("ui/res/steel_clip.png", "ingot", size=96)
emit("ui/res/metal.png", "ingot", COPPER, size=96)
emit("ui/res/rainbowStone.png", "rainbow_stone", size=96)
emit("ui/res/itemshop/exploit.png", "laurel", size=96)
emit("ui/res/best3/best3money.png", "token", size=96)
emit("ui/res/Consortia/consortia_contribute.png", "token", ROOF_BLUE, "heart", size=96)
emit("ui/res/Consortia/consortia_wealth.png", "pouch", "crown", ROOF_BLUE, size=96)
emit("ui/res/Consortia/consortia_wealth_self.png", "token", GOLD, "guild", size=96)
emit("ui/res/smain/SpExp.png", "experience", size=96)
emit("ui/res/power_img.png", "bolt", size=80)
emit("ui/res/dunge/dungeon_fire.png", "flame", ORANGE, size=80)
emit("ui/res/flame_defend.png", "shield", size=80)
for metal, colour in (("copper", COPPER), ("silver", STEEL), ("gold", GOLD)):
    emit(f"ui/res/smain/{metal}key.png", "key", colour, size=96)
