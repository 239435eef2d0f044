"""The tags on the shop's goods. They carry no words, so every language has the same ones."""

from forge.icons import emit

for name, usual, drawing in (("hot", "en_", "flame"), ("NEW", "", "star"), ("LIMIT", "", "clock")):
    emit([f"ui/res/shop/{prefix}{name}.png" for prefix in (usual, "ar_", "tr_")], drawing, size=72)
emit(["ui/res/shop/free.png", "ui/res/shop/free_ar.png"], "gem_pile", size=96)
