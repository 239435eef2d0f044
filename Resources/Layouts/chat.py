"""The chat panel that slides in from the right edge: its handle, tabs, input row, five lists and pop-up menus. The
screen places the panel and the pieces of each row itself."""

from forge.ui import *
from Layouts._hud import HANDLE_HEIGHT, HANDLE_TOP

TIP_W = 64
ROW_H = 118
PAUSE_RIGHT = 70  # the same room in from either end keeps it inside the panel, which starts past the handle


def chat_row():
    item = canvas("CanvasItem",
                  image("ImgContent", "ui/res/chat/chat_content_bkg.png", stretch=True, w=816, h=70, left=110, top=36),
                  image("ImgArrow", "ui/res/chat/chat_content_arrow.png", stretch=True, size=(22, 22), left=90, top=56),
                  label("LabelName", "small", START, sample="Ada of the Hills", w=240, h=26, left=10, top=6),
                  icon("Img", "player", 26, left=254, top=6),
                  label("LabelTime", "small", START, sample="12-29 15:40", w=150, h=26, left=284, top=6),
                  paragraph("LabelContent", "small", START, CENTRE, sample="Warm hearths, everyone!", w=580, h=56, left=145, top=43),
                  icon("ImgMsg", "ui/res/chat/chat_msg_enable.png", 40, left=10, top=48, touch=True),
                  canvas("CanvasTranslate", label("LabelTranslate", "small", sample="Translate"), touch=True,
                         size=(80, 30), left=840, top=4),
                  canvas("CanvasVoice", icon("ImgVoice", "ui/res/chat/voice.png", 36), touch=True, size=(56, 44),
                         left=88, top=48),
                  touch=True, left=0, right=0, top=0, bottom=0)
    invite = canvas("CanvasInvite",
                    canvas(None, surface="field", left=4, right=4, top=2, bottom=2),
                    icon("MarkImg", "flag", 56, left=14, top=30),
                    label("LabelName", "heading", START, sample="Guild news", w=200, h=30, left=80, top=8),
                    canvas("BattlePowerCanvas", icon(None, "attack", 24, left=0), label("LabelNum", "body", START, sample="2000", left=28),
                           size=(150, 30), left=290, top=8),
                    label("LabelContentTip", "body", START, sample="Guild Iron invites you", w=560, h=30, left=80, top=40),
                    paragraph("LabelContent", "small", sample="Come and fight with us.", w=600, h=40, left=80, top=72),
                    button("JionCanvs", "green", caption="TxtLabel", sample="Join", size=(150, 56), right=16, top=30),
                    touch=True, reads=True, left=0, right=0, top=0, bottom=0)
    news = canvas("CanvasChatBro",
                  canvas(None, surface="field", left=4, right=4, top=2, bottom=2),
                  icon("MarkImg", "flag", 56, left=14, top=30),
                  label("LabelName", "heading", START, sample="Guild news", w=300, h=30, left=80, top=8),
                  paragraph("LabelContent", "body", sample="Ada has joined the guild.", w=780, h=60, left=80, top=44),
                  reads=True, left=0, right=0, top=0, bottom=0)
    return template("", item, invite, news, h=ROW_H)


def friend_row():
    right = canvas("CanvsRight",
                   button("ViewCanvs", "blue", sample="Visit", size=(150, 56), left=0, top=12),
                   icon_button("CanvasSend", "chat", colour="green", size=(72, 60), left=166, top=10),
                   touch=True, size=(250, 80), right=10, top=6)
    item = canvas("CanvasItem", canvas(None, surface="field", left=4, right=4, top=2, bottom=2),
                  icon(None, "player", 50, left=18, top=18),
                  label("LabelName", "heading", START, sample="Ada of the Hills", w=360, h=34, left=80, top=10),
                  label("FightLabel", "small", START, sample="Battle power", w=160, h=26, left=80, top=50),
                  label("Fight", "body", START, sample="12500", w=140, h=26, left=246, top=50),
                  # The friend's name starts where the player reads from, the buttons at the row's other end.
                  right, touch=True, reads=True, left=0, right=0, top=0, bottom=0)
    return template("", item, h=96)


def tabs():
    return row(*(tab(f"CanvasTab_{number}", sample="Private(12)", Tag=number, w=170, h=56) for number in range(1, 5)),
               gap=8, align=0, h=56)


def send_button():
    # It says what it does; under the word, what the next line costs: the free lines left, or an icon and a price. The
    # cool-down's seconds take the word's place while they run.
    return button("CanvasSend", "gold",
                  label("LabelSend", "caption", sample="Send", left=8, right=8, top=5, h=32),
                  label("LabelTime", "caption", sample="12s", left=8, right=8, top=5, h=32),
                  label("LabelTip", "tiny", sample="Free (10)", left=8, right=8, bottom=10, h=22),
                  icon("ImgIcon", "crystal", 22, left=44, bottom=10),
                  label("LabelCost", "number", START, sample="2500", w=70, h=22, left=70, bottom=10),
                  icon("ImgLock", "lock", 26, right=6, top=4),
                  caption=None, size=(160, 70), right=0, top=4, reads=True)


def input_area():
    edit_row = canvas("CanvasEditChat",
                      image("ImgBkg", "ui/res/chat/chat_field.png", stretch=True, w=682, h=70, left=0, top=0),
                      # The world's box and its hint start where the player reads from, the preset button at their end.
                      editbox("EditChat_1", w=560, h=56, left=8, top=7, reads=True),
                      editbox("EditChat_2", w=560, h=56, left=120, top=7),
                      editbox("EditChat_3", w=660, h=56, left=8, top=7),
                      editbox("EditChat_4", w=660, h=56, left=8, top=7),
                      label("LabelName", "body", START, sample="@Ada of the Hills:", w=220, h=56, left=8, top=7),
                      canvas("CanvasSocialChatChoose",
                             icon_button("CanvasBtnSocial", "chat", picture_name="ImgIcon", size=(64, 56), right=0, top=0),
                             label("LabelText", "small", START, sample="Tap here to write to everyone", w=480, h=56,
                                   left=8, top=0),
                             size=(600, 56), left=12, top=7, reads=True),
                      size=(690, 70), left=20, top=4)
    return canvas("CanvasTop",
                  # The row reads from the right in Arabic: the mode switch at its start, the send buttons at its end.
                  icon_button("CanvasTypeVoice", "ui/res/chat/voice.png", size=(76, 70), left=0, top=4, reads=True),
                  icon_button("CanvasTypeText", "chat", size=(76, 70), left=0, top=4, reads=True),
                  edit_row,
                  button("CanvasRecord", "blue",
                         label("LabelName", "caption", START, sample="@Ada", w=200, h=40, left=330, top=12),
                         sample="Hold to talk", size=(600, 70), left=110, top=4, reads=True),
                  send_button(),
                  button("CanvasPrivateSend", "green", sample="Send", size=(160, 70), right=0, top=4, reads=True),
                  h=80, left=12, right=12, top=74)


def lists():
    names = ("ListBoxChat", "ListBoxPrivateChat", "ListBoxConsortia", "ListBoxRoom")
    return canvas("CanvasChat",
                  *(listbox(name, chat_row(), left=0, right=0, top=0, bottom=0) for name in names),
                  listbox("ListBoxFriend", friend_row(), left=0, right=0, top=0, bottom=0),
                  # The guild's own empty line while it holds news alone: the screen puts it in the room above them.
                  paragraph("LabelGuildQuiet", "small", align=CENTRE, valign=CENTRE, sample="No member has written here since you came in: lines are not kept while you are away.", h=60,
                            left=12, right=12, bottom=0),
                  surface="inset", touch=True, left=12, right=12, top=160, bottom=10)


def menu(name, *buttons, gap=8):
    # Inside the window's gold line, which runs 16 units in from its edge.
    return canvas(name, label("NameLabel", "heading", sample="Ada of the Hills", h=36, left=24, right=24, top=24),
                  column(*buttons, gap=gap, left=24, right=24, top=66, bottom=24),
                  surface="window", touch=True, floating=True,
                  size=(250, 90 + 66 * len(buttons) + (gap - 8) * (len(buttons) - 1)), left=300, top=300)


def pop_ups():
    preset = canvas("CanvasMsgChoosePopMenu",
                    column(*(canvas(f"CanvasPopMenuItem{number}",
                                    label("Label", "body", START, sample="1.Seek friends", left=12, w=250),
                                    canvas("CanvasCost",
                                           label("LabelFree", "good", sample="Free", left=0, right=0),
                                           row(icon("ImgCostIcon", "guild", 26), label("LabelCost", "body", START, sample="200"),
                                               gap=4, left=0, right=0),
                                           size=(110, 40), right=10),
                                    surface="card", touch=True, h=52) for number in range(1, 4)),
                           gap=6, left=10, right=10, top=10, bottom=10),
                    surface="window", touch=True, floating=True, size=(400, 196), left=20, top=150)
    voice_tip = canvas("CanvasVoiceTip",
                       icon("ImgTip_1", "warning", 90, top=20),
                       canvas("CanvasTip_2", icon(None, "ui/res/chat/microphone.png", 90, top=0),
                              bar("ProgressVolume", "green", h=20, left=20, right=20, bottom=0), size=(240, 120), top=16),
                       icon("ImgTip_3", "cross", 90, top=20),
                       label("LabelTip", "body", sample="Slide up to cancel", h=30, left=10, right=10, bottom=12),
                       surface="slate", floating=True, size=(280, 200), left=330, top=260)
    return [menu("CanvasMenu_1", button("CanvasVisit", "blue", sample="Visit", h=56),
                 button("CanvasChat", "green", sample="Private", h=56),
                 button("CanvasAddFriend", "gold", sample="Add friend", h=56)),
            # Under Duel, room for what opens it while the arena is missing.
            menu("CanvasMenu_2", button("CanvasFight", "gold", sample="Duel", h=56),
                 button("CanvasDelFriend", "red", sample="Remove friend", h=56), gap=36),
            canvas("CanvasPop", image(None, "ui/skin/card.png", stretch=True),
                   label("Label", "small", sample="Your friend is away.", left=8, right=8),
                   floating=True, size=(240, 60), left=600, top=300),
            preset,
            canvas("CanvasMenuConsortia", button("CanvasLook", "blue", sample="Visit", size=(150, 56)),
                   surface="window", touch=True, floating=True, size=(190, 90), left=600, top=200),
            voice_tip]


layout("chat.xml",
       canvas("CanvasBk", image("ImgBkg", "ui/res/shade.png", stretch=True), touch=True, floating=True,
              size=(2400, 1600)),
       canvas("CanvasMain", canvas("CanvasTab", tabs(), h=58, left=14, right=14, top=10),
              input_area(), lists(), pop_ups(), surface="panel", left=TIP_W - 10, right=0, top=0, bottom=0),
       canvas("CanvasTip", icon(None, "ui/res/chat/tab_handle.png", 44),
              icon("ImgMessage", "badge", 22, top=10, right=8),
              surface="slate", touch=True, size=(TIP_W, HANDLE_HEIGHT), left=0, top=HANDLE_TOP),
       badge(size=30, left=TIP_W - 30, top=HANDLE_TOP - 8),
       # In the panel's own tab row, at the end where the tabs stop, so that it never lies over the city's buttons.
       canvas("CanvasPause", icon("ImgPause", "ui/res/chat/chat_pause.png", 48, touch=True), size=(TIP_W, 60),
              right=PAUSE_RIGHT, top=8, reads=True),
       size=(1024, 768), mirror=False)


# ---- The invitations: friend requests and room invitations

def _answer_buttons():
    return [button("NoCanvs", "red", sample="Refuse", size=(130, 56), right=156, top=20),
            button("YesCanvs", "green", sample="Accept", size=(130, 56), right=14, top=20)]


def _request_row():
    return template("", canvas("ItemCanvas", canvas(None, surface="field", left=4, right=4, top=2, bottom=2),
                               icon(None, "player", 48, left=16, top=22),
                               label("NameLabel", "heading", START, sample="Ada of the Hills", w=300, h=32, left=76, top=10),
                               label("LabelComment", "small", START, sample="wants to be your friend", w=300, h=24,
                                     left=76, top=46),
                               icon(None, "attack", 24, left=390, top=14),
                               label("FightLabel", "body", START, sample="12500", w=110, h=28, left=418, top=12),
                               _answer_buttons(), left=0, right=0, top=0, bottom=0), h=96)


def _invitation_row():
    return template("", canvas("ItemCanvas", canvas(None, surface="field", left=4, right=4, top=2, bottom=2),
                               icon(None, "friends", 48, left=16, top=22),
                               label("NameLabel", "heading", START, sample="Ada of the Hills", w=300, h=32, left=76, top=10),
                               label("LabelComment", "small", START, sample="Join me in the Dark Cave 3!", w=300, h=24,
                                     left=76, top=46),
                               canvas("NumCanvas", icon("Img", "ui/res/power_img.png", 26, left=0),
                                      label("NumLabel", "body", START, sample="7000", left=30), size=(130, 30), left=390,
                                      top=12),
                               _answer_buttons(), left=0, right=0, top=0, bottom=0), h=104)


def _invitation_tab(number):
    return tab(f"CanvasTab_{number}", badge(size=28), sample="Requests", w=190, h=56)


form("InvitationNotifys.xml", 860, 560,
     row(_invitation_tab(1), _invitation_tab(2), gap=10, align=0, h=56, left=20, right=20, top=0),
     canvas("ListCanvas",
            listbox("AddFriendListBox", _request_row(), left=0, right=0, top=0, bottom=0),
            listbox("NotifysListBox", _invitation_row(), left=0, right=0, top=0, bottom=0),
            surface="inset", left=10, right=10, top=64, bottom=0))


# ---- The recruitment line's editor

form("InviteFrame.xml", 640, 360,
     column(label("TipLabel", "body", sample="Write the line that the world will see.", h=30),
            editbox("ContentEdit", h=56),
            price_button("SubMitCanvas", "green", source="ui/res/Consortia/consortia_wealth.png", caption="Label",
                         sample="Recruit", w=220),
            gap=24, align=0.5, left=30, right=30, top=20, bottom=20))
