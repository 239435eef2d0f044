"""The screens before play. They share one look, so that passing from one to the next shows no seam."""

from forge.ui import *

BAR = {"size": (640, 30), "bottom": 62}


def backdrop():
    return [image("BackgroundImg", "ui/res/load_bk.png", stretch=True, size=(1366, 768), floating=True),
            image("LogoImg", "ui/res/logo.png", size=(760, 150), top=60)]


def title_screen(layout_file, *progress, extras=()):
    layout(layout_file, backdrop(), button("ChatCanvas", "slate", size=(150, 52), top=14, right=14), canvas(
        "LoadCanvs", label("TipLabel", "caption", h=36, bottom=100), skinned("LoadProBkImg", skin.bar_track, size=(650, 40), bottom=57),
        progress, label("VersionLabel", "tiny", h=24, bottom=20), size=(960, 150), bottom=0), extras)


def loading_bar():
    return [skinned("LoadProImg", skin.bar_fill, "gold", **BAR), image("GuangImg", "ui/res/load_glow.png", size=64, bottom=45),
            label("LoadPreLabel", "number", **BAR)]


layout("ovklogin.xml", backdrop())
title_screen("load.xml", loading_bar())
title_screen("update.xml", loading_bar())
title_screen("login.xml", extras=[
    canvas("CanvasLogin", row(editbox("AccountEdit"), icon_button("PlayBtn", "play", size=64)), size=(420, 70), bottom=240),
    canvas("Halvex", row(icon_button("NarvoCanvs", "chat", size=80), icon_button("ZubCanvs", "friends", size=80), gap=40),
           size=(420, 84), bottom=150)])

layout("Version.xml",
       canvas("TipCanvs", label("TipLabel", "caption", left=10, right=10, bottom=6), touch=True, size=(300, 66), bottom=160),
       canvas("UpdateCanvs", column(label("TipLabel", "caption"), bar("UpdateProgress")), size=(420, 76), bottom=160))
