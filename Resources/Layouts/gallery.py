"""Every component of the skin on two sample screens: `Tools/preview.py gallery.xml gallery_hud.xml`."""

from forge.ui import *

form("gallery.xml", 900, 660, column(
    row(tab("Tab1", sample="Soldiers"), tab("Tab2", badge(), chosen=None, sample="Spells"), space(),
        price_tag("Purse", w=160), gap=4),
    row(
        inset("Stock", listbox("ListBox", template("Row", panel(
            "Card", row(slot("Item", source="potion", count="LabelNum", size=80),
                        column(label("Name", "heading", START, sample="Tonic"), meter("Bar", "Figure"), gap=4),
                        price_button("Buy", w=140)), bottom=6), h=112))),
        slate("Detail", column(
            label("Name", "heading", sample="Ember Knight"), stars("Star_%d", 5), rule(),
            paragraph("Story", sample="Holds the gate while the others sleep, and never lets the fire go out."),
            row(checkbox("Auto"), editbox("Count"))), w=280, pad=16)),
    row(button("Cancel", "red", sample="Cancel"), button("Help", "blue", sample="Details"),
        button("Rush", "gold", sample="Finish"), button("Ok", sample="Train"), gap=20)))

layout("gallery_hud.xml",
       column((price_tag(name, source=name, w=190) for name in ("gold", "crystal", "gem")), top=14, right=14),
       icon_button("Attack", "attack", colour="red", caption="Label", sample="Attack", size=112, left=14, bottom=14),
       row((icon_button(name, name, caption="Label", sample=name.title()) for name in ("mail", "bag", "hero", "shop")),
           right=14, bottom=14),
       window("Pop", 480, 300, column(paragraph("Question", align=CENTRE, valign=CENTRE, sample="Finish the tower now?"),
                                      price_button("Ok", caption="Label", sample="Finish", source="gem"))))
