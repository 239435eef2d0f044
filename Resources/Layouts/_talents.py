"""Parts that the talent screens share: a talent's panel, the list of heroes and the grounds of the big buttons."""

from forge.ui import *

# Drawn by the talent pool's layout.
PALE_GROUND = {colour: f"ui/res/talent/button_{colour}.png" for colour in ("blue", "purple", "red", "green")}


def talent_panel(titled=False, title="Title"):
    """"IconImg", "NameLabel", "SkillLvl" and "CommentLabel", and a title above them."""
    top = 34 if titled else 0
    return stack(label(title, "heading", sample="Current talent", h=30, top=0) if titled else space(0),
                 image("IconImg", size=72, left=10, top=top),
                 label("NameLabel", "heading", START, sample="Ferocity", h=30, left=92, right=8, top=top + 4),
                 label("SkillLvl", "small", START, sample="3/8", h=24, left=92, right=8, top=top + 38),
                 paragraph("CommentLabel", "small", sample="Attack +12%.", left=10, right=10, top=top + 82, bottom=6))


def hero_list(name, **place):
    """The heroes to choose from, with the filter under them."""
    return canvas(name,
                  backed("inset", listbox("HeroListBox", template("", canvas("HeroCanvs", custom("HeadCanvs", "HeroHeadNorm.xml", size=100),
                                                                             touch=True, size=(104, 104)), h=110)),
                         left=0, right=0, top=0, bottom=62),
                  canvas("FilterBtn", image("BkgImg", "ui/res/herotag/herotag_0.png", stretch=True), touch=True, size=(130, 52), bottom=4),
                  **place)
