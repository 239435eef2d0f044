"""The main task card, the achievement list, the partner-store task card, the notice mail and the online award."""

from forge.ui import *

# ---- The main task card, and the partner-store task card that shares its look


def task_card(layout_file, picture, *reward):
    info = canvas("InfoCanvs", row(
        picture,
        column(stack(label("NameLabel", "heading", START, sample="Raise an Army", w=330, h=40, left=0),
                     label("StatusLabel", "caption", START, sample="(done)", colour="#3C8C2E", w=170, h=40, left=0), h=40),
               paragraph("ContentLabel", "body", sample="Train 5 soldiers.", h=70),
               paragraph("TipLabel", "small", sample="Open the barracks and pick a soldier.", h=60), gap=6),
        gap=18))
    bottom = canvas("ButtomCanvas", row(label("RewardLabel", "heading", START, sample="Reward:", w=130), *reward, space(),
                                        button("GoBtn", "green", ground="BkgImg", sample="Go", w=200, h=64), gap=12),
                    surface="inset", h=90)
    return form(layout_file, 760, 430, canvas("CanvasMain", column(canvas("CanvsTop", info, h=220), bottom, gap=14)))


task_card("MainTaskFrame.xml", canvas("BuildingImage", surface="inset", size=(200, 200)),
          canvas("CashCanvs", row(image("RewardImg", "ui/res/cash_cangray.png", size=48),
                                  label("NumLabel", "number", START, sample="300", w=120), gap=6), w=180, h=56))
task_card("SamsungTask.xml", canvas("PictureCanvs", icon("Img", "quest", 150), size=(200, 200)))

# ---- Achievements

ACHIEVEMENT_ROW = template("", canvas("ItemCanvas", row(
    canvas("LeftCanvs", column(canvas("IconCanvs", image(None, "ui/skin/slot.png", stretch=True), image("IconImg", size=72), size=88),
                               stars("ImgStar_%d", 3, size=26, h=28), gap=4), w=100),
    canvas("MidCanvs", column(paragraph("LabelComment", "body", sample="Upgrade to level 5: Ember Keep.", h=56),
                              meter("CompletedProgressEx", "CompletedLabel", h=28), gap=8)),
    canvas("RightCanvs", button("RewardCanvs", "green", canvas("RewardRow", row(
        image("RewardImg", "ui/res/cash_cangray.png", size=40), label("NumLabel", "number", START, sample="60", w=70), gap=4),
        left=24, right=14, top=8, bottom=14), caption="LabelText", sample="Claim", w=190, h=70, top=30), w=200),
    gap=14, left=12, right=12, top=8, bottom=8), surface="card"), h=138)

form("Achievement.xml", 900, 640, backed("inset", listbox("TaskInfoListBox", ACHIEVEMENT_ROW), pad=8))

# ---- The notice mail and the online award

form("NoticeEmail.xml", 640, 420, canvas("CanvasMain", column(
    canvas("CanvsTop", canvas("InfoCanvs", paragraph("ContentLabel", "body", sample="Welcome to Emberhold!")), surface="inset"),
    button("OkBtn", "green", sample="OK", w=220, h=62), gap=14)), close=None)

layout("OnlineAward.xml", canvas("CanvasMain", column(
    canvas("ContentCanvs", paragraph("TxtLabel", "body", align=CENTRE, valign=CENTRE, sample="You gained 400 gold.")),
    button("StepBtn", "green", sample="Got it", w=200, h=60), gap=10, left=16, right=16, top=16, bottom=16),
    surface="panel", size=(460, 220), right=24, top=150))
