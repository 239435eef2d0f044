// Sending from the chat panel: the world channel's lock, free messages, prices and cool-down, the preset messages
// with the guild's recruitment line, the private partner, and the guild and room channels.
#include <algorithm>
#include <charconv>

#include "App/AuthManager.h"
#include "App/Format.h"
#include "App/Globals.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "Data/Records/Guild.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Net/Messages/Chat.h"
#include "Net/Messages/Guild.h"
#include "Net/NetCenter/Chat.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/CurrencyIcons.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_TextField.h"
#include "UIKit/D_UI.h"
#include "UIKit/Isolated.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Prices.h"

namespace {

constexpr size_t kHistory = 6;
// The Arabic letter mark: unseen, it opens a line that reads from the right.
constexpr const char* kArabicLetterMark = "\u061C";
constexpr const char* kLeftToRightMark = "\u200E";
constexpr int kCoolDownStep = 5;
constexpr size_t kCodeBytes = 255;
constexpr int kGuildJobDeputy = 2;
constexpr float kPrivateGround = 590;  // units wide: the private row's input background
constexpr float kGroundHeight = 70;
constexpr float kBoxAfterName = 16;  // the private box, from the row's start past the partner's name
constexpr float kNameGap = 4;
constexpr float kPrivateBoxRoom = 650;  // the name and the box share it
constexpr float kGroundPastBox = 4;     // short of the send button

constexpr TextId kNoPartner{871};
constexpr TextId kFreeLeft{797};
constexpr TextId kFree{798};
constexpr TextId kWorldHint{796};
constexpr TextId kBindFirst{173830};  // says where the account is bound
constexpr TextId kNoGuildHall{36159};
constexpr TextId kTooPoorToInvite{36132};

struct PresetKind {
    int kind;
    TextId text;
};
constexpr PresetKind kPresets[] = {
    {WorldChatGreeting, 34227}, {WorldChatSeekFriends, 34228}, {WorldChatRecruit, 36047}};

Player& Me() {
    return *GetMainPlayer();
}

int InviteMoney() {
    return StaticDB::Instance()->GetConsortiaSettings().InviteMoney;
}

int GuildFunds() {
    return Me().HasConsortia() ? Me().GetConsortia().funds : 0;
}

bool WorldChatLocked() {
    return static_cast<int64_t>(Me().GetBattlePower()) <= StaticDB::Instance()->GetWorldTalkUnLockFight();
}

// Outside the store's language build and the partner market's language, only a bound account posts to the world.
bool MustBindToPost() {
    return !g_bAmazonLanguage && g_Lang != kLangPartnerMarket && !AuthManager::Instance()->IsBind();
}

// Cut to fit a text buffer of the protocol, between two characters.
std::string Fitted(std::string text) {
    if (text.size() <= kCodeBytes) return text;
    size_t end = kCodeBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

size_t CountOf(std::string_view text, std::string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

std::vector<std::string> Fields(const std::string& code) {
    std::vector<std::string> fields;
    size_t start = 1;
    while (true) {
        const size_t end = code.find('#', start);
        fields.push_back(code.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return fields;
        start = end + 1;
    }
}

}  // namespace

// ---- Preset codes

int ChatFrame::_getContentTextId(const std::string& text) {
    if (text.size() < 2 || text[0] != '#') return 0;
    const std::string first = Fields(text).front();
    int id = 0;
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), id);
    return error == std::errc() && end == first.data() + first.size() ? id : 0;
}

bool ChatFrame::_checkSocialChatStr(const std::string& text) {
    const int id = _getContentTextId(text);
    return id != 0 && StaticDB::Instance()->IsValidSocialChatTextId(id);
}

std::string ChatFrame::_parseSocialChatMsg(const std::string& code) {
    if (!_checkSocialChatStr(code)) return code;
    const std::vector<std::string> fields = Fields(code);
    const std::string& text = GetTextInfo(_getContentTextId(code));
    // The arguments are names, of a guild or a player, in whatever script they were given.
    const auto argument = [&](size_t index) { return index < fields.size() ? Isolated(fields[index]) : std::string(); };
    switch (CountOf(text, "%s")) {
        case 0: return text;
        case 1: return Fitted(Format(text, argument(1)));
        case 2: return Fitted(Format(text, argument(1), argument(2)));
        default: return code;
    }
}

// ---- World figures

int ChatFrame::_getWorldChatFreeCount() const {
    return std::max(0, StaticDB::Instance()->GetWorldTalkFreeNum() - Me().GetWorldChatFreeNum());
}

int ChatFrame::_getWorldChatLimitTime() const {
    StaticDB& data = *StaticDB::Instance();
    return _getWorldChatFreeCount() > 0 ? data.GetWorldTalkFreeCD() : data.GetWorldTalkCostCD();
}

int ChatFrame::_getWorldChatCashCost(bool& inGems) const {
    return StaticDB::Instance()->GetWorldTalkCost(Me().GetWorldChatCashNum(), inGems);
}

D_EditBox* ChatFrame::_box(int tab) const {
    const Controls edit = ui().In("CanvasMain.CanvasTop.CanvasEditChat").Optional();
    switch (tab) {
        case ChatTabPrivate: return edit.Find<D_EditBox>("EditChat_2");
        case ChatTabGuild: return edit.Find<D_EditBox>("EditChat_3");
        case ChatTabRoom: return edit.Find<D_EditBox>("EditChat_4");
        default: return edit.Find<D_EditBox>("EditChat_1");
    }
}

void ChatFrame::updateWorldChat() {
    if (m_tab == ChatTabWorld && GetFrame()) _updateWorldButton(WorldChatTyped);
}

void ChatFrame::_updateWorldButton(int kind) {
    const Controls top = ui().In("CanvasMain.CanvasTop").Optional();
    const Controls send = top.In("CanvasSend");
    D_Control* button = send.Root();
    if (!button) return;
    auto* box = _box(ChatTabWorld);
    const Controls preset = top.In("CanvasEditChat.CanvasSocialChatChoose");
    for (const char* part : {"ImgIcon", "LabelCost", "ImgLock", "LabelTip"}) send.SetVisible(part, false);
    button->SetEnabled(true);
    if (box) box->SetEditEnable(true);
    if (D_Control* social = preset.Find("CanvasBtnSocial")) social->SetTouchEnable(true);
    preset.SetGray("CanvasBtnSocial", false);
    send.SetGray("ImgBkg", false);
    if (WorldChatLocked()) {
        send.SetVisible("ImgLock", true);
        button->SetEnabled(false);
        if (box) box->SetEditEnable(false);
        if (D_Control* social = preset.Find("CanvasBtnSocial")) social->SetTouchEnable(false);
        preset.SetGray("CanvasBtnSocial", true);
        send.SetGray("ImgBkg", true);
        return;
    }
    send.SetVisible("LabelTip", true);
    send.SetText("LabelTip", Format(GetTextInfo(kFreeLeft), _getWorldChatFreeCount()));
    if (kind == WorldChatRecruit) {
        send.SetVisible("LabelTip", false);
        send.SetVisible("ImgIcon", true);
        send.SetVisible("LabelCost", true);
        send.SetImage("ImgIcon", ICON_CONSORTIA_WEALTH);
        const bool affordable = GuildFunds() >= InviteMoney();
        ShowPrice(send, "LabelCost", InviteMoney(), affordable);
        if (!affordable) {
            send.SetGray("ImgBkg", true);
            button->SetEnabled(false);
        }
        return;
    }
    if (kind == WorldChatGreeting || kind == WorldChatSeekFriends) return;
    if (_getWorldChatFreeCount() == 0) {
        send.SetVisible("LabelTip", false);
        bool inGems = false;
        const int price = _getWorldChatCashCost(inGems);
        send.SetVisible("ImgIcon", true);
        send.SetVisible("LabelCost", true);
        send.SetImage("ImgIcon", inGems ? ICON_CASH_CANGRAY : ICON_CRYSTAL);
        // A paid line's price is a count like any other, grouped; the recruitment line's above keeps its plain digits.
        ShowPrice(send, "LabelCost", FormatCount(price), (inGems ? Me().GetCredit() : Me().GetCrystal()) >= price);
    }
    const int remaining = m_coolDown - static_cast<int>(m_coolDownElapsed + 0.5f);
    const bool coolingDown = m_coolDownElapsed != 0 && remaining > 0;
    send.SetGray("ImgBkg", coolingDown);
    if (coolingDown) button->SetEnabled(false);
}

void ChatFrame::onTextChangedHandler(D_TextField*) {
    const D_EditBox* box = _box(ChatTabWorld);
    if (!box) return;
    const Controls preset = ui().In("CanvasMain.CanvasTop.CanvasEditChat.CanvasSocialChatChoose");
    const std::string& text = box->GetText();
    if (text.empty()) {
        preset.SetVisible("LabelText", WorldChatLocked() || MustBindToPost());
        _showWorldHint();
        return;
    }
    preset.SetVisible("LabelText", false);
    if (text != m_presetText) _updateWorldButton(WorldChatTyped);
}

void ChatFrame::_showWorldHint() {
    const Controls preset = ui().In("CanvasMain.CanvasTop.CanvasEditChat.CanvasSocialChatChoose").Optional();
    const bool unbound = MustBindToPost();
    preset.SetTextId("LabelText", unbound ? kBindFirst : kWorldHint);
    const D_EditBox* box = _box(ChatTabWorld);
    if (unbound && box && box->GetText().empty()) preset.SetVisible("LabelText", true);
}

void ChatFrame::ClearSocialLabelText() {
    if (D_EditBox* box = _box(ChatTabWorld)) box->SetText("");
    m_presetCode.clear();
    m_presetText.clear();
}

// ---- Presets

std::vector<int> ChatFrame::_offeredPresetKinds() const {
    Player& me = Me();
    std::vector<int> kinds = {WorldChatGreeting};
    if (me.GetConsoritiaBuildingLevel() >= 1 && !me.HasConsortia()) kinds.push_back(WorldChatSeekFriends);
    if (me.HasConsortia() && (me.GetConsortia().leaderId == me.GetUserId() || me.GetConsortiaJob() == kGuildJobDeputy))
        kinds.push_back(WorldChatRecruit);
    return kinds;
}

void ChatFrame::_socialChatClick() {
    PlayClick();
    const Controls main = ui().In("CanvasMain");
    for (const char* pop : {"CanvasMenu_1", "CanvasMenu_2", "CanvasPop", "CanvasMenuConsortia"})
        main.SetVisible(pop, false);
    D_Control* menu = main.Find("CanvasMsgChoosePopMenu");
    if (!menu) return;
    if (!menu->isVisible()) {
        const Controls items(menu);
        for (int number = 1; number <= 3; ++number) {
            items.SetVisible(Format("CanvasPopMenuItem%d", number), false);
            if (D_Control* item = items.FindOptional(Format("CanvasPopMenuItem%d", number))) item->SetEvtPriority(-7);
        }
        int position = 1;
        for (int kind : _offeredPresetKinds()) {
            const Controls item = items.In(Format("CanvasPopMenuItem%d", position));
            const auto preset = std::ranges::find(kPresets, kind, &PresetKind::kind);
            item.SetText("Label", Format("%d.%s", position, GetTextInfo(preset->text)));
            item.SetVisible("", true);
            item.SetTag("", kind);
            const bool paid = kind == WorldChatRecruit;
            item.SetVisible("CanvasCost.LabelFree", !paid);
            item.SetVisible("CanvasCost.LabelCost", paid);
            item.SetVisible("CanvasCost.ImgCostIcon", paid);
            if (paid) {
                item.SetCount("CanvasCost.LabelCost", InviteMoney());
                item.SetImage("CanvasCost.ImgCostIcon", ICON_CONSORTIA_WEALTH);
            } else {
                item.SetTextId("CanvasCost.LabelFree", kFree);
            }
            ++position;
        }
    }
    menu->setVisible(!menu->isVisible());
    main.SetImage("CanvasTop.CanvasEditChat.CanvasSocialChatChoose.CanvasBtnSocial.ImgIcon",
                  menu->isVisible() ? "ui/res/chat/img_down.png" : "ui/res/chat/img_up.png");
}

void ChatFrame::_msgChoosePopMenuItemClick(D_Control* item) {
    PlayClick();
    _hidePopMenus();
    const int kind = item->getTag();
    const TextId id = StaticDB::Instance()->RandomGetSocialChatTextId(kind, _getContentTextId(m_presetCode));
    D_EditBox* box = _box(ChatTabWorld);
    if (id == 0) {
        ClearSocialLabelText();
        return;
    }
    if (kind == WorldChatRecruit) {
        const std::string guild(Me().GetConsortia().name.view());
        m_presetText = Fitted(Format(GetTextInfo(id), guild));
        m_presetCode = Fitted(Format("#%d#%s", id, guild));
    } else {
        m_presetText = GetTextInfo(id);
        m_presetCode = Format("#%d", id);
    }
    if (box) {
        // The box holds what a typed line's field carries; a preset goes out as its code, so it stays the preset
        // however much of its words the box can show.
        box->SetText(m_presetText);
        m_presetText = box->GetText();
    }
    ui().SetVisible("CanvasMain.CanvasTop.CanvasEditChat.CanvasSocialChatChoose.LabelText", false);
    _updateWorldButton(kind);
}

// ---- The private partner

void ChatFrame::PrivateChatUser(int64_t userId, std::string name) {
    _privateChatUser(userId, name);
}

// The prefix reads as the window does, from the left in English and from the right in Arabic, whatever the name's
// letters: the sign opens it and the colon closes it at the field. Only the name is isolated, as a run of its own
// script inside the window's line, and the mark in front sets the window's reading: with the sign inside the isolate an
// Arabic name took it along into its own reading, and an English window showed "name@:".
std::string ChatFrame::_partnerPrefix(const std::string& name, bool colon) {
    const std::string reading = IsArial() ? kArabicLetterMark : kLeftToRightMark;
    return reading + "@" + Isolated(name) + (colon ? ":" : "");
}

void ChatFrame::_privateChatUser(int64_t userId, const std::string& name) {
    m_partnerId = userId;
    m_partnerName = userId >= 0 ? name : std::string();
    const Controls top = ui().In("CanvasMain.CanvasTop").Optional();
    const Controls edit = top.In("CanvasEditChat");
    auto* label = edit.Find<D_Label>("LabelName");
    if (m_partnerId >= 0) {
        edit.SetText("LabelName", _partnerPrefix(m_partnerName, true));
    } else {
        edit.SetText("LabelName", m_lastPrivateId >= 0 ? _partnerPrefix(m_lastPrivateName, false) : std::string());
    }
    top.SetVisible("CanvasSend", false);
    top.SetVisible("CanvasPrivateSend", true);
    if (m_tab != ChatTabPrivate) _setFrameTab(ChatTabPrivate);
    if (label) _fitPartnerLabel(*label);
}

void ChatFrame::_openPrivateLine(int64_t userId, const std::string& name) {
    _privateChatUser(userId, name);
    if (D_EditBox* box = _box(ChatTabPrivate)) box->GetTextField()->attachKeyboard();
}

// The box takes what the partner's name leaves of the row; in right-to-left languages the name stands at the row's
// right end, where reading begins, and the box to its left.
void ChatFrame::_fitPartnerLabel(D_Label& label) {
    const Controls edit = ui().In("CanvasMain.CanvasTop.CanvasEditChat").Optional();
    const float scale = D_UI::Instance()->GetScale();
    // An empty label has no words to measure: no partner yet leaves the whole row to the box.
    const float width =
        label.GetText().empty() ? 0.0f : std::min(static_cast<float>(label.getFontContentSize().width), 300 * scale);
    D_Control* ground = edit.Find("ImgBkg");
    if (ground) ground->ResetSize(static_cast<int>(kPrivateGround * scale), static_cast<int>(kGroundHeight * scale));
    D_Control* box = edit.Find("EditChat_2");
    if (!IsArial()) {
        // The name and the box lie on the ground, which reaches a little past the box's end however short the name
        // is: the box keeps its width, and the ground is fitted to it.
        const float boxX = (kBoxAfterName + kNameGap) * scale + width;
        const float boxWidth = kPrivateBoxRoom * scale - width - kNameGap * scale;
        if (box) {
            box->setPositionX(boxX);
            box->ResetSize(static_cast<int>(boxWidth), box->Height());
        }
        if (ground)
            ground->ResetSize(static_cast<int>(boxX + boxWidth + kGroundPastBox * scale),
                              static_cast<int>(kGroundHeight * scale));
        return;
    }
    label.SetHorizontalAlignment(D_TextAlignmentH::Right);
    label.setPositionX((kPrivateGround - 16) * scale - static_cast<float>(label.Width()));
    if (box) {
        box->setPositionX(16 * scale);
        box->ResetSize(static_cast<int>((kPrivateGround - 16 - 16 - 4) * scale - width), box->Height());
    }
}

// ---- Sending

void ChatFrame::_resetInput() {
    if (D_EditBox* box = _box(m_tab)) box->SetText("");
    m_presetCode.clear();
    m_presetText.clear();
    const Controls main = ui().In("CanvasMain");
    if (D_Control* menu = main.FindOptional("CanvasMenu_1"); menu && menu->isVisible()) {
        menu->setVisible(false);
        _clearSelected();
    }
    for (const char* pop : {"CanvasMenu_2", "CanvasPop", "CanvasMsgChoosePopMenu"}) main.SetVisible(pop, false);
}

void ChatFrame::_restartCoolDown() {
    m_coolDownElapsed = 0;
    const Controls send = ui().In("CanvasMain.CanvasTop.CanvasSend");
    if (D_Control* button = send.Root()) button->SetTouchEnable(false);
    send.SetGray("ImgBkg", true);
    send.SetVisible("LabelTime", true);
    send.SetVisible("LabelSend", false);
    send.SetText("LabelTime", FormateSeconds(m_coolDown));
}

void ChatFrame::SendWorldMsg() {
    m_checkCost = false;
    _sendWorld(true);
    m_checkCost = true;
}

void ChatFrame::_sendBtnClick(D_Control* button) {
    PlayClick();
    // The name shown before the box is the one the line goes to: the last private sender's, shown while no partner
    // is chosen, becomes the partner on send.
    if (m_tab == ChatTabPrivate && m_partnerId < 0 && m_lastPrivateId >= 0) {
        D_EditBox* typed = _box(ChatTabPrivate);
        const std::string line = typed ? typed->GetText() : std::string();
        _privateChatUser(m_lastPrivateId, m_lastPrivateName);
        if (typed) typed->SetText(line);  // refitting the box to the name empties it
    }
    if (m_tab == ChatTabPrivate && m_partnerId < 0) return Toast(kNoPartner);
    D_EditBox* box = _box(m_tab);
    if (!box) return;
    if (button->GetName() != "CanvasPrivateSend" || m_tab == ChatTabWorld) return _sendWorld(false);
    const std::string text = box->GetText();
    if (text.empty()) return;
    Player& me = Me();
    if (m_tab == ChatTabGuild) {
        me.DoChat(kGuildChatChannel, text, 0);
    } else if (m_tab == ChatTabRoom) {
        me.DoChat(IsShown(TeamDefendFrame::m_pThis) ? kTeamDefendRoomChannel : kTeamDungeonRoomChannel, text, 0);
    } else if (m_tab == ChatTabPrivate) {
        // The own bubble shows the line as the partner reads it.
        const std::string sent = me.DoChat(kPrivateChatChannel, text, m_partnerId);
        _appendItem(me.GetUserId(), m_partnerName, 0, sent, ChatTabPrivate, false);
    }
    _resetInput();
}

void ChatFrame::_sendWorld(bool fromDialog) {
    D_EditBox* box = _box(ChatTabWorld);
    if (!box) return;
    const std::string typed = box->GetText();
    const bool preset = !m_presetText.empty() && typed == m_presetText;
    const std::string text = preset ? m_presetCode : typed;
    if (!preset && m_checkCost && !fromDialog && _checkSendWorldChat(box) != 1) return;
    if (text.empty()) return;
    if (MustBindToPost()) {
        // The refused line stays, marked whole, so that a line typed next replaces it instead of joining it.
        box->GetTextField()->SelectAll();
        return AlertFrame::Instance()->Show(E_AlertType::GoToSettings);
    }
    if (IsHalvexVersion()) {
        if (std::ranges::find(m_sentTexts, text) != m_sentTexts.end()) {
            if (m_coolDown < _getWorldChatLimitTime()) m_coolDown += kCoolDownStep;
            _restartCoolDown();
            return _resetInput();
        }
    }
    if (_checkSocialChatStr(text) && StaticDB::Instance()->IsConsortiaInviteTextId(_getContentTextId(text))) {
        if (Me().GetConsoritiaBuildingLevel() < 1) {
            Toast(kNoGuildHall);
            _afterWorldSend(false);
            return;
        }
        if (GuildFunds() < InviteMoney()) return Toast(kTooPoorToInvite);
        PayAlertFrame::DoPay(E_PayInfoType::GuildWealth, InviteMoney(), E_PayAlertType::InviteToConsortia);
        return;
    }
    Me().DoChat(preset ? kWorldPresetChannel : kWorldTypedChannel, text, 0);
    _setFrameTab(ChatTabWorld);
    m_sentTexts.push_back(text);
    while (m_sentTexts.size() > kHistory) m_sentTexts.pop_front();
    _afterWorldSend(true);
}

// The cool-down after a send, or after a recruitment line that could not be posted, then a fresh input row.
void ChatFrame::_afterWorldSend(bool) {
    const int limit = _getWorldChatLimitTime();
    if (m_coolDown > limit) m_coolDown -= kCoolDownStep;
    if (_getWorldChatFreeCount() == 0) m_coolDown = limit;
    _restartCoolDown();
    _resetInput();
}

int ChatFrame::_checkSendWorldChat(D_EditBox* box) {
    if (m_tab != ChatTabWorld) return 1;
    if (!m_presetText.empty() && box->GetText() == m_presetText) return 1;
    if (_getWorldChatFreeCount() > 0) return 1;
    bool inGems = false;
    const int price = _getWorldChatCashCost(inGems);
    Player& me = Me();
    if (inGems) {
        if (m_firstPaidWarning) {
            m_firstPaidWarning = false;
            AlertFrame::Instance()->Show(E_AlertType::TwoLineNotice, std::vector<int>{price});
            return 0;
        }
        if (me.GetCredit() >= price) return 1;
        AlertFrame::Instance()->Show(E_AlertType::NeedResources);
        return 0;
    }
    if (me.GetCrystal() >= price) return 1;
    const int gems = Player::ProduceExchange(price - me.GetCrystal(), E_PayInfoType::Crystal);
    if (me.GetCredit() >= gems) {
        PayAlertFrame::DoPay(E_PayInfoType::Crystal, price, E_PayAlertType::WorldChat);
        return 0;
    }
    AlertFrame::Instance()->Show(E_AlertType::NeedResources);
    return 0;
}
