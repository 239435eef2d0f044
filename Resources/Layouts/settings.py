"""The settings: sound, language, help, feedback and the account pages; the push preferences; the language picker."""

from forge import skin
from forge.ui import *

WIDE = 262
QUARTER = (3 * WIDE - 14) // 4  # four buttons where three wide ones stand, each caption with room of its own


def _face(colour, source, sample, caption):
    return [skinned("ImgBkg", skin.button, colour), icon("Icon", source, 36, left=14),
            label(caption, "caption", sample=sample, left=58, right=10, top=2, bottom=9)]


def setting(name, source, sample, colour="slate", w=WIDE, caption="TxtLabel"):
    """A wide button with an icon on its leading side and, in words, its state or where it leads."""
    return canvas(name, *_face(colour, source, sample, caption), touch=True, on_dark=True, w=w, h=60)


def switch(source, sample):
    """A wide switch: its icon, in words what it switches, and at its end whether it is on."""
    return canvas("BtnCanvs", skinned("ImgBkg", skin.button, "slate"), icon("Icon", source, 36, left=14),
                  label("NameLabel", "caption", START, sample=sample, left=58, right=92, top=2, bottom=9),
                  label("TxtLabel", "caption", END, sample="Off", w=78, right=12, top=2, bottom=9),
                  touch=True, on_dark=True, w=WIDE, h=60)


CONTACT = canvas("CanvasEmailMenu", column(*(button(f"Canvas_{number}", "blue", sample="Write to us", h=48) for number in range(1, 5)),
                                           gap=6), surface="slate", pad=10, w=290, h=236, floating=True, left=0, top=214, zOrder=20)

LANGUAGES = canvas("LanListCanvs", listbox("LangListBox", template("", canvas(
    "ItemCanvs", *_face("blue", None, "English", "NameLabel"), touch=True, on_dark=True, h=52, left=6, right=6), h=58),
    left=8, right=8, top=8, bottom=8), surface="slate", w=290, h=200, floating=True, left=0, top=142, zOrder=20)

MAIN = canvas("MainCanvas", column(
    row(canvas("MusicCanvs", switch("music", "Music"), w=WIDE), canvas("SoundCanvs", switch("sound", "Sounds"), w=WIDE),
        setting("GCMCanvs", "mail", "Notices"), gap=14, h=60),
    canvas("MidCanvs", row(canvas("LangCanvs", *_face("blue", None, "English", "NameLabel"), image("ImgBk", size=36, left=14),
                                  touch=True, on_dark=True, w=WIDE - 62, h=60),
                           space(48), setting("LowCanvs", "fast", "Low memory", w=WIDE + 58), setting("ForumCanvs", "chat", "Forum", w=WIDE - 58),
                           gap=14), h=60),
    row(setting("EmailCanvs", "mail", "Contact us"), setting("LiveSupportCanvs", "chat", "Live support"),
        setting("SubMitBugCanvs", "warning", "Report a bug"), gap=14, h=60),
    row(setting("TermsServiceCanvs", "scroll", "Terms", w=QUARTER), setting("PrivacyPalicyCanvs", "shield", "Privacy", w=QUARTER),
        setting("FBFansCanvs", "friends", "Fans", w=QUARTER), setting("TWFansCanvs", "share", "News", w=QUARTER), gap=14, h=60),
    space(),
    canvas("OvkCanvs", row(label("OvkLabel", "body", START, sample="Player id:", w=200), label("IdLabel", "heading", START, sample="12345"),
                           setting("SwitchCanvs", "player", "Account", "blue", w=230), gap=8), h=60),
    canvas("InfoCanvs", label("Version", "small", END, sample="Version 1.4.0"), h=26), gap=12),
    icon_button("SwitchLangBtn", "down", picture_name="ImgBk", size=56, floating=True, left=WIDE - 58, top=74),
    CONTACT, LANGUAGES)


def info_rows(*extra):
    return canvas("InfoCanvs", column(
        row(label("LoginTypeTitleLabel", "body", START, sample="Signed in with", w=240), label("LoginTypeValueLabel", "heading", START, sample="Guest"), h=40),
        row(label("AccountTypeTitleLabel", "body", START, sample="Account", w=240), label("AccountValueLabel", "heading", START, sample="12345"), h=40),
        row(label("IdTitleLabel", "body", START, sample="Player id:", w=240), label("IdLabel", "heading", START, sample="12345"), h=40), *extra, gap=6),
        h=140, top=10)


ANDROID = canvas("AccountAndroidMenuCanvas", info_rows(), canvas("ButtonCanvs", column(
    setting("BindGPCanvs", "mail", "Bind a mail account", "green", w=420),
    setting("SwitchGPPlatCanvs", "mail", "Switch to a mail account", "blue", w=420),
    setting("DeviceCanvs", "player", "This device's guest account", "blue", w=420),
    setting("CrossPlatCanvs", "friends", "Social network", "blue", w=420), gap=10), top=170))

IOS = canvas("AccountIosMenuCanvas", info_rows())

CROSS = canvas("AccountCrossMenuCanvas", column(
    canvas("BindCanvs", column(paragraph("TipLabel", "body", align=CENTRE, sample="Keep your city safe."),
                               setting("BtnCanvs", "friends", "Bind", "green", w=320), gap=8), h=150),
    canvas("LoginCanvs", column(paragraph("TipLabel", "body", align=CENTRE, sample="Play a city of another account."),
                                setting("BtnCanvs", "player", "Switch", "blue", w=320, caption="TxtLabel"), gap=8), h=150), gap=30, top=20))

BIND = canvas("AccountBindCanvas", column(
    label("TitleLabel", "heading", sample="Choose a mail account", h=40),
    inset("List", listbox("ListBoxAccountBind", template("", canvas("ItemCanvas", *_face("blue", "mail", "player@example.org", "LabelName"),
                                                                     touch=True, on_dark=True, h=56, left=6, right=6), h=62),
                          left=8, right=8, top=8, bottom=8)), gap=10))

FEEDBACK = canvas("FeedBackCanvs", column(
    label("TipLabel", "heading", sample="Tell us what you think", h=36),
    label("TipLabel_2", "small", sample="We read every message.", h=28),
    editbox("ContentEdit", h=180),
    label("TipLabel_3", "small", sample="Up to 256 bytes.", h=28),
    button("SendCanvs", "green", sample="Send", w=220, h=60), gap=8))

HELP = canvas("HelpCanvs", inset("List", listbox("LangListBox", template("", backed("panel", column(
    label("TitleLabel", "heading", START, sample="Your city", h=34),
    paragraph("ContentLabel", "small", sample="Mines make gold and crystal; tap them to collect."), gap=2), bottom=6), h=140),
    left=8, right=8, top=8, bottom=8)))

PUSH_ITEM = [canvas(f"ItemCanvs_{number}", row(canvas("CheckCanvas", image(None, "checkbox", stretch=True), image("CheckImg", "tick", size=34),
                                                      touch=True, size=44),
                                               label("TitleLabel", "body", START, sample="Buildings finished"), gap=10), touch=True, w=390)
             for number in (1, 2)]

PUSH = canvas("PushConfCanvas", top=70, *[column(
    canvas("SACanvs", row(canvas("CheckCanvas", image(None, "checkbox", stretch=True), image("CheckImg", "tick", size=34), touch=True, size=44),
                          label("TitleLabel", "heading", START, sample="All notices"), gap=10), touch=True, h=50),
    inset("List", listbox("PushListBox", template("", row(*PUSH_ITEM, gap=14, left=10), h=60), left=6, right=6, top=6, bottom=6)), gap=10)])

form("setting.xml", 900, 640,
     row(tab("CanvasTab_1", sample="Settings", w=200, h=58), tab("CanvasTab_2", sample="Notices", w=200, h=58), gap=8, h=60, top=0),
     canvas("SettingCanvas", MAIN, BIND, FEEDBACK, HELP, ANDROID, IOS, CROSS, top=70),
     PUSH,
     image("BackImg", "back", flips=True, size=56, left=0, bottom=0))

layout("lang.xml", canvas(None, surface="window", size=(700, 500)),
       canvas("Box", column(
           label("Title", "title", sample="Language", h=44),
           inset("List", listbox("LangListBox", template("", button("ItemCanvs", "green", caption="LangLabel", sample="EN", w=300, h=56), h=64),
                                 left=8, right=8, top=8, bottom=8)), gap=10), size=(660, 440)),
       icon("CloseCanvs", "close", 60, Touch=2, top=120, right=160), size=(1024, 768))
