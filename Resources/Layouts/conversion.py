"""Converting a tower: the kinds on offer, and the details of one."""
from forge import skin
from forge.ui import *

# The screen stands a model on the foot of "BuildingImg".
kind = template("", canvas(
    "CanvasItem",
    skinned("ImageBkg", skin.button, "blue"),
    label("NameLabel", "caption", top=12, h=32),
    label("LvlLabel", "number", top=44, h=26),
    canvas("BuildingImg", left=0, right=0, bottom=112, h=90),
    icon("ImgInfo", "info", 44, right=10, top=70),
    icon("ImageUp", "upgrade", 36, left=14, bottom=24),
    price_tag("ProduceCanvs", w=140, right=20, bottom=24),
    size=(220, 290)), w=232)

figure = template("", label("ItemTypeLabel", "body", START, left=0, w=160),
                  label("ItemValueLabel", "good", START, left=170, w=120), h=36)

form("buildingEvolution.xml", 770, 470,
     canvas("CanvasMain", column(listbox("ItemsListBox", kind, horizontal=True, h=300),
                                 canvas("CanvasTip", label("LabelTip", "body"), h=40))),
     canvas("CanvasInfo", canvas("CanvsTop", row(
         column(label("LabelName", "heading", h=40), label("LabelLvl", "body", h=30),
                canvas("BuildingImg"), w=250),
         inset("InfoCanvs", column(listbox("InfoListBox", figure, h=120), paragraph("ContentLabel")))))),
     icon("BackImg", "back", 52, flips=True, left=0, bottom=0))
